#pragma once

#include "Prelude.h"
#include "Web/Socket/GameDelegate.h"
#include "Web/Socket/Listener.h"

class ChatInfo;
class ChatItem;
class MajorMenu;

/// The hub's slide-out menu, under the name by which the chat knows it.
using MainMenuLayer = MajorMenu;

/// The hub's one-line chat ticker.
class ChatTickerListener {
public:
    /// Refill from `ChatManager::getLastChatItem`, which may be null.
    virtual void initChatInfo() = 0;
    virtual void showNewChatInfo(ChatInfo* line) = 0;
    virtual void hideNewChatInfo() = 0;

protected:
    ~ChatTickerListener() = default;
};

/// The open chat panel.
class ChatPanelListener {
public:
    virtual void updateChatInfo() = 0;

protected:
    ~ChatPanelListener() = default;
};

/// World and guild chat on the game connection. It keeps the latest lines of both channels; a line is only ever added
/// when the server sends it.
class ChatManager : public Object, public GameUtility<ChatManager, true> {
public:
    static ChatManager* sharedInstance();

    /// Joins both channels for as long as the hub is shown.
    void startMainChat(Listener<ChatTickerListener> hub);
    /// The same, remembering the hub's menu in place of the hub; the menu is never told anything. Nothing in the game
    /// calls it.
    void startMainChat(MainMenuLayer* menu);
    /// Leaves both channels and forgets their lines and the screens.
    void endMainChat();
    /// While the panel is open it hears of new lines in place of the ticker.
    void registerMainChatLayer(Listener<ChatPanelListener> panel);
    void closeMainChatLayer();

    void sendChatRequest(const std::string& text);
    void sendEnterWorldChatRequest();
    void sendExitWorldChatRequest();
    /// These three do nothing for a player without a guild.
    void sendGuildChatRequest(const std::string& text);
    void sendEnterGuildChatRequest();
    void sendExitGuildChatRequest();
    /// Restarts the game connection and logs in again.
    void sendLoginGameRequest();

    int getWorldChatDequeCount() const { return static_cast<int>(m_worldLines.size()); }
    int getGuildChatDequeCount() const { return static_cast<int>(m_guildLines.size()); }
    /// Counted from the oldest line; null outside the list.
    ChatInfo* getWorldChatItemAtIdx(int index) const;
    ChatInfo* getGuildChatItemAtIdx(int index) const;
    /// The newest line of whichever channel spoke last, or null.
    ChatInfo* getLastChatItem() const { return m_lastLine; }
    void clearChatInfo();

private:
    using Lines = std::deque<Ref<ChatInfo>>;
    enum class Arrival { history, news };

    void onSendChatResponse(MessagePtr<SendChatResponse> answer) override;
    void onEnterWorldChatResponse(MessagePtr<EnterWorldChatResponse> answer) override;
    void onWorldChatNotify(MessagePtr<WorldChatNotify> notice) override;
    void onSendGuildChatResponse(MessagePtr<SendGuildChatResponse> answer) override;
    void onEnterGuildChatResponse(MessagePtr<EnterGuildChatResponse> answer) override;
    void onGuildChatNotify(MessagePtr<GuildChatNotify> notice) override;
    /// The chat does nothing with a login answer.
    void onLoginGameResponse(MessagePtr<LoginGameResponse>) override {}
    void joinChannels();
    void take(Lines& lines, const std::vector<ChatItem>& items, Arrival arrival);

    Lines m_worldLines;
    Lines m_guildLines;
    /// Held by the list it sits in, not here.
    ChatInfo* m_lastLine = nullptr;
    Listener<ChatPanelListener> m_panel;
    Listener<ChatTickerListener> m_ticker;
    /// Kept by the second form of `startMainChat`, and never read.
    MainMenuLayer* m_menu = nullptr;
};

/// A copy of a chat item that the caller owns, with the read flags of a new item. Nothing in the game calls it.
std::unique_ptr<ChatItem> newChatItem(const ChatItem& item);
