#pragma once

#include "Prelude.h"

class BasePic;
class PlayerInfo;

/// How far the player is through their level, as the banner shows it.
struct LevelProgress {
    float percent = 100;
    std::string text = "Max";

    /// From the cumulative experience of the level before, of this one and of the next; each is absent without a row.
    static LevelProgress of(int experience, std::optional<int> previous, std::optional<int> current, bool hasNext);
    static LevelProgress of(const PlayerInfo& player);
};

/// The strip of the player's resources along the top of a screen. Its origin is its top left corner. It refreshes
/// itself from the store.
class TopBanner : public Node {
public:
    enum Type {
        plain = 0,
        /// With the castellan's panel in place of the VIP plate: the hub and the fort.
        withCastellan = 1,
    };

    static TopBanner* create(int type);
    TopBanner();

    /// A number that is no `Type` changes nothing.
    void setType(int type);
    /// Shows the team campaign's medals in place of the energy.
    void showMedal();
    /// Makes a tap on the castellan's panel open the hub's profile panel.
    template <class Hub>
    void setMajorLayer(Hub* hub) {
        m_openProfile = weakCall(hub, &Hub::activateMainUserInfoLayer);
    }

    void updateInfo();
    void updateMedalInfo();
    void updateTime();

    void setTouchPriority(int priority) override { m_menu->setTouchPriority(priority); }
    void setTouchEnabled(bool) override {}
    void onEnter() override;
    void onExit() override;

private:
    void addCastellanPanel();
    void addCounters();
    void showExperience(const PlayerInfo& player);
    void castellanTouched();
    void plusTouched();
    void useItemSuccessed(const char* body);

    int m_recoverySeconds;
    int m_usedItemId = 0;
    std::function<void()> m_openProfile;
    Menu* m_menu;

    Node* m_castellanPanel = nullptr;
    BasePic* m_figure = nullptr;
    Label* m_name = nullptr;
    Label* m_level = nullptr;
    Label* m_panelVip = nullptr;
    ProgressTimer* m_experienceBar = nullptr;
    Label* m_experience = nullptr;

    Node* m_vipPlate = nullptr;
    Label* m_vip = nullptr;
    Label* m_diamonds = nullptr;
    Label* m_coins = nullptr;
    Node* m_energyPlate = nullptr;
    Label* m_energy = nullptr;
    Label* m_energyClock = nullptr;
    Node* m_plusButton = nullptr;
    Node* m_medalPlate = nullptr;
    Label* m_medals = nullptr;
};
