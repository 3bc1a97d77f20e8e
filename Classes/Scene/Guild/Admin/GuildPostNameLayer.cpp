/*
 * Shows one text box per guild post, fills the boxes with the current names each time the dialog
 * opens, and sends all the names in one request. The index of a box is its post, from 0 up to
 * kGuildLeaderPost, and it decides the caption, the row and the place of the name in the request.
 */
#include "Scene/Guild/Admin/GuildPostNameLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Web/WebApi.h"

namespace {
constexpr int kLevel = 2;
constexpr int kTypedLength = 20;
constexpr int kKeptLength = 5;
}  // namespace

GuildPostNameLayer::GuildPostNameLayer() : GuildDialog(kLevel) {
    addFrame(frames::kSmall, {508, 390}, "guild_label_post_set.png");
    // Rows lie 52 apart: post 0 at y = 130, post 1 at 182, post 3 at 286.
    for (int post = 0; post <= kGuildLeaderPost; ++post) m_boxes[post] = addBox(post, 130 + 52 * post);
    ui::button(menu(), "guild_btn_post_set_2.png", ui::midline(panel(), 56), {this, &GuildPostNameLayer::editTouched});
}

TextField* GuildPostNameLayer::addBox(int post, float y) {
    const std::string caption = tr(fmt::format("STRING_GUILD_POST_{}", post)) + ":";
    ui::label(panel(), caption, 22, {150, y}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::right);
    Sprite* field = ui::sprite(panel(), "guild_input_bg.png", {315, y});
    TextField* box = guild::addInput(field, {292, 30}, controlPriority(), kTypedLength);
    box->setPlaceholder(tr("STRING_GUILD_POST_TIPS"));
    box->setReturnKey(TextField::ReturnKey::done);
    guild::cutOnEnd(box, kKeptLength);
    return box;
}

void GuildPostNameLayer::activate(Object*) {
    GuildDialog::activate();
    // Without a guild record the boxes keep the text they had.
    if (!playerData()->getGuildInfo()) return;
    for (int post = 0; post <= kGuildLeaderPost; ++post) m_boxes[post]->setText(guild::postName(post));
}

void GuildPostNameLayer::editTouched() {
    AudioManager::playUIOpenEffect();
    // One empty box stops the whole request, because the names are sent together.
    if (std::ranges::any_of(m_boxes, [](const TextField* box) { return box->getText().empty(); })) {
        return ui::tip("STRING_GUILD_POST_TIPS_1");
    }
    const auto name = [this](int post) { return m_boxes[post]->getText(); };
    // The request takes the names from post 3 down to post 0, the reverse of the order in m_boxes.
    WebApi::editGuildPostName(name(3), name(2), name(1), name(0), guildEdited());
}
