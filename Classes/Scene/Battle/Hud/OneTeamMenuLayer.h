#pragma once

#include "Widget/Battle/HeroBattleIcon.h"

class BattleSkillBtn;
class BuffNode;
class DBMBar;
class OneTeamBattleLayer;

/// What the displays of the battles against monsters share: the heroes down the left, the castellan's skills down the
/// right, and the way out. A subclass calls the `add...` functions that its mode has.
class OneTeamMenuLayer : public Layer {
public:
    /// Null for a hero without one.
    HeroBattleIcon* findHeroIcon(int heroId) const;

    // The heroes' reports, each for the icon of that hero; a hero without one is ignored.
    void updateBloodInfo(int heroId, float health);
    void changeBloodInfo(int heroId, float change);
    /// A plain death, without a count-down; a hero already dead stays as it is.
    void setDeath(int heroId);
    void onHeal(int heroId, float amount);
    void showSkill(int heroId, const std::string& skillName);
    void addBuff(int heroId, BuffNode* buff);
    void removeBuff(int heroId, BuffNode* buff);

    /// Slots count from 1; an empty one is ignored.
    void showSkillBtn(int slot);
    /// Casts the skill of a slot, as its button does.
    virtual void skillTouched(int slot);

    /// The battle is over: freezes whatever counts down.
    virtual void stop();

protected:
    explicit OneTeamMenuLayer(OneTeamBattleLayer* layer);

    Menu* menu() const { return m_menu; }
    /// The left middle of a hero's place in the column.
    static Vec2 heroPlace(int index);

    MenuItem* addQuitButton(MenuCallback callback);
    /// For the player's formation, with the main tank marked.
    void addHeroIcons(HERO_STATE state);
    /// The first of the bars that show how long skills last lies `durationBarY` above the bottom of the screen; without
    /// that there are none.
    void addSkillButtons(std::optional<float> durationBarY, bool visible = true);
    void stopHeroIcons();

private:
    static constexpr int kSkillSlots = 4;
    static constexpr int kDurationSlots = 3;

    BattleSkillBtn* skillButton(int slot) const;
    void addDBM(int castellanSkillId);
    void DBMEnd(DBMBar* bar);

    Weak<OneTeamBattleLayer> m_layer;
    Menu* m_menu;
    std::map<int, HeroBattleIcon*> m_heroIcons;
    std::array<BattleSkillBtn*, kSkillSlots> m_skillButtons{};
    /// The skill whose bar stands in each place; 0 for a free place.
    std::array<int, kDurationSlots> m_durationSlots{};
    std::optional<float> m_durationBarY;
};
