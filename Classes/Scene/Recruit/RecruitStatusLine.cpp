/*
 * Lays out the status line once and then changes its texts through the show methods. The gain
 * notes are built hidden beside their counters, and the announce methods pop them up for about
 * three seconds. Showing a value and announcing a gain are separate, so the caller does both.
 */
#include "Scene/Recruit/RecruitStatusLine.h"

#include "Widget/Kit/Build.h"

namespace {

// The summon counter's resting size, shared by its jump and its gain note so that both settle at
// the same scale.
constexpr float kCounterScale = 0.85f;

/// A gain grows from nothing; "Level Up" from the size it has.
void popUp(Label* note, const std::string& text, float peakScale, float restingScale, bool fromNothing = true) {
    // Stopped and made opaque again, since after one fade-out the note would otherwise never show again.
    note->stopAllActions();
    note->setText(text);
    note->setOpacity(255);
    if (fromNothing) note->setScale(0);
    // The note hides itself at the end, so each run has to begin by showing it. The steps take
    // 0.15, 0.05, 1.8 and 1 seconds, 3 in all.
    note->runAction(sequence(showSelf(), scaleTo(0.15f, peakScale), scaleTo(0.05f, restingScale), delay(1.8f),
                             fadeOut(1), hideSelf()));
}

}  // namespace

RecruitStatusLine::RecruitStatusLine() {
    const auto addNote = [this](Vec2 left, Color3 color) {
        return ui::bitmapLabel(this, "", left).anchor(Anchor::left).color(color).z(1).hidden().get();
    };
    ui::sprite(this, "recruit_icon.png", {-392, 0});
    m_level = ui::bitmapLabel(this, "", {-372, 0}).anchor(Anchor::left).scale(0.85f);
    // It has no place yet, because that depends on how wide the level's text is; announceLevelUp
    // sets it each time.
    m_levelUp = addNote({}, {132, 213, 46});

    Sprite* trough = ui::sprite(this, "recruit_exp_bg.png", {-210, 0});
    m_bar = ui::bar(trough, "recruit_exp_bar.png", trough->getContentCenter(), 100);
    m_experience = ui::bitmapLabel(trough, "", trough->getContentCenter()).scale(0.7f);
    m_experienceGain = addNote(ui::rightOf(trough, 4), GAME_FLAG_GREEN);

    m_bestStar = ui::label(this, "", 18, {}, GAME_DEFAULT_TIPS_COLOR_1);
    m_starLine = {ui::label(this, tr("STRING_RECRUIT_TIPS_1_1"), 18, {}), m_bestStar,
                  ui::label(this, tr("STRING_RECRUIT_TIPS_1_2"), 18, {})};

    Sprite* plate = ui::sprite(this, "recruit_summon_bg.png", {335, 0});
    m_summon =
        ui::bitmapLabel(plate, "", plate->getContentCenter() + Vec2(12, 0), "font/ui_font_4.fnt").scale(kCounterScale);
    m_summonGain = addNote(ui::rightOf(plate, 4), GAME_FLAG_GREEN);
}

void RecruitStatusLine::showLevel(int level) {
    m_level->setText(fmt::format("Lv {}", level));
}

// Experience is capped at the need: 30 of 120 fills 25 percent, and 150 of 120 reads "120/120". An
// absent need compares as not greater than 0, so the bar is full and nothing is divided; a need of
// 0 takes the same way.
void RecruitStatusLine::showExperience(int experience, std::optional<int> need) {
    const int shown = std::min(experience, need.value_or(0));
    m_bar->setPercentage(need > 0 ? 100.0f * static_cast<float>(shown) / static_cast<float>(*need) : 100);
    m_experience->setText(need ? fmt::format("{}/{}", shown, *need) : tr("STRING_LEVEL_MAX_EXP"));
}

void RecruitStatusLine::showBestStar(int star) {
    m_bestStar->setText(std::to_string(star));
    // The star's number can change its width, so the three parts are lined up again after each
    // change.
    ui::lineUp(m_starLine, {-60, 0});
}

void RecruitStatusLine::showSummon(int points) {
    m_summon->setText(std::to_string(points));
}

void RecruitStatusLine::announceLevelUp() {
    m_levelUp->setPosition(ui::rightOf(m_level, 10));
    popUp(m_levelUp, "Level Up", 1.2f, 1, false);
}

void RecruitStatusLine::announceExperience(int gained) {
    popUp(m_experienceGain, fmt::format("+{}", gained), 0.9f, 0.75f);
}

void RecruitStatusLine::announceSummon(int gained) {
    popUp(m_summonGain, fmt::format("+{}", gained), 1, kCounterScale);
}

void RecruitStatusLine::bumpSummon() {
    // Back to rest first, so that a jump begun during another one starts from the usual size.
    m_summon->setScale(kCounterScale);
    m_summon->runAction(sequence(scaleTo(0.15f, 1), scaleTo(0.05f, kCounterScale)));
}

Vec2 RecruitStatusLine::getSummonWorldPosition() const {
    return m_summon->getWorldBoundingBox().center();
}
