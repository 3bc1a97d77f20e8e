#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Tips/EquipmentPanel.h"

class BaseIcon;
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
    void updateInfo();
    void updateInfo(const GuildDungeon& dungeon);
    /// Hides the description.
    void hidePanel();
    void closeTouched() override { onClickClose(); }
    void onClickClose();

private:
    std::vector<BaseIcon*> makeIcons(const GuildDungeon& dungeon);
    void describe(Node* tip, const Node* icon, bool isItem);

    Ref<GuildDungeon> m_dungeon;
    ScrollView* m_grid;
    IconTips* m_tips;
};
