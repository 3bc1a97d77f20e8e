#pragma once

#include "Scene/Guild/GuildScene.h"
#include "Widget/Kit/ScreenLayer.h"

/// A full-screen layer of the guild scene.
class GuildScreen : public ScreenLayer {
public:
    void setGuildScene(GuildScene* scene) { m_scene = scene; }
    /// Null once the scene is gone, which a late reply may find.
    GuildScene* getGuildScene() const { return m_scene; }

    /// These leave for another layer of the scene, if that is still there.
    void viewGuildLayer();
    void viewGuildNewLayer();

protected:
    /// The return button, under the dialogs, so that it is dimmed while they keep it from being pressed.
    void addWayBack(MenuCallback touched, std::optional<int> touchPriority = {});

    // What return buttons do: to the guild's home, and to the hub.
    void returnGuild();
    void returnMain();

private:
    Weak<GuildScene> m_scene;
};
