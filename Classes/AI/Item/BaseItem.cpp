/*
 * Puts a fighter's animations on one body sprite, where a tag finds them again.
 */
#include "AI/Item/BaseItem.h"

BaseItem::BaseItem() : m_bodySprite(add(Sprite::create())) {}

void BaseItem::setInShade(bool shaded) {
    m_bodySprite->setOpacity(shaded ? 128 : 255);
}

void BaseItem::runAnimationLoop(Action* animation) {
    // The loop runs under the animation's own tag, so that must be set beforehand.
    if (animation && animation->getDuration() > 0) m_bodySprite->runAction(forever(animation), animation->getTag());
}

void BaseItem::runAnimation(Action* animation, int tag, Callback done) {
    m_bodySprite->runAction(sequence(animation, done ? call(std::move(done)) : nullptr), tag);
}
