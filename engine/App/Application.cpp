/*
 * Registers the game's application object globally and turns the platform's calls into its hooks.
 */
#include "engine/App/Application.h"

#include "engine/Input/Keyboard.h"
#include "engine/Input/TouchDispatcher.h"

namespace engine {
namespace {

Application* g_current = nullptr;

}  // namespace

Application::Application() {
    g_current = this;
}

Application::~Application() {
    // An older object that dies must not unregister a newer one.
    if (g_current == this) g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

bool Application::run() {
    return onLaunch();
}

void Application::enterBackground() {
    // The flag is set before the hooks run, so a repeated call does nothing.
    if (std::exchange(m_inBackground, true)) return;
    TouchDispatcher::shared().cancelAll();
    Keyboard::shared().endEditing();
    onEnterBackground();
}

void Application::enterForeground() {
    if (std::exchange(m_inBackground, false)) onEnterForeground();
}

}  // namespace engine
