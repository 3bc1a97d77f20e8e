#pragma once

#include "engine/Base/Geometry.h"

#include <string>

struct SDL_Window;

namespace host {

/// A resizable window with a current OpenGL ES 2.0 context; off screen, it needs no display.
class Window {
public:
    Window(int width, int height, bool offScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The surface in pixels.
    engine::Size frameSize() const;
    void present();
    /// Replaces the context with a fresh one, as a phone may at any time.
    void loseContext();

private:
    void createContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace host
