#pragma once

#include "Widget/Dialog/DialogLayer.h"

/// The castle's panel: its upgrade above, the tax below.
class ManorCastleLayer : public DialogLayer {
public:
    ManorCastleLayer();
    ~ManorCastleLayer() override;

    void onactivatedEnd() override;

    // For the tutorial.
    void guide5_5Touched() { getTaxTouched(); }
    void guide6_5Touched() { buildCastleTouched(); }

private:
    Node* addBlock(float y, const std::string& icon);
    void addUpgradeBlock();
    void addTaxBlock();
    void addTaxBanner();

    void updateCastleInfo();
    void showCondition(int castleLevel);
    void updateTaxInfo();
    /// Celebrates a collection; the buttons rest meanwhile.
    void showRate(int coins, int rate);
    void removeEffect(Armature* effect);

    void getTaxTouched();
    void buildCastleTouched();
    void gotoShop2();
    void getTaxSuccessed(const char* body);
    void buildCastleSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    Label* m_level = nullptr;
    Label* m_progress = nullptr;
    Label* m_condition = nullptr;
    MenuItem* m_buildButton = nullptr;
    Label* m_tax = nullptr;
    Node* m_nextTaxLine = nullptr;
    Label* m_nextTax = nullptr;
    Label* m_remaining = nullptr;
    Label* m_tokens = nullptr;
    Node* m_taxBanner = nullptr;
    Label* m_collected = nullptr;
};
