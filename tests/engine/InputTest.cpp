/*
 * Sends scripted touches and key presses through the engine and checks what menus, scroll panes,
 * tables, text fields and bare listeners make of them. Callbacks push words into the fixture's
 * events list as they run, so one comparison settles both what was heard and in which order.
 * Gliding and springing back take frames, so tick runs between such a gesture and the check on
 * where the pane came to rest.
 */
#include "StageFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Claims every touch and writes down what it hears.
struct Listener : Node {
    Listener(std::string name, std::vector<std::string>& events) : name(std::move(name)), events(events) {}
    bool onTouchBegan(Touch&) override {
        events.push_back(name);
        onBegan();
        return true;
    }
    void onTouchMoved(Touch& touch) override {
        events.push_back(fmt::format("{} moved {}", name, touch.getDistanceFromStart()));
    }
    void onTouchEnded(Touch&) override { events.push_back(name + " ended"); }
    void onTouchCancelled(Touch&) override { events.push_back(name + " cancelled"); }
    void onTouchesBegan(const Touches& all) override { events.push_back(fmt::format("{} x{}", name, all.size())); }

    std::string name;
    std::vector<std::string>& events;
    std::function<void()> onBegan = [] {};
};

struct Input : StageFixture {
    Listener* listener(const std::string& name, int priority, bool swallows = false) {
        auto* node = make<Listener>(name, events);
        node->enableTouch(priority, swallows);
        return node;
    }

    // The item is centred on position: at {100, 100} it covers 80 to 120 on both axes, edges
    // included.
    MenuItem* addButton(Node* parent, Vec2 position, const std::string& name) {
        MenuItem* item = parent->add(Menu::create())->add(MenuItem::create(note(name)), position);
        item->setContentSize({40, 40});
        return item;
    }

    /// Ten cells of 50 in a view of 120 x 120 at the origin.
    TablePane* makeTable(TablePane::Order order) {
        // cellCount is read whenever the table asks, so a test can change it before reloadData.
        return TablePane::create({120, 120},
                                 {.count = [this] { return cellCount; },
                                  .cellSize = [](int) { return Size(50, 50); },
                                  .makeCell = [](int) { return Layer::create(); },
                                  .touched = [this](int index, Node*) { events.push_back(std::to_string(index)); }},
                                 order);
    }

    static std::vector<int> visibleCells(const TablePane* table) {
        std::vector<int> indices;
        for (const auto& [index, cell] : table->getVisibleCells()) indices.push_back(index);
        return indices;
    }

    /// Holds still before letting go, so that nothing glides.
    void drag(Vec2 from, Vec2 to) {
        touches.begin({{0, from}});
        touches.move({{0, to}});
        // A tick is a tenth of a second, so the finger rests for one second.
        tick(10);
        touches.end({{0, to}});
    }

    int cellCount = 10;
};

TEST_F(Input, PriorityThenLaterRegistrationDecidesAndZDoesNot) {
    Node* parent = listener("parent", 0);
    parent->add(listener("first child", 0), {}, 100);
    parent->add(listener("second child", 0));
    scene->add(listener("urgent", -5), {}, -100);
    scene->add(parent)->setVisible(false);
    scene->add(make<Listener>("multi", events))->enableMultiTouch(-999);
    // Lower numbers hear first: -5 goes ahead of the three at 0, which follow newest first. Hiding
    // the parent silences neither it nor its children, and the multi-touch listener comes last in
    // spite of its -999.
    touches.begin({{0, {}}});
    EXPECT_THAT(takeEvents(), ElementsAre("urgent", "second child", "first child", "parent", "multi x1"));

    parent->setTouchPriority(-10);
    parent->setSwallowsTouches(true);
    touches.begin({{1, {}}});
    EXPECT_THAT(events, ElementsAre("parent"));
    EXPECT_THAT(touches.getLastClaimers(), ElementsAre(parent));
}

