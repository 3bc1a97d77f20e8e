#pragma once

#include "Widget/Dialog/DialogLayer.h"

class CardGrid;
class EquipmentTips;
class ManorSmithyLayer;

/// Lets the player choose whose equipment to enchant.
class ManorSmithySelectLayer : public DialogLayer {
public:
    explicit ManorSmithySelectLayer(std::function<void(int heroId)> onChosen);

    /// The smithy that it reports to.
    void setManorSmithyLayer(ManorSmithyLayer* smithy) { m_smithy = smithy; }
    void onactivatedEnd() override;

private:
    void updateHeroInfo();

    ManorSmithyLayer* m_smithy = nullptr;
    std::function<void(int)> m_onChosen;
    CardGrid* m_heroes;
};

/// Shows what an enchantment would add to a piece, and orders it.
class ManorSmithyPreviewLayer : public DialogLayer {
public:
    explicit ManorSmithyPreviewLayer(std::function<void()> onEnchanted);

    /// The smithy that it reports to.
    void setManorSmithyLayer(ManorSmithyLayer* smithy) { m_smithy = smithy; }
    void updateInfo(int pieceId, int type);

private:
    void commitTouched();
    void enchantEquipmentSuccessed(const char* body);
    /// The network alert, without a re-send; the preview stays open.
    static void apiFailed();

    ManorSmithyLayer* m_smithy = nullptr;
    std::function<void()> m_onEnchanted;
    int m_pieceId = 0;
    int m_type = 0;
    EquipmentTips* m_tips;
    Node* m_warning;
};
