#pragma once

#include "Widget/GraySprite.h"
#include "Widget/Icon/PictureRequest.h"

/// A picture that is fetched on demand, and can be marked as dead. It is empty until the first picture arrives.
class BasePic : public GraySprite {
public:
    /// What a picture shows while the next one is on its way, which each screen chooses.
    enum class WhileLoading {
        /// The picture shown so far, until the new one comes, or for good.
        keep,
        /// Nothing, once the path changes: a widget that is refilled for another record would else go on showing the
        /// last record's picture.
        blank,
        /// Nothing either: the picture is hidden, and shown again when the new one comes.
        hidden,
    };

    static BasePic* create();

    /// Keeps the picture shown so far until the new one comes.
    void setPic(const std::string& path, int opacity) { setPic(path, opacity, WhileLoading::keep); }
    void setPic(const std::string& path, int opacity, WhileLoading waiting);
    /// Loads a file that is known to be there, at once.
    void updatePic(const std::string& path);
    void clearPic();
    /// Takes effect when the next picture arrives.
    void setDie(bool dead) { m_dead = dead; }
    /// Where an asked-for picture arrives; nothing while no picture is asked for.
    void showPic(Texture* texture);

private:
    PictureRequest m_request;
    int m_pictureOpacity = 255;
    bool m_dead = false;
    bool m_showsOnArrival = false;
    Node* m_deathMark = nullptr;
};
