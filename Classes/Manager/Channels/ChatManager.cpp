/*
 * Joins the world and guild chat channels, keeps the latest lines of each and tells the screen
 * about them. `startMainChat` registers for server messages and asks to enter both channels; the
 * history that comes back and the later notices all pass through `take`. An open panel is told
 * first, and the ticker only when no panel is registered. `endMainChat` leaves the channels and
 * drops both the listeners and the lines.
 */
#include "Manager/Channels/ChatManager.h"

#include "Manager/DataManager.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Social/ChatInfo.h"
#include "Web/Network/GameManager.h"
#include "Web/WebDisplay.h"
#include "messages_types.h"

namespace {

// The limit holds for each channel by itself: with 19 lines held, a notice of 3 pushes out the
// oldest 3.
constexpr std::size_t kLinesKept = 19;

// Can be null, so the guild requests test it before use.
const PlayerGuildInfo* membership() {
    return DataManager::sharedInstance()->getPlayerGuildInfo();
}

// Fills the fields that world and guild requests have in common; what only the guild request needs
// is added by its sender.
template <class Request>
Request lineOf(const PlayerInfo& speaker, const std::string& text) {
    Request request;
    request.playerId = speaker.getId();
    request.name = speaker.getPlayerName();
    request.content = text;
    request.vip = speaker.getVipLevel();
    request.gender = speaker.getGender();
    request.figure = speaker.getPlayerFigure();
    return request;
}

// A negative index becomes a huge unsigned number and fails the bound, so it gives null like one
// past the end. The line is borrowed and may go once newer ones push it out.
ChatInfo* lineAt(const std::deque<Ref<ChatInfo>>& lines, int index) {
    return static_cast<std::size_t>(index) < lines.size() ? lines[index].get() : nullptr;
}

}  // namespace

ChatManager* ChatManager::sharedInstance() {
    static ChatManager instance;
    return &instance;
}

// The delegate and the ticker are in place before the channels are joined, so the answers find
// both.
void ChatManager::startMainChat(Listener<ChatTickerListener> hub) {
    GameManager::shared()->addGameDelegate(this);
    m_ticker = hub;
    joinChannels();
}

// Sets no ticker, and `take` does not notify the menu.
void ChatManager::startMainChat(MainMenuLayer* menu) {
    GameManager::shared()->addGameDelegate(this);
    m_menu = menu;
    joinChannels();
}

void ChatManager::joinChannels() {
    sendEnterWorldChatRequest();
    sendEnterGuildChatRequest();
}

// Clearing the lines matters for the next start: `take` appends history to what is there, so lines
// left over could show twice.
void ChatManager::endMainChat() {
    sendExitWorldChatRequest();
    sendExitGuildChatRequest();
    m_panel.reset();
    m_ticker.reset();
    m_menu = nullptr;
    clearChatInfo();
    GameManager::shared()->removeGameDelegate(this);
}

// The ticker is hidden because `take` updates only the panel while one is registered.
void ChatManager::registerMainChatLayer(Listener<ChatPanelListener> panel) {
    m_panel = panel;
    if (m_ticker) m_ticker->hideNewChatInfo();
}

// The ticker heard of no lines while the panel was open, so it is set up afresh.
void ChatManager::closeMainChatLayer() {
    m_panel.reset();
    if (m_ticker) m_ticker->initChatInfo();
}

ChatInfo* ChatManager::getWorldChatItemAtIdx(int index) const {
    return lineAt(m_worldLines, index);
}

ChatInfo* ChatManager::getGuildChatItemAtIdx(int index) const {
    return lineAt(m_guildLines, index);
}

void ChatManager::clearChatInfo() {
    m_worldLines.clear();
    m_guildLines.clear();
    // It refers to a line from the two lists, so it is cleared with them.
    m_lastLine = nullptr;
}

// ---- Requests ----

void ChatManager::sendChatRequest(const std::string& text) {
    if (const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo())
        GameManager::shared()->sendMessage(new SendChatRequest(lineOf<SendChatRequest>(*player, text)));
}

void ChatManager::sendEnterWorldChatRequest() {
    GameManager::shared()->sendMessage(new EnterWorldChatRequest);
}

