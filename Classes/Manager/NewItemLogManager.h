#pragma once

#include "Prelude.h"

#include <deque>

/// What was gained. Equipment and `itemWithTarget` are shown on a panel, the others on one line.
enum class NEW_ITEM_TYPE {
    item = 1,
    equipment = 2,
    coin = 3,
    diamond = 4,
    energy = 5,
    summon = 6,
    medal = 7,
    itemWithTarget = 8,
    guildCoin = 9,
};

/// Where it went.
enum class NEW_ITEM_TATGET { none = 0, bag = 1, mail = 2 };

/// A notice of a gain, as the service display makes it: it waits out of sight, comes on show, and floats away.
class GainNotice : public Sprite {
public:
    using Sprite::Sprite;

    virtual void comeOnShow() = 0;
    /// Moves it on, and answers whether it has been shown for long enough.
    virtual bool updateStatus(float dt) = 0;
    /// Floats away and removes itself.
    virtual void fadeOut() = 0;
};

/// Queues the notices of what the player has gained, and floats them over the running screen: one panel and one line
/// at a time.
class NewItemLogManager {
public:
    static NewItemLogManager* sharedInstance();

    /// `id` is the item's or equipment's master id, 0 for a currency. An unknown id or type makes no notice.
    void addLog(NEW_ITEM_TYPE type, int id, int count, NEW_ITEM_TATGET target = NEW_ITEM_TATGET::none);
    /// Advances the notices; the timed global events call it every frame.
    void update(float dt);
    /// Forgets every notice. They leave with the screen that holds them.
    void clear();

private:
    /// The notices of one look: those that wait and the one on show.
    struct Lane {
        float runningTime = 0;
        std::deque<Ref<GainNotice>> waiting;
        Ref<GainNotice> shown;

        /// Answers whether a waiting notice has just come on show.
        bool showNext(float dt, float earliestTime);
        void advanceShown(float dt);
        void clear();
    };

    Lane m_panels;
    Lane m_lines;
};
