#pragma once

#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Tips/IconTips.h"

/// The base of the timed events' panels: a dialog over the hub with art of its own and tooltips for its rewards.
class EventPanel : public DialogLayer {
public:
    /// Shows one of the panel's own dialogs, with no tooltip left over it.
    void showDialog(ActivateLayer* dialog);
    IconTips* tips() const { return m_tips; }
    /// Each is made on first use.
    ItemTips* getItemTips() const { return m_tips->getItemTips(); }
    EquipmentTipsPanel* getEquipmentTipsPanel() const { return m_tips->getEquipmentTipsPanel(); }
    /// Hides the item tooltip, and the equipment tooltip, which also stops taking touches.
    void hideTips() const { m_tips->hide(); }

protected:
    /// Sheets go by their names in "image/ui/"; one with "_apl" in its name is of two files.
    explicit EventPanel(std::initializer_list<std::string_view> sheets, int level = 1, TipSide tipSide = TipSide::left);

    /// For a panel whose tooltips belong to its background (and scale with it) rather than to the dialog.
    void moveTipsTo(Node* parent, int z);
    /// For a gift panel, whose tooltip opens where a touch ends: the first icon among `icons`' children under the
    /// world point shows its tooltip left of it, its lower edge level with the icon's as far as the screen lets it,
    /// never pushed sideways.
    void showTipOver(const Node* icons, Vec2 world);

private:
    IconTips* m_tips;
};

/// A small question over an event's panel, with a button for yes and one that cancels.
class EventQuestion : public DialogLayer {
protected:
    EventQuestion(const std::string& yesPicture, Color3 textColor);
    virtual void commitTouched() = 0;
    void showText(const std::string& text) { m_text->setText(text); }

private:
    void cancelTouched() { closeTouched(); }

    Label* m_text;
};

namespace events {

/// Leaves the hub for the shop's diamonds.
void openShop();
/// Scrolls a list on by that many rows, but no further than the offset 0 (the end of a list that fills its view; a
/// shorter list is then moved up from its resting place).
void skipRows(ScrollPane* list, int rows, float rowHeight);

}  // namespace events
