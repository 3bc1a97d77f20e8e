#pragma once

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);

}  // namespace engine

/// A running, empty scene over an empty resource folder, with the log collected.
class StageFixture : public testing::Test {
protected:
    static constexpr float kTick = 0.1f;
    static constexpr engine::Color4 kRed{255, 0, 0, 255};
    static constexpr engine::Color4 kGreen{0, 255, 0, 255};
    static constexpr engine::Color4 kBlue{0, 0, 255, 255};
    static constexpr engine::Color4 kWhite{255, 255, 255, 255};
    static constexpr engine::Color4 kBlack{0, 0, 0, 255};
    static constexpr engine::Color4 kClear{0, 0, 0, 0};

    StageFixture();
    ~StageFixture() override;

    void tick(int frames = 1);
    /// A callback that adds `event` to `events`.
    std::function<void()> note(const std::string& event);
    /// The events so far, which are then forgotten.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Writes a PNG of square cells, given row by row from the top.
    void writePicture(const std::string& name, const std::vector<std::vector<engine::Color4>>& rows, int cellSize = 10);
    void writePlist(const std::string& name, const std::string& members);
    /// "art/sheet.plist": the 10 x 10 frames "f0.png" (red), "f1.png" (green) and "f2.png" (blue), and "trimmed.png",
    /// which is the red one at the top left of 30 x 30.
    void writeSheet();

    TempDir folder;
    engine::Director& director = engine::Director::shared();
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    engine::Scene* scene = engine::Scene::create();
    std::vector<std::string> events;
    std::string errors;
};
