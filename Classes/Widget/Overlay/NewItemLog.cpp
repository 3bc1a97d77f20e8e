#include "Widget/Overlay/NewItemLog.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/ZOrder.h"

namespace {

constexpr float kFontSize = 18;

constexpr float kPanelSpeed = 300;
constexpr float kPanelSeconds = 2;
constexpr float kLineSpeed = 100;
constexpr float kLineSeconds = 1;
constexpr float kLineRestY = 150;

constexpr float kHalfPanelHeight = 59;
constexpr float kLineStartY = 125;
constexpr float kLineFadeSeconds = 0.25f;

struct CurrencyIcon {
    NEW_ITEM_TYPE type;
    const char* picture;
    float scale;
};

constexpr CurrencyIcon kCurrencyIcons[] = {
    {NEW_ITEM_TYPE::coin, "icon_coin.png", 0.8f},     {NEW_ITEM_TYPE::diamond, "icon_diamond.png", 0.6f},
    {NEW_ITEM_TYPE::energy, "icon_energy.png", 0.8f}, {NEW_ITEM_TYPE::summon, "icon_summon.png", 0.8f},
    {NEW_ITEM_TYPE::medal, "icon_medal.png", 0.8f},   {NEW_ITEM_TYPE::guildCoin, "guild_coin.png", 0.8f},
};

/// The item's name or the currency's icon; null when there is neither.
Node* addSubject(Node* line, NEW_ITEM_TYPE type, int id) {
    if (type == NEW_ITEM_TYPE::item) {
        const ItemInfo* item = masterData()->getItemInfo(id);
        return item ? ui::label(line, item->getName(), kFontSize, {}).get() : nullptr;
    }
    const auto* icon = std::ranges::find(kCurrencyIcons, type, &CurrencyIcon::type);
    return icon == std::end(kCurrencyIcons) ? nullptr : ui::sprite(line, icon->picture).scale(icon->scale).get();
}

Action* floatAway(float seconds) {
    return sequence(together(engine::fadeOut(seconds), moveBy(seconds, {0, 22})), removeSelf());
}

Vec2 aboveBottomEdge(float y) {
    return ui::visiblePoint({0.5f, 0}) + Vec2(0, y);
}

void addToScene(Scene& scene, Node* notice, float y) {
    scene.add(notice, aboveBottomEdge(y), ZORDER_LOG)->setTag(ZORDER_LOG);
}

}  // namespace

NewItemLog1* NewItemLog1::create(NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target) {
    auto* panel = make<NewItemLog1>();
    if (!panel->getTexture()) return nullptr;
    if (type == NEW_ITEM_TYPE::equipment) {
        const EquipmentInfo* piece = masterData()->getEquipmentInfo(id);
        if (!piece) return nullptr;
        panel->addGoods(EquipmentIcon::create(piece), piece->getName(), piece->getGrade(),
                        Util::getEquipmentTypeStr(piece->getType()));
    } else if (type != NEW_ITEM_TYPE::itemWithTarget) {
        return panel;  // nothing of another kind is shown on a panel
    } else {
        const ItemInfo* item = masterData()->getItemInfo(id);
        if (!item) return nullptr;
        panel->addGoods(ItemIcon::create(item), item->getName(), item->getGrade(),
                        Util::getItemTypeStr(item->getType()));
    }
    panel->addDestination(target);
    return panel;
}

NewItemLog1* NewItemLog1::addTo(Scene& scene, NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target) {
    NewItemLog1* panel = create(type, id, target);
    if (panel) addToScene(scene, panel, -kHalfPanelHeight);
    return panel;
}

NewItemLog1::NewItemLog1() : GainNotice("new_log_bg_2.png") {
    setCascadeOpacity(true);
}

void NewItemLog1::addGoods(Node* icon, const std::string& name, int grade, const std::string& kind) {
    ui::place(this, icon, {55, 50});
    ui::paragraph(this, name, kFontSize, 215, {100, 89}, Util::getGradeColor(grade));
    ui::label(this, kind, kFontSize, {100, 17}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::bottomLeft);
}

void NewItemLog1::addDestination(NEW_ITEM_TATGET target) {
    if (target != NEW_ITEM_TATGET::bag && target != NEW_ITEM_TATGET::mail) return;
    const std::string text = tr(target == NEW_ITEM_TATGET::bag ? "STRING_TARGET_BAG" : "STRING_TARGET_MAIL");
    ui::label(this, text, kFontSize, {getContentSize().width - 15, 17}, GAME_DEFAULT_CONTENT_COLOR_1)
        .anchor(Anchor::bottomRight);
}

void NewItemLog1::comeOnShow() {
    updatePostion(aboveBottomEdge(kHalfPanelHeight));
}

bool NewItemLog1::updateStatus(float dt) {
    m_elapsed += dt;
    setPositionY(std::min(getPosition().y + dt * kPanelSpeed, m_target.y));
    return m_elapsed > kPanelSeconds;
}

void NewItemLog1::fadeOut() {
    runAction(floatAway(0.3f));
}

NewItemLog2* NewItemLog2::create(NEW_ITEM_TYPE type, int id, int count) {
    auto* line = make<NewItemLog2>();
    if (!line->getTexture()) return nullptr;
    const bool currency = std::ranges::find(kCurrencyIcons, type, &CurrencyIcon::type) != std::end(kCurrencyIcons);
    if (type != NEW_ITEM_TYPE::item && !currency) return line;  // nothing of another kind is shown on a line
    Node* subject = addSubject(line, type, id);
    if (!subject) return nullptr;
    const std::string amount = (type == NEW_ITEM_TYPE::item ? "x" : " ") + std::to_string(count);
    ui::lineUpCentered({ui::bitmapLabel(line, tr("STRING_GET"), {}), subject, ui::bitmapLabel(line, amount, {})},
                       ui::midline(line, line->getContentSize().height / 2 + 2));
    return line;
}

NewItemLog2* NewItemLog2::addTo(Scene& scene, NEW_ITEM_TYPE type, int id, int count) {
    NewItemLog2* line = create(type, id, count);
    if (!line) return nullptr;
    line->setVisible(false);
    line->setOpacity(0);
    addToScene(scene, line, kLineStartY);
    return line;
}

NewItemLog2::NewItemLog2() : GainNotice("new_log_bg_1.png") {
    setCascadeOpacity(true);
}

void NewItemLog2::comeOnShow() {
    setVisible(true);
    runAction(fadeIn(kLineFadeSeconds));
}

bool NewItemLog2::updateStatus(float dt) {
    m_elapsed += dt;
    setPositionY(std::min(getPosition().y + dt * kLineSpeed, kLineRestY));
    return m_elapsed > kLineSeconds;
}

void NewItemLog2::fadeOut() {
    runAction(floatAway(0.15f));
}
