/*
 * Builds a chat line by passing the values of one message through the setters of `ChatInfo`.
 */
#include "Model/Social/ChatInfo.h"

#include "messages_types.h"

ChatInfo* ChatInfo::create(const ChatItem& item) {
    // The line lives until the frame ends, or for as long as a `Ref` holds it.
    auto* line = make<ChatInfo>();
    line->setTitle(item.title);
    line->setContent(item.content);
    line->setPlayerId(static_cast<int>(item.playerId));
    line->setVip(item.vip);
    line->setGender(item.gender);
    line->setFigure(item.figure);
    // The low 32 bits of the server's 64-bit time.
    line->setCreateTime(static_cast<std::int32_t>(item.createTime));
    line->setExtra(item.extra);
    line->setType(item.type);
    return line;
}
