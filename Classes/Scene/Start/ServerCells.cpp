/*
 * Draws the rows of the server list: blocks of servers, single servers, and servers on which the
 * account has a character. A row can be filled again through updateInfo, which replaces what it
 * showed before. The number shown is taken out of the server's name, whereas the id that a row
 * keeps is the server's own.
 */
#include "Scene/Start/ServerCells.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Start/StartRules.h"
#include "Util/StringUtil.h"
#include "Widget/Kit/Build.h"

namespace {

void addSeparator(Node* cell, float width) {
    constexpr float kPictureWidth = 402;
    // Only the width is stretched: a cell 180 wide scales the picture to about 0.45 of its length
    // and leaves its thickness alone.
    ui::sprite(cell, "start_server_line.png", {0, 0}).anchor(Anchor::bottomLeft).scale(width / kPictureWidth, 1);
}

std::string numberOf(const ServerInfo& server) {
    return ServerName::of(server.getName()).number;
}

}  // namespace

ServerGroup::ServerGroup() : m_caption(ui::label(this, "", 20, {kSize.width / 2, 30}, kServerTextColor)) {
    addSeparator(this, kSize.width);
}

void ServerGroup::updateInfo(const ServerInfo& last, const ServerInfo& first) {
    // The last server comes first, so a block from 11 to 20 reads 20-11.
    m_caption->setText(numberOf(last) + "-" + numberOf(first));
}

void ServerGroup::setCharacterGroup() {
    m_caption->setText(tr("STRING_USER_SERVER_CHARACTER"));
}

// The texts hang under a node of their own, so a refill can empty that node without losing the
// separator.
ServerItem::ServerItem() : m_content(ui::node(this)) {
    addSeparator(this, kSize.width);
}

void ServerItem::updateInfo(const ServerInfo& server) {
    m_content->removeAllChildren();
    m_serverId = server.getId();
    m_status = server.getServerState();
    const ServerName name = ServerName::of(server.getName());
    ui::label(m_content, name.number, 20, {20, 30}, kServerTextColor).anchor(Anchor::left);
    ui::label(m_content, name.title, 20, {140, 30}, kServerTextColor).anchor(Anchor::left);
    // A state that has no picture leaves the row with just number and title.
    if (const auto status = serverStatusPicture(server.getServerState())) {
        ui::sprite(m_content, *status, {kSize.width - 20, 30}).anchor(Anchor::right);
    }
}

void CharacterItem::updateInfo(int userId, const ServerInfo& server) {
    removeAllChildren();
    m_serverId = server.getId();
    ui::label(this, numberOf(server), 20, {50, 50}, kServerTextColor);

    // Figure, name, level and VIP level, shown as they were kept.
    const std::vector<std::string> summary =
        StringUtil::split(PreferenceManager::sharedInstance()->getUserServerPlayerInfo(userId, server.getId()), "_");
    // Four parts are needed: 3_Rook_25_2 gives figure 3, the name Rook, level 25 and VIP level 2.
    // With any other count, as when nothing was kept, a plain line of text takes their place.
    if (summary.size() != 4) {
        ui::label(this, tr("STRING_USER_SERVER_OWN"), 24, {100, 50}, kServerTextColor).anchor(Anchor::left);
        return;
    }
    Sprite* frame = ui::sprite(this, "image/ui/bk_figure.png", {140, 50}).scale(0.75f);
    // Figure 0 stands for no portrait and leaves the frame empty.
    if (const int figure = StringUtil::toInt(summary[0]); figure != 0)
        ui::remotePicture(frame, pictures::roundPortrait(figure), {53, 61});
    ui::label(this, summary[1], 18, {220, 75}).anchor(Anchor::left);
    ui::label(this, "Lv " + summary[2], 18, {220, 50}).anchor(Anchor::left);
    ui::label(this, "Vip " + summary[3], 18, {220, 25}).anchor(Anchor::left);
}
