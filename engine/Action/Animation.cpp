/*
 * Turns sprite frames and an even delay into an action that shows them in turn. The factories end
 * in the constructor, which cleans its input. `begin` hands back a closure that remembers the next
 * frame due, so the shared animation itself holds no playback position.
 */
#include "engine/Action/Animation.h"

#include "engine/Sprite/Sprite.h"

#include <fmt/core.h>

namespace engine {

Animation::Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame)
    : m_frames(std::move(frames)), m_delayPerFrame(std::max(delayPerFrame, 0.0f)) {
    // Later code dereferences frames unchecked, so nulls go here. They also shorten the duration:
    // four names with one unknown, at 0.1 s, last 0.3 s.
    std::erase_if(m_frames, [](const SpriteFrame* frame) { return !frame; });
}

Animation* Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    return make<Animation>(std::move(frames), delayPerFrame);
}

Animation* Animation::createWithNames(const std::vector<std::string>& frameNames, float delayPerFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : frameNames) frames.emplace_back(SpriteFrameCache::find(name));
    return create(std::move(frames), delayPerFrame);
}

Animation* Animation::createNumbered(const std::string& prefix, int digits, int first, int last, float delayPerFrame) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(fmt::format("{}{:0{}}.png", prefix, number, digits));
    return createWithNames(names, delayPerFrame);
}

double Animation::getDuration() const {
    return static_cast<double>(m_frames.size()) * m_delayPerFrame;
}

Animate::Animate(Animation* animation) : Action(animation ? animation->getDuration() : 0), m_animation(animation) {}

Action::Seek Animate::begin(Playback& playback) const {
    auto* sprite = dynamic_cast<Sprite*>(&playback.getTarget());
    // On any other kind of target the action shows nothing but keeps its duration.
    if (!sprite || !m_animation) return [](double) {};
    return [this, sprite, next = std::size_t{0}](double seconds) mutable {
        const auto& frames = m_animation->getFrames();
        const double delay = m_animation->getDelayPerFrame();
        // Frame n is due at n * delay. A long step shows each frame it passes: with a delay of
        // 0.5, seconds = 1.2 shows frames 0, 1 and 2 in order.
        while (next < frames.size() && hasReached(seconds, static_cast<double>(next) * delay))
            showFrame(*sprite, *frames[next++]);
    };
}

void Animate::showFrame(Sprite& sprite, SpriteFrame& frame) const {
    sprite.setFrame(&frame);
}

Animate* playFrames(Animation* animation) {
    return make<Animate>(animation);
}

}  // namespace engine
