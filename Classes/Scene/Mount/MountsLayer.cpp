/*
 * Shows the player's mounts as a list with a detail view for the selected one, and sends the ride,
 * level and class requests. The constructor builds the fixed pictures, buttons and empty nodes
 * once; onEnter then fills m_mountsIds and picks a selection. From there updateInfo redraws from
 * m_selectedId and the stored player data, so a tap on the list or an upgrade reply only has to
 * change one of these and call it. Replies must be stored before the redraw, since the drawing
 * methods read the stores and not the reply.
 */
#include "Scene/Mount/MountsLayer.h"

#include "AI/Item/AnimationFactory.h"
#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Mount/MountBonusTable.h"
#include "Scene/Mount/MountsCell.h"
#include "Scene/Mount/MountsStatisticsLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Button/MenuItemScaleImage.h"
#include "Widget/Dialog/DropMapLayer.h"
#include "Widget/GraySprite.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Tips/IconTips.h"

namespace {

/// The middle lines of the two prices, each in its own panel.
constexpr float kClassX = 545;
constexpr float kLevelX = 558;

// The id is padded to four digits, so model 57 gives "image/model/castellan/0057-0". The name has
// no extension: loadSheet takes it as it is, while removeSheet gets ".plist" added.
std::string figureSheet(int modelId) {
    return fmt::format("image/model/castellan/{:04}-0", modelId);
}

// A need below 1 counts as 1, so with a need of 0 and none owned the answer is still false.
bool hasItems(int itemId, int need) {
    return ownedCount(itemId) >= std::max(need, 1);
}

void addNote(Node* parent, const std::string& text, Vec2 position) {
    ui::bitmapLabel(parent, text, position, "font/ui_font_roseo.fnt").scale(0.8f);
}

// The count on the icon is what the player owns; what the upgrade needs is written below it by a
// separate note.
ItemIcon* addMaterial(Node* parent, int itemId, Vec2 position) {
    ItemIcon* icon = ui::place(parent, ItemIcon::create(itemId), position);
    icon->setCount(ownedCount(itemId));
    return icon;
}

void addCoinPrice(Node* parent, int coins, Vec2 center) {
    // Both parts are made without a position of their own, because lineUpCentered places them as
    // one row around center.
    ui::lineUpCentered({ui::sprite(parent, "icon_coin.png", {}).scale(0.7f),
                        ui::bitmapLabel(parent, std::to_string(coins), {}).scale(0.8f)},
                       center, 3);
}

}  // namespace

// addBackground goes first because the list and both panels hang their nodes on background(). No
// player data is read here, so labels and nodes stay empty until onEnter.
MountsLayer::MountsLayer() {
    setSwallowsTouches(true);
    addBackground();
    addTopBanner();
    addTopMenu();
    addList();
    addClassPanel();
    addLevelPanel();
    m_tips = IconTips::addTo(this, TipSide::left);
}

void MountsLayer::addTopMenu() {
    // The statistics button joins the menu that already holds the return button. The cast relies
    // on addReturnButton putting its item directly into a Menu.
    auto* topMenu = static_cast<Menu*>(addReturnButton({this, &MountsLayer::returnMain})->getParent());
    ui::button(topMenu, "mounts_btn_show_all.png", ui::visiblePoint(Anchor::topRight) - Vec2(76, 37),
               {this, &MountsLayer::statisticsTouched})
        .scale(ui::scaleFactor());
}

void MountsLayer::addList() {
    // The arrows follow from this frame: its middle is x = 225.5 and it spans y 62 to 510, so they
    // sit at y 532 and y 40, 22 outside each edge.
    constexpr Rect kFrame{102, 62, 247, 448};
    ui::sprite(background(), "mounts_bg_0.png", kFrame.center());
    ui::sprite(background(), "arrow_top.png", {kFrame.center().x, kFrame.maxY() + 22});
    ui::sprite(background(), "arrow_bottom.png", {kFrame.center().x, kFrame.minY() - 22});
    // The table holds no mounts itself but asks these callbacks, which read m_mountsIds by index.
    // A change to that vector therefore needs a reload before the table draws or reports a tap
    // again.
    m_table = ui::table(background(), kFrame, controlPriority(),
                        {.size = MountsCell::kSize,
                         .count = [this] { return static_cast<int>(m_mountsIds.size()); },
                         .make = [this](int index) { return makeCell(index); },
                         .onTap = [this](int index) { cellTouched(index); }});
}

