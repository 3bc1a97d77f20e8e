#pragma once

#include "Widget/Kit/ScreenLayer.h"

class BugReportPage;
class MailPage;

/// The mail screen.
class MessageScene : public Scene {
public:
    static Scene* scene();
};

/// An open book with two side tabs: the player's mail and the bug report.
class MessageLayer : public ScreenLayer {
public:
    MessageLayer();

    void onEnter() override;

private:
    void addTabs(Node* book);
    void setMessageType(bool mail);
    void returnMain();

    MailPage* m_mail = nullptr;
    BugReportPage* m_bugReport = nullptr;
};
