/*
 * Adds to the boss display a small table of who is fighting: the player's row counts up damage,
 * and two further rows show names. The rows are built in the constructor but filled by
 * `updateInfo`, which needs the monster id and the initial health to be set before. Later changes
 * come in through `addBattleCount` and `setBattleMember`.
 */
#include "Scene/Battle/GuildBoss/GuildBattleMenuLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/GuildBoss/GuildBattleScene.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kDurationBarY = 120;
/// From here on the damage is written smaller.
constexpr int kLongDamage = 100000;
}  // namespace

// The name ends 5 left of the node's middle and the value starts 5 right of it, so rows of
// different lengths line up.
GuildBattleMember::GuildBattleMember()
    : m_name(ui::label(this, "", 18, {-5, 0}).anchor(Anchor::right)),
      m_value(ui::bitmapLabel(this, "", {5, 0}).anchor(Anchor::left)) {}

void GuildBattleMember::setInfo(bool isPlayer, const std::string& name, int damage) {
    m_name->setText(name);
    if (isPlayer) {
        m_name->setColor(GAME_FLAG_GREEN);
        m_value->setColor(GAME_FLAG_GREEN);
        // `updateInfo` adds to the sum, so it is cleared first and the row starts at exactly
        // `damage`.
        m_damage = 0;
        updateInfo(damage);
    } else {
        m_value->setText(tr("STRING_GUILD_BATTLE_TIPS_1"));
        m_value->setScale(0.8f);
    }
}

void GuildBattleMember::updateInfo(int damage) {
    m_damage += damage;
    m_value->setText(std::to_string(m_damage));
    // 99999 keeps its size, 100000 is drawn at 0.9.
    if (m_damage >= kLongDamage) m_value->setScale(0.9f);
}

GuildBattleMenuLayer* GuildBattleMenuLayer::createWithBattleLayer(GuildBattleLayer* layer) {
    return make<GuildBattleMenuLayer>(layer);
}

GuildBattleMenuLayer::GuildBattleMenuLayer(GuildBattleLayer* layer) : BossMenuLayer(layer) {
    addButtons("STRING_GUILD_RETURN_TIPS", weakCall(layer, &GuildBattleLayer::back));
    // The base keeps the bar hidden until the boss enters combat; here it is on the screen from
    // the start.
    bossBar()->setVisible(true);
    addMembers();
}

void GuildBattleMenuLayer::updateInfo() {
    addHeroIcons(HERO_STATE::guildBoss);
    addSkillButtons(kDurationBarY);
    showBoss(m_guildMonsterId, m_initialHealth);
    const PlayerInfo* player = playerData()->getPlayerInfo();
    m_player->setInfo(true, player ? player->getPlayerName() : "", 0);
    for (GuildBattleMember* other : m_others) other->setInfo(false, "", 0);
    // An empty list hides both other rows until the first names arrive.
    setBattleMember({});
}

void GuildBattleMenuLayer::addMembers() {
    const Vec2 bottom = ui::visiblePoint(Anchor::bottom);
    ui::stretched(this, "image/ui/common_transparent.png", {280, 70}, bottom).anchor(Anchor::bottom).opacity(153);
    // The rows lie 55, 35 and 15 above the bottom edge, within the panel's height of 70.
    const auto addRow = [&](int row) { return add(make<GuildBattleMember>(), bottom + Vec2(0, 55 - 20 * row)); };

    m_player = addRow(0);
    m_others = {addRow(1), addRow(2)};
}

void GuildBattleMenuLayer::setBattleMember(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < m_others.size(); ++i) {
        m_others[i]->setVisible(i < names.size());
        if (i < names.size()) m_others[i]->updateInfo(names[i]);
    }
}

// Starts the enrage clock alone. The health passed in is ignored, so the bar keeps the value it
// has.
void GuildBattleMenuLayer::showBossBloodBar(float /*health*/, float enrageStart, float enrageDuration) {
    startEnrageClock(enrageStart, enrageDuration);
}

void GuildBattleMenuLayer::skillTouched(int slot) {
    // Sounds for every touch, even if the base then finds the skill still cooling down.
    AudioManager::playUIOpenEffect();
    BossMenuLayer::skillTouched(slot);
}
