#pragma once

#include "Scene/Start/StartRules.h"

class NameField;
class SelectScene;

/// Presents the chosen castellan, asks for a name and creates the character on the server.
class SelectNameLayer : public Layer {
public:
    explicit SelectNameLayer(SelectScene* scene);

    /// Shows the panel and lets it take touches, or hides it and lets none through.
    void setEnable(bool enabled);
    /// Plays the figure's entrance and asks for a random name.
    void updateInfo(Castellan gender, int modelId);

private:
    struct Animations {
        Ref<Animation> entrance;
        Ref<Animation> stand;
    };

    void addNameField(Vec2 position);
    void addButtons();

    void runStand();
    Armature* replaceEffect(int movement);
    /// After its first movement the hunter's, or the mage's, effect starts again on its looping one.
    void runNanEffect2() { replaceEffect(1); }
    void runNvEffect2() { replaceEffect(1); }

    void nameEdited();
    void randTouched();
    void returnTouched();
    void startTouched();
    void startSeccessed(const char* body);

    SelectScene* m_scene;
    Castellan m_gender = Castellan::none;
    int m_modelId = 0;
    std::map<Castellan, Animations> m_animations;
    Sprite* m_model = nullptr;
    Menu* m_menu = nullptr;
    NameField* m_name = nullptr;
    /// The name to send, which a refusal leaves while it empties the edit box.
    std::string m_playerName;
};
