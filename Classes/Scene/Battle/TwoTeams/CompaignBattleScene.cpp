/*
 * Reports an arena fight's outcome and shows the result once the server has answered.
 * `endBattleSuccessed` stores the reply first, because the victory panel reads the rank from the
 * player's data and not from the reply. It then shows the result layer and, if the reply carries
 * `breakInfo`, lays the layer for a new best rank over it.
 */
#include "Scene/Battle/TwoTeams/CompaignBattleScene.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

class CompaignResultLayer : public TwoTeamResultLayer {
public:
    static void CompaignResultSucceedOn(TwoTeamBattleLayer* battle) { make<CompaignResultLayer>(battle, true)->show(); }
    static void CompaignResultFailOn(TwoTeamBattleLayer* battle) { make<CompaignResultLayer>(battle, false)->show(); }

    CompaignResultLayer(TwoTeamBattleLayer* battle, bool won) : TwoTeamResultLayer(battle, Entrance::atFullSize) {
        won ? addVictory() : addDefeat();
    }

private:
    void addVictory() {
        addVictoryBanner();
        Sprite* panel = ui::sprite(this, "compaign_info_bg.png", summaryPlace());
        const int rank = playerData()->getCompaignRank();
        // A rank of 0 or less counts as none and is drawn as dashes.
        ui::bitmapLabel(panel, rank > 0 ? std::to_string(rank) : "---", {432, panel->getHeight() / 2}).scale(1.5f);
        addFormationCards();
    }
};

/// Lies over the result when the player has never ranked as high.
class CompaignBreakLayer : public BattleResultLayer {
public:
    // The constructor creates the figures' labels empty, and `updateInfo` fills them, so both
    // calls belong together.
    static void CompaignBreakLayerOn(int before, int after, int reward) {
        auto* layer = make<CompaignBreakLayer>();
        layer->show();
        layer->updateInfo(before, after, reward);
    }

    // The panel is made in the initialiser list because everything in the body hangs on it. It
    // starts at scale 0 and grows to the screen's factor in 0.3 seconds, carrying its children
    // along.
    CompaignBreakLayer()
        : BattleResultLayer(SceneIdentifier::arenaBattle, kGrayShade, kBreakOrder),
          m_panel(ui::sprite(this, "compaign_break_bg.png", at(0, 10)).scale(0)) {
        m_panel->runAction(scaleTo(0.3f, ui::scaleFactor()));
        ui::sprite(m_panel, "compaign_label_max_rank.png", ui::belowTop(m_panel, 0));
        m_beforeLabel = addFigure("compaign_label_pre_rank.png", {60, 250}, 200, GAME_BLUE);
        m_afterLabel = addFigure("compaign_label_cur_rank.png", {60, 210}, 200, GAME_BLUE);
        m_climbLabel = addFigure("compaign_break_arrow.png", {325, 210}, 370, GAME_FLAG_GREEN);
        addReward();
        ui::sprite(m_panel, "compaign_label_tips.png", ui::midline(m_panel, 105));
        ui::button(ui::menu(m_panel, controlPriority()), "btn_commit.png", ui::midline(m_panel, 45),
                   withOpenSound([this] { commitTouched(); }));
    }

    void updateInfo(int before, int after, int reward) {
        m_beforeLabel->setText(std::to_string(before));
        m_afterLabel->setText(std::to_string(after));
        // A smaller number is a better rank, so a climb from 120 to 95 shows 25. A rank that got
        // worse shows 0, not a negative climb.
        m_climbLabel->setText(std::to_string(std::max(0, before - after)));
        m_rewardLabel->setText(fmt::format("x{}", reward));
    }

    /// Uncovers the result.
    void commitTouched() { removeFromParent(); }

private:
    // Above the result's default order of 500, so this layer is drawn over it, and its touch
    // priority becomes -600 against -500.
    static constexpr int kBreakOrder = 600;

    // Adds a caption and, at the same height, an empty left-anchored label. Only the label is
    // returned, since the caption never changes; being anchored on the left, the figure grows
    // rightwards from `figureX` however many digits it has.
    Label* addFigure(const char* caption, Vec2 place, float figureX, Color3 color) {
        ui::sprite(m_panel, caption, place);
        return ui::bitmapLabel(m_panel, "", {figureX, place.y}).anchor(Anchor::left).color(color);
    }

    void addReward() {
        Sprite* strip = ui::sprite(m_panel, "compaign_break_info_bg.png", ui::midline(m_panel, 152));
        const float y = strip->getHeight() / 2;
        ui::sprite(strip, "compaign_label_reward.png", {75, y});
        ui::sprite(strip, "icon_diamond.png", {190, y});
        m_rewardLabel = ui::bitmapLabel(strip, "", {222, y}).anchor(Anchor::left).color(GAME_DEFAULT_CONTENT_COLOR_1);
    }

    Sprite* m_panel;
    Label* m_beforeLabel;
    Label* m_afterLabel;
    Label* m_climbLabel;
    Label* m_rewardLabel = nullptr;
};

}  // namespace

Scene* CompaignBattleScene::scene(CompaignBattleEntity* battle) {
    return make<CompaignBattleLayer>(battle)->addTo(make<CompaignBattleScene>());
}

CompaignBattleLayer::CompaignBattleLayer(CompaignBattleEntity* battle)
    : TwoTeamBattleLayer(battle, {SceneIdentifier::arenaBattle, SceneIdentifier::arena}) {}

// The answer comes back through a callback, so the player may have left by the time it arrives.
void CompaignBattleLayer::reportEnd(bool won) {
    WebApi::endBattle(won, {this, &CompaignBattleLayer::endBattleSuccessed, &CompaignBattleLayer::apiFailed});
}

void CompaignBattleLayer::endBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted stores nothing and opens no result here.
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerCompaign);
    // Without a `rank` in the reply, the one already stored stands and is what the victory panel
    // shows.
    if (reply->has("rank")) playerData()->setCompaignRank(reply->get("rank").asInt());
    // Stands after the storing, so a player who has left still gets the new data but no result
    // layer.
    if (hasLeft()) return;

    // The result goes up first, so that closing the layer above it, which merely removes itself,
    // uncovers it.
    hasWon() ? CompaignResultLayer::CompaignResultSucceedOn(this) : CompaignResultLayer::CompaignResultFailOn(this);
    if (!reply->has("breakInfo")) return;
    const JsonValue climb = reply->get("breakInfo");
    CompaignBreakLayer::CompaignBreakLayerOn(climb["beforeRank"].asInt(), climb["afterRank"].asInt(),
                                             climb["reward"].asInt());
}
