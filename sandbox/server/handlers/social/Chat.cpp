// World and guild chat. Each room keeps its latest lines.

#include "sandbox/server/Handler.h"
#include "sandbox/server/Peer.h"

namespace server {
namespace {

constexpr const char* kWorldRoom = "chat-world";
constexpr unsigned kLinesKept = 30;
/// The type of a guild line, whose "extra" is the speaker's post.
constexpr int kLineWithPost = 1;

/// Refuses a player who is not in that guild.
std::string guildRoom(const Player& player, int guildId) {
    // Id 0 has to be refused by itself: a player without a guild has guild id 0 and would
    // otherwise match it.
    require(guildId != 0 && player.guildId() == guildId, "You are not in this guild.", ResCode::Forbid);
    return fmt::format("chat-guild-{}", guildId);
}

// Only the speaker's id is stored with a line. Name, VIP level and figure are looked up each time,
// so old lines show the speaker as they are now.
ChatItem itemOf(const Value& line) {
    Player& speaker = playerById(line["playerId"].asInt());
    ChatItem item;
    item.title = speaker.name();
    item.content = line["content"].asString();
    item.playerId = speaker.id();
    item.vip = speaker.info()["vip_level"].asInt();
    item.gender = speaker.info()["gender"].asInt();
    item.figure = speaker.info()["player_figure"].asInt();
    item.createTime = line["time"].asInt();
    item.extra = line["extra"].asString();
    // World lines carry no "extra" and so become type 0.
    item.type = item.extra.empty() ? 0 : kLineWithPost;
    return item;
}

std::vector<ChatItem> enter(Peer& peer, const std::string& room) {
    peer.player();
    peer.join(room);
    std::vector<ChatItem> history;
    // Lines are appended as they are spoken, so the history runs from oldest to newest.
    for (const Value& line : shared(room)) history.push_back(itemOf(line));
    return history;
}

// Stores the line in the room's history and then sends it to the room as a `Notice`, which needs a
// `chatItems` list: `WorldChatNotify` for the world, `GuildChatNotify` for a guild.
template <class Notice>
void say(const std::string& room, Player& speaker, const std::string& content, const std::string& extra = "") {
    // Comes before anything is stored, so a muted player's words reach neither the history nor the
    // room. One mute covers both kinds of room.
    require(!speaker.notes()["muted"].asBool(), "You may not speak.", ResCode::Forbid);
    const Value line = object({{"playerId", speaker.id()}, {"content", content}, {"extra", extra}, {"time", now()}});
    Value& lines = shared(room);
    lines.append(line);
    // One line comes in and at most one goes out: the 31st pushes out the first.
    if (lines.size() > kLinesKept) lines.removeIndex(0, nullptr);
    Notice notice;
    notice.chatItems = {itemOf(line)};
    broadcast(room, notice);
}

void enterWorld(Peer& peer, const EnterWorldChatRequest&, EnterWorldChatResponse& answer) {
    answer.chatItems = enter(peer, kWorldRoom);
}

void exitWorld(Peer& peer, const ExitWorldChatRequest&, ExitWorldChatResponse&) {
    peer.leave(kWorldRoom);
}

// The game does not enter its channels again after a reconnect, so speaking joins the room.
void sayToWorld(Peer& peer, const SendChatRequest& request, SendChatResponse&) {
    peer.join(kWorldRoom);
    say<WorldChatNotify>(kWorldRoom, peer.player(), request.content);
}

void enterGuild(Peer& peer, const EnterGuildChatRequest& request, EnterGuildChatResponse& answer) {
    // The game also asks for a player whose membership names no guild.
    if (request.guildId != 0) answer.chatItems = enter(peer, guildRoom(peer.player(), request.guildId));
}

void exitGuild(Peer& peer, const ExitGuildChatRequest& request, ExitGuildChatResponse&) {
    // The name must match the one `guildRoom` builds. Membership is not asked here, so a player
    // who has already left the guild can still leave its room.
    peer.leave(fmt::format("chat-guild-{}", request.guildId));
}

void sayToGuild(Peer& peer, const SendGuildChatRequest& request, SendGuildChatResponse&) {
    // Checks the membership before the peer joins, so someone outside the guild is refused without
    // entering the room.
    const std::string room = guildRoom(peer.player(), request.guildId);
    peer.join(room);
    say<GuildChatNotify>(room, peer.player(), request.content, request.extra);
}

void sayAsResident(const std::string& content) {
    say<WorldChatNotify>(kWorldRoom, playerById(kFirstResidentId), content);
}

const Area chat("chat", [](Area& area) {
    area.message(enterWorld);
    area.message(exitWorld);
    area.message(sayToWorld);
    area.message(enterGuild);
    area.message(exitGuild);
    area.message(sayToGuild);
    area.seedWorld([] { sayAsResident("Welcome to Quillmarsh!"); });
    // The player that the setting is given for plays no part; the line comes from the first
    // resident.
    area.setting("chat", [](Player&, const std::string& content) { sayAsResident(content); });
    // 0 lets the player speak again, and any other number mutes.
    area.setting("muted", [](Player& player, const std::string& on) { player.notes()["muted"] = toInt(on); });
});

}  // namespace
}  // namespace server
