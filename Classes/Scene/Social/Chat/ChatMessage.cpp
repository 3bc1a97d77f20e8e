/*
 * Draws one chat line as a row: portrait, VIP badge, header, words and age. updateInfo notes who
 * spoke, then hands the line to addSystemLine or addPlayerLine, and both write their text through
 * addSpeech. The portrait comes by callback, and showPic adds it with its frame.
 */
#include "Scene/Social/Chat/ChatMessage.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Social/ChatInfo.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kPlainLine = 0;
constexpr int kLineWithPost = 1;
constexpr int kSystemSpeaker = 0;
constexpr float kTop = 71;
}  // namespace

ChatMessage::ChatMessage() {
    setContentSize(kSize);
    Node* divider = ui::sprite(this, "image/ui/common_line_1.png", {0, 0}).anchor(Anchor::bottomLeft);
    divider->setScaleX(kSize.width / divider->getWidth());
}

void ChatMessage::updateInfo(const ChatInfo& line, bool wrapped) {
    const int speaker = line.getPlayerId();
    // Must be set before addPlayerLine, which takes 0 to mean the player's own line. System lines
    // leave it at 0 too, but they go the other way.
    if (speaker != playerData()->getPlayerInfo()->getId()) m_senderId = speaker;
    // A line of another type gets only its age.
    if (line.getType() == kPlainLine || line.getType() == kLineWithPost) {
        speaker == kSystemSpeaker ? addSystemLine(line, wrapped) : addPlayerLine(line, wrapped);
    }
    const int age = Util::getCurrentTime() - playerData()->getAdjustTime() - line.getCreateTime();
    ui::label(this, Util::getFormatTimeStr3(age), 18, {650, kTop}).anchor(Anchor::topRight);
}

void ChatMessage::addSystemLine(const ChatInfo& line, bool wrapped) {
    addSpeech(fmt::format("[{}]:", tr("STRING_SYSTEM")), 20, line.getContent(), 20, wrapped ? kSize.width - 40 : 0,
              GAME_DEFAULT_TIPS_COLOR_1);
}

void ChatMessage::addPlayerLine(const ChatInfo& line, bool wrapped) {
    m_portrait.ask(pictures::portrait(line.getFigure()), this, [this](Texture* texture) { showPic(texture); });
    // The header starts at 80, or at the badge's right edge if the speaker has a VIP level.
    float headerX = 80;
    if (line.getVip() >= 1) {
        const Node* badge = ui::sprite(this, fmt::format("v{}.png", line.getVip()), {headerX, 75})
                                .anchor(Anchor::topLeft)
                                .scale(0.85f)
                                .z(100);
        headerX = ui::rightOf(badge).x;
    }

    const bool own = m_senderId == 0;
    const std::string post = line.getType() == kLineWithPost ? fmt::format("[{}]", line.getExtra()) : "";
    addSpeech(fmt::format("{}[{}]:", post, own ? tr("STRING_SELF") : line.getTitle()), headerX, line.getContent(),
              own ? 80 : 71, wrapped ? kSize.width - 100 : 0, GAME_WHITE);
}

void ChatMessage::addSpeech(const std::string& header, float headerX, const std::string& words, float wordsX,
                            float width, Color3 color) {
    const Node* heading = ui::label(this, header, 20, {headerX, kTop}, color).anchor(Anchor::topLeft);
    // The words hang below the header's real height: a header 24 high puts their top at 71 - 24 -
    // 2 = 45.
    const Vec2 topLeft(wordsX, kTop - heading->getHeight() - 2);
    if (width > 0) {
        ui::paragraph(this, words, 20, width, topLeft, color);
    } else {
        ui::label(this, words, 20, topLeft, color).anchor(Anchor::topLeft);
    }
}

void ChatMessage::showPic(Texture* texture) {
    // Without a picture the row gets no frame either.
    if (!texture) return;
    Node* frame = ui::sprite(this, "icon_border.png", {35, kSize.height / 2}).scale(0.8f);
    ui::place(frame, Sprite::createWithTexture(texture), frame->getContentCenter()).scale(0.8f);
}
