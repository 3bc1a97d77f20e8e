#pragma once

#include "Manager/Channels/ChatManager.h"

/// The strip along the hub's lower edge that shows new chat lines, one after another.
class ChatTicker : public NineSlice, public ChatTickerListener {
public:
    ChatTicker();
    ~ChatTicker() override;

    void initChatInfo() override;
    void showNewChatInfo(ChatInfo* line) override;
    void hideNewChatInfo() override;

private:
    /// Runs only while a line is waiting or has time left.
    void updateNewChatInfo(float dt);
    void clearNewChatInfo();
    void showLine(const ChatInfo& line);

    Node* m_content;
    std::deque<Ref<ChatInfo>> m_waiting;
    float m_elapsed = 0;
};
