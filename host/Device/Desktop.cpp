#include "host/Device/Desktop.h"

#include "Prelude.h"
#include "engine/Render/Gl.h"

#include <chrono>
#include <thread>

#include <SDL.h>

namespace host {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

/// The picture lies in the middle of the window, so its margin is the same from the top as from the bottom.
Vec2 windowToWorld(int x, int y) {
    return Director::shared().frameToWorld(Vec2(x, y) - engine::gl::screenOrigin());
}

std::vector<TouchPoint> fingerAt(int x, int y) {
    return {{0, windowToWorld(x, y)}};
}

}  // namespace

Desktop::Desktop(const Options& options)
    : m_window(options.width, options.height, options.headless), m_shape(options.width, options.height),
      m_device(options, [this](const SdkCall& call) { onSdkCall(call); }) {}

void Desktop::run() {
    Director& director = Director::shared();
    auto lastFrame = SteadyClock::now();
    while (m_open) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const auto now = SteadyClock::now();
        if (director.isAnimating()) {
            m_device.java().runQueuedEvents();
            director.runFrame(static_cast<float>(Seconds(now - lastFrame).count()));
            m_window.present();
        }
        lastFrame = now;
        std::this_thread::sleep_until(now + Seconds(director.getAnimationInterval()));
    }
}

void Desktop::onSdkCall(const SdkCall& call) {
    if (call.front() == "logout") askToLeave();
    if (call.front() == "openPage") SDL_OpenURL(call.back().c_str());
}

void Desktop::handle(const SDL_Event& event) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    switch (event.type) {
    case SDL_QUIT: m_open = false; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_KEYDOWN: handleKey(event.key.keysym.sym, event.key.repeat != 0); break;
    case SDL_TEXTINPUT: Keyboard::shared().type(event.text.text); break;
    case SDL_MOUSEWHEEL: handleWheel(event.wheel.y); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        m_fingerDown = true;
        touches.begin(fingerAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (m_fingerDown) touches.move(fingerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        m_fingerDown = false;
        touches.end(fingerAt(event.button.x, event.button.y));
        break;
    default: break;
    }
}

void Desktop::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitPicture(); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::current()->enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::current()->enterForeground(); break;
    default: break;
    }
}

void Desktop::fitPicture() {
    const Size window = m_window.frameSize();
    const float scale = std::min(window.width / m_shape.width, window.height / m_shape.height);
    const Size picture(std::round(m_shape.width * scale), std::round(m_shape.height * scale));
    Director::shared().setFrameSize(picture);
    engine::gl::setScreenOrigin(window.center() - picture.center());
}

void Desktop::handleKey(int key, bool repeated) {
    Keyboard& keyboard = Keyboard::shared();
    if (key == SDLK_BACKSPACE) keyboard.pressBackspace();
    if (repeated) return;
    const bool isReturn = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (isAskingToLeave()) {
        if (isReturn) m_open = false;
        if (key == SDLK_ESCAPE) m_leavePrompt->removeFromParent();
        return;
    }
    if (isReturn) keyboard.pressReturn();
    if (key == SDLK_APPLICATION) keyboard.pressMenu();
    // As on a phone, the back key first puts the keyboard away.
    if (key == SDLK_ESCAPE) keyboard.getFocus() ? keyboard.endEditing() : keyboard.pressBack();
}

void Desktop::handleWheel(int notches) {
    constexpr float kZoomPerNotch = 1.15f;
    if (m_fingerDown || notches == 0) return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const Vec2 center = windowToWorld(x, y);
    Device::pinch(std::pow(kZoomPerNotch, static_cast<float>(notches)), center.x, center.y);
}

void Desktop::askToLeave() {
    TouchDispatcher::shared().cancelAll();
    m_fingerDown = false;
    if (!isAskingToLeave()) m_leavePrompt = LeavePrompt::show([this] { m_open = false; });
}

bool Desktop::isAskingToLeave() const {
    return m_leavePrompt && m_leavePrompt->isRunning();
}

}  // namespace host
