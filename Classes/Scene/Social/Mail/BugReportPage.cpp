/*
 * Builds a form with one long report and four short contact fields, and sends it to the server.
 * The report's text is kept in m_report and shown in turn by two widgets: the field while it is
 * edited, the label otherwise. Sending reads m_report and not the field, so the end of editing has
 * to have copied the text over. An accepted reply records the time, which the next attempt is
 * checked against, and empties the form.
 */
#include "Scene/Social/Mail/BugReportPage.h"

#include "Manager/AudioManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Scene/Social/Mail/MessageScene.h"
#include "Scene/Social/SocialRules.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLongestReport = 300;
// Limits the label alone; m_report keeps up to kLongestReport characters and is sent whole.
constexpr int kShownCharacters = 110;
constexpr int kLongestContact = 15;
constexpr int kFieldPriority = -1;
constexpr float kFieldX = 285;

void addCaption(Node* page, int number, float y) {
    ui::sprite(page, fmt::format("bug_label_tips_{}.png", number), {145, y}).anchor(Anchor::right);
}

TextField* addField(Node* well, int maxLength) {
    // Ten units smaller than its background both ways and centred, which leaves a margin of 5 on
    // each side.
    TextField* field = ui::textField(well, {well->getWidth() - 10, well->getHeight() - 10}, well->getContentCenter(),
                                     kFieldPriority, 18);
    field->setFontColor(GAME_BLACK);
    field->setMaxLength(maxLength);
    return field;
}

}  // namespace

BugReportPage::BugReportPage() {
    Node* heading = ui::sprite(this, "bug_input_bg_0.png", {230, 500});
    ui::label(heading, tr("STRING_ACTIVITY_BUG_TIPS_1"), 20, heading->getContentCenter(), GAME_BLACK);
    addReportField();
    addContactFields();
    ui::label(this, tr("STRING_BUG_MESSAGE"), 20, {478, 467}, GAME_BLACK).wrap(320, HAlign::center);
    ui::button(ui::menu(this), "message_btn_send.png", {324, 42}, {this, &BugReportPage::sendBugTouched});
}

void BugReportPage::addReportField() {
    addCaption(this, 1, 460);
    Node* well = ui::sprite(this, "bug_input_bg_1.png", {kFieldX, 380});
    // The label starts with a prompt, while m_report is still empty, so the prompt can't be sent
    // as a report.
    m_reportLabel = ui::paragraph(well, tr("STRING_ACTIVITY_BUG_TIPS_2"), 18, well->getWidth() - 10,
                                  ui::fromTopLeft(well, {5, 5}), GAME_BLACK);
    m_reportField = addField(well, kLongestReport);
    m_reportField->setOnBegin([this] { editBoxEditingDidBegin(); });
    m_reportField->setOnEnd([this] { editBoxEditingDidEnd(); });
}

void BugReportPage::addContactFields() {
    // Contact 0 gets y 260, caption picture 2 and placeholder string 3; contact 3 gets y 110,
    // picture 5 and string 6. Reordering the enum therefore moves the fields and changes their
    // captions.
    for (int contact = 0; contact < kContactCount; ++contact) {
        const float y = 260.0f - 50 * contact;
        addCaption(this, contact + 2, y);
        TextField* field = addField(ui::sprite(this, "bug_input_bg_2.png", {kFieldX, y}), kLongestContact);
        field->setPlaceholder(tr(fmt::format("STRING_ACTIVITY_BUG_TIPS_{}", contact + 3)));
        if (contact == tel || contact == qq) field->setInputMode(TextField::InputMode::numeric);
        m_contacts[contact] = field;
    }
}

void BugReportPage::editBoxEditingDidBegin() {
    m_reportLabel->setVisible(false);
    // Restored from m_report because the label may hold a shortened text.
    m_reportField->setText(m_report);
}

void BugReportPage::editBoxEditingDidEnd() {
    // Read before the field is emptied, or the report would be lost. Emptying it keeps the
    // one-line text from showing along with the label.
    m_report = m_reportField->getText();
    m_reportField->setText("");
    m_reportLabel->setText(Util::divideUtf_8Str(m_report, kShownCharacters, "..."));
    m_reportLabel->setVisible(true);
}

void BugReportPage::sendBugTouched() {
    AudioManager::playUIOpenEffect();
    const int lastReportTime = PreferenceManager::sharedInstance()->getBugSendColdTime();
    // Decided from the text, the time of the last report and the present time, before anything is
    // sent.
    if (const auto refusal = social::bugReportRefusal(m_report, lastReportTime, Util::getCurrentTime())) {
        return TipsLayer::TipsOn(*refusal);
    }
    WebApi::sendBugInfo(m_report, m_contacts[tel]->getText(), m_contacts[qq]->getText(), m_contacts[phone]->getText(),
                        m_contacts[sys]->getText(), {this, &BugReportPage::sendBugInfo, &MessageLayer::apiFailed});
}

void BugReportPage::sendBugInfo(const char* body) {
    // A refused reply leaves the text and the recorded time alone, so the player can try again.
    if (!Reply::accept(body)) return;
    PreferenceManager::sharedInstance()->setBugSendColdTime();
    ui::tip("STRING_BUG_TIPS_3");
    // m_report has to be cleared along with the widgets, since it is what the next touch would
    // send.
    m_report.clear();
    m_reportLabel->setText("");
    m_reportField->setText("");
    for (TextField* field : m_contacts) field->setText("");
}
