#pragma once

#include "host/Device/JavaSide.h"
#include "host/Options.h"

namespace host {

/// The phone that the game runs on: its folders, its settings and its Java side. Making one launches the game.
class Device {
public:
    /// Sees every call of the game to the platform SDK, and must not throw.
    using SdkListener = std::function<void(const SdkCall&)>;

    Device(const Options& options, SdkListener listener);
    /// Ends the game's connections and threads.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    JavaSide& java() { return m_java; }

    /// Two fingers that spread by `factor` about a point of the world, on a screen that takes several fingers.
    static void pinch(float factor, float centerX, float centerY);

private:
    JavaSide m_java;
};

}  // namespace host
