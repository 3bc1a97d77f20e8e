#pragma once

#include "Prelude.h"

/// A bar on a background that fills from the left. It keeps its own copy of the value, within 0 and the maximum.
class BloodBar : public Sprite {
public:
    /// A maximum below 1 counts as 1. A current value of 0 keeps the present one. Only the bar is redrawn: the labels
    /// and effects of a bar follow the changes below.
    void updateInfo(float maximum, float current);
    void changeHpToValue(float value);
    void changeHpByValue(float change) { changeHpToValue(m_current + change); }

    float getMaximum() const { return m_maximum; }
    float getCurrent() const { return m_current; }

protected:
    /// The bar is centred on the background.
    BloodBar(const std::string& background, const std::string& bar, float maximum, float current);

    /// For the bars to which a current value of 0 means full.
    static float orFull(float current, float maximum) { return current == 0 ? std::max(maximum, 1.0f) : current; }

    ProgressTimer* getBar() const { return m_bar; }
    /// Shows the value after each change.
    virtual void redraw();

private:
    ProgressTimer* m_bar;
    float m_maximum;
    float m_current;
};
