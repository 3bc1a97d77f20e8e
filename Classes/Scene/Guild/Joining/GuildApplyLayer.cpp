/*
 * Lists guilds that can be joined, finds one by its id and sends the player's application. Opening
 * the dialog fetches the list. That reply and a search reply both end in takeGuilds, which
 * replaces m_guilds and empties m_applied before the table builds its cells from the two. A cell's
 * button calls back into applyGuild, and the answer either brings a guild, which is stored and
 * opened as the home, or leaves the application pending with its button greyed.
 */
#include "Scene/Guild/Joining/GuildApplyLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildScene.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Joining/GuildNewLayer.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"
#include "Web/WebApi.h"

namespace {

constexpr int kLevel = 1;
constexpr int kSearchLength = 12;
// Three and a half rows of 92 make a view 322 high, so with the list at its top the fourth row is
// cut in half.
constexpr float kRowsInView = 3.5f;
constexpr int kAnnouncementLength = 20;
constexpr const char* kEnterIdText = "STRING_GUILD_LABEL_8";

Label* addText(Node* cell, const std::string& text, Vec2 position, Color3 color = GAME_DEFAULT_CONTENT_COLOR_1) {
    return ui::label(cell, text, 18, position, color).anchor(Anchor::left);
}

}  // namespace

GuildApplyLayer::GuildApplyLayer(GuildNewLayer* screen) : DialogLayer(kLevel), m_screen(screen) {
    addFrame(guild::bare(frames::kWide), "guild_label_list.png");
    addSearchRow();
    const Size row = GuildApplyCell::kSize;
    m_table = ui::table(panel(), {17, 20, row.width, kRowsInView * row.height}, controlPriority(),
                        {.size = row,
                         .count = [this] { return static_cast<int>(m_guilds.size()); },
                         .make = [this](int index) { return makeCell(index); }});
}

void GuildApplyLayer::setGuildNewLayer(GuildNewLayer* screen) {
    m_screen = screen;
}

void GuildApplyLayer::setGuildScene(GuildScene* scene) {
    m_scene = scene;
}

void GuildApplyLayer::addSearchRow() {
    constexpr float kY = 378;
    ui::sprite(panel(), "guild_label_id.png", {95, kY});
    Sprite* field = ui::sprite(panel(), "guild_input_bg_3.png", {400, kY});
    m_search = guild::addInput(field, {472, 36}, controlPriority(), kSearchLength);
    m_search->setPlaceholder(tr(kEnterIdText));
    m_search->setInputMode(TextField::InputMode::numeric);
    m_search->setReturnKey(TextField::ReturnKey::done);
    ui::button(menu(), "guild_label_search.png", {727, kY}, {this, &GuildApplyLayer::searchTouched});
}

// Builds a fresh cell from m_guilds and m_applied. Both must be up to date before a reload, since
// a cell does not follow later changes to them.
Node* GuildApplyLayer::makeCell(int index) {
    const GuildInfo& info = *m_guilds[index];
    auto* cell = make<GuildApplyCell>(this);
    cell->updateInfo(info, m_applied.contains(info.getId()));
    cell->setTouchPriority(controlPriority());
    return cell;
}

// Only the search text is reset here. The rows of the last visit stay until the fetch in
// onactivatedEnd is answered.
void GuildApplyLayer::activate(Object*) {
    DialogLayer::activate();
    m_search->setText("");
}

void GuildApplyLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    WebApi::getGuildList({this, &GuildApplyLayer::getGuildListSuccessed, &GuildApplyLayer::apiFailed});
}

void GuildApplyLayer::searchTouched() {
    AudioManager::playUIOpenEffect();
    const int guildId = StringUtil::toInt(m_search->getText());
    // Zero stands for no id: the player sees the same text as the field's placeholder, and no
    // request is sent.
    if (guildId == 0) return ui::tip(kEnterIdText);
    WebApi::searchGuild(guildId, {this, &GuildApplyLayer::searchGuildSuccessed, &GuildApplyLayer::apiFailed});
}

void GuildApplyLayer::getGuildListSuccessed(const char* body) {
    takeGuilds(body, "STRING_GUILD_LABEL_0_3");
}

void GuildApplyLayer::searchGuildSuccessed(const char* body) {
    takeGuilds(body, "STRING_GUILD_LABEL_0_4");
}

// Shared end of the fetch and the search, which differ only in the tip for an empty result. A
// reply that is not accepted leaves the present rows and marks alone.
void GuildApplyLayer::takeGuilds(const char* body, const char* emptyTextKey) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_guilds = reply->records<GuildInfo>("guildInfoArray");
    // The marks go before the reload, because makeCell reads them. A guild applied to earlier
    // therefore gets a working button again in the new list.
    m_applied.clear();
    m_table->reloadData();
    if (m_guilds.empty()) ui::tip(emptyTextKey);
}

// The guild is marked before the server answers, and the row is not redrawn yet. The id is also
// kept in m_lastApplied, because neither a refusal nor a network failure hands it to its handler.
void GuildApplyLayer::applyGuild(int guildId) {
    m_lastApplied = guildId;
    m_applied.insert(guildId);
    WebApi::applyGuild(guildId, {this, &GuildApplyLayer::applyGuildSuccessed, &GuildApplyLayer::apiFailed2});
}

