/*
 * Makes the small parts that describe a hero: cards, equipment slots, occupation pictures, destiny
 * texts and a line for a missing item. The functions keep no state between calls; what they need
 * beyond their arguments comes from the master data and, for owned heroes, from the player's data.
 * Some create nodes for the caller to place, while others change or add to a node that they are
 * given.
 */
#include "Widget/HeroParts.h"

#include "AI/Effect/Art.h"
#include "AI/Item/AnimateBlend.h"
#include "Manager/Stores.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace ui {

LittleHeroViewItem* littleHeroCard(const PlayerHero* hero) {
    LittleHeroViewItem* card = LittleHeroViewItem::create();
    card->updateInfo(hero);
    return card;
}

EquipmentIcon* equipmentSlot(int slot) {
    static constexpr std::pair<const char*, const char*> kFramesAndCaptions[] = {
        {"icon_border_weapon.png", "label_weapon.png"}, {"icon_border_offHand_shield.png", "label_offhand.png"},
        {"icon_border_head.png", "label_head.png"},     {"icon_border_shoulder.png", "label_shoulder.png"},
        {"icon_border_chest.png", "label_chest.png"},   {"icon_border_leg.png", "label_leg.png"},
        {"icon_border_feet.png", "label_feet.png"},     {"icon_border_jewelry.png", "label_jewelry.png"},
    };
    // Slots count from 1 to 8 in the order of the table, which is read without a range check: 3
    // gives the head's frame and caption.
    const auto [frame, caption] = kFramesAndCaptions[slot - 1];
    EquipmentIcon* icon = EquipmentIcon::create(frame);
    sprite(icon, caption, {40, 20});
    return icon;
}

// The first `kSlotsPerColumn` entries are the left column, so the right one begins at index 4 with
// the chest. The list is built once, and the reference stays valid after the call.
const std::vector<int>& slotsInColumns() {
    static const std::vector<int> slots = {EquipmentSlot::head,    EquipmentSlot::weapon, EquipmentSlot::offHand,
                                           EquipmentSlot::jewelry, EquipmentSlot::chest,  EquipmentSlot::shoulder,
                                           EquipmentSlot::leg,     EquipmentSlot::feet};
    return slots;
}

void showOffHandFrame(EquipmentIcon* slot, int occupation) {
    switch (occupation) {
    // Only the frame changes; the caption that `equipmentSlot` added remains.
    case Occupation::warrior: slot->setBg("icon_border_offHand_shield.png"); break;
    case Occupation::mage: slot->setBg("icon_border_offHand_ball.png"); break;
    case Occupation::hunter: slot->setBg("icon_border_offHand_bows.png"); break;
    case Occupation::priest: slot->setBg("icon_border_offHand_book.png"); break;
    }
}

void showAttackIcon(Sprite* icon, int occupation) {
    if (occupation == Occupation::warrior || occupation == Occupation::hunter) icon->setPicture("icon_attack_1.png");
    if (occupation == Occupation::mage || occupation == Occupation::priest) icon->setPicture("icon_attack_2.png");
}

void showOccupationFlag(Sprite* flag, int occupation) {
    const std::string picture = Util::getOccupationFlagStr(occupation);
    if (!picture.empty()) flag->setPicture(picture);
}

std::string destinyEffect(const DestinyInfo& destiny) {
    const std::string name = Util::getAttributeStr(destiny.getType());
    switch (destiny.getType()) {
    case AttributeType::parry:
    case AttributeType::critical:
    // These rates are in tenths of a percent and are rounded to a whole one: 50 reads "5%" and 47
    // also reads "5%". In the other cases the rate is shown as it stands, so 50 reads "50" for hit
    // and dodge and "50%" for the rest.
    case AttributeType::attackSpeed: return fmt::format("{} + {:.0f}%", name, destiny.getRate() / 10.0);
    case AttributeType::hit:
    case AttributeType::dodge: return fmt::format("{} + {}", name, destiny.getRate());
    default: return fmt::format("{} + {}%", name, destiny.getRate());
    }
}

std::vector<DestinyHero> destinyHeroes(const DestinyInfo& destiny) {
    const std::set<int> owned = playerData()->getPlayerHeroModelIdSet();
    std::vector<DestinyHero> heroes;
    // Places count from 1, and an id of 0 marks an unused one. Those and unknown models are
    // skipped, so the result may be shorter than `kRelevantHeroes` and its indices need not match
    // the places.
    for (int index = 1; index <= DestinyInfo::kRelevantHeroes; ++index) {
        const int modelId = destiny.getRelevantHero(index);
        const ModelInfo* model = modelId != 0 ? masterData()->getModelInfo(modelId) : nullptr;
        if (model) heroes.push_back({model->getName(), owned.contains(modelId)});
    }
    return heroes;
}

void addMissingItem(Node* parent, int itemId, int missing, Vec2 left) {
    const ItemInfo* item = itemId != 0 ? masterData()->getItemInfo(itemId) : nullptr;
    if (!item) return;
    constexpr float kPictureWidth = 36;
    // `left` is the line's left end, so the picture's middle lies 18 further right and the texts
    // start at 41: for a line at x 100, 118 and 141.
    remotePicture(parent, pictures::item(item->getIconNum()), left + Vec2(kPictureWidth / 2, 0)).scale(0.5f);
    lineUp({label(parent, item->getName(), 20, {}, Util::getGradeColor(item->getGrade())),
            label(parent, fmt::format("x{}", missing), 20, {}, GAME_FLAG_RED)},
           left + Vec2(kPictureWidth + 5, 0), 5);
}

Action* cardLanding(float secondsPerFrame) {
    Animation* frames = Animation::createNumbered("kacaovfx", 3, 0, 14, secondsPerFrame);
    // Hiding at the end returns the sprite to the state it began in, so the flash can be run on it
    // again.
    return sequence(showSelf(), AnimateBlend::create(frames, kBlendGlow), hideSelf());
}

}  // namespace ui
