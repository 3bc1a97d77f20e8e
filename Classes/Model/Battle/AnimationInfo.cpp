/*
 * Reads one animation entry and derives its frame delay from the frame count; also pairs the paths
 * of a picture sheet.
 */
#include "Model/Battle/AnimationInfo.h"

#include "Util/Json.h"

AnimationInfo* AnimationInfo::create(const JsonValue& entry) {
    return entry.isObject() ? make<AnimationInfo>(entry) : nullptr;
}

namespace {

float delayPerUnitOf(int frameCount) {
    constexpr int kFramesPerSecond = 12;
    constexpr float kLongSeriesSeconds = 0.9f;
    // Eleven frames take 1/12 s each, twelve take 0.075 s each, 0.9 s in all. A count of 0 uses
    // the fixed delay, so it never divides by zero.
    return frameCount >= kFramesPerSecond ? kLongSeriesSeconds / frameCount : 1.0f / kFramesPerSecond;
}

}  // namespace

// `m_frameCount` must stay declared before `m_delayPerUnit`, which is computed from it.
AnimationInfo::AnimationInfo(const JsonValue& entry)
    : m_animationId(entry["id"].asString()), m_x(static_cast<float>(entry["x"].asInt())),
      m_y(static_cast<float>(entry["y"].asInt())), m_width(static_cast<float>(entry["width"].asInt())),
      m_height(static_cast<float>(entry["height"].asInt())), m_frameCount(entry["frame_count"].asInt()),
      m_delayPerUnit(delayPerUnitOf(m_frameCount)) {}

AtlasPathInfo* AtlasPathInfo::create(std::string plistPath, std::string pngPath) {
    return make<AtlasPathInfo>(std::move(plistPath), std::move(pngPath));
}