void ChatManager::sendExitWorldChatRequest() {
    GameManager::shared()->sendMessage(new ExitWorldChatRequest);
}

void ChatManager::sendGuildChatRequest(const std::string& text) {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    // A guild id of 0 counts as having no guild, and the text is then dropped silently.
    if (!player || !membership() || membership()->getGuildId() == 0) return;
    auto* request = new SendGuildChatRequest(lineOf<SendGuildChatRequest>(*player, text));
    request->guildId = membership()->getGuildId();
    // The speaker's post title goes along only if the guild's record is at hand.
    if (const GuildInfo* guild = DataManager::sharedInstance()->getGuildInfo())
        request->extra = guild->getPostName(membership()->getPost());
    GameManager::shared()->sendMessage(request);
}

void ChatManager::sendEnterGuildChatRequest() {
    if (!membership()) return;
    auto* request = new EnterGuildChatRequest;
    request->playerId = membership()->getPlayerId();
    request->guildId = membership()->getGuildId();
    GameManager::shared()->sendMessage(request);
}

void ChatManager::sendExitGuildChatRequest() {
    if (!membership()) return;
    auto* request = new ExitGuildChatRequest;
    request->guildId = membership()->getGuildId();
    GameManager::shared()->sendMessage(request);
}

// Answers a login error from either channel. The refused line is not sent again here.
void ChatManager::sendLoginGameRequest() {
    GameManager::shared()->restartGameConnection();
}

// ---- What the server sends ----

void ChatManager::onSendChatResponse(MessagePtr<SendChatResponse> answer) {
    if (answer->res.code == ResCode::Forbid) WebDisplay::current().showTip(tr("STRING_CHAT_FORBID"));
    if (answer->res.code == ResCode::LoginError) sendLoginGameRequest();
}

void ChatManager::onEnterWorldChatResponse(MessagePtr<EnterWorldChatResponse> answer) {
    take(m_worldLines, answer->chatItems, Arrival::history);
}

void ChatManager::onWorldChatNotify(MessagePtr<WorldChatNotify> notice) {
    take(m_worldLines, notice->chatItems, Arrival::news);
}

void ChatManager::onSendGuildChatResponse(MessagePtr<SendGuildChatResponse> answer) {
    if (answer->res.code == ResCode::LoginError) sendLoginGameRequest();
}

void ChatManager::onEnterGuildChatResponse(MessagePtr<EnterGuildChatResponse> answer) {
    // The membership may have ended between the request and its answer.
    if (!membership()) return;
    // A refusal drops the local guild data, and no lines are taken.
    if (answer->res.code == ResCode::Forbid) return DataManager::sharedInstance()->clearGuildInfo();
    take(m_guildLines, answer->chatItems, Arrival::history);
}

void ChatManager::onGuildChatNotify(MessagePtr<GuildChatNotify> notice) {
    take(m_guildLines, notice->chatItems, Arrival::news);
}

// Appends first and trims from the front, so the newest lines survive even when one batch exceeds
// the limit.
void ChatManager::take(Lines& lines, const std::vector<ChatItem>& items, Arrival arrival) {
    for (const ChatItem& item : items) lines.emplace_back(ChatInfo::create(item));
    while (lines.size() > kLinesKept) lines.pop_front();
    if (lines.empty()) return;
    m_lastLine = lines.back().get();

    if (m_panel) {
        m_panel->updateChatInfo();
    } else if (m_ticker && arrival == Arrival::history) {
        // History can bring many lines, so the ticker starts over instead of announcing one.
        m_ticker->initChatInfo();
    } else if (m_ticker && !items.empty()) {
        // A notice of three lines announces just the last. An empty notice announces nothing, or
        // an old line would appear as new.
        m_ticker->showNewChatInfo(m_lastLine);
    }
}

std::unique_ptr<ChatItem> newChatItem(const ChatItem& item) {
    auto copy = std::make_unique<ChatItem>(item);
    // The copy keeps the field values, but its Thrift presence flags go back to those of a fresh
    // item.
    copy->__isset = ChatItem().__isset;
    return copy;
}
