#pragma once

#include "Prelude.h"

/// The picture that introduces the game, once, before the first guide.
class GuideActivityInitialLayer : public Layer {
public:
    static GuideActivityInitialLayer* create();
    GuideActivityInitialLayer();

    bool onTouchBegan(Touch&) override { return true; }

private:
    void commitTouched();
};
