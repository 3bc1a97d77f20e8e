#pragma once

#include "Model/Record.h"

class ChatItem;

/// One line of world or guild chat.
class ChatInfo : public Object {
public:
    static ChatInfo* create(const ChatItem& item);

    PROPERTY(std::string, Title);
    PROPERTY(std::string, Content);
    PROPERTY(int, PlayerId);
    PROPERTY(int, Vip);
    PROPERTY(int, Gender);
    PROPERTY(int, Figure);
    PROPERTY(int, CreateTime);
    PROPERTY(std::string, Extra);  // in guild chat, the name of the speaker's post
    PROPERTY(int, Type);
};
