#pragma once

#include "AI/Controller/BattleListener.h"
#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"

class BattleController;
class Map;
class TouchManager;

/// What the layers of all battles share. It shows the controller's map, zooms it, tells taps from drags and releases
/// the battle's resources on leaving. A subclass steps the battle in `update`, which waits while the battle is paused,
/// and passes the heroes' reports on to its display.
class BattleBaseLayer : public Layer, public BattleListener {
public:
    ~BattleBaseLayer() override;

    /// The battle is paused: the layer's timers wait, its running actions go on.
    virtual void pause(Object* sender);
    virtual void resume(Object* sender);

    SceneIdentifier getScreen() const { return m_screen; }
    Map* getMap() const;
    void updateScale(float scale);

    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override { onTouchesEnded(touches); }

protected:
    /// `screen` is the source of every switch away from the battle.
    BattleBaseLayer(BattleController* controller, SceneIdentifier screen, int touchPriority);

    virtual bool acceptsTouches() const { return true; }
    /// Puts the map in place when the layer is shown, before it takes its starting zoom.
    virtual void placeCamera() {}
    /// A finger was lifted at a point of the screen, having neither dragged nor pinched.
    virtual void onTap(Vec2 /*point*/) {}

    void leaveTo(SceneIdentifier target, SceneParams params = {}) const;
    /// For a map that stays where it is: shows its middle.
    void centerMap();

private:
    void beginZoom();
    void zoom();

    Ref<BattleController> m_controller;
    SceneIdentifier m_screen;
    Ref<TouchManager> m_touches;
    Label* m_zoomLabel;
};

/// The middle of the whole design area, on which the cameras centre.
Vec2 windowCenter();
