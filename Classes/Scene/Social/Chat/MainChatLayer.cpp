/*
 * Runs the chat panel: two channel tabs, a table of lines and a text field. The lines stay in
 * ChatManager, and m_channel decides which of its two queues the table reads and where a new line
 * is sent. activate registers the panel with ChatManager and ondeactivatedEnd takes it off again;
 * in between, updateChatInfo reloads the table. A touch on another player's line asks the server
 * for that player, and the reply opens the card.
 */
#include "Scene/Social/Chat/MainChatLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/Chat/ChatMessage.h"
#include "Scene/Social/PlayerCards.h"
#include "Scene/Social/SocialRules.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kFewestRows = 4;
constexpr int kLongestLine = 60;
constexpr float kListHeight = 402;
constexpr float kInputY = 44;
/// What a row is tagged with inside its table cell.
constexpr int kRowTag = 100;
}  // namespace

MainChatLayer::MainChatLayer() {
    addPanel("image/ui/common_bg_10.png");
    menu()->setTouchPriority(controlPriority(3));
    ui::sprite(panel(), "icon_decoration_2.png", ui::belowTop(panel(), 0));
    addCloseButton({24, 20});
    addChannels();
    addLines();
    addInput();
}

void MainChatLayer::addChannels() {
    m_channels = ui::radioMenu(panel(), controlPriority());
    // The tag carries the channel to changeChannel, so both tabs can share one handler.
    m_worldButton = ui::tab(m_channels, "chat_btn_all_1.png", "chat_btn_all_2.png", {70, 510},
                            {this, &MainChatLayer::changeChannel})
                        .tag(static_cast<int>(Channel::world));
    ui::tab(m_channels, "chat_btn_guild_1.png", "chat_btn_guild_2.png", {170, 510},
            {this, &MainChatLayer::changeChannel})
        .tag(static_cast<int>(Channel::guild));
}

void MainChatLayer::addLines() {
    const float width = ChatMessage::kSize.width;
    Node* divider = ui::sprite(panel(), "image/ui/common_line_1.png", ui::midline(panel(), 482));
    divider->setScaleX(width / divider->getWidth());

    m_table = ui::table(panel(), {ui::midline(panel(), 78, -width / 2), {width, kListHeight}}, controlPriority(),
                        {.size = cellSizeForTable(),
                         .count = [this] { return numberOfCellsInTableView(); },
                         .make =
                             [this](int index) {
                                 auto* row = make<ChatMessage>();
                                 row->setTag(kRowTag);
                                 // The table can ask for more rows than there are lines. Where
                                 // lineAt gives null, the row stays bare and shows just its
                                 // divider.
                                 if (const ChatInfo* line = lineAt(index)) row->updateInfo(*line, true);
                                 return row;
                             },
                         .onTap = [this](int index) { tableCellTouched(index); },
                         .corner = Vec2()});
    m_table->setSwallowsTouches(true);
    ui::sprite(panel(), "arrow_top.png", {855, 475});
    ui::sprite(panel(), "arrow_bottom.png", {855, 85});
}

// With 2 lines the table has 4 rows, the last two bare; with 9 lines it has 9.
int MainChatLayer::numberOfCellsInTableView() const {
    return std::max(lineCount(), kFewestRows);
}

void MainChatLayer::addInput() {
    const Node* well = m_inputWell = ui::sprite(panel(), "chat_input_bg_2.png", ui::midline(panel(), kInputY));
    m_input = ui::textField(panel(), {well->getWidth() - 80, well->getHeight() - 14}, well->getPosition(),
                            controlPriority(2), 22);
    m_input->setPlaceholder(tr("STRING_CHAT_TIPS_2"));
    m_input->setFontColor(GAME_BLACK);
    m_input->setPlaceholderColor(GAME_BLACK);
    m_input->setMaxLength(kLongestLine);
    m_input->setReturnKey(TextField::ReturnKey::done);
    ui::button(menu(), "chat_btn_enter.png", {panel()->getWidth() - 60, kInputY}, {this, &MainChatLayer::enterTouched});
}

// ---- Showing and hiding

void MainChatLayer::activate(Object*) {
    // The base class goes first because updateChatInfo does nothing until isActivate() is true.
    // The channel is set before the reload, which reads m_channel for both the row count and the
    // lines.
    DialogLayer::activate();
    ChatManager::sharedInstance()->registerMainChatLayer(this);
    returnToWorld();
    updateChatInfo();
}

void MainChatLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    m_input->setPosition(m_inputWell->getPosition());
}

void MainChatLayer::ondeactivatedEnd() {
    DialogLayer::ondeactivatedEnd();
    // Pairs with the registration in activate, and comes only when the panel has finished closing.
    ChatManager::sharedInstance()->closeMainChatLayer();
}

void MainChatLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

// ---- Lines

int MainChatLayer::lineCount() const {
    const ChatManager* chat = ChatManager::sharedInstance();
    return m_channel == Channel::world ? chat->getWorldChatDequeCount() : chat->getGuildChatDequeCount();
}

ChatInfo* MainChatLayer::lineAt(int index) const {
    const ChatManager* chat = ChatManager::sharedInstance();
    return m_channel == Channel::world ? chat->getWorldChatItemAtIdx(index) : chat->getGuildChatItemAtIdx(index);
}

void MainChatLayer::updateChatInfo() {
    // ChatManager may call this as a listener, so a call while the panel is closed is ignored;
    // activate reloads the table when it opens again.
    if (!isActivate()) return;
    m_table->reloadData();
    const Vec2 top = m_table->getContentOffset();
    // Raises a negative offset to 0 and leaves the others. If the table stands at its top, ten
    // rows of 83 in a view of 402 give 402 - 830 = -428, which becomes 0 and brings the end of the
    // list into view. Four rows give 402 - 332 = 70, which stays, so a short list keeps to the
    // top.
    m_table->setContentOffset({top.x, std::max(top.y, 0.0f)});
}

void MainChatLayer::returnToWorld() {
    m_channel = Channel::world;
    m_channels->setSelectedItem_(m_worldButton);
}

void MainChatLayer::changeChannel(MenuItem* button) {
    const auto channel = static_cast<Channel>(button->getTag());
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    // Having no guild shows either as no record or as guild id 0. The touched tab may already be
    // lit by then, so returnToWorld selects the world tab again.
    if (channel == Channel::guild && (!membership || membership->getGuildId() == 0)) {
        ui::tip("STRING_GUILD_LABEL_0_7");
        return returnToWorld();
    }
    // Has to change before the reload, since lineCount and lineAt choose the queue by it.
    m_channel = channel;
    updateChatInfo();
}

void MainChatLayer::enterTouched() {
    AudioManager::playUIOpenEffect();
    const int now = Util::getCurrentTime();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // The time since the last line is counted across both channels, as they share m_lastSendTime.
    // That starts at 0, so before the first line the wait comes out as the whole current time.
    const auto refusal = social::chatRefusal({.secondsSinceLastLine = now - m_lastSendTime,
                                              .vipLevel = player->getVipLevel(),
                                              .playerLevel = player->getPlayerLevel(),
                                              .chatLevel = playerData()->getChatLevel(),
                                              .empty = m_input->getText().empty()});
    if (refusal) return TipsLayer::TipsOn(*refusal);

    // Set only after the checks, so a refused line does not start the wait over and its text stays
    // in the field.
    m_lastSendTime = now;
    if (m_channel == Channel::world) {
        ChatManager::sharedInstance()->sendChatRequest(m_input->getText());
    } else {
        ChatManager::sharedInstance()->sendGuildChatRequest(m_input->getText());
    }
    // Cleared at once, without waiting for a reply; the text has been handed on by now.
    m_input->setText("");
}

// ---- The speaker's card

void MainChatLayer::apiFailed() {
    Reply::failed();
}

void MainChatLayer::tableCellTouched(int index) {
    const auto* row = m_table->getCell(index)->getChildByTag<ChatMessage>(kRowTag);
    // The id is 0 for the player's own lines, for system lines and for bare rows, so touching
    // those does nothing.
    if (row && row->getSenderId() != 0) getFriendInfo(row->getSenderId());
}

void MainChatLayer::getFriendInfo(int playerId) {
    WebApi::getFriendInfo(playerId, {this, &MainChatLayer::getFriendInfoSuccessed, &MainChatLayer::apiFailed});
}

void MainChatLayer::getFriendInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted ends here, and no card opens.
    if (!reply) return;
    activatedTips(FriendInfo::create(reply->data()));
}

void MainChatLayer::activatedTips(const FriendInfo* player) {
    // The link back to this panel is set once, when the card is made; later calls reuse the card
    // and only fill it anew.
    if (!m_card) ui::lazyChild(this, m_card)->setMainChatLayer(this);
    m_card->activate();
    m_card->updateInfo(player);
}
