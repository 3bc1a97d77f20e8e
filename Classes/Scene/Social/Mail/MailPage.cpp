/*
 * Shows the player's mail as a list on one side and the selected letter on the other.
 * getAllMessage fetches the list into m_messages; touching a row moves the arrow, sets m_selected
 * and, for an unread mail, tells the server before the letter is shown. Claiming and deleting both
 * act on m_selected, and their replies update the list and the letter. The number of unread mails
 * is kept in playerData().
 */
#include "Scene/Social/Mail/MailPage.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/SocialRecords.h"
#include "Scene/Social/Mail/MessageScene.h"
#include "Scene/Social/SocialRules.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kSystemMail = 0;
constexpr int kPlayerMail = 1;
constexpr int kAttachmentFrames = 5;
constexpr float kAttachmentScale = 0.8f;
constexpr Size kContentSize{330, 222};
constexpr int kListPriority = -1;
constexpr Color3 kInk = GAME_DEFAULT_CONTENT_COLOR_2;

// Shared by the frames and the icons so that they line up: index 0 is at x 523 and index 4 at x
// 803.
Vec2 attachmentPosition(int index) {
    return {523.0f + 70 * index, 144};
}

/// Null for an attachment of an unknown kind.
BaseIcon* attachmentIcon(const Goods& goods) {
    // Only items show a count; a piece of equipment is drawn as a single icon.
    if (goods.type == GoodsKind::equipment) return EquipmentIcon::create(goods.id);
    if (goods.type != GoodsKind::item) return nullptr;
    ItemIcon* icon = ItemIcon::create(goods.id);
    icon->setCount(goods.count);
    return icon;
}

/// "[]" for a mail of another type.
std::string typeTag(int type) {
    std::string name;
    if (type == kSystemMail) name = tr("STRING_SYSTEM");
    if (type == kPlayerMail) name = tr("STRING_PLAYER");
    return fmt::format("[{}]", name);
}

/// What a row is tagged with inside its table cell.
constexpr int kRowTag = 100;
}  // namespace

PlayerMessageItem::PlayerMessageItem() {
    setPicture("message_info_bg.png");
}

// Adds new children on each call and removes none, so it is meant for a fresh row, as makeRow
// gives it.
void PlayerMessageItem::updateInfo(const PlayerMessage& mail) {
    m_messageId = mail.getId();
    // The read mark is an integer, with 0 for unread.
    ui::sprite(this, mail.getIsRead() == 0 ? "message_icon_not_read.png" : "message_icon_is_read.png", {22, 37});
    ui::lineUp({ui::label(this, typeTag(mail.getType()), 18, {}, kInk), ui::label(this, mail.getTitle(), 18, {}, kInk)},
               {50, 44}, 2);
    ui::label(this, fmt::format("{} {}", tr("STRING_FROM"), mail.getFromName()), 16, {322, 16}, kInk)
        .anchor(Anchor::right);
    // The mail's age. It relies on adjustTime having been called on the record, which
    // getAllMessageSuccessed does before any row is made.
    ui::label(this, Util::getFormatTimeStr3(saturated::difference(Util::getCurrentTime(), mail.getCreateTime())), 14,
              {322, 44}, kInk)
        .anchor(Anchor::right);
}

MailPage::MailPage() {
    addList();
    addLetter();
    addButtons();
    // Comes last because it touches the parts made above; with nothing selected it hides the
    // sender, the text and the attachment caption.
    updateMessageInfo();
}

MailPage::~MailPage() = default;

Size MailPage::cellSizeForTable() const {
    return PlayerMessageItem::kSize;
}

void MailPage::addList() {
    m_table = ui::table(this, {{48, 102}, {PlayerMessageItem::kSize.width, 423}}, kListPriority,
                        {.size = cellSizeForTable(),
                         .count = [this] { return numberOfCellsInTableView(); },
                         .make = [this](int index) { return makeRow(index); },
                         .onTap = [this](int index) { tableCellTouched(index); },
                         .corner = Vec2()});
}

