#pragma once

#include "Manager/Reply.h"
#include "Model/Fwd.h"
#include "Scene/Hero/HeroLayer.h"
#include "Web/WebCallbacks.h"

class ScrollView;

/// The base of the four panels beside the hero's figure. Its origin is the middle of its board.
class HeroBasePanel : public Node {
public:
    /// Shows or hides the panel, with its menu.
    virtual void setEnabled(bool enabled);
    /// The list, if there is one, takes that priority and the menu the one ahead of it.
    void setTouchPriority(int priority) override;
    /// The screen whose selected hero the panel shows.
    void setHeroLayer(HeroLayer* heroLayer) { m_heroLayer = heroLayer; }

protected:
    explicit HeroBasePanel(HeroLayer* heroLayer);

    /// Gives the panel its vertical list.
    void addList(Rect frame);
    /// Empties the list, makes it that long and scrolls to its top.
    void clearList(float height);

    HeroLayer* heroLayer() const { return m_heroLayer; }
    Menu* menu() const { return m_menu; }
    ScrollView* list() const { return m_list; }
    /// The store's present record of the hero on show, or null.
    PlayerHero* hero() const;

    /// The failure handler of the panels' calls: the network alert, without a re-send.
    static void apiFailed() { Reply::failed(); }

    /// The callbacks of a call. They keep the whole screen alive, since a panel's handler refreshes it.
    template <class Panel, class Failure = void (*)()>
    WebCallbacks replyTo(void (Panel::*handler)(const char*), Failure failure = &HeroBasePanel::apiFailed) {
        return {m_heroLayer, [this, handler](const char* body) { (static_cast<Panel*>(this)->*handler)(body); },
                failure};
    }

    int m_heroId = 0;

private:
    HeroLayer* m_heroLayer;
    Menu* m_menu;
    ScrollView* m_list = nullptr;
};