void MountsLayer::addClassPanel() {
    Sprite* panel = ui::sprite(background(), "mounts_bg_1.jpg", {365, 258}).anchor(Anchor::bottomLeft);
    ui::sprite(panel, "mounts_label_tips_1.png", {kClassX, 262});
    // Holds just the parts that depend on the mount. updateInfo empties this node, so the fixed
    // pictures are put on the panel instead.
    m_classNode = ui::node(panel);
    m_figure = ui::node(background(), {550, 350});
    // The two ride buttons share one place and start hidden. updateBtn later shows exactly one of
    // them; with no mount selected it isn't reached, and neither appears.
    m_rideButton = ui::button(menu(), "mounts_btn_ride.png", {550, 290}, {this, &MountsLayer::rideTouched}).hidden();
    m_ridingButton =
        ui::button(menu(), "mounts_btn_riding.png", {550, 290}, {this, &MountsLayer::ridingTouched}).hidden();
    m_classUpButton =
        ui::grayButton(menu(), "mounts_btn_up_class.png", {910, 290}, {this, &MountsLayer::classUpTouched});
}

void MountsLayer::addLevelPanel() {
    Sprite* panel = ui::sprite(background(), "mounts_bg_2.png", {352, 8}).anchor(Anchor::bottomLeft);
    // Places a fixed caption and returns an empty label 6 to the right of it, so the value starts
    // after the caption however long its translation is.
    const auto addCaptioned = [panel](const char* captionKey, Vec2 left) {
        Label* caption = ui::label(panel, tr(captionKey), 20, left, kMountLabelColor).anchor(Anchor::left);
        return ui::label(panel, "", 20, ui::rightOf(caption, 6), kMountLabelColor).anchor(Anchor::left).get();
    };
    ui::sprite(panel, "mounts_icon_star.png", {42, 218});
    m_occupation = addCaptioned("STRING_MOUNTS_TIPS_2_1", {60, 218});
    m_level = addCaptioned("STRING_MOUNTS_TIPS_2_2", {300, 218});
    ui::sprite(panel, "mounts_label_tips_2.png", {32, 54}).anchor(Anchor::left);
    ui::label(panel, tr("STRING_MOUNTS_TIPS_7"), 17, {32, 28}, kMountLabelColor).anchor(Anchor::left);
    m_attributeNode = ui::node(panel);
    m_levelNode = ui::node(panel);
    m_levelUpButton =
        ui::grayButton(menu(), "mounts_btn_level_up.png", {910, 50}, {this, &MountsLayer::levelUpTouched});
}

// Runs each time the layer enters the stage, so coming back to it rebuilds the list and selects
// the first mount again.
void MountsLayer::onEnter() {
    ScreenLayer::onEnter();
    initInfo();
}

void MountsLayer::initInfo() {
    m_mountsIds.clear();
    for (const PlayerMounts* mount : playerData()->getPlayerMountsInfos().records())
        m_mountsIds.push_back(mount->getMountsId());
    // A stable sort keeps mounts that mountsSort ranks as equal in the order of the player's
    // records.
    std::ranges::stable_sort(m_mountsIds, mountsSort);
    // With no mounts a new layer keeps m_selectedId at 0, which makes updateInfo return at once.
    if (!m_mountsIds.empty()) m_selectedId = m_mountsIds.front();
    updateInfo(false);
}

Node* MountsLayer::makeCell(int index) const {
    const PlayerMounts* mount = playerData()->getPlayerMounts(m_mountsIds[index]);
    if (!mount) return nullptr;
    auto* cell = make<MountsCell>(*mount);
    constexpr int kCellTag = 100;
    cell->setTag(kCellTag);
    // The mark is set only while a cell is being made, so moving the selection takes a table
    // reload; updateInfo does one for this reason.
    if (cell->getMountsId() == m_selectedId) cell->showSelected();
    return cell;
}

