#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class RecruitDetailLayer;

// The two small dialogs that the recruit detail opens.

/// Says which materials of a hero's price are missing, and where materials come from.
class RecruitLackTips : public DialogLayer {
public:
    RecruitLackTips();

    void updateInfo(const RecruitCostInfo& cost);

private:
    void addSources();

    Node* m_missingRows = nullptr;
};

/// Asks whether to let a recruited hero go, and says what that returns.
class RecruitDisbandTips : public DialogLayer {
public:
    /// `detail` lets the entry go once the player agrees.
    explicit RecruitDisbandTips(RecruitDetailLayer* detail);

    void setRecruitDetailLayer(RecruitDetailLayer* detail) { m_detail = detail; }

    void updateInfo(const std::string& heroName, int refund);
    void closeTouched() override;

private:
    void commitTouched();

    RecruitDetailLayer* m_detail;
    Label* m_question = nullptr;
    Label* m_refund = nullptr;
};