TEST_F(Input, EveryClaimerFollowsTheTouchWhileItStaysRegistered) {
    Listener* first = scene->add(listener("a", 1));
    Listener* second = scene->add(listener("b", 2));
    Listener* third = scene->add(listener("c", 3));
    // Runs while the touch is still being offered round: c is gone before its turn and must be
    // skipped, and the newcomer gets no share of this touch.
    first->onBegan = [&] {
        third->removeFromParent();
        scene->add(listener("new", 4));
    };
    touches.begin({{0, {0, 0}}});
    // A new priority during a touch neither drops the claim nor reorders it: a still hears the
    // move before b.
    second->setTouchPriority(0);
    touches.move({{0, {3, 4}}});
    first->setTouchEnabled(false);
    touches.cancelAll();
    touches.end({{0, {3, 4}}});
    EXPECT_THAT(events, ElementsAre("a", "b", "a moved 5", "b moved 5", "b cancelled"));
}

TEST_F(Input, MenuActivatesOnlyAVisibleEnabledItemUnderTheReleasedFinger) {
    Node* panel = scene->add(Node::create());
    MenuItem* item = addButton(panel, {100, 100}, "pressed");
    touches.tap({120, 120});
    EXPECT_THAT(takeEvents(), ElementsAre("pressed"));

    drag({100, 100}, {200, 200});
    item->setEnabled(false);
    touches.tap({100, 100});
    item->setEnabled(true);
    panel->setVisible(false);
    touches.tap({100, 100});
    panel->setVisible(true);
    touches.begin({{0, {100, 100}}});
    // Turning the menu off in mid-press has to drop both the press and the highlight.
    item->getParent()->setTouchEnabled(false);
    touches.end({{0, {100, 100}}});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(item->isSelected());

    item->getParent()->setTouchEnabled(true);
    // The callback removes the menu and the very item that is running it, so both must survive
    // until the tap has been handled.
    item->setCallback([panel] { panel->removeFromParent(); });
    touches.tap({100, 100});
    EXPECT_FALSE(panel->isRunning());
}

TEST_F(Input, ScrollPaneDragsSpringsBackAndClipsItsButtons) {
    ScrollPane* pane = scene->add(ScrollPane::create({100, 100}));
    pane->setDirection(ScrollDirection::vertical);
    pane->setContainerSize({100, 300});
    pane->scrollToTop();
    EXPECT_EQ(pane->getContentOffset(), Vec2(0, -200));
    // With a view of 100 and content of 300 the top is at -200. Moving up by 60 gives -140; the 10
    // sideways are ignored.
    drag({50, 20}, {60, 80});
    tick(5);
    EXPECT_EQ(pane->getContentOffset(), Vec2(0, -140));

    // Moving down by 160 would give -300, which is 100 past the limit of -200, but the pane goes
    // only 50 past it until the finger lets go.
    drag({50, 90}, {50, -70});
    EXPECT_EQ(pane->getContentOffset(), Vec2(0, -250));
    tick(5);
    EXPECT_EQ(pane->getContentOffset(), Vec2(0, -200));

    // At offset -200 the button's centre lies at world y 100, the top edge of the view. The tap at
    // 110 is on the button but clipped away; the one at 90 counts.
    addButton(pane->getContainer(), {50, 300}, "half shown");
    touches.tap({50, 110});
    touches.tap({50, 90});
    EXPECT_THAT(events, ElementsAre("half shown"));
}

TEST_F(Input, AFlickGlidesOnAndComesToRestWithinTheContent) {
    ScrollPane* pane = scene->add(ScrollPane::create({100, 100}));
    pane->setContainerSize({200, 100});
    touches.begin({{0, {90, 50}}});
    touches.move({{0, {10, 50}}});
    // Only one frame passes before the release, so the pane keeps its speed. The finger covered 80
    // of the 100 available and the glide does the rest.
    tick();
    touches.end({{0, {10, 50}}});
    tick(20);
    EXPECT_EQ(pane->getContentOffset(), Vec2(-100, 0));
}

TEST_F(Input, OffsetsAreNotClampedAndMayBeSetFromTheCallback) {
    ScrollPane* pane = scene->add(ScrollPane::create({100, 100}));
    pane->setContentOffsetIn(0.2f, {80, 0});
    tick(5);
    EXPECT_EQ(pane->getContentOffset(), Vec2(80, 0));
    // If this set notifies again, the callback asks for the same 10, so the nested calls have to
    // settle.
    pane->setOnScroll([pane] { pane->setContentOffset({std::min(pane->getContentOffset().x, 10.0f), 0}); });
    pane->setContentOffset({500, 0});
    EXPECT_EQ(pane->getContentOffset(), Vec2(10, 0));
}

