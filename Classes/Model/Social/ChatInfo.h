/*
 * Holds one chat message as plain values behind virtual getters and setters. `create` fills a line
 * from a `ChatItem`, after which the line no longer needs the message. Two local macros write the
 * accessors, and the members they use are declared by hand at the end.
 */
#pragma once

#include "Prelude.h"

// A declaration is enough here, because `create` takes the message by reference; only the source
// file needs its definition.
class ChatItem;

/// One line of world or guild chat. The text getters hand out copies, which a screen may keep after the line is gone.
class ChatInfo : public Object {
public:
    static ChatInfo* create(const ChatItem& item);

#define CHAT_TEXT(Name)                                                                                                \
    virtual std::string get##Name() const {                                                                            \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    virtual void set##Name(const std::string& value) {                                                                 \
        m_##Name = value;                                                                                              \
    }
#define CHAT_NUMBER(Type, Name)                                                                                        \
    virtual Type get##Name() const {                                                                                   \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    virtual void set##Name(Type value) {                                                                               \
        m_##Name = value;                                                                                              \
    }
    // Each name must match an `m_` member below, of the same type, or the accessors do not
    // compile.
    CHAT_TEXT(Title)
    CHAT_TEXT(Content)
    CHAT_NUMBER(int, PlayerId)
    CHAT_NUMBER(int, Vip)
    CHAT_NUMBER(int, Gender)
    CHAT_NUMBER(int, Figure)
    CHAT_NUMBER(long, CreateTime)
    /// In guild chat, the name of the speaker's post.
    CHAT_TEXT(Extra)
    CHAT_NUMBER(int, Type)
#undef CHAT_TEXT
#undef CHAT_NUMBER

private:
    std::string m_Title;
    std::string m_Content;
    // The numbers need their zeros, as they would otherwise be indeterminate until set; the texts
    // start empty by themselves.
    int m_PlayerId = 0;
    int m_Vip = 0;
    int m_Gender = 0;
    int m_Figure = 0;
    // `create` stores a signed 32-bit value here, so the width of `long` on the platform makes no
    // difference: a time of 2147483648 becomes -2147483648 either way.
    long m_CreateTime = 0;
    std::string m_Extra;
    int m_Type = 0;
};
