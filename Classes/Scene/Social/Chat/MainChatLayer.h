#pragma once

#include "Manager/Channels/ChatManager.h"
#include "Scene/Social/Chat/ChatMessage.h"
#include "Widget/Dialog/DialogLayer.h"

class ChatFriendTips;
class FriendInfo;
class RadioMenu;
class TableView;

/// The hub's chat panel. It shows the lines that `ChatManager` keeps, and sends the player's own.
class MainChatLayer : public DialogLayer, public ChatPanelListener {
public:
    static MainChatLayer* create() { return make<MainChatLayer>(); }
    MainChatLayer();

    /// Shows the newest lines of the chosen channel.
    void updateChatInfo() override;

    /// Always opens on the world channel.
    void activate(Object* sender = nullptr) override;
    /// Puts the text field back on its well once the panel has popped in.
    void onactivatedEnd() override;
    void ondeactivatedEnd() override;
    static void apiFailed();
    void closeTouched() override;

private:
    enum class Channel { world, guild };

    void addChannels();
    void addLines();
    void addInput();
    int lineCount() const;
    ChatInfo* lineAt(int index) const;
    /// The table's rows: the channel's lines, and never fewer than four.
    int numberOfCellsInTableView() const;
    Size cellSizeForTable() const { return ChatMessage::kSize; }
    Size tableCellSizeForIndex(int) const { return cellSizeForTable(); }

    void returnToWorld();
    /// The button's tag is its channel.
    void changeChannel(MenuItem* button);
    void enterTouched();
    void tableCellTouched(int index);
    /// Asks for the card of that player.
    void getFriendInfo(int playerId);
    void getFriendInfoSuccessed(const char* body);
    /// Shows the speaker's card, made on first use.
    void activatedTips(const FriendInfo* player);

    int m_lastSendTime = 0;
    Channel m_channel = Channel::world;
    RadioMenu* m_channels = nullptr;
    MenuItem* m_worldButton = nullptr;
    TableView* m_table = nullptr;
    const Node* m_inputWell = nullptr;
    TextField* m_input = nullptr;
    ChatFriendTips* m_card = nullptr;
};