void MountsLayer::cellTouched(int index) {
    // exchange stores the new id and returns the old one. With mount 3 selected, a tap on 5
    // returns 3 and redraws; a second tap on 5 returns 5 and does nothing.
    if (std::exchange(m_selectedId, m_mountsIds[index]) != m_mountsIds[index]) updateInfo(true);
}

// Redraws everything that depends on the selection. keepOffset is true after a tap or an upgrade,
// so the list doesn't jump under the player's finger, and false when the list has been built anew.
void MountsLayer::updateInfo(bool keepOffset) {
    if (m_selectedId == 0) return;
    keepOffset ? m_table->reloadKeepingOffset() : m_table->reloadData();
    // Emptied for every mount: one without its class row would otherwise show the last mount's bonuses as its own.
    for (Node* node : {m_classNode, m_levelNode, m_attributeNode}) node->removeAllChildren();
    updateBtn();

    const OwnedMount mount = OwnedMount::find(m_selectedId);
    // The steps below dereference both info and state. A missing class row is allowed: updateClass
    // and updateLevel handle it themselves, and only the bonuses need a complete mount.
    if (!mount.info || !mount.state) return;
    updateFigure(mount);
    updateClass(mount);
    updateLevel(mount);
    if (mount.isComplete()) updateBonuses(mount);
}

// m_wantedModel is the model last asked for and m_loadedModel the one whose sheet is in the frame
// cache, or 0 for none. They differ while a download is running.
void MountsLayer::updateFigure(const OwnedMount& mount) {
    const bool male = playerData()->getPlayerInfo()->getGender() == Gender::male;
    const int model = male ? mount.info->getModelIdM() : mount.info->getModelIdF();
    // An unchanged model ends here, so a level or class upgrade leaves the standing animation
    // running.
    if (std::exchange(m_wantedModel, model) == model) return;
    // Setting m_loadedModel to 0 keeps a sheet from being removed twice. Going from model 12 to 15
    // removes the sheet of 12; going on to 18 before 15 has arrived removes nothing.
    if (m_loadedModel != 0) SpriteFrameCache::removeSheet(figureSheet(std::exchange(m_loadedModel, 0)) + ".plist");

    ResourceManager* resources = ResourceManager::sharedInstance();
    // Both ways end in showFigure: directly when the files are there, otherwise as the callback of
    // the download.
    if (resources->isModelResourceExist(model)) return showFigure();
    resources->checkGameResource({model}, {}, {}, weakCall(this, &MountsLayer::showFigure));
}

void MountsLayer::showFigure() {
    // Recorded here so that the next change of model knows which sheet to remove.
    m_loadedModel = m_wantedModel;
    m_figure->removeAllChildren();
    assets::loadSheet(figureSheet(m_loadedModel));
    Action* standing =
        AnimationFactory::createCastellanAction(m_loadedModel, ModelAction::kStand, MoveDirection::downRight);
    // The sprite starts without a picture and gets its frames from the endless standing action.
    ui::place(m_figure, Sprite::create()).flipped()->runAction(forever(standing));
}

/// A grey upgrade button still takes a press, which tells why it goes no further.
void MountsLayer::greyOut(MenuItemScaleImage* button, bool grey) {
    // The cast holds for buttons made with ui::grayButton, whose image is a GraySprite. A button
    // passed here must be made the same way.
    static_cast<GraySprite*>(button->getImage())->setIsGray(grey);
}

// Asks the stored player data who is ridden, so after a ride reply it has to run once the reply is
// stored.
void MountsLayer::updateBtn() {
    const bool ridden = isRidden(m_selectedId);
    m_rideButton->setVisible(!ridden);
    m_ridingButton->setVisible(ridden);
}

