#pragma once

#include "Model/Fwd.h"

class EquipmentTipsPanel;

/// An equipment tooltip in a node of its own, which shows and answers touches only while enabled. It starts disabled.
class EquipmentPanel : public Node {
public:
    static EquipmentPanel* create();
    EquipmentPanel();

    /// An unknown id changes nothing.
    void updateInfo(int equipmentId);
    void updateInfo(const EquipmentInfo* equipment);
    Size getPanelSize() const;
    /// Its touches and its visibility together.
    void setEnabled(bool enabled);
    void setTouchPriority(int priority) override;

protected:
    /// What enabling switches on besides the visibility.
    enum class Touches {
        /// The text's, which then scrolls.
        text,
        /// This node's own. The panel starts shown, with the text as it was made, and a priority goes to both.
        node,
    };
    explicit EquipmentPanel(Touches touches);

private:
    EquipmentTipsPanel* m_panel;
    Touches m_touches;
};
