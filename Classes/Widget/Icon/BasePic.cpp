#include "Widget/Icon/BasePic.h"

BasePic* BasePic::create() {
    return make<BasePic>();
}

void BasePic::setPic(const std::string& path, int opacity) {
    if (!m_request.wants(path)) clearPic();
    m_pictureOpacity = opacity;
    m_request.ask(path, this, [this](Texture* texture) { showPic(texture); });
}

void BasePic::updatePic(const std::string& path) {
    m_request.cancel();
    setPicture(path);
}

void BasePic::clearPic() {
    m_request.cancel();
    setTexture(nullptr);
}

void BasePic::showPic(Texture* texture) {
    if (!texture) m_request.cancel();
    setTexture(texture);
    setOpacity(m_pictureOpacity);
    if (m_deathMark) {
        std::exchange(m_deathMark, nullptr)->removeFromParent();
        setIsGray(false);
    }
    if (m_dead) {
        setIsGray(true);
        m_deathMark = addCentered(Sprite::create("expedition_icon_die.png"));
    }
}
