#pragma once

#include "Model/Fwd.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Widget/Kit/ScreenLayer.h"

class RecruitDetailLayer;
class RecruitDisbandLayer;
class RecruitEffects;
class RecruitKindPanel;
class RecruitStatusLine;
class RecruitSuccessLayer;
class Reply;
class TableView;

/// The recruit screen: three kinds of recruit above the list of the heroes who wait to be taken. From a recruit's
/// request to the end of its show the screen is busy and takes no touches.
class RecruitLayer : public ScreenLayer {
public:
    RecruitLayer();

    void setFrom(bool fromHub) { m_fromHub = fromHub; }
    /// Redraws the status line and the panels.
    void updateInfo();
    /// Takes the recruited list from the store again.
    void updateRecuitItem(bool keepOffset);
    /// Presents a hero who was just hired.
    void showRecruitResult(const PlayerHero* hero);
    /// Ends being busy, and announces what the last recruit has gained.
    void reset();

    RecruitDetailLayer* getRecruitDetailLayer();
    RecruitSuccessLayer* getRecruitSuccessLayer();
    RecruitDisbandLayer* getRecruitDisbandLayer();

    void guide3_4Touched();
    void guide3_6Adjust();
    void guide3_7Touched();

    void onEnter() override;
    void onExit() override;

private:
    /// What a recruit has brought besides a hero, until it has been announced.
    struct Gains {
        bool levelUp = false;
        int experience = 0;
        int summon = 0;
    };

    void addKinds();
    void addList();
    void addArrow(const char* picture, float dx, void (RecruitLayer::*scroll)());
    void addTopButtons();

    void updateTime();
    Node* makeEntry(int index);
    /// Rebuilds the list without an entry that has run out.
    void entryExpired();
    void openEntry(int index);
    /// Scrolls so that the entry is the last in view, or to the start if it is in view there.
    void scrollToEntry(int index);
    void tableLeft();
    void tableRight();

    void recruitTouched(MenuItem* button);
    bool requireListRoom() const;
    void recruitGo(int kind, bool guided);
    void setBusy(bool busy);
    void recruitSuccess(const char* body);
    void noteGains(const Reply& reply);
    void apiFailed(HttpResponse* response);
    /// The guided recruit's, the same.
    void apiFailedGuide(HttpResponse* response) { apiFailed(response); }
    /// The show for a hero, or for 0 that of a failed attempt.
    void action1(int monsterId);
    Vec2 revealNewEntry();
    void recruitStop();

    void disbandAllTouched();
    void returnTouched();
    void gotoShop3();

    bool m_fromHub = false;
    bool m_busy = false;
    bool m_makingEntry = false;
    Gains m_gains;
    std::vector<Ref<PlayerRecruit>> m_entries;

    Node* m_backdrop = nullptr;
    Menu* m_menu = nullptr;
    std::array<RecruitKindPanel*, kRecruitKinds> m_kinds{};
    RecruitStatusLine* m_status = nullptr;
    TableView* m_table = nullptr;
    Node* m_disbandAllButton = nullptr;
    RecruitEffects* m_effects = nullptr;

    RecruitDetailLayer* m_detail = nullptr;
    RecruitSuccessLayer* m_success = nullptr;
    RecruitDisbandLayer* m_disband = nullptr;
};
