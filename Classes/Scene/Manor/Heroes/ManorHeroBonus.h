#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class ManorHeroLayer;
class MenuItemScaleImage;

/// One bonus of the collection: what it asks for, what it gives, and its button.
class ManorHeroItem : public Sprite {
public:
    ManorHeroItem(const ManorHero& bonus, int touchPriority, std::function<void(ManorHeroItem*)> onActivate);

    const ManorHero& getBonus() const { return *m_bonus; }
    /// Shows that bonus; nothing for none.
    void updateInfo(const ManorHero* bonus);
    /// The progress and the button, anew.
    void updateInfo();
    /// The activate button: asks whether to pay for the bonus.
    void onClickActive();
    /// The heroes' hall that lists the bonus.
    void setManorHeroLayer(ManorHeroLayer* hall) { m_hall = hall; }
    ManorHeroLayer* getManorHeroLayer() const { return m_hall; }

private:
    Ref<const ManorHero> m_bonus;
    std::function<void(ManorHeroItem*)> m_onActivate;
    ManorHeroLayer* m_hall = nullptr;
    Label* m_requirement;
    Label* m_gain;
    Label* m_progress;
    MenuItemScaleImage* m_button;
};

/// Asks whether to pay for a bonus.
class ManorHeroTips : public DialogLayer {
public:
    ManorHeroTips();

    /// The bonus it asks about, and its price.
    void updateInfo(int manorHeroId);
    /// The bonus row that the dialog asks about.
    void setManorHeroItem(ManorHeroItem* item) { m_item = item; }

private:
    void onClickSure();
    void onClickCancel() { closeTouched(); }
    void activeSuccess(const char* body);
    void apiFailed();

    Ref<ManorHeroItem> m_item;
    int m_bonusId = 0;
    Label* m_price;
};