void GuildApplyLayer::applyGuildSuccessed(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body, true, true);
    if (envelope.isNull()) return;
    // The code is read here because a refusal has to do more than show its message: it must also
    // remove the mark, or the next reload would grey the button of a guild that turned the player
    // down.
    if (const int code = envelope["code"].asInt(); code != ResultManager::kSuccessCode) {
        results->handle(code, envelope["msg"].asString(), true);
        m_applied.erase(m_lastApplied);
        return;
    }
    const Reply reply(envelope["data"]);
    // Data that names no guild means the application was taken but the player is not a member yet.
    // The reload rebuilds the row, which now finds its id in m_applied and shows the disabled
    // button.
    if (!guild::namesGuild(reply)) return m_table->reloadData();

    // The old guild records are cleared first; clearing after the store would wipe what the reply
    // has just brought.
    playerData()->clearGuildInfo();
    reply.store(keys::playerGuildInfo, keys::guildInfo, keys::playerGuildBuild);
    // Without a scene the new records stay stored, but the dialog remains open because there is no
    // home to show.
    if (!m_scene) return;
    deactivate();
    m_scene->viewGuildLayer();
}

void GuildApplyLayer::apiFailed2() {
    Reply::failed();
    m_applied.erase(m_lastApplied);
}

GuildApplyCell::GuildApplyCell(GuildApplyLayer* list) : m_list(list), m_menuPriority(list->controlPriority(2)) {
    setContentSize(kSize);
    guild::addSeparator(this, guild::kWideRowStretch);
}

// The id is set first, since addIdentity prints it and the button later sends it. Each helper adds
// new children, so a second call would draw over the first.
void GuildApplyCell::updateInfo(const GuildInfo& info, bool applied) {
    m_guildId = info.getId();
    addIdentity(info);
    addTerms(info);
    addButton(info, applied);
}

void GuildApplyCell::addIdentity(const GuildInfo& info) {
    ui::place(this, guild::makeFramed(guild::flagPicture(info.getFlagId()).value_or("")), {56, 46});
    const Label* name = addText(this, info.getGuildName(), {110, 70}, GAME_DEFAULT_TITLE_COLOR);
    // Placed 4 to the right of the guild's name, so the name label has to exist with its text
    // before this one is positioned.
    ui::bitmapLabel(this, fmt::format("(ID:{})", m_guildId), ui::rightOf(name, 4)).anchor(Anchor::left).scale(0.8f);
    addText(this, guild::levelText(info.getGuildBuild1Level()), {350, 70}, GAME_WHITE);
    const Label* caption = addText(this, tr("STRING_GUILD_LABEL_15"), {110, 46});
    addText(this, guild::rankText(info), ui::rightOf(caption, 6), GAME_WHITE);
    addText(this, Util::divideUtf_8Str(info.getGuildAnnouncement(), kAnnouncementLength, "..."), {110, 22});
}

void GuildApplyCell::addTerms(const GuildInfo& info) {
    addText(this, tr("STRING_GUILD_LABEL_9_1"), {430, 60});
    addText(this, tr("STRING_GUILD_LABEL_10"), {430, 32});
    // The capacity comes from the master record for the guild's level. With 18 members and room
    // for 30 the cell reads 18/30; without a record the caption stands alone.
    if (const GuildBaseInfo* level = masterData()->getGuildBaseInfo(info.getGuildBuild1Level())) {
        addText(this, fmt::format("{}/{}", info.getMemberCount(), level->getMemberCount()), {525, 32}, GAME_WHITE);
    }
}

void GuildApplyCell::addButton(const GuildInfo& info, bool applied) {
    const bool byRequest = info.getApplyType() == GuildInfo::joinByRequest;
    // Any other way of joining gets neither a text nor a button. m_menu then stays null, which is
    // why setTouchPriority tests it.
    if (!byRequest && info.getApplyType() != GuildInfo::joinAtOnce) return;
    addText(this, tr(byRequest ? "STRING_GUILD_LABEL_9_2" : "STRING_GUILD_LABEL_9_3"), {525, 60}, GAME_WHITE);

    constexpr Vec2 kPlace{710, 46};
    m_menu = ui::menu(this, m_menuPriority);
    if (applied) {
        ui::grayButton(m_menu, "guild_btn_apply_3.png", kPlace, {}).enabled(false);
    } else {
        ui::button(m_menu, byRequest ? "guild_btn_apply_2.png" : "guild_btn_join.png", kPlace,
                   {this, &GuildApplyCell::applyTouched});
    }
}

void GuildApplyCell::setTouchPriority(int priority) {
    // The value is kept even when there is no menu, so a button added later would still use it. A
    // priority of -130 gives the menu -131.
    m_menuPriority = priority - 1;
    if (m_menu) m_menu->setTouchPriority(m_menuPriority);
}

void GuildApplyCell::applyTouched() {
    AudioManager::playUIOpenEffect();
    m_list->applyGuild(m_guildId);
}

void GuildApplyLayer::apiFailed() {
    Reply::failed();
}
