/*
 * Supplies the building blocks of the tutorial's step table and finds a step by its id. Each block
 * returns or is a small function: a place yields a screen point, and an act does one thing to the
 * overlay it is given. Both are evaluated when a step is shown or tapped, not when the table is
 * built, so they follow the screen as it is then. A step runs its acts in list order, and later
 * acts may lean on what earlier ones set in the overlay.
 */
#include "Scene/Guide/Steps/GuideWords.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Hub/MajorBuild.h"
#include "Scene/Hub/MajorScene.h"
#include "Widget/Kit/Build.h"

// The tables are built on the first call and live until the program ends, so the returned pointer
// stays valid. If an id stood in both tables, the row from `firstSteps` would win.
const GuideStep* findGuideStep(int id) {
    static const guide::Steps tables[] = {guide::firstSteps(), guide::laterSteps()};
    for (const guide::Steps& steps : tables) {
        if (const auto found = std::ranges::find(steps, id, &GuideStep::id); found != steps.end()) return &*found;
    }
    return nullptr;
}

namespace guide {
namespace {

Vec2 getPointOffsetAnchorMid(float x, float y) {
    return ui::visibleCenter() + Vec2(x, y) * ui::scaleFactor();
}

// Turns a height above the centre into a distance below the top edge before scaling. With a
// visible height of 640, y = 152 gives 320 - 152 = 168, so the point lies 168 scaled points under
// the edge.
Vec2 getPointOffsetAnchorTop(float x, float y) {
    const float belowTop = ui::visibleRect().size.height / 2 - y;
    return ui::visiblePoint(Anchor::top) + Vec2(x, -belowTop) * ui::scaleFactor();
}

// Turns the mask on, so a step that wants a bright screen must list `hideMask` after its text.
GuideAct say(const std::string& key, GuideSpeech::Side side, const GuidePlace& figure) {
    return [=](GuideViewLayer& overlay) {
        overlay.getSpeech()->say(tr(key), side, figure());
        overlay.setMaskVisible(true);
    };
}

}  // namespace

// ---- Places

GuidePlace from(Vec2 anchor, float x, float y) {
    return [=] { return ui::visiblePoint(anchor) + Vec2(x, y); };
}

GuidePlace center(float x, float y) {
    return from(Anchor::center, x, y);
}

GuidePlace mid(float x, float y) {
    return [=] { return getPointOffsetAnchorMid(x, y); };
}

Vec2 getPointOffsetAnchorTop2(float x, float y) {
    return getPointOffsetAnchorTop(x, y) - ui::visibleRect().origin;
}

GuidePlace top(float x, float y) {
    return [=] { return getPointOffsetAnchorTop(x, y); };
}

// The offset is added after the place is worked out and is not scaled itself.
GuidePlace operator+(const GuidePlace& place, Vec2 offset) {
    return [=] { return place() + offset; };
}

// ---- Showing

GuideAct sayLeft(const std::string& key, const GuidePlace& figure) {
    return say(key, GuideSpeech::Side::left, figure);
}

GuideAct sayRight(const std::string& key, const GuidePlace& figure) {
    return say(key, GuideSpeech::Side::right, figure);
}

void hideMask(GuideViewLayer& overlay) {
    overlay.setMaskVisible(false);
}

GuideAct cutOut(const GuidePlace& place, Vec2 scale) {
    return [=](GuideViewLayer& overlay) { overlay.cutOutMask(place(), scale * ui::scaleFactor()); };
}

GuideAct markBelow(const GuidePlace& place) {
    return [=](GuideViewLayer& overlay) { overlay.setFlagShowAndArrowBottom(true, place()); };
}

GuideAct markAbove(const GuidePlace& place) {
    return [=](GuideViewLayer& overlay) { overlay.setFlagShowAndArrowBottom(false, place()); };
}

// Without a place, the overlay's mark is read at that moment, so the marking act has to come
// earlier in the step's list.
GuideAct copy(const std::function<Node*()>& makeCopy, const GuidePlace& place) {
    return [=](GuideViewLayer& overlay) { overlay.addCopy(makeCopy(), place ? place() : overlay.getMark()); };
}

GuideAct copyPicture(const std::string& picture) {
    return copy([=] { return Sprite::create(picture); });
}

GuideAct copyScaled(const std::string& picture) {
    return copy([=] {
        Sprite* sprite = Sprite::create(picture);
        sprite->setScale(ui::scaleFactor());
        return sprite;
    });
}

GuideAct copyBuilding(MAJOR_BUILD building, const GuidePlace& place) {
    return copy([=] { return MajorBuild::create(building); }, place);
}

// ---- Moving on

void close(GuideViewLayer& overlay) {
    // Acts listed after this one must not touch the overlay, which may be gone. Noting progress
    // therefore comes before it, while `post`, `hook` and `checkGuides` may follow.
    overlay.removeFromParent();
}

GuideAct next(int step) {
    return [=](GuideViewLayer& overlay) { overlay.updateInfo(step); };
}

GuideAct post(int step) {
    return [=](GuideViewLayer&) { GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::guide, step); };
}

GuideAct local(int subStep) {
    return [=](GuideViewLayer& overlay) { overlay.storeProgress(subStep); };
}

GuideAct send(int subStep) {
    return [=](GuideViewLayer& overlay) { overlay.sendProgress(subStep); };
}

GuideAct save(int subStep) {
    return all({local(subStep), send(subStep)});
}

GuideAct milestone(int number) {
    return [=](GuideViewLayer&) { GuideManager::sharedInstance()->raiseGuideStep(number); };
}

void checkGuides(GuideViewLayer&) {
    GuideManager::sharedInstance()->checkGuideImmediate();
}

void openSound(GuideViewLayer&) {
    AudioManager::playUIOpenEffect();
}

// ---- Acting on the screen

GuideAct all(const Acts& acts) {
    // The closure keeps its own copy of the list, so callers may pass a temporary one.
    return [=](GuideViewLayer& overlay) {
        for (const GuideAct& act : acts) act(overlay);
    };
}

GuideAct showTown(float offset) {
    return all({hook(&MajorScene::closeActivateLayer), hook(&MajorScene::setOriginalOffset, offset)});
}

GuideAct markReturn(const std::string& key, float x) {
    return all({sayLeft(key, from(Anchor::topLeft, 300, -210)), markBelow(from(Anchor::topLeft, x, -37)),
                copyScaled("btn_return.png")});
}

}  // namespace guide
