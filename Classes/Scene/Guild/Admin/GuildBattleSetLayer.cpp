/*
 * Lets the player pick two guild dungeon chapters and sends the pair to the server. The first
 * dialog holds two slots filled from the stored setting; tapping a slot opens the second dialog, a
 * list that writes the chosen chapter back into that slot. Choices stay local until the set button
 * is pressed, and the stored setting is replaced only by what the server returns.
 */
#include "Scene/Guild/Admin/GuildBattleSetLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/ExchangeSort.h"
#include "Web/WebApi.h"

namespace {
constexpr int kLevel = 2;
constexpr int kListLevel = 3;
constexpr const char* kTitleFont = "font/guild_battle_font.fnt";
constexpr const char* kNoChapterText = "STRING_GUILD_LABEL_SET_1";
constexpr float kRowHeight = 70;
}  // namespace

GuildBattleSetLayer::GuildBattleSetLayer() : GuildDialog(kLevel) {
    addFrame(frames::kList, "guild_label_battle_set.png");
    // Without a stored setting both slots start at 0, which means no chapter.
    const GuildDungeonSetting* setting = playerData()->getGuildDungeonSetting();
    m_first = addSlot(1, 322, setting ? setting->getDungeonIdNext1() : 0);
    m_second = addSlot(2, 184, setting ? setting->getDungeonIdNext2() : 0);
    ui::sprite(panel(), "guild_label_battle_tips.png", {265, 66});
    ui::button(menu(), "guild_btn_set_battle.png", {590, 66}, {this, &GuildBattleSetLayer::setTouched});
    // The labels are created blank, so this has to follow both `addSlot` calls.
    updateInfo();
}

GuildBattleSetLayer::Slot GuildBattleSetLayer::addSlot(int number, float y, int chapterId) {
    ui::stretched(panel(), "guild_bk_well.png", {640, 126}, ui::midline(panel(), y));
    ui::sprite(panel(), fmt::format("guild_label_battle_set_{}.png", number), {185, y + 38});
    MenuItem* button =
        ui::button(menu(), "guild_btn_empty_3.png", {185, y - 16}, {this, &GuildBattleSetLayer::selectTouched})
            .tag(number);

    // The value is placed 8 points after its caption's right end, so translations of different
    // lengths do not overlap it.
    const auto addValue = [this](const char* captionKey, float valueY) {
        const Label* caption =
            ui::label(panel(), tr(captionKey), 20, {345, valueY}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
        return ui::label(panel(), "", 20, ui::rightOf(caption, 8), GAME_FLAG_GREEN).anchor(Anchor::left);
    };
    return {.chapterId = chapterId,
            .title = ui::bitmapLabel(button, "", button->getContentCenter(), kTitleFont).z(1),
            .guildLevel = addValue("STRING_GUILD_LABEL_SET_2", y + 18),
            .playerLevel = addValue("STRING_GUILD_LABEL_SET_3", y - 18)};
}

void GuildBattleSetLayer::Slot::choose(int wanted, const Slot& other) {
    // Keeps the slots from holding the same chapter. If the other slot has 5, asking for 5 leaves
    // this one as it was; 0 is accepted regardless, so both may be empty.
    if (wanted == 0 || wanted != other.chapterId) chapterId = wanted;
}

void GuildBattleSetLayer::Slot::show() const {
    // An id without a chapter record shows the "no chapter" title and blanks both levels, clearing
    // what an earlier choice left there.
    const GuildTopDungeon* chapter = masterData()->getGuildTopDungeon(chapterId);
    title->setText(chapter ? std::string(chapter->getTitle()) : tr(kNoChapterText));
    guildLevel->setText(chapter ? tr("STRING_GUILD_LABEL_SET_4", chapter->getOpenLevel()) : "");
    playerLevel->setText(chapter ? tr("STRING_GUILD_LABEL_SET_5", chapter->getBattleLevel()) : "");
}

void GuildBattleSetLayer::setBattleId1(int chapterId) {
    m_first.choose(chapterId, m_second);
}

void GuildBattleSetLayer::setBattleId2(int chapterId) {
    m_second.choose(chapterId, m_first);
}

void GuildBattleSetLayer::updateInfo() {
    m_first.show();
    m_second.show();
}

GuildBattleSelectLayer* GuildBattleSetLayer::getGuildBattleSelectLayer() {
    // The list is made on first use and kept. It learns its owner here, once, and needs it to hand
    // back a choice.
    if (!m_list) ui::lazyChild(this, m_list)->setGuildBattleSetLayer(this);
    return m_list;
}

void GuildBattleSetLayer::selectTouched(MenuItem* slotButton) {
    AudioManager::playUIOpenEffect();
    // The getter has to run first, since it fills `m_list`. The one list serves both slots, so the
    // slot number must be set on each opening, or the choice would go to the slot used before.
    getGuildBattleSelectLayer()->activate();
    m_list->setCurrTag(slotButton->getTag());
}

void GuildBattleSetLayer::setTouched() {
    AudioManager::playUIOpenEffect();
    // Both ids go out together, with 0 for an empty slot. The dialog stays open until the reply
    // arrives.
    WebApi::setGuildDungeonSetting(guild::ownId(), m_first.chapterId, m_second.chapterId,
                                   {this, &GuildBattleSetLayer::setGuildDungeonSuccessed, Reply::failed});
}

void GuildBattleSetLayer::setGuildDungeonSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A refused reply, or one without data, leaves the stored setting and the open dialog as they
    // are.
    if (!reply || reply->data().isNull()) return;
    playerData()->setGuildDungeonSetting(GuildDungeonSetting::create(reply->data()));
    deactivate();
}

