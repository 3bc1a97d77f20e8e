/*
 * Builds actions out of other actions: one after another, side by side, repeated or with a bent
 * time curve. Each composite computes its own duration at construction and keeps its parts by
 * reference. `begin` wraps the parts in `PartRun`s, whose state lives in the returned closure, so
 * one action can be played several times. Every seek passes down the time since that part's own
 * start.
 */
#include "engine/Action/Actions.h"

#include <limits>

namespace engine {
namespace {

using Parts = std::vector<Ref<Action>>;

// Infinity works as both a duration and a number of rounds, since sums, maxima and comparisons
// with it still hold.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// One run of a part of a composite action. It begins when it is first reached and hears nothing after its end.
class PartRun {
public:
    PartRun(const Action& action, Playback& playback) : m_action(&action), m_playback(&playback) {}

    /// True once the part has ended. In a stopped playback no further part does.
    bool seek(double seconds) {
        // An ended part keeps answering true, so that callers may walk over it again on each seek.
        if (m_ended || m_playback->isStopped()) return m_ended;
        // Beginning late lets a part read its target as the earlier parts left it.
        if (!m_seek) m_seek = m_action->begin(*m_playback);
        m_ended = hasReached(seconds, m_action->getDuration());
        // The last seek gets the exact duration, however far the step overshot, so that the part
        // lands on its final state.
        m_seek(m_ended ? m_action->getDuration() : std::max(seconds, 0.0));
        return m_ended;
    }

private:
    const Action* m_action;
    Playback* m_playback;
    Action::Seek m_seek;
    bool m_ended = false;
};

std::vector<PartRun> startRuns(const Parts& parts, Playback& playback) {
    std::vector<PartRun> runs;
    for (const Action* part : parts) runs.emplace_back(*part, playback);
    return runs;
}

class Sequence : public Action {
public:
    Sequence(Parts parts, double duration) : Action(duration), m_parts(std::move(parts)) {}

    Seek begin(Playback& playback) const override {
        return [this, runs = startRuns(m_parts, playback)](double seconds) mutable {
            // Each seek walks from the first part, taking off the durations of those that ended.
            // With parts of 1 s and 2 s, 1.5 s ends the first and gives the second 0.5. The walk
            // stops at the first unfinished part.
            for (std::size_t i = 0; i < runs.size() && runs[i].seek(seconds); ++i) seconds -= m_parts[i]->getDuration();
        };
    }

private:
    Parts m_parts;
};

class Together : public Action {
public:
    Together(Parts parts, double duration) : Action(duration), m_parts(std::move(parts)) {}

    Seek begin(Playback& playback) const override {
        return [runs = startRuns(m_parts, playback)](double seconds) mutable {
            for (PartRun& run : runs) run.seek(seconds);
        };
    }

private:
    Parts m_parts;
};

class Repeat : public Action {
public:
    // The endless case is separate because a body of zero duration times infinity would give NaN.
    Repeat(Action* body, double times)
        : Action(times == kEndless ? kEndless : body->getDuration() * times), m_body(body), m_times(times) {}

    Seek begin(Playback& playback) const override {
        return [this, &playback, run = PartRun(*m_body, playback), done = 0.0, start = 0.0](double seconds) mutable {
            // One long step can finish several rounds: a 1 s body repeated 3 times, sought at 2.5,
            // completes two and seeks the third to 0.5.
            while (done < m_times && run.seek(seconds - start)) {
                ++done;
                start += m_body->getDuration();
                // A round needs a new run, because an ended one ignores further seeks.
                run = PartRun(*m_body, playback);
                // A body that takes no time is repeated for ever at one round a frame.
                if (m_times == kEndless && hasReached(0, m_body->getDuration())) break;
            }
        };
    }

private:
    Ref<Action> m_body;
    double m_times;
};

class Ease : public Action {
public:
    using Curve = std::function<double(double fraction)>;

    Ease(Action* body, Curve curve) : Action(body->getDuration()), m_body(body), m_curve(std::move(curve)) {}

    Seek begin(Playback& playback) const override {
        return [this, run = PartRun(*m_body, playback)](double seconds) mutable {
            const double duration = getDuration();
            // From the end on, the plain time is passed, so that rounding in the curve cannot
            // leave the body unfinished. An endless body has no fraction to bend and runs at its
            // normal pace.
            run.seek(seconds < duration && duration != kEndless ? duration * m_curve(seconds / duration) : seconds);
        };
    }

private:
    Ref<Action> m_body;
    Curve m_curve;
};

Parts withoutNulls(const std::vector<Action*>& parts) {
    Parts present;
    for (Action* part : parts) {
        if (part) present.emplace_back(part);
    }
    return present;
}

Action* ease(Action* body, Ease::Curve curve) {
    return body ? make<Ease>(body, std::move(curve)) : nullptr;
}

}  // namespace

Action* sequence(const std::vector<Action*>& parts) {
    Parts present = withoutNulls(parts);
    double total = 0;
    for (const Action* part : present) total += part->getDuration();
    return make<Sequence>(std::move(present), total);
}

Action* together(const std::vector<Action*>& parts) {
    Parts present = withoutNulls(parts);
    double longest = 0;
    for (const Action* part : present) longest = std::max(longest, part->getDuration());
    return make<Together>(std::move(present), longest);
}

Action* repeat(Action* body, int times) {
    return body ? make<Repeat>(body, times) : nullptr;
}

Action* forever(Action* body) {
    return body ? make<Repeat>(body, kEndless) : nullptr;
}

Action* easeInOut(Action* body, float rate) {
    return ease(body, [rate](double fraction) {
        // The curve is mirrored about its middle. At rate 2, fraction 0.25 gives 0.5² / 2 = 0.125,
        // and 0.75 gives 1 - 0.125 = 0.875.
        const double fromNearerEnd = std::pow(2 * std::min(fraction, 1 - fraction), rate) / 2;
        return fraction < 0.5 ? fromNearerEnd : 1 - fromNearerEnd;
    });
}

}  // namespace engine
