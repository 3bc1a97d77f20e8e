#pragma once

#include "Scene/Battle/Mission/BattleMenuLayer.h"

class GuideArrow;
class GuideLayer;
class GuideSpeech;

/// The display of the tutorial battle: a mission's, with the guide's tips. A tip shows only while no other does.
class GuideMenuLayer : public BattleMenuLayer {
public:
    static GuideMenuLayer* createWithGuideLayer(GuideLayer* layer);
    explicit GuideMenuLayer(GuideLayer* layer);

    void showTipDialog0();  ///< the building; any tap then begins the battle
    void showTipDialog1();  ///< moving
    void showTipDialog2();  ///< picking a target
    void showTipDialog3();  ///< the heroes' own skills
    void showTipDialog4();  ///< the castellan's skills
    void hideTipDialog();

    /// A monster's taunt, for three seconds.
    void showMonsterDialog();
    /// Fades to a last word, after which any tap leads to the town.
    void showClosing();

    void skillTouched(int slot) override;
    void onTouchesEnded(const Touches& touches) override;

private:
    /// From the right edge, `height` above the bottom. Answers whether it showed.
    bool showSideTip(const char* key, float height);
    void showNextPanel();

    Weak<GuideLayer> m_layer;
    GuideSpeech* m_speech;
    GuideArrow* m_arrow;
    bool m_next = false;
};
