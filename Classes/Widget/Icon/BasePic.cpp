/*
 * The opacity and the waiting mode of a request are kept in members until showPic applies them to
 * the arriving texture, along with the dead mark.
 */
#include "Widget/Icon/BasePic.h"

BasePic* BasePic::create() {
    return make<BasePic>();
}

void BasePic::setPic(const std::string& path, int opacity, WhileLoading waiting) {
    // Tested before ask, which makes the new path the wanted one. Asking again for the same path
    // blanks nothing.
    if (waiting == WhileLoading::blank && !m_request.wants(path)) clearPic();
    m_showsOnArrival = waiting == WhileLoading::hidden;
    if (m_showsOnArrival) setVisible(false);
    m_pictureOpacity = opacity;
    m_request.ask(path, this, [this](Texture* texture) { showPic(texture); });
}

void BasePic::updatePic(const std::string& path) {
    // Without this, a picture asked for earlier could arrive later and replace the file set here.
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
    if (std::exchange(m_showsOnArrival, false)) setVisible(true);
    // A reused picture whose hero lives does not stay grey and marked; a dead one keeps one mark.
    if (m_deathMark) {
        // Grey is lifted only together with a mark, so an unmarked picture keeps whatever grey it
        // had.
        std::exchange(m_deathMark, nullptr)->removeFromParent();
        setIsGray(false);
    }
    if (m_dead) {
        setIsGray(true);
        m_deathMark = addCentered(Sprite::create("expedition_icon_die.png"));
    }
}
