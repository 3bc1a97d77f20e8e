#pragma once

#include "Prelude.h"

class ActivityAnnouncementParams;
class StartAccountLayer;
class StartAnnouncementLayer;
class StartLayer;
class StartLoginLayer;
class StartRegisterLayer;
class StartServerLayer;

/// The title screen: its base layer logs in, and its panels are made on first use and kept.
class StartScene : public Scene {
public:
    static StartScene* scene();
    /// With `showStartLayer`, a platform login that came before this scene is used in place of a new one.
    static StartScene* scene(bool showStartLayer, const std::string& userId, const std::string& accessCode);

    StartLayer* getStartLayer();
    StartLoginLayer* getStartLoginLayer();
    StartAccountLayer* getStartAccountLayer();
    StartRegisterLayer* getStartRegisterLayer();
    StartServerLayer* getStartServerLayer();
    StartAnnouncementLayer* getStartAnnouncementLayer();

    void activateStartLayer();
    void activateStartLoginLayer();
    void activateStartAccountLayer();
    void activateStartRegisterLayer();
    /// `onPicked` runs after another server has become the current one.
    void activateStartServerLayer(std::function<void()> onPicked);
    void activateStartAnnouncementLayer(const ActivityAnnouncementParams& announcement);

private:
    StartLayer* m_start = nullptr;
    StartLoginLayer* m_login = nullptr;
    StartAccountLayer* m_account = nullptr;
    StartRegisterLayer* m_register = nullptr;
    StartServerLayer* m_servers = nullptr;
    StartAnnouncementLayer* m_announcement = nullptr;
};
