/*
 * Turns a recipe into an armature that is already playing; playOnce builds on play and adds the
 * clean-up at the end.
 */
#include "AI/Effect/Art.h"

Armature* Art::play() const {
    Armature* armature = Armature::create(name, blend);
    armature->setScaleX(scale.x);
    armature->setScaleY(scale.y);
    armature->setPosition(offset);
    armature->setSpeedScale(speed);
    armature->setTag(tag);
    armature->play(movement);
    return armature;
}

Armature* Art::playOnce(std::function<void()> played) const {
    Armature* armature = play();
    // The closure takes copies of what it needs from the recipe, which may be a temporary that is
    // gone by then.
    armature->setOnFinished([armature, line = log, played = std::move(played)] {
        if (line) logInfo("{}", line);
        armature->removeFromParent();
        if (played) played();
    });
    return armature;
}
