#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Tips/EquipmentPanel.h"

class BaseIcon;
class GuildDungeonListLayer;
class IconTips;
class ScrollView;

/// The tooltip of a piece of equipment a guild boss may drop.
using GuildDropEquDetailPanel = EquipmentPanel;

/// What a guild boss may drop. A tap on an icon describes it.
class GuildDropLayer : public DialogLayer {
public:
    GuildDropLayer();

    /// The boss whose drops `updateInfo` shows.
    void setGuildDungeon(GuildDungeon* dungeon);
    /// The list that opened the popup.
    void setGuildDungeonListLayer(GuildDungeonListLayer* list) { m_list = list; }
    void updateInfo();
    void updateInfo(const GuildDungeon& dungeon);
    /// Hides the description.
    void hidePanel();
    void closeTouched() override { onClickClose(); }
    void onClickClose();

private:
    std::vector<BaseIcon*> makeIcons(const GuildDungeon& dungeon);
    void describe(Node* tip, const Node* icon, bool isItem);

    GuildDungeonListLayer* m_list = nullptr;
    Ref<GuildDungeon> m_dungeon;
    ScrollView* m_grid;
    IconTips* m_tips;
};
