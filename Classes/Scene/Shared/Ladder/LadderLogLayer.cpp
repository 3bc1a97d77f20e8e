/*
 * Lists past battles, with result, rank change, opponent and age in each row. Every opening sends
 * the request; an accepted reply replaces the entries and reloads the table, while a refused one
 * leaves the former list standing. The cells are built from those entries and the ladder's
 * `RowLook`, and each asks for its portrait separately, so the picture may arrive after the row is
 * shown.
 */
#include "Scene/Shared/Ladder/LadderLogLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Shared/Ladder.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebCallbacks.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Size kRowSize{688, 128};
constexpr int kMalePortrait = 902;
constexpr int kFemalePortrait = 900;

}  // namespace

LadderLogCell::LadderLogCell(const LadderLog& entry, const LadderLogLayer::RowLook& look)
    : Sprite("compaign_log_cell.png"), m_look(look) {
    updateInfo(entry);
}

void LadderLogCell::updateInfo(const LadderLog& entry) {
    removeAllChildren();
    // The old portrait sprite has just been removed with the other children, so a picture still on
    // its way must not reach `showPic` for it. `addPortrait` then sets the pointer to a new
    // sprite.
    m_portraitRequest.cancel();
    const char* flag = entry.isWin() ? "compaign_log_flag_win.png" : "compaign_log_flag_lose.png";
    ui::sprite(this, flag, {57, getHeight() / 2});
    addRankChange(entry.getRankChange());
    addPortrait(entry.getDefenderGender());
    addWords(entry, m_look);
}

void LadderLogCell::showPic(Texture* texture) {
    if (!texture) return;
    m_portrait->setTexture(texture);
    // Shown for either gender: the portrait of a female defender would otherwise stay hidden.
    m_portrait->setVisible(true);
}

void LadderLogCell::addRankChange(int change) {
    // An unchanged rank gets neither arrow nor number.
    if (change == 0) return;
    const char* arrow = change > 0 ? "compaign_log_arrow_up.png" : "compaign_log_arrow_down.png";
    ui::sprite(this, arrow, {123, 76})->setFlipY(change < 0);
    // The sign is left to the arrow: -3 shows a down arrow and "3". `llabs` works in `long long`,
    // so even the lowest `int` has a positive counterpart.
    ui::bitmapLabel(this, std::to_string(std::llabs(change)), {123, 38});
}

void LadderLogCell::addPortrait(int gender) {
    Sprite* frame = ui::sprite(this, "hero_border_2.png", {220, getHeight() / 2});
    // The sprite is made before the gender is checked, so `m_portrait` points to a child of the
    // current frame in every case. For any other gender it stays hidden and the frame is empty.
    m_portrait = ui::place(frame, Sprite::create(), frame->getContentCenter()).hidden();
    if (gender != Gender::male && gender != Gender::female) return;
    const int figure = gender == Gender::male ? kMalePortrait : kFemalePortrait;
    m_portraitRequest.ask(pictures::portrait(figure), this, [this](Texture* texture) { showPic(texture); });
}

void LadderLogCell::addWords(const LadderLog& entry, const LadderLogLayer::RowLook& look) {
    const Color3 words = look.wordsColor.value_or(GAME_WHITE);
    Label* level = ui::bitmapLabel(this, fmt::format("Lv {}", entry.getDefenderLevel()), {292, 80});
    if (look.levelColor) level->setColor(*look.levelColor);
    // The name gets no position yet, because it depends on the width of the level, which is set
    // just before.
    Label* name = ui::label(this, entry.getDefenderName(), 20, {}, words);
    if (look.levelFromLeft) {
        ui::lineUp({level, name}, {292, 80}, 5);
    } else {
        // Here the level stays centred on its point, and the name starts 5 beyond its right edge.
        name->setAnchorPoint(Anchor::left);
        name->setPosition(ui::rightOf(level, 5));
    }
    // The saturated difference keeps an extreme creation time from overflowing.
    const std::string age =
        Util::getFormatTimeStr3(saturated::difference(Util::getCurrentTime(), entry.getCreateTime()));
    Label* ageLabel = ui::label(this, age, 20, {292, 45}, words);
    if (look.ageFromLeft) ageLabel->setAnchorPoint(Anchor::left);
}

LadderLogLayer::LadderLogLayer(Request request, RowLook look, const DialogFrame& frame)
    : m_request(std::move(request)), m_look(look) {
    addFrame(frame);
    constexpr Size kTableSize{kRowSize.width, 424};
    // Without a given foot the space is split evenly: a panel 500 high leaves 76 around the table,
    // so it stands 38 above the foot.
    const float foot = look.tableFoot.value_or((panel()->getHeight() - kTableSize.height) / 2);
    m_table = ui::table(panel(), {ui::midline(panel(), foot, -kTableSize.width / 2), kTableSize}, controlPriority(),
                        {.size = kRowSize,
                         .count = [this] { return static_cast<int>(m_entries.size()); },
                         .make = [this](int index) { return make<LadderLogCell>(*m_entries[index], m_look); }});
}

LadderLogLayer::~LadderLogLayer() = default;

void LadderLogLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    getLog();
}

void LadderLogLayer::getLog() {
    m_request({this, &LadderLogLayer::getLogSuccessed, &LadderLogLayer::apiFailed});
}

void LadderLogLayer::getLogSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_entries = Reply::recordsOf<LadderLog>(reply->data());
    // The reply is taken to run from oldest to latest; reversing it puts the latest battle in the
    // first row.
    std::ranges::reverse(m_entries);
    m_table->reloadData();
}

void LadderLogLayer::apiFailed() {
    Reply::failed();
}
