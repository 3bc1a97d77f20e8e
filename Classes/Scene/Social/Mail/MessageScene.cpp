/*
 * Builds the mail screen: an open book holding two pages, the mail and the bug report, of which
 * one is visible at a time. MessageLayer handles the tabs and the switch between the pages, and
 * forwards touches, list updates and text editing to the page concerned, which does the work. The
 * list is requested on entering the screen and again whenever the mail tab is chosen.
 */
#include "Scene/Social/Mail/MessageScene.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Scene/Social/Mail/BugReportPage.h"
#include "Scene/Social/Mail/MailPage.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"

Scene* MessageScene::scene() {
    MessageScene* scene = create();
    scene->addChild(MessageLayer::create());
    return scene;
}

MessageLayer::MessageLayer() {
    addBackground();
    addTopBanner();
    Node* book =
        ui::sprite(background(), "image/ui/message_bg.jpg", ui::midline(background(), 0)).anchor(Anchor::bottom);
    addBorder();
    addTabs(book);
    m_mail = ui::place(book, make<MailPage>());
    m_bugReport = ui::place(book, make<BugReportPage>()).hidden();
    addReturnButton({this, &MessageLayer::returnMain});
}

namespace {
/// The mail tab's tag; the bug report's is one more.
constexpr int kMailTabTag = 100;
}  // namespace

// The mail tab starts selected to match the constructor, which leaves the mail page visible and
// hides the bug report.
void MessageLayer::addTabs(Node* book) {
    RadioMenu* tabs = ui::radioMenu(book);
    tabs->setSelectedItem_(ui::tab(tabs, "message_page_get_1.png", "message_page_get_2.png", {906, 500},
                                   {this, &MessageLayer::setMessageType})
                               .tag(kMailTabTag));
    ui::tab(tabs, "bug_btn_1.png", "bug_btn_2.png", {906, 380}, {this, &MessageLayer::setMessageType})
        .tag(kMailTabTag + 1);
}

void MessageLayer::onEnter() {
    ScreenLayer::onEnter();
    // The request goes through the scheduler rather than running inside onEnter; the float that
    // getAllMessage takes is there for the scheduler and goes unused.
    scheduleOnce(&MessageLayer::getAllMessage, 0);
}

void MessageLayer::getAllMessage(float) {
    m_mail->getAllMessage();
}

void MessageLayer::updateMessageList() {
    m_mail->updateMessageList();
}

void MessageLayer::updateMessageInfo() {
    m_mail->updateMessageInfo();
}

void MessageLayer::tableCellTouched(int index) {
    m_mail->tableCellTouched(index);
}

void MessageLayer::getAnnexTouched() {
    m_mail->getAnnexTouched();
}

void MessageLayer::deleteTouched() {
    m_mail->deleteTouched();
}

void MessageLayer::clearRead() {
    m_mail->clearRead();
}

void MessageLayer::editBoxEditingDidBegin() {
    m_bugReport->editBoxEditingDidBegin();
}

void MessageLayer::editBoxEditingDidEnd() {
    m_bugReport->editBoxEditingDidEnd();
}

void MessageLayer::sendBugTouched() {
    m_bugReport->sendBugTouched();
}

void MessageLayer::apiFailed() {
    Reply::failed();
}

// The selection is dropped in both directions. Tag 100 shows the mail and asks for a fresh list;
// tag 101 shows the bug report and requests nothing.
void MessageLayer::setMessageType(MenuItem* tab) {
    AudioManager::playUIOpenEffect();
    const bool mail = tab->getTag() == kMailTabTag;
    m_mail->clearSelection();
    m_mail->setVisible(mail);
    m_bugReport->setVisible(!mail);
    if (mail) getAllMessage();
}

void MessageLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::mail);
}
