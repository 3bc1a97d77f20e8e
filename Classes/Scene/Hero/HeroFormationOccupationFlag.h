#pragma once

/// The small plate that shows the occupation of one place of the formation.
class HeroFormationOccupationFlag : public Sprite {
public:
    HeroFormationOccupationFlag();

    void setLock(bool locked);
    void setCastellan();
    /// Shows the occupation's icon; without one, hides it.
    void updateOccupation(int occupation);
    void updateOccupation();

private:
    void showPlate(const char* picture);

    Sprite* m_icon;
};
