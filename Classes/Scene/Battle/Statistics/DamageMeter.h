#pragma once

#include <deque>

/// One blow, at a whole second of the device's clock.
struct CDPS {
    int time = 0;
    int damage = 0;

    int getTime() const { return time; }
    void setTime(int seconds) { time = seconds; }
    int getDamage() const { return damage; }
    void setDamage(int amount) { damage = amount; }
};

/// One hero's damage a second, over the last ten seconds.
class DamageMeter {
public:
    void add(CDPS blow) { m_blows.push_back(blow); }

    /// Forgets the blows that are too old, and averages the rest over the time since the earliest of them.
    double rateAt(int now);

private:
    std::deque<CDPS> m_blows;
};
