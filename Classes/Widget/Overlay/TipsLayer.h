#pragma once

#include "Prelude.h"

/// A short message that rises over the middle of the screen and fades. It takes no touches.
class TipsLayer : public Layer {
public:
    /// Shows the text for two seconds. While a tip shows, others are dropped.
    static void TipsOn(const std::string& text);

    explicit TipsLayer(const std::string& text);
    ~TipsLayer() override;

private:
    void remove();
};
