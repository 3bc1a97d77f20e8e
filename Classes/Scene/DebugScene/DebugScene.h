#pragma once

#include "Prelude.h"

/// A scratch screen for trying engine features. Nothing in the game opens it.
class DebugScene : public Scene {
public:
    static DebugScene* create();
    static Scene* scene();
};

/// Shows a test picture, a test armature and a cross-hair, and drops an animation wherever it is touched.
class DebugLayer : public Layer {
public:
    static DebugLayer* create();
    DebugLayer();

    void onEnter() override;
    void onTouchesBegan(const Touches& touches) override;

    /// Removes the sender's child with tag 90.
    void clicked(Node* sender);
    /// Starts the first mission's battle.
    void clicked2();

    void onLoginSuccess(const char* body);
    void onLoginFailed(const char* body);
    void onRegisterSuccess(const char* body);
    void onRegisterFailed(const char* body);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::map<int, Ref<Touch>> m_touches;
};

class DebugSprite : public Sprite {
public:
    static DebugSprite* create(const std::string& file);
    using Sprite::Sprite;

    void callback();
};

/// A sprite with a shader of its own, which mixes every visible pixel half and half with red.
class TestSprite : public Sprite {
public:
    static TestSprite* create();
    static TestSprite* create(const std::string& file);
    TestSprite();
};