TEST_F(Input, TablesStartAtCellZeroInEveryOrder) {
    struct Case {
        TablePane::Order order;
        Vec2 start;
        Vec2 secondCell;
        Vec2 scrolled;
    };
    // The content is 10 x 50 = 500. Top down, the start is 120 - 500 = -380, and cell 1, which
    // begins at 400, shows at 20. At -220 the view covers 220 to 340, which touches cells 3 (300
    // to 350), 4 and 5 (200 to 250).
    for (const Case& test : {Case{TablePane::Order::topDown, {0, -380}, {0, 20}, {0, -220}},
                             Case{TablePane::Order::bottomUp, {0, 0}, {0, 50}, {0, -160}},
                             Case{TablePane::Order::leftToRight, {0, 0}, {50, 0}, {-160, 0}}}) {
        TablePane* table = makeTable(test.order);
        table->reloadData();
        EXPECT_EQ(table->getContentOffset(), test.start);
        ASSERT_THAT(visibleCells(table), ElementsAre(0, 1, 2));
        EXPECT_EQ(table->getCell(1)->toWorldSpace({0, 0}), test.secondCell);

        table->setContentOffset(test.scrolled);
        // Holding the old cell keeps its address from being used again, so a different pointer
        // proves a new cell.
        const Ref<Node> oldCell = table->getCell(3);
        table->reloadKeepingOffset();
        EXPECT_THAT(visibleCells(table), ElementsAre(3, 4, 5));
        EXPECT_NE(table->getCell(3), oldCell.get());
        EXPECT_EQ(table->getContainer()->getChildren().size(), 3);
        table->reloadData();
        EXPECT_EQ(table->getContentOffset(), test.start);
    }
}

TEST_F(Input, TableReportsTapsButNoDragsAndKeepsAShortListAtTheTop) {
    cellCount = 2;
    TablePane* table = scene->add(makeTable(TablePane::Order::topDown));
    table->reloadData();
    // Two cells fill 100 of the 120, so an offset of 20 puts cell 0 at 70 to 120 and cell 1 at 20
    // to 70; this tap hits neither. Below, a move of 4 still counts as a tap, one of 10 as a drag.
    touches.tap({10, 5});
    drag({10, 100}, {10, 104});
    drag({10, 100}, {10, 110});
    tick(5);
    touches.tap({10, 60});
    scene->setVisible(false);
    touches.tap({10, 60});
    EXPECT_THAT(events, ElementsAre("0", "1"));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 20));
}

TEST_F(Input, TextFieldLimitsCharactersAndEndsBeforeAButtonActs) {
    Keyboard& keyboard = Keyboard::shared();
    TextField* field = scene->add(TextField::create({200, 40}), {300, 300});
    field->setMaxLength(3);
    field->setOnBegin(note("begin"));
    field->setOnChange([this](const std::string& text) { events.push_back(text); });
    field->setOnEnd(note("end"));
    addButton(scene, {100, 100}, "button");

    keyboard.type("lost");
    touches.tap({300, 300});
    // The limit counts characters, not bytes, so only the fourth is cut off; backspace likewise
    // takes a whole character.
    keyboard.type("a勇士们");
    keyboard.pressBackspace();
    field->setInputMode(TextField::InputMode::numeric);
    keyboard.type("x7");
    touches.tap({100, 100});
    EXPECT_THAT(events, ElementsAre("begin", "a勇士", "a勇", "a勇7", "end", "button"));

    field->beginEditing();
    field->removeFromParent();
    EXPECT_EQ(keyboard.getFocus(), nullptr);
}

TEST_F(Input, AMaskedTextFieldShowsNothingOfItsText) {
    TextField* field = scene->add(TextField::create({200, 40}));
    field->setMasked(true);
    field->beginEditing();
    Keyboard::shared().type("x勇x");
    // Gathers the text of the whole subtree, since a child may be what draws it.
    const std::function<std::string(const Node*)> shownIn = [&](const Node* node) {
        std::string text = node->getShownText();
        for (const Node* child : node->getChildren()) text += shownIn(child);
        return text;
    };
    EXPECT_EQ(field->getText(), "x勇x");
    EXPECT_THAT(shownIn(field), testing::AllOf(testing::Not(IsEmpty()), testing::Not(testing::HasSubstr("x"))));
}

}  // namespace
