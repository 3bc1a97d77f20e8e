/*
 * Builds a scene with one layer that shows test art, draws two lines across its middle and plays
 * an animation at new touches. DebugScene::scene puts the layer in, and onEnter loads the
 * armatures that both onEnter and onTouchesBegan then create by name. The login and register
 * handlers just log the body they are given. TestSprite stands apart from the layer and brings its
 * own fragment shader.
 */
#include "Scene/DebugScene/DebugScene.h"

#include "Manager/Resources/Assets.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"
#include "engine/Render/Renderer.h"

namespace {

constexpr const char* kHalfRedShader = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = texel.a > 0.0 ? mix(texel, vec4(1.0, 0.0, 0.0, 1.0), 0.5) : vec4(0.0);
})";

}  // namespace

DebugScene* DebugScene::create() {
    return make<DebugScene>();
}

Scene* DebugScene::scene() {
    DebugScene* scene = create();
    scene->addChild(DebugLayer::create());
    return scene;
}

DebugLayer* DebugLayer::create() {
    return make<DebugLayer>();
}

DebugLayer::DebugLayer() {
    enableMultiTouch();
}

void DebugLayer::onEnter() {
    Layer::onEnter();
    // Both armatures are loaded before one is created by name, the second for the touches that
    // follow.
    assets::loadArmature("debug/test/renleijidi.ExportJson");
    assets::loadArmature("debug/test/tempceshi.ExportJson");
    ui::sprite(this, "debug/100000130000.png");
    ui::armature(this, "renleijidi", getContentCenter()).z(1000).tag(9999);
}

void DebugLayer::draw(Renderer& renderer, const DrawState& state) {
    constexpr Color4 kGreen{0, 255, 0, 255};
    const Vec2 center = getContentCenter();
    renderer.drawLine(state, {0, center.y}, {getWidth(), center.y}, kGreen);
    renderer.drawLine(state, {center.x, 0}, {center.x, getHeight()}, kGreen);
}

void DebugLayer::onTouchesBegan(const Touches& touches) {
    for (Touch* touch : touches) {
        // Touches are kept under their id, so a new touch with an id used before replaces the old
        // entry.
        m_touches[touch->getId()] = touch;
        Armature* effect = ui::armature(this, "tempceshi", touch->getLocation()).scale(0.5f);
        // The effect takes itself off the layer when it ends; otherwise finished effects would
        // pile up with the touches.
        effect->setOnFinished([effect] { effect->removeFromParent(); });
    }
}

void DebugLayer::clicked(Node* sender) {
    sender->removeChildByTag(90);
}

void DebugLayer::clicked2() {
    TransitionScene::switchTo(SceneIdentifier::missionBattle, SceneIdentifier::current, {{"missionId", 1}});
}

void DebugLayer::onLoginSuccess(const char* body) {
    logInfo("onLoginSuccess: {}", body);
}

void DebugLayer::onLoginFailed(const char* body) {
    logInfo("onLoginFailed: {}", body);
}

void DebugLayer::onRegisterSuccess(const char* body) {
    logInfo("onRegisterSuccess: {}", body);
}

void DebugLayer::onRegisterFailed(const char* body) {
    logInfo("onRegisterFailed: {}", body);
}

DebugSprite* DebugSprite::create(const std::string& file) {
    return make<DebugSprite>(file);
}

void DebugSprite::callback() {
    logInfo("DebugSprite::callback");
}

TestSprite* TestSprite::create() {
    return make<TestSprite>();
}

TestSprite* TestSprite::create(const std::string& file) {
    // Going through the plain create runs the constructor first, so the shader is set before the
    // picture is.
    TestSprite* sprite = create();
    sprite->setPicture(file);
    return sprite;
}

TestSprite::TestSprite() {
    setShader(Shader::create(kHalfRedShader));
}
