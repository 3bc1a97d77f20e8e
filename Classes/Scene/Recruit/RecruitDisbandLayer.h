#pragma once

#include "Widget/Dialog/DialogLayer.h"

class RecruitLayer;

/// Lets several recruited heroes go in one request. The lesser ones are selected at first.
class RecruitDisbandLayer : public DialogLayer {
public:
    explicit RecruitDisbandLayer(RecruitLayer* recruitLayer);
    /// The recruit screen, which the dropped entries refresh.
    void setRecruitLayer(RecruitLayer* recruitLayer) { m_recruitLayer = recruitLayer; }

    void activate(Object* sender = nullptr) override;

private:
    void updateInfo();
    void selectDefault();
    void toggle(int entryId);
    /// Shows what the selection returns.
    void calcSummon();
    void commitTouched();
    void disbandSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    RecruitLayer* m_recruitLayer;
    /// Holds the cards, each tagged with its entry's id.
    Node* m_cards = nullptr;
    Label* m_refund = nullptr;
    std::set<int> m_selected;
};
