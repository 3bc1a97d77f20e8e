#pragma once

class MountsLayer;

/// The mounts screen.
class MountsScene : public Scene {
public:
    static Scene* scene();

    void setMountsLayer(MountsLayer* layer) { m_mountsLayer = layer; }
    /// For the tutorial: rides the selected mount.
    void guideRide();

private:
    MountsLayer* m_mountsLayer = nullptr;
};
