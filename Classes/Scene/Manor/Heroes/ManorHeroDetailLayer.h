#pragma once

#include "Model/Fwd.h"
#include "Scene/Recruit/RecruitProfile.h"
#include "Widget/Dialog/DialogLayer.h"

class ManorHeroLayer;

/// A skill under its name, and its tooltip, are those of the recruit board that shows the hero.
using ManorHeroSkillItem = RecruitSkillItem;
using ManorHeroSkillTips = RecruitSkillTips;

/// One destiny in three lines: its name, the heroes that it needs, and what it gives.
class ManorHeroDestinyItem : public Sprite {
public:
    explicit ManorHeroDestinyItem(const DestinyInfo& destiny);

    /// Shows the destiny in place of the one before; null changes nothing.
    void updateInfo(const DestinyInfo* destiny);
};

/// Introduces a hero of the catalogue, and tells whether the player has collected it.
class ManorHeroDetailLayer : public DialogLayer {
public:
    ManorHeroDetailLayer();

    void updateInfo(const MonsterInfo& hero);
    /// The same by the hero's id; nothing for an id without a master row.
    void updateInfo(int heroId);
    void closeTouched() override;
    /// The heroes' hall that opened the dialog.
    void setManorHeroLayer(ManorHeroLayer* hall) { m_hall = hall; }
    ManorHeroLayer* getManorHeroLayer() const { return m_hall; }

private:
    ManorHeroLayer* m_hall = nullptr;
    RecruitProfile* m_profile;
    Label* m_owned;
};
