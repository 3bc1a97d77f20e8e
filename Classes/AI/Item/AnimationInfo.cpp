/*
 * Reads an animation's id, box and frame count from a JSON object, and derives the time per frame
 * from that count.
 */
#include "AI/Item/AnimationInfo.h"

#include "Util/Json.h"

AnimationInfo* AnimationInfo::create(const JsonValue& entry) {
    return entry.isObject() ? make<AnimationInfo>(entry) : nullptr;
}

AnimationInfo::AnimationInfo(const JsonValue& entry)
    : m_id(entry["id"].asString()),
      m_box(entry["x"].asInt(), entry["y"].asInt(), entry["width"].asInt(), entry["height"].asInt()),
      m_frameCount(entry["frame_count"].asInt()) {}

float AnimationInfo::getDelayPerUnit() const {
    constexpr int kFramesPerSecond = 12;
    constexpr float kLongSeriesSeconds = 0.9f;
    // From 12 frames on, the whole series takes 0.9 s, so 18 frames get 0.05 s each. Shorter ones
    // run at 12 frames a second, and a count of 0 lands there too, never dividing by zero.
    return m_frameCount >= kFramesPerSecond ? kLongSeriesSeconds / m_frameCount : 1.0f / kFramesPerSecond;
}

AtlasPathInfo* AtlasPathInfo::create(std::string plistPath, std::string pngPath) {
    return make<AtlasPathInfo>(std::move(plistPath), std::move(pngPath));
}
