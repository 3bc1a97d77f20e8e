#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class IconTips;
class RecruitDisbandTips;
class RecruitLackTips;
class RecruitLayer;
class RecruitProfile;
class Reply;
struct WebCallbacks;

/// One recruited hero with its price. The player employs it, makes a contract of it if they have that hero already,
/// or lets it go. The dialog closes by itself when the offer ends.
class RecruitDetailLayer : public DialogLayer {
public:
    explicit RecruitDetailLayer(RecruitLayer* recruitLayer);
    /// The recruit screen, which a taken or dropped entry refreshes.
    void setRecruitLayer(RecruitLayer* recruitLayer) { m_recruitLayer = recruitLayer; }

    void updateInfo(const PlayerRecruit* entry);
    /// 0 once the offer has ended.
    int getRecruitId() const { return m_recruitId; }
    void guide3_9Touched() { recruitTouched(); }

    void deactivate(Object* sender = nullptr) override;
    /// Lets the entry go, as its confirmation asks.
    void disband();

private:
    void addCostLine();
    void addButtons();
    void showCost(int monsterId);
    /// The time left, now and every second; the dialog closes once the offer has ended.
    void updateTime();

    const PlayerRecruit* entry() const;
    /// Whether the entry is still there and the player can pay for it; they are told what is short.
    bool requirePrice();

    void recruitTouched();
    void recruitGo();
    void createContract();
    void createRequest();
    void disbandTouched();

    WebCallbacks replyTo(void (RecruitDetailLayer::*handler)(const char*));
    /// The network alert, without a re-send.
    static void apiFailed();
    void employSuccessed(const char* body);
    void createSuccessed(const char* body);
    void disbandSuccessed(const char* body);
    /// Drops the entry that the reply names, refreshes the screen and closes.
    void finish(const Reply& reply);

    RecruitLayer* m_recruitLayer;
    int m_recruitId = 0;

    RecruitProfile* m_profile = nullptr;
    Label* m_timeLeft = nullptr;
    Label* m_coins = nullptr;
    Node* m_itemRow = nullptr;
    Node* m_employButton = nullptr;
    Node* m_contractButton = nullptr;
    IconTips* m_itemTips = nullptr;
    RecruitLackTips* m_lackTips = nullptr;
    RecruitDisbandTips* m_disbandTips = nullptr;
};
