#include "AI/Item/BaseItem.h"

BaseItem::BaseItem() : m_body(add(Sprite::create())) {}

void BaseItem::setInShade(bool shaded) {
    m_body->setOpacity(shaded ? 128 : 255);
}

void BaseItem::runAnimationLoop(Action* animation) {
    if (animation && animation->getDuration() > 0) m_body->runAction(forever(animation), animation->getTag());
}

void BaseItem::runAnimation(Action* animation, int tag, Callback done) {
    m_body->runAction(sequence(animation, done ? call(std::move(done)) : nullptr), tag);
}
