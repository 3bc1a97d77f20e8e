#pragma once

#include "engine/Nodes/Layer.h"

namespace engine {

class Image;

/// Owns the running scene and steps and draws the frames. Only `draw` and `capture` need a GL context.
class Director {
public:
    static Director& shared();

    // ---- Screen. The design area (1136 x 640 at first) is scaled uniformly to cover the frame; what overflows is cut
    // off.

    /// The surface in pixels; until it is set, that of the design.
    void setFrameSize(Size pixels);
    Size getFrameSize() const;
    void setDesignSize(Size size) { m_designSize = size; }
    /// The whole design area, which is the "window" of all layouts.
    Size getWinSize() const { return m_designSize; }
    /// The part of the design area that is on the screen.
    Rect getVisibleRect() const;
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;
    Vec2 getVisibleCenter() const;
    /// From surface pixels (origin top left, y down) to world coordinates.
    Vec2 frameToWorld(Vec2 pixel) const;

    // ---- Scenes

    /// Null until the first scene has been swapped in.
    Scene* getRunningScene() const { return m_runningScene.get(); }
    /// The scene that waits for the swap, or null.
    Scene* getNextScene() const { return m_nextScene.get(); }
    /// Also starts the first scene. The swap comes after the frame's timers: the old scene exits and cleans up, then
    /// the new one enters.
    void replaceScene(Scene* scene);
    /// Exits and drops the scenes now, and empties the release pool.
    void end();

    // ---- Frames

    /// The seconds between frames that the platform should keep.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    /// While paused, no action or timer is stepped.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// While stopped, frames do nothing at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// One frame without drawing: posted work, actions, per-frame callbacks, timers, the scene swap, the release pool.
    void step(float dt);
    /// One drawn frame, `elapsed` real seconds after the last; after a long pause or load it gets an ordinary `dt`.
    void runFrame(float elapsed);
    /// The number of frames stepped so far.
    unsigned long long getFrameCount() const { return m_frameCount; }

    /// Draws the running scene as it is now into the current GL surface.
    void draw();
    /// Draws it off screen at the frame size and reads the pixels back.
    Image capture();
    /// Call when a new GL context has replaced a lost one: shaders and textures come back as they are next drawn.
    void onContextRecreated();

private:
    Director() = default;
    void advance(float dt);
    void swapScene();

    Size m_designSize{1136, 640};
    std::optional<Size> m_frameSize;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    double m_animationInterval = 1.0 / 33;
    unsigned long long m_frameCount = 0;
    bool m_paused = false;
    bool m_animating = true;
};

}  // namespace engine
