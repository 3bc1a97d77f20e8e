#include "support/OffscreenGl.h"

#include "engine/App/Director.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

SDL_Window* openHiddenWindow() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

void replaceOffscreenContext() {
    static SDL_Window* const window = openHiddenWindow();
    static SDL_GLContext context = nullptr;
    SDL_GL_DeleteContext(context);
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    engine::Director::shared().onContextRecreated();
}
