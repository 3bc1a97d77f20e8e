#pragma once

#include "engine/Render/DrawState.h"
#include "engine/Sprite/SpriteFrame.h"

namespace engine {

/// One armature of an export (docs/formats.md), shared by all its living copies.
struct ArmatureData {
    /// A bone's pose at one time.
    struct Key {
        float time = 0;
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        float opacity = 255;
        Ref<SpriteFrame> frame;
    };
    using Track = std::vector<Key>;

    struct BoneInfo {
        std::string name;
        /// The index of an earlier bone.
        std::optional<std::size_t> parent;
        Blend blend;
    };

    struct Movement {
        std::string name;
        float duration = 0;
        bool loops = false;
        /// One for each bone.
        std::vector<Track> tracks;
    };

    std::string name;
    std::vector<BoneInfo> bones;
    std::vector<Movement> movements;
};

/// The armatures of an export; none, with the reason logged, when it is absent or bad.
std::vector<std::shared_ptr<const ArmatureData>> readArmatureExport(const std::string& file);

/// The pose between a track's keys. An empty track shows nothing.
ArmatureData::Key sampleTrack(const ArmatureData::Track& track, float time);

}  // namespace engine
