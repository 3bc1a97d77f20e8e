/*
 * Draws progress as a filled bar with a caption, both children of the background, so that they
 * stretch with it when a size is given.
 */
#include "Widget/ExpBar.h"

#include "Manager/Stores.h"
#include "Widget/Kit/Build.h"

ExpBar* ExpBar::create(Size size, int, float, float) {
    return make<ExpBar>(size);
}

ExpBar::ExpBar(Size size) : m_size(size) {
    Sprite* background = ui::sprite(this, "exp_bg_1.png", {0, 0});
    if (m_size == Size()) {
        m_size = background->getContentSize();
    } else {
        background->setScaleX(m_size.width / background->getWidth());
        background->setScaleY(m_size.height / background->getHeight());
    }
    m_fill = ui::bar(background, "exp_bar_1.png", {}, 100).anchor(Anchor::left);
    m_fill->setPosition({(background->getWidth() - m_fill->getWidth()) / 2, background->getHeight() / 2});
    m_caption = ui::bitmapLabel(background, "", background->getContentCenter()).scale(0.75f);
}

void ExpBar::updateExp(int level, float need, float have) {
    if (level == playerData()->getLevelLimit()) return setLevelMax();
    // The need is raised to at least 1 first: this keeps the division below from zero and the
    // clamp's bounds in order. With a need of 200, having 50 fills 25 percent, and having 300
    // fills the bar and reads "200/200".
    need = std::max(need, 1.0f);
    have = std::clamp(have, 0.0f, need);
    m_fill->setPercentage(have * 100 / need);
    m_caption->setText(fmt::format("{}/{}", static_cast<long long>(have), static_cast<long long>(need)));
}

void ExpBar::setLevelMax() {
    m_fill->setPercentage(100);
    m_caption->setText(tr("STRING_LEVEL_MAX_EXP"));
}
