/*
 * Carries out the script lines that concern the game. `performCommand` looks the first word up in
 * a table and hands the rest to a function, which takes its words strictly from left to right,
 * acts through the client, a `Finger` or the game's singletons, and steps frames so that the game
 * can react. A line that does not hold ends in a `Failure`. `attemptCommand` turns that into false
 * and brings the game back to a state in which the next line can be tried.
 */
#include "host/Script/Commands.h"

#include "Manager/Stores.h"
#include "Platform/SdkService.h"
#include "Scene/Transition/TransitionScene.h"
#include "host/Device/Disk.h"
#include "host/Failure.h"
#include "host/Script/Measurement.h"
#include "host/Script/Monkey.h"
#include "host/Script/SceneQuery.h"
#include "host/Script/ScriptClient.h"

namespace host {
namespace {

void await(ScriptClient& client, const Thing& thing, double seconds) {
    if (!client.stepUntil([&] { return client.has(thing, true); }, seconds)) {
        throw Failure("{} did not come within {} s", thing.describe(), seconds);
    }
}

void wait(ScriptClient& client, Words& words) {
    // The words come in a fixed order: "wait no node LoadingFlagLayer within 5" sets `gone`, reads
    // the thing and then allows 5 s. Without "within", the client's own patience applies, which
    // `attemptCommand` shortens or lengthens for its one line.
    const bool gone = words.takeIf("no");
    const Thing thing = Thing::parse(words);
    const double seconds = words.takeIf("within") ? words.takeNumber("the time") : client.patienceSeconds;
    if (!gone) {
        await(client, thing, seconds);
        // The reply is queued by now, and these frames deliver it.
        if (thing.kind == Thing::Kind::request) client.run(3 * kFrameSeconds);
    } else if (!client.stepUntil([&] { return !client.has(thing, false); }, seconds)) {
        throw Failure("{} did not go within {} s", thing.describe(), seconds);
    }
}

void expect(ScriptClient& client, Words& words) {
    if (words.takeIf("objects")) {
        // Only growth fails; fewer objects than at the mark are fine.
        if (Object::liveCount() <= client.markedObjects) return;
        throw Failure("{} objects live, against {} at the mark", Object::liveCount(), client.markedObjects);
    }
    const bool wanted = !words.takeIf("no");
    const Thing thing = Thing::parse(words);
    // Looks once and steps no frames, unlike `wait`, so the thing must already be there, or be
    // gone, when the line is reached.
    if (client.has(thing, wanted) != wanted) throw Failure("there is {} {}", wanted ? "no" : "a", thing.describe());
}

void mark(ScriptClient& client, Words& words) {
    if (!words.takeIf("objects")) throw Failure("only \"mark objects\" exists");
    client.markedObjects = Object::liveCount();
}

Vec2 takePoint(Words& words) {
    // Braces evaluate from left to right, so x is taken before y. The arguments of an ordinary
    // call would have no such order.
    return {words.takeNumber("x"), words.takeNumber("y")};
}

void press(ScriptClient& client, Words& words, bool timed) {
    // A lambda, so that the time is taken only after the place: "hold 100 200 2" presses at (100,
    // 200) for 2 s. A tap takes no word here and passes 0.
    const auto seconds = [&] { return timed ? words.takeNumber("the time") : 0; };
    if (words.nextIsNumber()) {
        const Vec2 point = takePoint(words);
        Finger(client).press(point, seconds());
    } else {
        const Thing thing = Thing::parse(words, timed ? 1 : 0);
        Finger(client).press(thing, seconds());
    }
}

/// A point, or the middle of a thing.
Vec2 takePlace(ScriptClient& client, Words& words) {
    // The `Ref` from `aimAt` lives to the end of the whole expression, so the node is held while
    // its box is measured.
    return words.nextIsNumber() ? takePoint(words) : visibleBoxOf(*Finger(client).aimAt(Thing::parse(words))).center();
}

void drag(ScriptClient& client, Words& words) {
    const Vec2 from = takePlace(client, words);
    words.takeIf("to");
    // Both places are fixed before the finger goes down. Aiming at the second may step frames, and
    // the first point is not looked up again after them.
    const Vec2 to = takePlace(client, words);
    Finger(client).drag(from, to, words.takeIf("after") ? words.takeNumber("the time") : 0);
}

void pinch(ScriptClient& client, Words& words) {
    const Vec2 center = Director::shared().getVisibleCenter();
    Device::pinch(static_cast<float>(words.takeNumber("the factor")), center.x, center.y);
    client.step();
}

void type(ScriptClient& client, Words& words) {
    if (!Keyboard::shared().getFocus()) throw Failure("no edit box is being edited");
    Keyboard::shared().type(words.take("the text"));
    client.step();
}

void key(ScriptClient& client, Words& words) {
    static const std::map<std::string, void (Keyboard::*)()> keys{{"back", &Keyboard::pressBack},
                                                                  {"menu", &Keyboard::pressMenu},
                                                                  {"return", &Keyboard::pressReturn},
                                                                  {"backspace", &Keyboard::pressBackspace}};
    const auto found = keys.find(words.take("the key"));
    if (found == keys.end()) throw Failure("the keys are back, menu, return and backspace");
    // "key backspace 3" deletes three times and steps one frame after the last; a count of 0 or
    // less presses nothing.
    for (int times = words.atEnd() ? 1 : words.takeInt("the count"); times > 0; --times)
        (Keyboard::shared().*found->second)();
    client.step();
}

void background(ScriptClient& client, Words& words) {
    const double seconds = words.takeNumber("the time");
    Application::current()->enterBackground();
    // The skipped time lies between the two calls, so the game spends it in the background.
    client.skip(seconds);
    Application::current()->enterForeground();
    client.step();
}

/// What the phone may do of its own accord.
void platform(ScriptClient& client, Words& words) {
    if (words.takeIf("end-session")) {
        client.device().java().endSession();
    } else if (words.takeIf("log-in")) {
        SdkService::shared()->reLogin();
    } else if (words.takeIf("lose-context")) {
        client.loseContext();
    } else {
        throw Failure("the platform can end-session, log-in and lose-context");
    }
    client.step();
}

void enter(ScriptClient& client, Words&) {
    const Thing start = Thing::parse("picture start_label_start_game.png");
    const Thing announcement = Thing::parse("picture btn_know.png");
    await(client, start, client.patienceSeconds);
    // Looked for once, without waiting, because the announcement does not have to be there. If it
    // is, it has to go before the start button can be pressed. Whether it went is not checked
    // here, as the press below itself fails on a covered button.
    if (announcement.find()) {
        Finger(client).press(announcement);
        client.stepUntil([&] { return !announcement.find(); }, client.patienceSeconds);
    }
    Finger(client).press(start);
    const auto hasLeft = [] {
        // Having no scene number counts as still being in the start scene, so a moment without one
        // is not mistaken for having left it.
        return runningSceneNumber().value_or(static_cast<int>(SceneIdentifier::start)) !=
               static_cast<int>(SceneIdentifier::start);
    };
    if (!client.stepUntil(hasLeft, client.patienceSeconds)) throw Failure("the game did not start");
}

using ScreenChange = void (*)(SceneIdentifier target, SceneIdentifier source, SceneParams params);

// Shared by `open` and `switchDirectly`, which differ only in the function passed as `change`. It
// holds once the scene with that number has come, not when the change has merely been asked for.
void changeScreen(ScriptClient& client, Words& words, ScreenChange change) {
    const int number = words.takeInt("the screen's number");
    if (!playerData()->getPlayerInfo()) throw Failure("no player has entered the game");
    SceneParams params;
    for (const auto& [name, value] : words.takePairs()) {
        // The type of a parameter follows from its text, tried in this order: "5" is set as an
        // int, "true" as a bool and "abc" as a string. A string made of digits therefore cannot be
        // passed.
        if (const auto whole = toNumber(value)) {
            params.set(name, static_cast<int>(*whole));
        } else if (value == "true" || value == "false") {
            params.set(name, value == "true");
        } else {
            params.set(name, value);
        }
    }
    change(static_cast<SceneIdentifier>(number), playerData()->getSceneIdentifier(), params);
    await(client, {.kind = Thing::Kind::scene, .name = std::to_string(number)}, client.patienceSeconds);
}

void open(ScriptClient& client, Words& words) {
    changeScreen(client, words, TransitionScene::switchTo);
}

void switchDirectly(ScriptClient& client, Words& words) {
    changeScreen(client, words, TransitionScene::switchDirectlyTo);
}

void measure(ScriptClient& client, Words& words) {
    // The label is taken before the lambda runs, so the words left are a complete command for
    // `performCommand`. The frame drawn after it belongs to the measured work.
    recordMeasurement("measurements.txt", words.take("the label"), [&] {
        performCommand(client, words);
        client.drawWholeFrame();
    });
}

void tree(ScriptClient&, Words& words) {
    const std::string file = std::filesystem::absolute(words.take("the file"));
    if (!FileUtils::writeAtomically(file, describeTree())) throw Failure("cannot write {}", file);
}

void monkey(ScriptClient& client, Words& words) {
    for (int count = words.takeInt("the count"); count > 0; --count) Monkey(client).fidget();
}

void setDisk(ScriptClient&, Words& words) {
    if (words.takeIf("full")) {
        // "disk full" alone passes the size 0.
        disk::fillUpAt(words.atEnd() ? 0 : words.takeInt("the size"));
    } else if (words.takeIf("fatal")) {
        disk::dieAt(words.takeInt("the size"));
    } else if (words.takeIf("sound")) {
        disk::repair();
    } else {
        throw Failure("the disk can be full, fatal and sound");
    }
}

// Clears what a failed line may have left in the way: a finger that is down, a spinner, an alert.
// The order matters, since the alert is looked for only once the spinner has gone.
void recover(ScriptClient& client) {
    // Long enough for a silent socket to be given up.
    constexpr double kSpinnerSeconds = 90;
    // `Finger::press` throws after the touch has begun when the thing is covered or disabled, so a
    // touch can still be open here.
    TouchDispatcher::shared().cancelAll();
    const Thing spinner = Thing::parse("node LoadingFlagLayer");
    if (!client.stepUntil([&] { return !spinner.find(); }, kSpinnerSeconds)) throw Failure("the spinner stays up");

    const Thing alertButton = Thing::parse("picture btn_commit.png in AlertLayer");
    if (!alertButton.find()) return;
    client.run(0.3);
    // Looked up again because the frames just run may have removed the button. Pressing the point
    // and not the thing leaves out the checks for a cover or a disabled button, whose `Failure`
    // would leave `attemptCommand`.
    if (const Node* button = alertButton.find()) Finger(client).press(visibleBoxOf(*button).center());
}

using Command = void (*)(ScriptClient&, Words&);

// The keys are the first words of script lines. The lambdas capture nothing, so they convert to
// the same plain function pointer as the named functions.
const std::map<std::string, Command> kCommands{
    {"wait", wait},
    {"expect", expect},
    {"mark", mark},
    {"tap", [](ScriptClient& client, Words& words) { press(client, words, false); }},
    {"hold", [](ScriptClient& client, Words& words) { press(client, words, true); }},
    {"drag", drag},
    {"pinch", pinch},
    {"type", type},
    {"key", key},
    {"background", background},
    {"platform", platform},
    {"run", [](ScriptClient& client, Words& words) { client.run(words.takeNumber("the time")); }},
    {"skip", [](ScriptClient& client, Words& words) { client.skip(words.takeNumber("the time")); }},
    {"clock", [](ScriptClient& client, Words& words) { client.setClockError(words.takeNumber("the error")); }},
    {"enter", enter},
    {"open", open},
    {"switch", switchDirectly},
    {"measure", measure},
    {"shot", [](ScriptClient& client, Words& words) { client.savePicture(words.take("the file")); }},
    {"tree", tree},
    {"monkey", monkey},
    {"leave", [](ScriptClient& client, Words&) { Monkey(client).leave(); }},
    {"disk", setDisk},
};

}  // namespace

void performCommand(ScriptClient& client, Words& words) {
    const std::string name = words.take("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("\"{}\" is no command", name);
    command->second(client, words);
    // Checked after the command has run: a line with words left over fails although its effect has
    // already happened.
    words.expectEnd();
}

bool attemptCommand(ScriptClient& client, Words& words) {
    constexpr double kPatienceSeconds = 12;
    // The old patience is kept here and put back before `recover`, so the 12 s hold for this line
    // only. They do not shorten a "within" that the line itself names.
    const double usualPatience = std::exchange(client.patienceSeconds, kPatienceSeconds);
    bool held = true;
    try {
        performCommand(client, words);
    } catch (const Failure&) {
        held = false;
    }
    client.patienceSeconds = usualPatience;
    if (!held) recover(client);
    return held;
}

}  // namespace host
