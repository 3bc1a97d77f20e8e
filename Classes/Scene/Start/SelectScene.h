#pragma once

#include "Prelude.h"
#include "Scene/Start/StartRules.h"

class SelectGenderLayer;
class SelectNameLayer;

/// How far a new player has come with making the castellan.
enum class CreationStep { figuresShown = 1, figureChosen = 2, diceRolled = 3, nameTyped = 4, created = 5 };

/// Notes the step in the settings and tells the server, unless it has been reached before.
void reachCreationStep(CreationStep step);

/// A new player picks a figure and a name, on two panels that show in turn.
class SelectScene : public Scene {
public:
    /// Always opens on the figures, since the server takes figure and name together.
    static SelectScene* scene(int originalPanel);
    SelectScene();

    void activateSelectGenderLayer();
    void activateSelectNameLayer(Castellan gender, int modelId);

private:
    SelectGenderLayer* m_genderPanel;
    SelectNameLayer* m_namePanel;
};
