/*
 * Plays a short reel animation that ends on one of five verdicts, then calls back so that the
 * screen can go on. The constructor builds a column of plates and one separate result plate;
 * `updateInfo` writes the texts so that the wanted verdict lies on the stopping line, scrolls
 * there and uncovers the result. The verdict is settled before the reel moves, so the spin is only
 * for show.
 */
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"

#include "Widget/Kit/Build.h"

namespace {

constexpr int kVerdicts = 5;
constexpr int kLines = 20;
constexpr int kStoppingLine = 16;
constexpr float kLineHeight = 50;
constexpr Size kReelSize{250, 290};
constexpr float kSpinSeconds = 2;
constexpr float kVerdictSeconds = 1;

std::string verdictText(int verdict) {
    return tr(fmt::format("STRING_GUILD_COMPAIGN_SEARCH_TIPS_{}", verdict));
}

Label* addCaption(Sprite* plate) {
    return ui::label(plate, "", 24, plate->getContentCenter() + Vec2(0, -5));
}

}  // namespace

OpponentSearchLayer::OpponentSearchLayer(const std::string& prefix, std::function<void()> onFinished, float arrowInset)
    : m_onFinished(std::move(onFinished)) {
    addPanel("image/ui/common_bg_6.png", 26);
    addTitle(prefix);
    Sprite* frame =
        ui::sprite(panel(), "image/ui/team_compaign_bg_border.png", panel()->getContentCenter() + Vec2(0, -55));
    Sprite* window = ui::sprite(frame, prefix + "_bg_serach.png");
    addReel(window, prefix + "_bg_name.png");
    const float arrowY = window->getHeight() / 2 + 10;
    ui::sprite(window, prefix + "_arrow.png", {arrowInset, arrowY});
    ui::sprite(window, prefix + "_arrow.png", {window->getWidth() - arrowInset, arrowY}).flipped();
    ui::sprite(frame, prefix + "_icon_mask.png");
}

void OpponentSearchLayer::addTitle(const std::string& prefix) {
    Sprite* bar = ui::sprite(panel(), "image/ui/common_bg_title.png", ui::belowTop(panel(), 85));
    const float middle = bar->getHeight() / 2;
    ui::sprite(bar, "icon_decoration.png", {30, middle});
    ui::sprite(bar, "icon_decoration.png", {bar->getWidth() - 30, middle}).flipped();
    ui::sprite(bar, prefix + "_lbl_serach.png");
}

void OpponentSearchLayer::addReel(Node* window, const std::string& platePicture) {
    m_reel = ui::scrollView(window, {ui::midline(window, 35, -kReelSize.width / 2), kReelSize}, controlPriority());
    // The reel moves by code alone; a drag by the player would spoil the stopping place.
    m_reel->setTouchEnabled(false);
    m_reel->setContainerSize({kReelSize.width, kLines * kLineHeight});
    for (int line = 0; line < kLines; ++line) {
        m_lines.push_back(
            addCaption(ui::sprite(m_reel, platePicture, {0, line * kLineHeight}).anchor(Anchor::bottomLeft)));
    }
    // The result plate belongs to the window, not the reel, so it stays in the middle while the
    // lines run past.
    m_resultPlate = ui::sprite(window, platePicture, window->getContentCenter() + Vec2(0, 15)).hidden();
    m_result = addCaption(m_resultPlate);
}

int OpponentSearchLayer::verdictOf(int offset) {
    // Offsets beyond two count as two: -5 gives verdict 0, 0 gives 2 and 7 gives 4.
    return std::clamp(offset, -2, 2) + 2;
}

void OpponentSearchLayer::updateInfo(int offset) {
    if (!m_onFinished) return;
    const int verdict = verdictOf(offset);
    for (int line = 0; line < kLines; ++line) {
        m_lines[line]->setText(verdictText((verdict + line - kStoppingLine + kLines) % kVerdicts));
    }
    m_result->setText(verdictText(verdict));
    m_resultPlate->setVisible(false);

    m_reel->setContentOffset({0, 0});
    m_reel->setContentOffsetIn(kSpinSeconds, {0, m_reel->getMinOffset().y + 33});
    // A sequence left from an earlier spin would uncover the plate too soon and call
    // `m_onFinished` an extra time.
    m_resultPlate->stopAllActions();
    m_resultPlate->runAction(sequence(delay(kSpinSeconds), showSelf(), delay(kVerdictSeconds), call(m_onFinished)));
}