void MailPage::addLetter() {
    Node* senderPlate = ui::sprite(this, "message_sender_bg.png", {657, 513});
    const float middle = senderPlate->getHeight() / 2;
    ui::sprite(senderPlate, "message_label_sender.png", {22, middle});
    m_sender = ui::label(senderPlate, "", 20, {110, middle});

    ui::sprite(this, "message_label_content.png", {546, 468});
    m_contentView = ui::scrollView(this, {{496, 217}, kContentSize}, kListPriority);
    // Wrapped to the width of the view, so a long letter grows only in height.
    m_content = ui::paragraph(m_contentView, "", 18, kContentSize.width, {}, kInk);

    m_attachmentCaption = ui::sprite(this, "message_label_annex.png", {546, 202});
    // The frames are permanent. The icons go into a node of their own, m_attachments, which can be
    // emptied for each letter without losing the frames.
    for (int i = 0; i < kAttachmentFrames; ++i) {
        ui::sprite(this, "icon_border.png", attachmentPosition(i)).scale(kAttachmentScale);
    }
    m_attachments = ui::node(this);
}

void MailPage::addButtons() {
    Menu* menu = ui::menu(this);
    ui::button(menu, "message_btn_clear.png", {306, 65}, {this, &MailPage::clearRead});
    m_claimButton = ui::button(menu, "message_btn_get_annex.png", {529, 65}, {this, &MailPage::getAnnexTouched});
    ui::button(menu, "message_btn_delete.png", {778, 65}, {this, &MailPage::deleteTouched});
}

// ---- The list

Node* MailPage::makeRow(int index) {
    auto* row = make<PlayerMessageItem>();
    row->updateInfo(*m_messages[index]);
    row->setTag(kRowTag);
    // The arrow is part of the row, so moving the mark means rebuilding both the old row and the
    // new one.
    if (index == m_markedRow) ui::sprite(row, "message_arrow.png", {352, 36});
    return row;
}

void MailPage::getAllMessage() {
    WebApi::getAllMessage({this, &MailPage::getAllMessageSuccessed, &MessageLayer::apiFailed});
}

void MailPage::getAllMessageSuccessed(const char* body) {
    // The reply may come after the page has left the running scene, and is then dropped.
    if (!isRunning()) return;
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_markedRow = 0;
    m_messages = reply->records<PlayerMessage>("playerMessageArray");
    int unread = 0;
    for (PlayerMessage* mail : m_messages) {
        // Has to come before the list is sorted and drawn, since rows compute the mail's age from
        // the adjusted time.
        mail->adjustTime();
        if (mail->getIsRead() == 0) ++unread;
    }
    playerData()->setUnreadMessage(unread);
    updateMessageList();
}

void MailPage::updateMessageList() {
    std::ranges::stable_sort(m_messages, social::messageSort);
    m_table->reloadData();
}

void MailPage::tableCellTouched(int index) {
    // exchange changes m_markedRow before the old row is rebuilt, so that row comes out without
    // the arrow. Moving from 0 to 2 rebuilds row 0 bare and then row 2 marked; the other order
    // would leave two arrows.
    m_table->updateCell(std::exchange(m_markedRow, index));
    m_table->updateCell(index);
    const Node* cell = m_table->getCell(index);
    const auto* row = cell ? cell->getChildByTag<PlayerMessageItem>(kRowTag) : nullptr;
    if (!row) return;
    // The mail is found by the id the row carries, not by the row's index.
    const auto mail = std::ranges::find(m_messages, row->getMessageId(), &PlayerMessage::getId);
    if (mail == m_messages.end()) return;
    m_selected = *mail;
    // A mail already read is shown at once. An unread one is selected now, but its letter appears
    // only when the server has accepted the reading.
    if (m_selected->getIsRead() != 0) return updateMessageInfo();
    WebApi::readMessage(m_selected->getId(), {this, &MailPage::readMessageSuccessed, &MessageLayer::apiFailed});
}

void MailPage::readMessageSuccessed(const char* body) {
    // The selection may have been cleared while the request was under way.
    if (!Reply::accept(body) || !m_selected) return;
    m_selected->setIsRead(1);
    m_table->reloadKeepingOffset();
    updateMessageInfo();
    // Takes off one, as the request is sent only for a mail that was unread.
    playerData()->setUnreadMessage(playerData()->getUnreadMessage() - 1);
}

// ---- The selected mail

void MailPage::clearSelection() {
    m_selected = nullptr;
    updateMessageInfo();
}

