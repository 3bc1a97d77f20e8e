#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"
#include "Widget/Icon/PictureRequest.h"

/// One hero of the potion dialog, with a bar that shows what potions will do before the server knows of them.
class BagExpPotionCell : public Sprite {
public:
    static BagExpPotionCell* create();
    BagExpPotionCell();

    /// Shows the hero as it is, without any preview.
    void updateInfo(const PlayerHero* hero);
    /// Previews one more potion.
    void updateInfo(int potionItemId);
    /// Further previews build on this hero's experience; what is shown stays.
    void updatePlayerHero(const PlayerHero* hero);

    int getPlayerHeroId() const { return m_heroId; }
    bool isLevelMax() const { return m_levelMax; }

    void update(float dt) override;

private:
    void showLooks(const PlayerHero& hero);
    /// Puts the hero's picture, once it has been loaded, in its frame.
    void showPic(Texture* texture);
    void showLevel(int level);
    void showFedCount();
    void showMaximum();
    void showLevelUp();
    /// Ends the level-up mark.
    static void removeLevelUp(Node* mark) { mark->removeFromParent(); }

    int m_heroId = 0;
    /// With all previewed potions.
    int m_exp = 0;
    int m_levelShown = 1;
    int m_levelTarget = 1;
    float m_percentTarget = 0;
    int m_fedCount = 0;
    bool m_levelMax = false;

    /// Holds what depends on the hero alone.
    Node* m_looks;
    Sprite* m_portrait = nullptr;
    PictureRequest m_portraitRequest;
    Label* m_level = nullptr;
    Label* m_note;
    ProgressTimer* m_bar;
};
