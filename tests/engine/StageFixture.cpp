/*
 * Gives a test a running scene over a temporary resource folder and makes small value types
 * readable in failed expectations. Construction points the file lookups at the folder, takes over
 * the log and then puts the scene on stage; destruction ends the director and hands the log back.
 * In between, time moves in fixed ticks, and callbacks made by the fixture record their events in
 * a list that the test collects.
 */
#include "StageFixture.h"

using namespace engine;

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void engine::PrintTo(Color4 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

StageFixture::StageFixture() {
    FileUtils::setPackageRoot(folder.path());
    FileUtils::setSearchPaths({folder.path()});
    // The sink holds `this`, so it must be replaced before the fixture dies, which the destructor
    // does.
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) errors.append(line).append("\n");
    });
    director.replaceScene(scene);
    // One tick of 0.1 s has therefore already passed when a test body begins.
    tick();
}

StageFixture::~StageFixture() {
    // The director ends while the sink still stands, so errors logged on the way out still reach a
    // living `errors`.
    director.end();
    setLogSink({});
}

void StageFixture::tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) director.step(kTick);
}

std::function<void()> StageFixture::note(const std::string& event) {
    return [this, event] { events.push_back(event); };
}

void StageFixture::writePicture(const std::string& name, const std::vector<std::vector<Color4>>& rows, int cellSize) {
    // There must be at least one row, and the first one sets the width for all of them.
    const int width = static_cast<int>(rows.front().size()) * cellSize;
    const int height = static_cast<int>(rows.size()) * cellSize;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division finds the cell: with a cell size of 10, x from 10 to 19 gives
            // column 1.
            const Color4 color = rows[y / cellSize][x / cellSize];
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    ASSERT_TRUE(Image(width, height, pixels).savePng(folder.write(name, "")));
}

void StageFixture::writePlist(const std::string& name, const std::string& members) {
    folder.write(name, "<plist><dict>" + members + "</dict></plist>");
}

void StageFixture::writeSheet() {
    writePicture("art/sheet.png", {{kRed, kGreen, kBlue}});
    writePlist("art/sheet.plist", R"(<key>texture</key><string>sheet.png</string><key>frames</key><dict>
        <key>f0.png</key><string>0 0 10 10</string>
        <key>f1.png</key><string>10 0 10 10</string>
        <key>f2.png</key><string>20 0 10 10</string>
        <key>trimmed.png</key><string>0 0 10 10 0 0 30 30</string></dict>)");
}
