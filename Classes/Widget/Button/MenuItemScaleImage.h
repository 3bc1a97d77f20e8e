#pragma once

#include "Prelude.h"

/// The standard picture button: it shrinks while pressed and bounces back. With `gray` it is grey while disabled.
class MenuItemScaleImage : public MenuItem {
public:
    static MenuItemScaleImage* create(const std::string& picture, MenuCallback callback = {}, bool gray = false);
    MenuItemScaleImage(const std::string& picture, MenuCallback callback, bool gray);

    /// Takes the callback, the resting scale 1 and the grey flag, and makes the image of the picture.
    bool initWithImage(const std::string& picture, MenuCallback callback, bool gray);

    virtual Node* getImage() const { return m_image; }
    /// The button takes the image's size. Null is ignored.
    virtual void setImage(Node* image);
    /// Gives the image, if it is a sprite, another picture; the button keeps its size.
    void changeImage(const std::string& picture);
    /// Ends the press animation at the resting scale.
    void reset();

    /// Also sets the resting scale.
    void setScale(float scale) override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    /// Bare, for a kind that sets itself up.
    MenuItemScaleImage() = default;

private:
    Node* m_image = nullptr;
    float m_restingScale = 1;
    bool m_grayWhenDisabled = false;
};

/// A picture button with a selected state: another picture inside a border.
class MenuItemSelectImage : public MenuItemScaleImage {
public:
    static MenuItemSelectImage* create(const std::string& normal, const std::string& selected,
                                       MenuCallback callback = {}, bool gray = false);
    MenuItemSelectImage(const std::string& normal, const std::string& selected, MenuCallback callback, bool gray);

    /// As a plain button of the normal picture, keeping both pictures, with its border hidden.
    bool initWithImage(const std::string& normal, const std::string& selected, MenuCallback callback, bool gray);

    void select(bool selected);
    void setBorderSize(Size size);

private:
    // Copies, not the caller's text: callers hand over temporaries, which would be gone by the next `select`.
    std::string m_normalPicture;
    std::string m_selectedPicture;
    NineSlice* m_border = nullptr;
};
