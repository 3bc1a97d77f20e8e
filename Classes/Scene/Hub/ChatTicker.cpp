/*
 * Shows waiting chat lines one at a time in a strip at the bottom of the screen. A new line is
 * only queued; the scheduled step takes lines off the queue, each staying for at least five
 * seconds, and rebuilds the content for each. Whether that step is scheduled is also the mark of a
 * running strip: the first line of a burst makes the strip visible and starts it, later ones just
 * join the queue. When the queue runs dry only the schedule stops, so the last line stays on view
 * until the strip is hidden.
 */
#include "Scene/Hub/ChatTicker.h"

#include "Manager/Stores.h"
#include "Model/Social/ChatInfo.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kSecondsPerLine = 5;
constexpr float kHeight = 26;
constexpr float kMargin = 50;
constexpr int kShownOpacity = 153;
constexpr int kWorldChannel = 0;
constexpr int kGuildChannel = 1;

std::string bracketed(const std::string& text) {
    return fmt::format("[{}]", text);
}

}  // namespace

ChatTicker::ChatTicker() : NineSlice("image/ui/common_transparent.png", kWholeStretches), m_content(ui::node(this)) {
    // Spans the screen from edge to edge when the visible part is centred: with minX 40 and a
    // visible width of 880, the strip is 960 wide.
    const Rect visible = ui::visibleRect();
    setContentSize({2 * visible.minX() + visible.size.width, kHeight});
    setAnchorPoint(Anchor::bottom);
    hideNewChatInfo();
}

ChatTicker::~ChatTicker() = default;

void ChatTicker::initChatInfo() {
    if (ChatInfo* line = ChatManager::sharedInstance()->getLastChatItem()) showNewChatInfo(line);
}

void ChatTicker::showNewChatInfo(ChatInfo* line) {
    if (!isScheduled(&ChatTicker::updateNewChatInfo)) {
        setVisible(true);
        setOpacity(kShownOpacity);
        // Starts with the time already used up, so the first tick passes the check in
        // updateNewChatInfo and the line appears without a five-second wait.
        m_elapsed = kSecondsPerLine;
        schedule(&ChatTicker::updateNewChatInfo);
    }
    m_waiting.emplace_back(line);
}

void ChatTicker::hideNewChatInfo() {
    clearNewChatInfo();
    setOpacity(0);
    setVisible(false);
}

void ChatTicker::clearNewChatInfo() {
    m_waiting.clear();
    unschedule(&ChatTicker::updateNewChatInfo);
}

void ChatTicker::updateNewChatInfo(float dt) {
    m_elapsed += dt;
    if (m_elapsed <= kSecondsPerLine) return;
    if (m_waiting.empty()) return clearNewChatInfo();
    // Drawn before it is popped, because the reference is taken through the queue's own entry.
    showLine(*m_waiting.front());
    m_waiting.pop_front();
    m_elapsed = 0;
}

void ChatTicker::showLine(const ChatInfo& line) {
    m_content->removeAllChildren();
    const bool inGuild = line.getType() == kGuildChannel;
    const Color3 color = inGuild ? GAME_GREEN : GAME_WHITE;
    const auto text = [&](const std::string& words, float size) {
        return ui::label(m_content, words, size, {}, color);
    };

    std::vector<Node*> parts;
    if (inGuild || line.getType() == kWorldChannel) {
        parts.push_back(text(bracketed(tr(inGuild ? "STRING_CHAT_0_1" : "STRING_CHAT_0_0")), 18));
    }
    if (line.getVip() >= 1)
        parts.push_back(ui::sprite(m_content, fmt::format("v{}.png", line.getVip()), {}).scale(0.85f));
    if (inGuild) parts.push_back(text(bracketed(line.getExtra()), 20));
    parts.push_back(text(bracketed(line.getTitle()) + ":" + line.getContent(), 20));
    ui::lineUp(parts, {ui::visibleRect().minX() + kMargin, kHeight / 2});

    // On the server's clock, on which the line was made; adding the offset would count it twice.
    const int age = Util::getCurrentTime() - playerData()->getAdjustTime() - line.getCreateTime();
    ui::label(m_content, Util::getFormatTimeStr3(age), 20, {ui::visibleRect().maxX() - kMargin, kHeight / 2}, color)
        .anchor(Anchor::right);
}
