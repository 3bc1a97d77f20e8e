#pragma once

namespace engine {

/// The base of the game's application object, of which there is one.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null before the game has made its application object.
    static Application* current();

    /// For the platform. Going to the background cancels touches and ends editing; "foreground" follows only a
    /// "background".
    bool run();
    void enterBackground();
    void enterForeground();

protected:
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

private:
    bool m_inBackground = false;
};

}  // namespace engine
