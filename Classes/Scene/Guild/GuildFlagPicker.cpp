/*
 * Fills a grid with pictures that can serve as a guild flag and passes the tapped one's id to
 * flagPicked, which a subclass defines. The grid is filled when the opening has ended, and
 * GuildFlagLayer sends the choice to the server.
 */
#include "Scene/Guild/GuildFlagPicker.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Web/WebApi.h"
#include "Widget/List/CardGrid.h"

namespace {
constexpr int kLevel = 2;
constexpr int kColumns = 5;
}  // namespace

GuildFlagPicker::GuildFlagPicker() : GuildDialog(kLevel) {
    addFrame(guild::bare(frames::kSmall), "guild_label_flag_2.png");
    m_grid = ui::place(panel(), CardGrid::create({440, 220}, kColumns, {88, 88}, controlPriority()), {34, 28});
}

void GuildFlagPicker::onactivatedEnd() {
    GuildDialog::onactivatedEnd();
    updateInfo();
}

void GuildFlagPicker::updateInfo() {
    // Flag 0 has a fixed picture, so value() cannot fail here.
    std::vector<Node*> flags{makeFlag(0, guild::flagPicture(0).value())};
    for (const PlayerItem* owned : playerData()->getPlayerItemArray()) {
        const ItemInfo* item = masterData()->getItemInfo(owned->getItemId());
        // An item without a master row has no icon to offer and is skipped. Items that share an
        // icon each get their own card.
        if (item) flags.push_back(makeFlag(item->getIconNum(), pictures::item(item->getIconNum())));
    }
    for (const PlayerEquipment* piece : playerData()->getPlayerEquipmentArray()) {
        flags.push_back(makeFlag(piece->getIconNum(), pictures::equipment(piece->getIconNum())));
    }
    m_grid->setCards(flags);
}

Node* GuildFlagPicker::makeFlag(int flagId, const std::string& picture) {
    Node* flag = guild::makeFramed(picture);
    // The tag carries the flag's id to the tap handler, so it must not be used for anything else.
    flag->setTag(flagId);
    onTap(flag, [this, flag] {
        AudioManager::playUIOpenEffect();
        flagPicked(flag->getTag());
    });
    return flag;
}

void GuildFlagLayer::flagPicked(int flagId) {
    WebApi::changeGuildFlagId(flagId, guildEdited());
}
