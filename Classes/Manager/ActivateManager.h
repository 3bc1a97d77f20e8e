#pragma once

enum class ACTIVATE_TYPE { levelUp = 0, guide = 1 };

/// Knows which of the two full-screen overlays are up. Each registers on entering a scene and logs out on leaving it.
class ActivateManager {
public:
    static ActivateManager* sharedInstance();

    void registerActivate(ACTIVATE_TYPE type) { setShown(type, true); }
    void logoutActivate(ACTIVATE_TYPE type) { setShown(type, false); }

    bool levelUpLayerOn() const { return m_levelUpShown; }
    bool guideLayerOn() const { return m_guideShown; }
    /// Every overlay may be shown.
    bool activateEnable(ACTIVATE_TYPE) const { return true; }

private:
    void setShown(ACTIVATE_TYPE type, bool shown);

    bool m_levelUpShown = false;
    bool m_guideShown = false;
};
