#pragma once

#include "Scene/Guild/League/LeagueRules.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildLeagueLayer;

class ShiftBtn;

/// The choice of the days on which the guild fights.
class GuildLeagueArrangeLayer : public DialogLayer {
public:
    /// `onChanged` runs once the server has taken new days. Make it with `weakCall`.
    explicit GuildLeagueArrangeLayer(std::function<void()> onChanged);

    /// New days then redraw that league screen's status line.
    void setGuildLeagueLayer(GuildLeagueLayer* screen);

    void activate(Object* sender = nullptr) override;

private:
    struct DayControls {
        ShiftBtn* button;
        Label* answer;
    };

    void addDay(const char* name);
    void initInfo();
    void updateInfo();
    void changeArrangeTouched(int day);
    void commitTouched();
    void commitSuccessed(const char* body);

    std::function<void()> m_onChanged;
    league::Days m_days{};
    std::vector<DayControls> m_controls;
};
