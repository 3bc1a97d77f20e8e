#pragma once

#include "Widget/Icon/EquipmentIcon.h"

class CardGrid;
class EquipmentTipsPanel;
class TouchLayer;

/// A spare piece, which can be ticked for decomposing.
class ManorSmithyCell : public EquipmentIcon {
public:
    explicit ManorSmithyCell(const PlayerEquipment* piece);

    /// Ticks it or takes the tick back, and answers whether it is ticked now.
    bool touched();
    void setIsTouched(bool ticked);
    bool isTouched() const;

private:
    Node* m_tick;
};

/// The smithy's second page: breaks spare pieces down into materials.
class SmithyDecomposePage : public Node {
public:
    /// `owner` is the smithy, which gets the page's tooltip and reports its taps.
    explicit SmithyDecomposePage(TouchLayer* owner);

    /// Lists the spare pieces, with none ticked.
    void updateEquipment();
    void hideTips();
    /// The number ticked, and what they would yield.
    void updateDecomposeInfo();
    /// A cell held long enough shows its piece's tooltip.
    void holdOn(const ManorSmithyCell* cell);
    void decomposeTouched();
    /// The yes of the question.
    void decompose();
    /// Takes in a decomposition of the pieces ticked now.
    void decomposeEquipmentSuccessed(const char* body) { decomposeEquipmentSuccessed(body, m_selection); }

private:
    void cellTouched(ManorSmithyCell* cell);
    void decomposeEquipmentSuccessed(const char* body, const std::set<int>& pieceIds);

    TouchLayer* m_owner;
    std::set<int> m_selection;
    CardGrid* m_pieces;
    Label* m_count;
    Node* m_preview;
    EquipmentTipsPanel* m_tips = nullptr;
};
