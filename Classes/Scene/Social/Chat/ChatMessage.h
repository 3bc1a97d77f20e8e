#pragma once

#include "Widget/Icon/PictureRequest.h"

class ChatInfo;

/// A row of the chat panel. Until it is given a line it shows only its divider.
class ChatMessage : public Node {
public:
    static constexpr Size kSize{860, 83};

    ChatMessage();

    /// Once, on a new row; its words are wrapped to the row.
    void updateInfo(const ChatInfo& line);

    /// The speaker if that is another player, else 0.
    int getSenderId() const { return m_senderId; }

private:
    void addSystemLine(const ChatInfo& line);
    void addPlayerLine(const ChatInfo& line);
    void addSpeech(const std::string& header, float headerX, const std::string& words, float wordsX, float width,
                   Color3 color);
    void showPic(Texture* texture);

    int m_senderId = 0;
    PictureRequest m_portrait;
};
