/*
 * Opens an SDL window with an OpenGL ES 2.0 context and shows the frames drawn into it. The order
 * is fixed: the driver is chosen before video starts, the context's attributes are set before the
 * window is created, and the context comes last. The destructor goes the opposite way.
 */
#include "host/Device/Window.h"

#include "host/Failure.h"

#include <SDL.h>

namespace host {
namespace {

constexpr const char* kTitle = "Quillmarsh";

void startVideo(bool offScreen) {
    // The override priority makes this win over a driver named in the environment. It has no
    // effect once video has started.
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that gives the window the focus is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back to a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // Starting without an error is not enough: on a real screen, either of these drivers would
    // leave the player with a running game and nothing to see.
    if (!started || (!offScreen && (driver == "offscreen" || driver == "dummy"))) {
        throw Failure("no display to open a window on; set DISPLAY, or run a script with --headless");
    }
}

}  // namespace

Window::Window(int width, int height, bool offScreen) {
    startVideo(offScreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The number is a minimum, so this accepts a surface without a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!m_window) throw Failure("cannot open a window ({}); install libgl1-mesa-dri", SDL_GetError());
    createContext();
}

Window::~Window() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    // Pixels can differ from the window's own units on a dense display, and the window can be
    // resized, so the size is asked for anew each time.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::loseContext() {
    // Textures, buffers and shaders go with the old context, so whoever draws must create them
    // again. The window itself stays.
    SDL_GL_DeleteContext(m_context);
    createContext();
}

void Window::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) throw Failure("no OpenGL ES 2.0 context ({}); install libgl1-mesa-dri", SDL_GetError());
    // The frame loop keeps its own pace.
    SDL_GL_SetSwapInterval(0);
}

}  // namespace host
