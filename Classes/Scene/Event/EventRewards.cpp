/*
 * Turns reward lines into icons, and the reply to a claim into stored state and a redraw. Panels
 * describe their arrangement in a layout, and addRewards calls its place function for each line
 * that has an icon. For claims, a panel passes the keys to store and a closure that redraws or
 * closes it.
 */
#include "Scene/Event/EventRewards.h"

#include "Manager/Notifications.h"
#include "Util/Codes.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

namespace events {

BaseIcon* rewardIcon(const Goods& line, bool countOfNone) {
    if (line.type == GoodsKind::equipment) return ui::goodsIcon({line.type, line.id});
    if (line.type != GoodsKind::item) return nullptr;
    BaseIcon* icon = ui::goodsIcon(line);
    if (countOfNone || line.count != 0) icon->setCount(line.count);
    return icon;
}

// With a first place of {100, 58} and a step of 80, index 2 lands at {260, 58}.
std::function<Vec2(int)> inRow(Vec2 first, float step) {
    return [=](int index) { return first + Vec2(index * step, 0); };
}

std::vector<BaseIcon*> addRewards(Node* parent, const std::vector<Goods>& lines, const RewardLayout& layout) {
    std::vector<BaseIcon*> icons;
    for (int index = 0; index < std::ssize(lines); ++index) {
        // A null is recorded too, so that the result's indexes stay those of the lines.
        BaseIcon* icon = icons.emplace_back(rewardIcon(lines[index], layout.countOfNone));
        if (!icon) continue;
        // In this branch the icon becomes a child of the touch area and not of `parent`, so a
        // search through the parent's direct children does not meet it.
        if (layout.tips && layout.tipOffset) {
            // The icon sits in the middle of a touch area larger than its picture.
            Node* area = ui::node(parent, layout.place(index)).anchor(Anchor::center);
            area->setContentSize(kRewardTouchArea);
            area->addCentered(icon);
            icon->setScale(layout.iconScale);
            layout.tips->attach(icon, *layout.tipOffset, area);
            continue;
        }
        ui::place(parent, icon, layout.place(index)).scale(layout.iconScale);
        if (layout.tips) layout.tips->attach(icon);
    }
    return icons;
}

std::vector<ReplyKey> rewardsWith(const ReplyKey& record) {
    return {keys::playerInfo.withNotices(), record, keys::playerItemArray.withNotices(),
            keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray};
}

// The order matters: `redraw` reads the stores, so every key is stored first, and the hub is told
// last, when the new state is complete.
void settleClaim(const Reply& reply, const std::vector<ReplyKey>& keys, const std::function<void()>& redraw) {
    for (const ReplyKey& key : keys) reply.store(key);
    redraw();
    Notifications::post(Topic::kUpdateActivityInfo);
}

// After a refusal nothing is stored or redrawn and no notice is posted, so the panel stays as it
// was.
void settleClaim(const char* body, const std::vector<ReplyKey>& keys, const std::function<void()>& redraw) {
    if (const auto reply = Reply::accept(body)) settleClaim(*reply, keys, redraw);
}

}  // namespace events
