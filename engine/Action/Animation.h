#pragma once

#include "engine/Action/Action.h"
#include "engine/Sprite/SpriteFrame.h"

#include <vector>

namespace engine {

class Sprite;

/// A series of sprite frames at an even pace.
class Animation : public Object {
public:
    Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    static Animation* create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    /// From the frames of loaded sheets; a name that none of them has is skipped.
    static Animation* createWithNames(const std::vector<std::string>& frameNames, float delayPerFrame);
    /// The same for the names `prefix` + number (padded to `digits`) + ".png", numbered `first` to `last` inclusive.
    static Animation* createNumbered(const std::string& prefix, int digits, int first, int last, float delayPerFrame);

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return m_frames; }
    float getDelayPerFrame() const { return m_delayPerFrame; }
    double getDuration() const;

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delayPerFrame;
};

/// Plays an animation once on a `Sprite`, which keeps the last frame. One without frames ends at once.
class Animate : public Action {
public:
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return m_animation.get(); }
    Seek begin(Playback& playback) const override;

protected:
    /// Called for every frame that is reached.
    virtual void showFrame(Sprite& sprite, SpriteFrame& frame) const;

private:
    Ref<Animation> m_animation;
};

Animate* playFrames(Animation* animation);

}  // namespace engine
