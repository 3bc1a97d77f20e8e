/*
 * Drives the game frame by frame and maps the design area to the surface. A frame runs posted jobs
 * and the scheduler, swaps a waiting scene, draws if asked, and then drains the release pool. The
 * pool comes last because borrowed pointers must stay valid until the frame ends.
 */
#include "engine/App/Director.h"

#include "engine/Action/Action.h"
#include "engine/Base/MainThread.h"
#include "engine/Render/Gl.h"
#include "engine/Render/Renderer.h"

namespace engine {
namespace {

/// A gap longer than this is a pause or a load, not a slow frame.
constexpr float kLongestFrame = 0.25f;

}  // namespace

Director& Director::shared() {
    // Never destroyed: a scene must not die after the singletons that its nodes use.
    static auto* const director = new Director;
    return *director;
}

void Director::setFrameSize(Size pixels) {
    // At least one pixel each way, because the scale computations divide by these sizes.
    m_frameSize = Size(std::max(pixels.width, 1.0f), std::max(pixels.height, 1.0f));
}

Size Director::getFrameSize() const {
    return m_frameSize.value_or(m_designSize);
}

Rect Director::getVisibleRect() const {
    const Size frame = getFrameSize();
    const Size& design = m_designSize;
    // Compares the aspect ratios by cross-multiplying. For the 1136 x 640 design, a 2272 x 1000
    // frame is wider, so the full width shows and the height shrinks to 1000 * 1136 / 2272 = 500,
    // centred from y = 70 to 570.
    const bool wider = frame.width * design.height > design.width * frame.height;
    const Size visible = wider ? Size(design.width, frame.height * design.width / frame.width)
                               : Size(frame.width * design.height / frame.height, design.height);
    return {design.center() - visible.center(), visible};
}

Vec2 Director::getVisibleOrigin() const {
    return getVisibleRect().origin;
}

Size Director::getVisibleSize() const {
    return getVisibleRect().size;
}

Vec2 Director::getVisibleCenter() const {
    return m_designSize.center();
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    const Rect visible = getVisibleRect();
    const float scale = visible.size.width / getFrameSize().width;
    return {visible.minX() + pixel.x * scale, visible.maxY() - pixel.y * scale};
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == m_nextScene) return;
    // A scene that waited but never entered is only cleaned up, not exited. The running scene can
    // be the waiting one too, and must then be left alone.
    if (m_nextScene && m_nextScene != m_runningScene) {
        ReleasePool::keep(m_nextScene);
        m_nextScene->cleanup();
    }
    m_nextScene = scene;
}

void Director::swapScene() {
    // Emptied first, so that a scene requested during the exit or enter calls below waits for a
    // later swap.
    const Ref<Scene> next = std::exchange(m_nextScene, nullptr);
    if (m_runningScene) {
        // The old scene may be in use further up the call stack, so it outlives its replacement
        // until the pool drains.
        ReleasePool::keep(m_runningScene);
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene = next;
    if (next) next->onEnter();
}

void Director::end() {
    if (m_nextScene) std::exchange(m_nextScene, nullptr)->cleanup();
    swapScene();
    ReleasePool::drain();
}

void Director::advance(float dt) {
    ++m_frameCount;
    if (!m_paused) {
        // Posted jobs wait during a pause as well, while the scene swap below still happens.
        MainThread::drain();
        Scheduler::shared().step(dt);
    }
    if (m_nextScene) swapScene();
}

void Director::step(float dt) {
    if (!m_animating) return;
    advance(dt);
    ReleasePool::drain();
}

void Director::runFrame(float elapsed) {
    if (!m_animating) return;
    // After a 3 s load, the frame advances by one animation interval instead, so actions do not
    // jump. Negative gaps count as zero.
    advance(elapsed > kLongestFrame ? static_cast<float>(m_animationInterval) : std::max(elapsed, 0.0f));
    draw();
    ReleasePool::drain();
}

void Director::draw() {
    Renderer renderer(Renderer::Target::screen, getFrameSize(), getVisibleRect());
    if (m_runningScene) m_runningScene->render(renderer, {});
}

Image Director::capture() {
    const Size size = getFrameSize();
    Texture canvas(Image(static_cast<int>(size.width), static_cast<int>(size.height)), "capture");
    const gl::Framebuffer framebuffer(canvas);
    draw();
    return framebuffer.readBottomUp();
}

void Director::onContextRecreated() {
    gl::startNewContext();
}

}  // namespace engine
