#pragma once

#include "Widget/GraySprite.h"
#include "Widget/Icon/PictureRequest.h"

enum class IconType { plain = 0, item = 1, equipment = 2, skill = 3 };

/// A small square picture in a border, with a frame in the colour of its grade and a count. Icons are reused: filled
/// by an `updateInfo` with an argument and emptied by the one without.
class BaseIcon : public Sprite {
public:
    static BaseIcon* create();
    explicit BaseIcon(IconType type = IconType::plain);

    IconType getIconType() const { return m_type; }

    /// "3/5": red when short, else green.
    virtual void setCurAndNeed(int cur, int need);
    virtual void updateInfo();
    /// Shows the master record of an id; an unknown id changes nothing.
    virtual void updateInfo(int /*id*/) {}

    /// Replaces the border.
    void setBg(const std::string& picture);
    /// Asks for the picture, which shows when it has arrived.
    void setPic(const std::string& path);
    /// Shows a part of a loaded texture as the picture.
    void showPicRect(Texture* texture, Rect rect);
    /// Grades 1 to 5 have a frame.
    void setGrade(int grade);

    /// Lets the picture and the grade frame go grey. It has no effect on either once that has been made.
    void setGray(bool grayCapable) { m_grayCapable = grayCapable; }
    /// A grey-capable icon is grey while disabled.
    void setPicEnable(bool enabled);

    /// These two write in white.
    void setCount(int count);
    void setCountInfo(const std::string& text);
    void setCountColor(Color3 color);

    /// Each is made on first use.
    Sprite* getPic();
    Sprite* getGradeFlag();
    Label* getCountLabel();

private:
    void showPic(Texture* texture);
    Sprite* addPart(int z);
    void showEnabled(Sprite* part) const;
    void placeParts();

    IconType m_type;
    PictureRequest m_request;
    bool m_grayCapable = false;
    bool m_picEnabled = true;
    Sprite* m_picture = nullptr;
    Sprite* m_gradeFrame = nullptr;
    Label* m_count = nullptr;
};
