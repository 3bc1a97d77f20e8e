// The players' mail, and their bug reports.

#include "sandbox/server/handlers/social/Mail.h"

namespace server {
namespace {

// Keeps a player's mails as an array in the player's notes and answers the game's calls on them.
// Most calls name a mail by id and go through askedMail, which refuses an id that is gone and
// otherwise gives a reference into the stored array, so that a change made there lasts. The annex
// is JSON text that must be parsed before use, and is_received tells whether its goods have been
// handed out. Taking, deleting and clearing share the test holdsAttachments, so these calls do not
// drop a mail whose goods are still waiting.
Value& mailbox(Player& player) {
    return player.notes()["mail"];
}

Value& askedMail(Request& request) {
    Value* mail = findIn(mailbox(request.player()), "id", request.number("messageId"));
    require(mail != nullptr, "That mail is gone.");
    return *mail;
}

// A mail sent without attachments has an empty list as its annex, so it counts as holding none
// although its is_received is still 0.
bool holdsAttachments(const Value& mail) {
    return mail["is_received"].asInt() == 0 && !parse(mail["annex"].asString()).empty();
}

void takeAttachments(Request& request) {
    Value& mail = askedMail(request);
    require(holdsAttachments(mail), "There is nothing left in this mail.");
    for (const Value& goods : parse(mail["annex"].asString())) {
        request.player().grantGoods(static_cast<GoodsKind>(goods["type"].asInt()), goods["id"].asInt(),
                                    goods["count"].asInt());
    }
    // This mark makes a second call fail the check above, so the goods are granted once. It is set
    // before the mail is copied into the reply, which therefore shows it as received.
    mail["is_received"] = 1;
    request.reply["playerMessage"] = mail;
}

void deleteMail(Request& request) {
    require(!holdsAttachments(askedMail(request)), "Take the attachments first.");
    removeFrom(mailbox(request.player()), "id", request.number("messageId"));
}

/// The reply's data is the list of the ids that went.
void clearRead(Request& request) {
    Value& mails = mailbox(request.player());
    request.reply = Value(Json::arrayValue);
    // Ids are gathered first and removed in a second loop, because removing from the array while
    // walking it would upset the iteration. With mail 1 read and empty, 2 read but still holding
    // goods and 3 unread, the reply is [1].
    for (const Value& mail : mails) {
        if (mail["is_read"].asInt() == 1 && !holdsAttachments(mail)) request.reply.append(mail["id"]);
    }
    for (const Value& id : request.reply) removeFrom(mails, "id", id.asInt());
}

void reportBug(Request& request) {
    require(!request.text("content").empty(), "The report is empty.");
    sendMail(request.player(), "Your report", "Thank you! You wrote:\n\n" + request.text("content"));
}

Value attachment(GoodsKind kind, int id, int count) {
    return object({{"type", static_cast<int>(kind)}, {"id", id}, {"count", count}});
}

void seed(Player& player) {
    if (player.isResident()) return;
    sendMail(player, "A tip", "Friends can send each other energy once a day. Look for some in the town's menu.");
    sendMail(player, "Welcome!", "Welcome to Quillmarsh, castellan!\n\nThe town has collected a few things for you.",
             {attachment(GoodsKind::item, 17, 2000), attachment(GoodsKind::item, 5, 2),
              attachment(GoodsKind::equipment, 102, 1)});
}

/// `server set unread=N`: the mailbox holds just so many unread notes.
void setUnread(Player& player, const std::string& count) {
    // Clearing first makes the count a total and not an addition: "3" leaves Note 1 to Note 3, and
    // "0" leaves an empty mailbox.
    mailbox(player).clear();
    for (int i = 1; i <= toInt(count); ++i) sendMail(player, fmt::format("Note {}", i), "All is quiet in the marsh.");
}

const Area mail("mail", [](Area& area) {
    area.route("game/message/getAllMessage",
               [](Request& request) { request.reply["playerMessageArray"] = mailbox(request.player()); });
    area.route("game/message/readMessage", [](Request& request) { askedMail(request)["is_read"] = 1; });
    area.route("game/message/getAnnex", takeAttachments);
    area.route("game/message/deleteMessage", deleteMail);
    area.route("game/message/clearReadedMessage", clearRead);
    area.route("game/activity/sendBugInfo", reportBug);
    area.seedPlayer(seed);
    area.setting("unread", setUnread);
});

}  // namespace

void sendMail(Player& player, const std::string& title, const std::string& content,
              const std::vector<Value>& attachments) {
    // The other routes search by "id", which is not among these fields, so it has to come from
    // newRecord.
    mailbox(player).append(player.newRecord(object({{"from_name", "The Town Clerk"},
                                                    {"type", 0},
                                                    {"title", title},
                                                    {"content", content},
                                                    {"annex", toText(arrayOf(attachments))},
                                                    {"is_read", 0},
                                                    {"is_received", 0},
                                                    {"create_time", now()}})));
}

int unreadMailCount(Player& player) {
    int unread = 0;
    // The comparison adds 1 or 0. A mail without is_read counts as unread, since a missing member
    // reads as 0.
    for (const Value& mail : mailbox(player)) unread += mail["is_read"].asInt() == 0;
    return unread;
}

}  // namespace server