void MailPage::updateMessageInfo() {
    // Done before the early return, so no icons stay behind when the selection is cleared.
    m_attachments->removeAllChildren();
    // The element type is spelled out because the members are of different pointer types, from
    // which no common one would be deduced.
    for (Node* part : std::initializer_list<Node*>{m_sender, m_contentView, m_attachmentCaption}) {
        part->setVisible(m_selected != nullptr);
    }
    if (!m_selected) return;
    m_sender->setText(m_selected->getFromName());
    showContent(m_selected->getContent());
    showAttachments(*m_selected);
}

void MailPage::showContent(const std::string& content) {
    m_content->setText(content);
    // Never less than the view, so a short letter sits at the top. Text 100 high gives a container
    // of 222 with the text starting at 222; text 500 high gives 500 and can be scrolled.
    const float height = std::max(m_content->getHeight(), kContentSize.height);
    m_content->setPosition({0, height});
    m_contentView->setContainerSize({kContentSize.width, height});
    // Otherwise a new letter would open at the offset where the last one was left.
    m_contentView->scrollToTop();
}

void MailPage::showAttachments(const PlayerMessage& mail) {
    const bool taken = mail.getIsReceived() == 1;
    m_claimButton->changeImage(taken ? "message_btn_get_annex_2.png" : "message_btn_get_annex.png");
    m_claimButton->setEnabled(!taken);
    if (taken) return;
    int shown = 0;
    for (const Goods& goods : mail.getAnnex()) {
        if (BaseIcon* icon = attachmentIcon(goods)) {
            // shown advances only for a known kind, so an unknown one leaves no gap: item,
            // unknown, equipment fill frames 0 and 1.
            ui::place(m_attachments, icon, attachmentPosition(shown++)).scale(kAttachmentScale);
        }
    }
}

void MailPage::getAnnexTouched() {
    AudioManager::playUIOpenEffect();
    if (!m_selected || m_selected->getAnnex().empty()) return;
    // Counts one place in the bag for each attachment, whatever its count, and stops before the
    // server is asked.
    if (playerData()->getPlayerBagLeft() < std::ssize(m_selected->getAnnex())) {
        return AlertLayer::AlertOn(tr("STRING_ERROR_BAG_NOT_ENOUGH"));
    }
    WebApi::getAnnex(m_selected->getId(), {this, &MailPage::getAnnexSuccessed, &MessageLayer::apiFailed});
}

void MailPage::getAnnexSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(),
                 keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray,
                 keys::playerGuildInfo.withNotices(), keys::playerTeamCompaign.withNotices());
    if (PlayerMessage* emptied = reply->record<PlayerMessage>("playerMessage")) {
        emptied->adjustTime();
        m_selected = emptied;
        // The list entry has to be replaced as well as the selection, or touching the row again
        // would bring back the old record with its attachments.
        for (Ref<PlayerMessage>& mail : m_messages) {
            if (mail->getId() == emptied->getId()) mail = emptied;
        }
    }
    updateMessageInfo();
}

// ---- Deleting

void MailPage::removeMessage(int messageId) {
    // The id is passed by value because clearSelection drops the record it may have come from. The
    // table isn't reloaded here; the callers do that once they have finished removing.
    if (m_selected && m_selected->getId() == messageId) clearSelection();
    std::erase_if(m_messages, [messageId](const PlayerMessage* mail) { return mail->getId() == messageId; });
}

void MailPage::deleteTouched() {
    AudioManager::playUIOpenEffect();
    if (!m_selected) return;
    // A mail with attachments still to be claimed is kept, and the player is told why.
    if (m_selected->hasAnnex()) return AlertLayer::AlertOn(tr("STRING_MESSAGE_ANNEX_NOT_GET"));
    WebApi::deleteMessage(m_selected->getId(), {this, &MailPage::deleteSuccessed, &MessageLayer::apiFailed});
}

void MailPage::deleteSuccessed(const char* body) {
    if (!Reply::accept(body) || !m_selected) return;
    removeMessage(m_selected->getId());
    m_table->reloadData();
}

void MailPage::clearRead() {
    AudioManager::playUIOpenEffect();
    WebApi::clearReadedMessage({this, &MailPage::clearReadSuccessed, &MessageLayer::apiFailed});
}

void MailPage::clearReadSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The server names the mails it has deleted, and the list follows that rather than its own
    // read marks.
    for (const int messageId : reply->data().asInts()) removeMessage(messageId);
    updateMessageList();
}
