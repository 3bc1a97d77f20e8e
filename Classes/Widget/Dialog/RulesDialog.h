#pragma once

#include "Widget/Dialog/DialogLayer.h"
#include "Widget/List/ScrollColumn.h"

/// A narrow dialog with a scrolling page of rules, which its subclass writes:
///
///     SevenDayRuleLayer::SevenDayRuleLayer() : RulesDialog(3, "seven_lbl_tips_title.png", {350, 450}, 20) {
///         page()->addHeading("seven_lbl_tips.png");
///         page()->addTexts("STRING_SEVEN_DAY_RULE_TIPS_%d", 1, 3);
///     }
class RulesDialog : public DialogLayer {
public:
    /// The page is centred across the panel, `pageBottom` above its lower edge, and begins with a margin of 20. The
    /// frame is the narrow one unless a dialog has one of its own.
    RulesDialog(int level, const std::string& titlePicture, Size pageSize = {350, 430}, float pageBottom = 30,
                const DialogFrame& frame = frames::kNarrow);

    ScrollColumn* page() const { return m_page; }

protected:
    /// For rules whose close button and page answer only once the first pop-in has ended.
    void raiseControlsAfterPopIn() {
        raiseMenuAfterPopIn();
        raiseAfterPopIn(m_page, controlPriority());
    }

private:
    ScrollColumn* m_page;
};