void MountsLayer::updateClass(const OwnedMount& mount) {
    ItemIcon* material = addMaterial(m_classNode, mount.info->getMaterialId(), {kClassX, 188});
    onTap(material, [this, material] { showTip(material); });

    const int reached = mount.state->getMclass();
    // With a class limit of 5, class 4 is open and shows the price of class 5, while class 5 shows
    // only the closing note. A mount without a class row counts as closed too.
    const bool open = mount.classInfo && reached < mount.info->getClassLimit();
    greyOut(m_classUpButton, !open);
    if (!open) return addNote(m_classNode, tr("STRING_MOUNTS_TIPS_5_2"), {kClassX, 96});
    // The need is looked up for the class to be reached: at class 2 it is getNeed(3).
    // classUpTouched asks with the same number, so the price shown is the price checked.
    addNote(m_classNode, tr("STRING_MOUNTS_TIPS_4", mount.classInfo->getNeed(reached + 1)), {kClassX, 130});
    addCoinPrice(m_classNode, mount.classInfo->getCoin(), {kClassX, 105});
    addNote(m_classNode, tr("STRING_MOUNTS_TIPS_5_1", reached, mount.info->getClassLimit()), {kClassX, 80});
}

void MountsLayer::updateLevel(const OwnedMount& mount) {
    // levelLimit() is asked only when there is a class row; otherwise the limit of the mount
    // itself is shown.
    const int limit = mount.classInfo ? mount.levelLimit() : mount.info->getLevelLimit();
    m_level->setText(tr("STRING_MOUNTS_TIPS_3", mount.state->getLevel(), limit));

    // Null in three cases: no class row, the level limit is reached, or the next level has no row.
    // Each greys the button and replaces the price with a note.
    const MountsLevelInfo* next = mount.classInfo && !mount.isAtLevelLimit() ? mount.levelRow(1) : nullptr;
    // Without a next level the row of the current level supplies the icon, so the place isn't left
    // empty; if that is missing too, no icon is added.
    if (const MountsLevelInfo* shown = next ? next : mount.levelRow(0)) {
        ItemIcon* icon = addMaterial(m_levelNode, shown->getItemId(), {kLevelX, 194});
        onTap(icon, [this, icon] { levelMaterialTouched(icon); });
    }
    greyOut(m_levelUpButton, next == nullptr);
    if (!next) return addNote(m_levelNode, tr("STRING_MOUNTS_TIPS_5_3"), {kLevelX, 138});
    addNote(m_levelNode, tr("STRING_MOUNTS_TIPS_4", next->getItemCount()), {kLevelX, 138});
    addCoinPrice(m_levelNode, next->getCoin(), {kLevelX, 110});
}

void MountsLayer::updateBonuses(const OwnedMount& mount) {
    m_occupation->setText(Util::getOccupationStr(mount.info->getEnhanceType()));
    addMountBonuses(m_attributeNode, mount.bonuses(), {130, 180}, 220);
}

void MountsLayer::rideTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::mountsRide(m_selectedId, {this, &MountsLayer::rideSuccess, &MountsLayer::apiFailed});
}

void MountsLayer::ridingTouched() {
    AudioManager::playUICloseEffect();
    // Getting off needs no mount id. Its reply goes to the same handler as riding, since both only
    // change which button is visible.
    WebApi::mountsUnload({this, &MountsLayer::rideSuccess, &MountsLayer::apiFailed});
}

void MountsLayer::rideSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo);
    updateBtn();
}

void MountsLayer::apiFailed() {
    Reply::failed();
}

void MountsLayer::levelUpTouched() {
    AudioManager::playUIOpenEffect();
    const OwnedMount mount = OwnedMount::find(m_selectedId);
    // A grey button still reaches this point, so the checks are made again here. They run in the
    // order limit, material, coins; the first that fails ends the method and no request is sent.
    if (!mount.isComplete() || !ui::require(!mount.isAtLevelLimit(), "STRING_MOUNTS_TIPS_8_1")) return;
    const MountsLevelInfo* next = mount.levelRow(1);
    if (!next || !ui::require(hasItems(next->getItemId(), next->getItemCount()), "STRING_MOUNTS_TIPS_8_2")) return;
    if (!ui::requireCoins(next->getCoin())) return;
    // The request carries the level to be reached, not the present one: a mount at level 7 sends
    // 8.
    WebApi::mountsLevelUp(m_selectedId, mount.state->getLevel() + 1,
                          {this, &MountsLayer::enhanceUpSuccess, &MountsLayer::apiFailed});
}

