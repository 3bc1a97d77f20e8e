#include "AI/View/BloodBar.h"

// A missing frame leaves the background empty but still makes the bar: its owners add and call it unchecked.
BloodBar::BloodBar(const std::string& background, const std::string& bar, float maximum, float current)
    : Sprite(background), m_bar(ProgressTimer::createBar(bar)), m_maximum(std::max(maximum, 1.0f)),
      m_current(std::clamp(current, 0.0f, m_maximum)) {
    add(m_bar, {(getWidth() - m_bar->getWidth()) / 2, getHeight() / 2}, Anchor::left);
    BloodBar::redraw();
}

void BloodBar::updateInfo(float maximum, float current) {
    m_maximum = std::max(maximum, 1.0f);
    m_current = std::clamp(current == 0 ? m_current : current, 0.0f, m_maximum);
    BloodBar::redraw();
}

void BloodBar::changeHpToValue(float value) {
    m_current = std::clamp(value, 0.0f, m_maximum);
    redraw();
}

void BloodBar::redraw() {
    m_bar->setPercentage(m_current / m_maximum * 100);
}
