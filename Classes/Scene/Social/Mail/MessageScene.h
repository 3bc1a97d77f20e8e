#pragma once

#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Kit/ScreenLayer.h"

class BugReportPage;
class MailPage;

/// The mail screen.
class MessageScene : public Scene {
public:
    static MessageScene* create() { return make<MessageScene>(); }
    static Scene* scene();
};

/// An open book with two side tabs: the player's mail and the bug report.
class MessageLayer : public ScreenLayer {
public:
    static MessageLayer* create() { return make<MessageLayer>(); }
    MessageLayer();

    void onEnter() override;

    /// The mail tab's list, asked of the server anew.
    void getAllMessage(float = 0);
    void updateMessageList();
    void updateMessageInfo();
    void tableCellTouched(int index);
    void getAnnexTouched();
    void deleteTouched();
    void clearRead();
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();
    void sendBugTouched();
    static void apiFailed();

private:
    void addTabs(Node* book);
    /// The tab's tag tells the mail from the bug report.
    void setMessageType(MenuItem* tab);
    void returnMain();

    MailPage* m_mail = nullptr;
    BugReportPage* m_bugReport = nullptr;
};

/// The friend picker of the write-mail dialog.
class MessageFriendPanel : public Node {};

/// The write-mail dialog. No screen opens it, since the mail screen has no control for it: no mail is written on the
/// device.
class MessageCreateLayer : public DialogLayer {
public:
    using DialogLayer::DialogLayer;
};
