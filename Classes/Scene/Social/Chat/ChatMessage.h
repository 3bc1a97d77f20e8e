#pragma once

#include "Widget/Icon/PictureRequest.h"

class ChatInfo;

/// A row of the chat panel. Until it is given a line it shows only its divider.
class ChatMessage : public Node {
public:
    static constexpr Size kSize{860, 83};

    ChatMessage();

    /// Once, on a new row; with `wrapped` its words are wrapped to the row, else kept on one line.
    void updateInfo(const ChatInfo& line, bool wrapped = true);

    /// The speaker if that is another player, else 0.
    int getSenderId() const { return m_senderId; }

private:
    void addSystemLine(const ChatInfo& line, bool wrapped);
    void addPlayerLine(const ChatInfo& line, bool wrapped);
    /// The words go under the header, wrapped at `width` unless `width` is 0.
    void addSpeech(const std::string& header, float headerX, const std::string& words, float wordsX, float width,
                   Color3 color);
    void showPic(Texture* texture);

    int m_senderId = 0;
    PictureRequest m_portrait;
};
