#pragma once

#include "Widget/GraySprite.h"
#include "Widget/Icon/PictureRequest.h"

/// A picture that is fetched on demand, and can be marked as dead. It is empty until the picture arrives.
class BasePic : public GraySprite {
public:
    static BasePic* create();

    void setPic(const std::string& path, int opacity = 255);
    /// Loads a file that is known to be there, at once.
    void updatePic(const std::string& path);
    void clearPic();
    /// Takes effect when the next picture arrives.
    void setDie(bool dead) { m_dead = dead; }

private:
    void showPic(Texture* texture);

    PictureRequest m_request;
    int m_pictureOpacity = 255;
    bool m_dead = false;
    Node* m_deathMark = nullptr;
};
