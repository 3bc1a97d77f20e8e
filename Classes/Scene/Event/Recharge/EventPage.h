#pragma once

#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Scene/Event/Recharge/MainActivityCumulateLayer.h"
#include "Web/WebApi.h"

/// One tab's page of the recharge events. Its origin is the middle of the panel's lower edge. The buttons of a page
/// that is not on show take no touches.
class EventPage : public Node {
public:
    /// From a reward icon of the recharge and turntable pages to its tooltip.
    static constexpr Vec2 kBoardTipOffset{450, 0};

protected:
    enum class OnFailure { stayOpen, close };

    static constexpr const char* kBoardPicture = "bk_recharge_reward.png";
    static constexpr float kBoardX = 106;
    static constexpr float kBoardScale = 0.96f;

    explicit EventPage(MainActivityCumulateLayer& panel) : m_panel(panel) {}

    /// The callbacks of a request that is about to be sent. They keep the panel, and so the page, alive.
    template <class Page>
    WebCallbacks replyTo(void (Page::*successed)(const char*), OnFailure onFailure) {
        // A kept spin goes in first, lest its older player info be laid over this request's reply.
        m_panel.settleSpin();
        return {&m_panel, [page = static_cast<Page*>(this), successed](const char* body) { (page->*successed)(body); },
                [this, onFailure] { onFailure == OnFailure::close ? m_panel.apiFailed() : m_panel.apiFailed2(); }};
    }

    MainActivityCumulateLayer& m_panel;
};
