#pragma once

#include "Prelude.h"

class JsonValue;

/// One entry of a model's animation table: one action in one facing.
class AnimationInfo : public Object {
public:
    /// Null for anything but an object.
    static AnimationInfo* create(const JsonValue& entry);
    explicit AnimationInfo(const JsonValue& entry);

    /// Model, action and facing, written together.
    const std::string& getAnimationId() const { return m_animationId; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getFrameCount() const { return m_frameCount; }
    /// Twelve frames a second, or faster for a series that would last a second or more.
    float getDelayPerUnit() const { return m_delayPerUnit; }

private:
    std::string m_animationId;
    float m_x;
    float m_y;
    float m_width;
    float m_height;
    int m_frameCount;
    float m_delayPerUnit;
};

/// The two files of one picture sheet.
class AtlasPathInfo : public Object {
public:
    static AtlasPathInfo* create(std::string plistPath, std::string pngPath);
    AtlasPathInfo(std::string plistPath, std::string pngPath)
        : m_plistPath(std::move(plistPath)), m_pngPath(std::move(pngPath)) {}

    const std::string& getPlistPath() const { return m_plistPath; }
    const std::string& getPngPath() const { return m_pngPath; }

private:
    std::string m_plistPath;
    std::string m_pngPath;
};
