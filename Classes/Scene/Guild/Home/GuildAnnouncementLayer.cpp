/*
 * Lets the announcement be typed in an edit box and sent to the server. The text moves between
 * label and box as editing begins and ends, so outside editing the label holds the text that will
 * be sent.
 */
#include "Scene/Guild/Home/GuildAnnouncementLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Web/WebApi.h"
#include "Widget/KrLabelTTF.h"

namespace {
constexpr int kLevel = 1;
constexpr Size kBoxSize{460, 100};
constexpr int kMaxLength = 40;
}  // namespace

GuildAnnouncementLayer::GuildAnnouncementLayer() : GuildDialog(kLevel) {
    addFrame(frames::kSmall, "guild_label_announcement_2.png");
    Sprite* field = ui::sprite(panel(), "guild_input_bg_2.png", ui::midline(panel(), 175));
    // The paragraph is placed by its top left corner, which for a box of 460 by 100 is 230 left of
    // and 50 above the field's middle.
    const Vec2 topLeft = field->getContentCenter() + Vec2(-kBoxSize.width / 2, kBoxSize.height / 2);
    m_text = ui::paragraph(field, tr("STRING_GUILD_LABEL_11"), 22, kBoxSize.width, topLeft, GAME_BLACK);
    m_text->setDimensions(kBoxSize);

    m_box = guild::addInput(field, kBoxSize, controlPriority(), kMaxLength);
    m_box->setReturnKey(TextField::ReturnKey::done);
    m_box->setOnBegin([this] { editingBegan(); });
    m_box->setOnEnd([this] { editingEnded(); });
    ui::button(menu(), "guild_btn_edit_2.png", ui::midline(panel(), 60), {this, &GuildAnnouncementLayer::editTouched});
}

void GuildAnnouncementLayer::activate(Object*) {
    GuildDialog::activate();
    if (const GuildInfo* info = playerData()->getGuildInfo()) m_text->setText(info->getGuildAnnouncement());
    // The box lies over the label, so any text left in it would be drawn across the announcement.
    m_box->setText("");
}

void GuildAnnouncementLayer::editingBegan() {
    m_text->setVisible(false);
    m_box->setText(m_text->getText());
}

void GuildAnnouncementLayer::editingEnded() {
    m_text->setVisible(true);
    // The label must take the text before the box is emptied, or the edit would be lost.
    m_text->setText(m_box->getText());
    m_box->setText("");
}

void GuildAnnouncementLayer::editTouched() {
    AudioManager::playUIOpenEffect();
    // This reads the label, because the box is empty once editing has ended.
    WebApi::editGuildAnnouncement(m_text->getText(), guildEdited());
}
