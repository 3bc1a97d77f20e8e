/*
 * Builds a control button whose items slide out along a column and a row, and moves them between
 * hidden and shown. A tap on the button flips the open flag, starts each item's slide and
 * schedules the per-frame update that grows or shrinks the background; the instant path sets the
 * same end states without sliding. Both paths share that one flag, and the update reads it to know
 * its direction. Each item keeps its menu entry in its tag, from which its callback and its red
 * flag are worked out.
 */
#include "Scene/Hub/MajorMenu.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kGap = 10;

constexpr float kBackgroundWidth = 118;
constexpr float kClosedHeight = 147;
constexpr float kOpenHeight = 780;
// Covers the 780 - 147 = 633 units between the two heights in 0.2 seconds, the time of a full item
// slide, so a change to one of these numbers calls for a change to the others.
constexpr float kBackgroundSpeed = 3165;

// Behind the button's own picture, which the engine keeps at -1.
constexpr int kBehindButtonImage = -2;
constexpr int kOpeningMovement = 1;
constexpr int kClosingMovement = 2;

// Two steps backwards with an item 80 long give -2 * 80 - 10 = -170. Zero steps must stay zero,
// because the gap would otherwise push the item 10 off its line.
float slideDistance(float steps, float itemLength) {
    return steps == 0 ? 0 : steps * itemLength + std::copysign(kGap, steps);
}

}  // namespace

MajorMenuItem* MajorMenuItem::create(const std::string& image, MenuEntry entry, Vec2 steps) {
    return make<MajorMenuItem>(image, entry, steps);
}

MajorMenuItem::MajorMenuItem(const std::string& image, MenuEntry entry, Vec2 steps)
    : MenuItemScaleImage(image, {}, false),
      m_target(slideDistance(steps.x, getWidth()), slideDistance(steps.y, getHeight())) {
    // The tag comes first, since updateEffect looks up the flag by it.
    setTag(static_cast<int>(entry));
    setCascadeOpacity(true);
    updateEffect();
    setEnabled(false);
}

// Keeps the speed constant: an item caught halfway gets 0.1 seconds, not 0.2. A target at the
// origin would divide by zero; addItems avoids that by stepping before it creates each item.
float MajorMenuItem::secondsTo(Vec2 position) const {
    return kSlideSeconds * getPosition().distance(position) / m_target.length();
}

// Each move stops the one under way: run side by side, a close and a reopening would fight over the item's place and
// could leave it enabled where it cannot be seen.
void MajorMenuItem::moveOut() {
    stopAllActions();
    const float seconds = secondsTo(m_target);
    // The item takes taps only once it has arrived. A moveIn before then stops the sequence, and
    // the enabling call with it.
    runAction(sequence(together(moveTo(seconds, m_target), fadeIn(seconds)), call([this] { setEnabled(true); })));
}

void MajorMenuItem::moveIn() {
    stopAllActions();
    setEnabled(false);
    const float seconds = secondsTo({});
    runAction(together(moveTo(seconds, {}), fadeOut(seconds)));
}

void MajorMenuItem::moveOuted() {
    stopAllActions();
    setPosition(m_target);
    setOpacity(255);
    setEnabled(true);
}

void MajorMenuItem::moveIned() {
    stopAllActions();
    setEnabled(false);
    setPosition({});
    setOpacity(0);
}

void MajorMenuItem::updateEffect() {
    showFlag(this, hasFlag(static_cast<MenuEntry>(getTag())), getContentCenter() + Vec2(23, 30));
}

void MajorMenuItem::onEnter() {
    MenuItemScaleImage::onEnter();
    for (const char* topic : {Topic::kPostNotificationRecruit, Topic::kPostNotificationGold, Topic::kPlayerLevelUp,
                              Topic::kFriendEvent, Topic::kUpdateDailyTask}) {
        Notifications::observe(topic, this, &MajorMenuItem::updateEffect);
    }
}

void MajorMenuItem::onExit() {
    Notifications::removeAll(this);
    MenuItemScaleImage::onExit();
}

MajorMenu* MajorMenu::create(MENU_POS corner, const std::string& controlImage, const std::vector<Item>& column,
                             const std::vector<Item>& row) {
    return make<MajorMenu>(corner, controlImage, column, row);
}

MajorMenu::MajorMenu(MENU_POS corner, const std::string& controlImage, const std::vector<Item>& column,
                     const std::vector<Item>& row) {
    const bool atTop = corner == MENU_POS::topLeft || corner == MENU_POS::topRight;
    const bool atLeft = corner == MENU_POS::topLeft || corner == MENU_POS::bottomLeft;
    addItems(column, {0, atTop ? -1 : 1});
    addItems(row, {atLeft ? 1 : -1, 0});
    addControl(controlImage);
}

void MajorMenu::addItems(const std::vector<Item>& items, Vec2 direction) {
    Vec2 steps;
    for (const Item& item : items) {
        steps += direction;
        m_items.push_back(add(MajorMenuItem::create(item.image, item.entry, steps), {}, 10));
    }
}

void MajorMenu::addControl(const std::string& image) {
    Node* control = ui::tab(this, image, image, {}, {this, &MajorMenu::clicked});
    m_effect = control->addCentered(
        Armature::create("zhujiaomianforvfx", Blend{BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha}));
    m_background = control->add(NineSlice::create("major_menu_bg.png", kWholeStretches),
                                ui::belowTop(control, -10, -10), Anchor::top, kBehindButtonImage);
    setBackgroundHeight(kClosedHeight);
}

void MajorMenu::setItemTarget(const std::function<void(MenuEntry)>& onTouched) {
    for (MajorMenuItem* item : m_items) {
        item->setCallback([onTouched, entry = static_cast<MenuEntry>(item->getTag())] { onTouched(entry); });
    }
}

void MajorMenu::setOpen(bool open) {
    m_open = open;
    m_effect->play(open ? kOpeningMovement : kClosingMovement);
}

void MajorMenu::setIsTouched(bool open) {
    setOpen(open);
    std::ranges::for_each(m_items, open ? &MajorMenuItem::moveOuted : &MajorMenuItem::moveIned);
    // If the background is still being animated, its next update finds the height at the limit for
    // the new flag and unschedules itself.
    setBackgroundHeight(open ? kOpenHeight : kClosedHeight);
}

void MajorMenu::clicked() {
    AudioManager::playUIOpenEffect();
    setOpen(!m_open);
    std::ranges::for_each(m_items, m_open ? &MajorMenuItem::moveOut : &MajorMenuItem::moveIn);
    // A tap midway only turns the direction round, and the background goes on from its current
    // height.
    scheduleUpdate();
}

void MajorMenu::update(float dt) {
    const float height = m_background->getHeight() + (m_open ? kBackgroundSpeed : -kBackgroundSpeed) * dt;
    setBackgroundHeight(std::clamp(height, kClosedHeight, kOpenHeight));
    if (m_open ? height >= kOpenHeight : height <= kClosedHeight) unscheduleUpdate();
}

void MajorMenu::setBackgroundHeight(float height) {
    m_background->setContentSize({kBackgroundWidth, height});
}