void MountsLayer::classUpTouched() {
    AudioManager::playUIOpenEffect();
    const OwnedMount mount = OwnedMount::find(m_selectedId);
    if (!mount.info || !mount.state) return;
    const int next = mount.state->getMclass() + 1;
    // The limit is checked before the class row, so a mount at its limit gets the message even
    // without a class row. Below the limit a missing row ends the method silently.
    if (!ui::require(next <= mount.info->getClassLimit(), "STRING_MOUNTS_TIPS_6_1") || !mount.classInfo) return;
    if (!ui::require(hasItems(mount.info->getMaterialId(), mount.classInfo->getNeed(next)), "STRING_MOUNTS_TIPS_6_2"))
        return;
    if (!ui::requireCoins(mount.classInfo->getCoin())) return;
    WebApi::mountsClassUp(m_selectedId, next, {this, &MountsLayer::enhanceUpSuccess, &MountsLayer::apiFailed});
}

void MountsLayer::enhanceUpSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Besides the mounts, the item and bag data are stored, because the redraw below reads the
    // owned material counts again.
    reply->store(keys::playerInfo, keys::playerItem, keys::playerBagItemArray, keys::playerMounts);
    if (reply->has("playerMounts")) playerData()->updateMountsEnhance();
    updateInfo(true);
}

/// A material that is short shows where it drops, if it does; otherwise it has its tooltip.
void MountsLayer::levelMaterialTouched(ItemIcon* icon) {
    // The mount is looked up at the time of the tap, so the decision uses the present level and
    // item counts.
    const OwnedMount mount = OwnedMount::find(m_selectedId);
    if (!mount.isComplete()) return;
    // At the level limit nothing can be short, so the icon goes straight to its tooltip.
    if (!mount.isAtLevelLimit()) {
        const MountsLevelInfo* next = mount.levelRow(1);
        if (!next) return;
        if (!hasItems(next->getItemId(), next->getItemCount()) && masterData()->getDropMapInfo(next->getItemId())) {
            // getDropMapLayer() creates the layer on first use and sets m_dropMap, so this call
            // has to come before the next line uses the member.
            getDropMapLayer()->updateInfo(next->getItemId());
            m_dropMap->activate();
            return;
        }
    }
    showTip(icon);
}

void MountsLayer::showTip(ItemIcon* icon) {
    Node* tip = m_tips->show(icon);
    if (!tip) return;
    const Rect box = icon->getWorldBoundingBox();
    const Size size = tip->getContentSize();
    const Rect visible = ui::visibleRect();
    // With a visible height from 0 to 640, a tooltip 300 high and an icon centred at 600, the
    // middle is pulled down to 490. The lower bound is applied last, so a tooltip taller than the
    // screen is fitted to the bottom edge.
    const float middle =
        std::max(std::min(box.center().y, visible.maxY() - size.height / 2), visible.minY() + size.height / 2);
    // Horizontally it goes half of both widths to the left: an icon 100 wide centred at 500 and a
    // tooltip 200 wide give 500 - 150 = 350.
    const Vec2 world{box.center().x - (box.size.width + size.width) / 2, middle + (size.height - box.size.height) / 2};
    // The point was worked out in world coordinates, while setPosition expects those of the
    // parent.
    tip->setPosition(tip->getParent()->toNodeSpace(world));
}

void MountsLayer::statisticsTouched() {
    AudioManager::playUIOpenEffect();
    getMountsStatisticsLayer()->activate();
}

MountsStatisticsLayer* MountsLayer::getMountsStatisticsLayer() {
    return ui::lazyChild(this, m_statistics);
}

DropMapLayer* MountsLayer::getDropMapLayer() {
    // The z order is set from outside on each call; MountsStatisticsLayer sets its own in its
    // constructor.
    ui::lazyChild(this, m_dropMap)->setZOrder(200);
    return m_dropMap;
}

void MountsLayer::hideTips() {
    m_tips->hide();
}

void MountsLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::mounts);
}