GuildBattleSelectLayer::GuildBattleSelectLayer() : DialogLayer(kListLevel) {
    addAlertPanel({360, 370});
    addCloseButton();
    updateInfo();
}

void GuildBattleSelectLayer::cancelTouched() {
    // The base class is named on purpose: this class's own `closeTouched` calls `cancelTouched`,
    // so an unqualified call would recurse without end.
    DialogLayer::closeTouched();
}

void GuildBattleSelectLayer::updateInfo() {
    std::vector<GuildTopDungeon*> chapters = masterData()->getAllGuildTopDungeon();
    // Sorts a local copy of the list, lowest opening level first, so the order in the master data
    // is untouched.
    exchangeSort(chapters, [](const auto* a, const auto* b) { return a->getOpenLevel() < b->getOpenLevel(); });

    ScrollView* list = ui::scrollView(panel(), {30, 24, 300, 300}, controlPriority(2));
    // The extra row is the "no chapter" entry.
    const float height = static_cast<float>(chapters.size() + 1) * kRowHeight;
    list->setContainerSize({300, height});
    list->scrollToTop();

    Menu* buttons = ui::gameMenu(list, controlPriority());
    // Starts half a row above the top because `addRow` steps down before placing. With 4 chapters
    // the height is 350 and y starts at 385, so the rows are centred at 315, 245, 175, 105 and 35.
    float y = height + kRowHeight / 2;
    const auto addRow = [&](int chapterId, const std::string& title) {
        y -= kRowHeight;
        MenuItem* button =
            ui::button(buttons, "guild_btn_empty_2.png", {150, y}, {this, &GuildBattleSelectLayer::selectTouched})
                .tag(chapterId);
        ui::bitmapLabel(button, title, button->getContentCenter(), kTitleFont).z(1);
    };
    addRow(0, tr(kNoChapterText));
    for (const GuildTopDungeon* chapter : chapters) addRow(chapter->getId(), chapter->getTitle());
}

void GuildBattleSelectLayer::selectTouched(MenuItem* chapterButton) {
    AudioManager::playUIOpenEffect();
    const int chapterId = chapterButton->getTag();
    // Emptying a slot needs no hall level. For a real chapter, an unknown id or too low a hall
    // leaves the list open and the slot unchanged.
    if (chapterId != 0) {
        const GuildTopDungeon* chapter = masterData()->getGuildTopDungeon(chapterId);
        if (!chapter || !guild::requireHallLevel(chapter->getOpenLevel(), "STRING_GUILD_DUNGEON_LEVEL")) return;
    }
    if (!m_owner) return;
    if (m_slotNumber == 1) {
        m_owner->setBattleId1(chapterId);
    } else {
        m_owner->setBattleId2(chapterId);
    }
    // The slot's labels change only through this call. The list then closes even if the slot
    // ignored a chapter held by the other one.
    m_owner->updateInfo();
    deactivate();
}
