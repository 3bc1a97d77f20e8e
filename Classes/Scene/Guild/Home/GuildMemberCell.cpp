/*
 * Lays out one member row once, with fixed captions and empty labels, and then fills those labels
 * from up to three separate records. The records are independent: each one feeds its own labels,
 * so a row can be shown while some of them are missing. The labels are kept as members, so filling
 * a row again changes their text and adds no children.
 */
#include "Scene/Guild/Home/GuildMemberCell.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

GuildMemberCell::GuildMemberCell() {
    setContentSize(kSize);
    guild::addSeparator(this, 2, 2);
    Sprite* frame = ui::sprite(this, "hero_border_2.png", {65, 55}).scale(0.8f);
    m_portrait = ui::remotePicture(frame, "", frame->getContentCenter());

    const auto addText = [this](const std::string& text, Vec2 position, Color3 color) {
        return ui::label(this, text, 18, position, color);
    };
    m_name = addText("", {142, 85}, GAME_DEFAULT_TITLE_COLOR);
    m_level = addText("", {300, 85}, GAME_WHITE);
    addText(tr("STRING_GUILD_LABEL_3"), {142, 55}, GAME_DEFAULT_CONTENT_COLOR_1);
    m_contribution = addText("", {300, 55}, GAME_WHITE);
    addText(tr("STRING_GUILD_LABEL_4"), {142, 25}, GAME_FLAG_GREEN);
    m_lastLogin = addText("", {300, 25}, GAME_FLAG_GREEN);
    ui::label(this, tr("STRING_POST"), 22, {450, 55}, GAME_DEFAULT_CONTENT_COLOR_1);
    m_post = ui::label(this, "", 22, {530, 55}, GAME_DEFAULT_TITLE_COLOR);
}

void GuildMemberCell::updateInfo(const PlayerGuildInfo* member, const PlayerInfo* player,
                                 const PlayerGuildBuild* investments) {
    // Missing investments are shown as 0, while a missing member record leaves the post label
    // untouched.
    m_contribution->setText(std::to_string(investments ? investments->getInvestValue() : 0));
    if (member) m_post->setText(guild::postName(member->getPost()));
    // Everything below needs the player record. A new cell without one keeps the id 0 and its
    // blank name, level and login labels.
    if (!player) return;

    m_playerId = player->getId();
    m_portrait->setPic(pictures::portrait(player->getPlayerFigure()), 255, BasePic::WhileLoading::blank);
    m_name->setText(player->getPlayerName());
    m_level->setText(guild::levelText(player->getPlayerLevel()));
    m_lastLogin->setText(
        Util::getFormatTimeStr3(saturated::difference(Util::getCurrentTime(), player->getLoginTime())));
}
