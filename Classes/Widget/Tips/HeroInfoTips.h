#pragma once

#include "Prelude.h"

class EquipmentIcon;
class FriendInfoTips;
class SimpleHeroInfo;

/// The panel of another player's hero: level, equipment, attributes, skills and destinies.
class BaseHeroInfoTips : public NineSlice {
public:
    static BaseHeroInfoTips* create();
    BaseHeroInfoTips();

    void updateInfo(const SimpleHeroInfo* hero);

protected:
    Menu* menu() const { return m_menu; }

private:
    void addEquipmentSlots();
    void addAttributes();
    void addAssessments();
    Label* addValue(Vec2 position, float scale = 0.75f);
    void showAttributes(const SimpleHeroInfo& hero);
    void showSkillsAndDestinies(const SimpleHeroInfo& hero);

    Menu* m_menu;
    Label* m_level;
    Label* m_name;
    /// By slot.
    std::map<int, EquipmentIcon*> m_equipment;
    Sprite* m_attackIcon = nullptr;
    Label* m_occupationLevel = nullptr;
    Label* m_attack = nullptr;
    Label* m_defence = nullptr;
    Label* m_health = nullptr;
    Label* m_hit = nullptr;
    Label* m_dodge = nullptr;
    Label* m_parry = nullptr;
    Label* m_critical = nullptr;
    Label* m_battlePower = nullptr;
    Label* m_equipmentPower = nullptr;
    /// Holds the skill icons and destiny lines of the hero shown.
    Node* m_extras;
};

/// The same panel beside a player's popup, with a close button.
class HeroInfoTips : public BaseHeroInfoTips {
public:
    static HeroInfoTips* create();
    HeroInfoTips();

    void setFriendInfoTips(FriendInfoTips* owner);

private:
    void closeTouched();

    Weak<FriendInfoTips> m_owner;
};
