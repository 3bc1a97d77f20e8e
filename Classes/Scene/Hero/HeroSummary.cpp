/*
 * Draws the selected hero's figure, name, level, experience, assessments and worn equipment. The
 * widgets are built once and refilled for each hero shown. Figure, voice and the rest are updated
 * by separate calls, so a redraw after a change of data need not restart the figure or speak
 * again. The set of slots with a better piece is refreshed along with the icons, and
 * `hasBetterPiece` answers from that last refresh.
 */
#include "Scene/Hero/HeroSummary.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroRules.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Widget/ExpBar.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/IdleFigure.h"
#include "Widget/Kit/Build.h"

namespace {

// Lets `showEquipment` find the plus sign of an earlier refresh.
constexpr int kBetterPieceTag = 100;
constexpr float kSlotSpacing = 80;
constexpr float kTextWidth = 170;

void showAssessment(Label* label, const char* captionKey, int value) {
    label->setText(tr(captionKey) + ":" + Util::getFormatNumber(value));
}

}  // namespace

HeroSummary::HeroSummary()
    : Sprite("hero_figure_bg.png"), m_figure(ui::place(this, make<IdleFigure>(), ui::midline(this, 112))),
      m_name(ui::label(this, "", 24, ui::belowTop(this, 22))),
      m_level(ui::bitmapLabel(this, "", ui::belowTop(this, 47)).scale(0.75f).color({214, 211, 163})),
      m_expBar(ui::place(this, ExpBar::create({kTextWidth, 20}), ui::midline(this, 82))),
      m_battlePower(addAssessment("hero_icon_skeleton.png", 53, GAME_FLAG_GREEN)),
      m_equipmentPower(addAssessment("hero_icon_equipment.png", 22, GAME_DEFAULT_TIPS_COLOR_2)) {
    // Runs in the body because it fills `m_slotIcons`, a member constructed only after the labels
    // above.
    addSlots();
}

Label* HeroSummary::addAssessment(const char* icon, float y, Color3 color) {
    Sprite* plate = ui::sprite(this, "hero_assesse_bg.png", ui::midline(this, y));
    ui::sprite(plate, icon, {16, plate->getHeight() / 2});
    return ui::bitmapLabel(plate, "", {30, plate->getHeight() / 2}).anchor(Anchor::left).color(color);
}

// Fills the left column downwards, then the right one. The remainder restarts the height for the
// second column, whose first slot is again 47 below the top and whose second is at 127.
void HeroSummary::addSlots() {
    for (int index = 0; const int slot : ui::slotsInColumns()) {
        const float dx = index < ui::kSlotsPerColumn ? -127 : 127;
        const float down = 47 + index % ui::kSlotsPerColumn * kSlotSpacing;
        m_slotIcons[slot] = ui::place(this, ui::equipmentSlot(slot), ui::belowTop(this, down, dx));
        ++index;
    }
}

void HeroSummary::updateHeroIdel(const PlayerHero& hero) {
    m_figure->show(hero.getModelId());
}

void HeroSummary::updateHeroSound(const PlayerHero& hero) {
    const ModelInfo* model = masterData()->getModelInfo(hero.getModelId());
    if (!model || model->getSelectSoundArray().empty()) return;
    const std::vector<std::string>& voices = model->getSelectSoundArray();
    // Hands over the previous voice's id and keeps the new one for the next call.
    m_voiceId = AudioManager::playSelectSound(voices[Util::rand(0, static_cast<int>(voices.size()))], m_voiceId);
}

void HeroSummary::updateInfo(const PlayerHero& hero) {
    m_name->setText(displayName(hero));
    m_name->setColor(Util::getLevelColor(hero.getStar()));
    m_level->setText(fmt::format("Lv {}", hero.getLevel()));
    showExperience(hero);
    showEquipment(hero);
    showAssessment(m_battlePower, "STRING_BATTLE_ASSESSE", BattleNumericalManager::calcBattlePower(&hero));
    showAssessment(m_equipmentPower, "STRING_EQUIPMENT_ASSESSE", hero.getEquipmentCount());
}

// The table holds running totals, so the bar needs differences. If level 4 ends at 300 and level 5
// at 500, a level 5 hero with 380 shows 80 of 200. Castellan and heroes read different columns of
// the same row.
void HeroSummary::showExperience(const PlayerHero& hero) {
    const auto totalAt = [&hero](int level, int fallback) {
        const ExpInfo* row = masterData()->getExpInfo(level);
        if (!row) return fallback;
        return hero.getIsCastellan() ? row->getCastellan() : row->getHero();
    };
    const int level = hero.getLevel();
    const int low = totalAt(level - 1, 0);
    // Without a row for the next level the hero is at the top, and the span becomes 0.
    const int high = masterData()->getExpInfo(saturated::sum(level, 1)) ? totalAt(level, 1) : low;
    m_expBar->updateExp(level, static_cast<float>(high - low),
                        static_cast<float>(saturated::difference(hero.getLevelExp(), low)));
}

void HeroSummary::showEquipment(const PlayerHero& hero) {
    ui::showOffHandFrame(m_slotIcons[EquipmentSlot::offHand], hero.getOccupationId());

    // Must precede the loop, where `hasBetterPiece` reads this set.
    m_slotsWithBetterPiece = slotsWithBetterPiece(hero, playerData()->getPlayerInfo()->getPlayerLevel());
    for (const auto& [slot, icon] : m_slotIcons) {
        icon->updateInfo(playerData()->getPlayerEquipmentById(hero.getEquipmentId(slot)));
        // The icons are reused, so without this the plus signs would pile up, or stay after the
        // better piece was put on.
        icon->removeChildByTag(kBetterPieceTag);
        if (!hasBetterPiece(slot)) continue;
        ui::sprite(icon, "icon_plus_2.png", {icon->getWidth() - 20, 20}).scale(0.85f).z(100).tag(kBetterPieceTag);
    }
}
