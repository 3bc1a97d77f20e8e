/*
 * Plays the entrance of the chosen figure, takes a typed or a random name and sends gender, model
 * and name to create the character. updateInfo has to run whenever the panel is shown, since it
 * sets the gender on which animations, effect and random names depend. The model and its effect
 * run side by side, each passing from an entrance to a loop. A successful reply stores the
 * player's records before the switch to the hub, while a refusal stays on this panel.
 */
#include "Scene/Start/NewPlayer/SelectNameLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Scene/Start/SelectScene.h"
#include "Scene/Start/Session.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/NameField.h"

namespace {

constexpr int kEffectTag = 500;
// The edit box is given the limit of 14, and nameEdited then cuts what was entered with the limit
// of 7.
constexpr int kLongestEntry = 14;
constexpr int kLongestName = 7;

/// How a figure comes on stage.
struct Entrance {
    const char* effect;
    float scale;
    float delay;
    int frameCount;
};

const Entrance& entranceOf(Castellan gender) {
    // The mage's delay is seven frames at the entrance's 12 frames a second. Her 35 frames and
    // those 7 make 42, as many as the hunter has, so both entrances end after 3.5 seconds.
    static constexpr Entrance kHunter{"nanlingzhuvfx", 13 / 9.0f, 0, 42};
    static constexpr Entrance kMage{"nvlingzhuvfx", 1.3f, 7 / 12.0f, 35};
    return gender == Castellan::hunter ? kHunter : kMage;
}

/// An action of the figure's model, seen from the front.
Animation* frontAnimation(Castellan gender, int action, int frameCount, float framesPerSecond) {
    // Model and action are padded with zeros to three and two digits: model 12 with action 7 gives
    // 01207, followed by the direction's number.
    const std::string prefix =
        fmt::format("{:03}{:02}{}", castellanModelOf(gender), action, static_cast<int>(MoveDirection::down));
    // The last frame number is included, so 42 frames run from 0 to 41.
    return Animation::createNumbered(prefix, 4, 0, frameCount - 1, 1 / framesPerSecond);
}

}  // namespace

SelectNameLayer::SelectNameLayer(SelectScene* scene) : m_scene(scene) {
    constexpr int kStandAction = 1;
    constexpr int kEntranceAction = 7;
    // The animations of both figures are made once and held here, so going back and forth between
    // the panels only replays them.
    for (const Castellan gender : {Castellan::hunter, Castellan::mage}) {
        m_animations[gender] = {.entrance = frontAnimation(gender, kEntranceAction, entranceOf(gender).frameCount, 12),
                                .stand = frontAnimation(gender, kStandAction, 8, 15)};
    }
    const Vec2 middle = ui::sprite(this, "image/ui/select_bg_2.jpg", ui::visibleCenter())->getContentCenter();
    m_model = ui::place(this, Sprite::create(), middle - Vec2(0, 180));
    addNameField(middle - Vec2(0, 225));
    addButtons();
}

void SelectNameLayer::addNameField(Vec2 position) {
    Sprite* frame = ui::sprite(this, "select_bg_input.png", position).z(100);
    m_name =
        ui::place(frame, make<NameField>(Size(292, 30), 18, kLongestEntry, 0), frame->getContentCenter() + Vec2(0, 4));
    m_name->setReturnKey(TextField::ReturnKey::done);
    m_name->setOnEdited([this] { nameEdited(); });
    // A name that the field delivers is kept as it comes, while an edited one passes through
    // nameEdited and is cut there.
    m_name->setOnName([this](const std::string& name) { m_playerName = name; });
    m_name->setBeginsFrom([this] { return m_playerName; });
}

void SelectNameLayer::addButtons() {
    Menu* menu = m_menu = ui::menu(this).z(100);
    const Vec2 center = ui::visibleCenter();
    ui::button(menu, "select_dice.png", center + Vec2(220, -225), {this, &SelectNameLayer::randTouched});
    ui::button(menu, "select_btn_start_game.png", center + Vec2(0, -285), {this, &SelectNameLayer::startTouched});
    ui::button(menu, "select_btn_return.png", ui::visiblePoint(Anchor::topLeft) + Vec2(100, -70),
               {this, &SelectNameLayer::returnTouched});
}

void SelectNameLayer::setEnable(bool enabled) {
    setVisible(enabled);
    setTouchEnabled(enabled);
    m_menu->setEnabled(enabled);
}

void SelectNameLayer::updateInfo(Castellan gender, int modelId) {
    m_gender = gender;
    m_modelId = modelId;
    const Entrance& entrance = entranceOf(gender);
    // On a second visit the model may still be standing or in the middle of an entrance. Its old
    // actions have to stop, or two animations would drive the same sprite.
    m_model->stopAllActions();
    // The model stays hidden through the delay, and showSelf reveals it just before the first
    // entrance frame.
    m_model->setVisible(false);
    m_model->setScale(entrance.scale);
    m_model->runAction(sequence(delay(entrance.delay), showSelf(), playFrames(m_animations[gender].entrance),
                                call([this] { runStand(); })));
    // The effect starts at once, even while the mage's model is still waiting out her delay.
    replaceEffect(0)->setOnFinished([this, gender] { gender == Castellan::hunter ? runNanEffect2() : runNvEffect2(); });

    m_name->setText("");
    // Box and kept name are emptied before the request, so that a delivered name is not wiped.
    // Until one arrives, a touch on start finds no name and only shows a tip.
    m_playerName.clear();
    m_name->requestRandomName(static_cast<int>(gender));
}

void SelectNameLayer::runStand() {
    m_model->stopAllActions();
    m_model->setVisible(true);
    m_model->runAction(forever(playFrames(m_animations[m_gender].stand)));
}

Armature* SelectNameLayer::replaceEffect(int movement) {
    // The tag finds the former effect, so there is at most one at a time; the first call has none
    // to remove.
    removeChildByTag(kEffectTag);
    return ui::armature(this, entranceOf(m_gender).effect, m_model->getPosition(), movement).tag(kEffectTag);
}

void SelectNameLayer::nameEdited() {
    m_playerName = Util::divideUtf_8Str(m_name->getText(), kLongestName);
    // The cut text goes back into the box, so the player sees what would be sent.
    m_name->setText(m_playerName);
    reachCreationStep(CreationStep::nameTyped);
}

void SelectNameLayer::randTouched() {
    AudioManager::playUIOpenEffect();
    m_name->requestRandomName(static_cast<int>(m_gender));
    reachCreationStep(CreationStep::diceRolled);
}

void SelectNameLayer::returnTouched() {
    AudioManager::playUIOpenEffect();
    m_scene->activateSelectGenderLayer();
}

void SelectNameLayer::startTouched() {
    AudioManager::playUIOpenEffect();
    if (m_playerName.empty()) return ui::tip("STRING_REGISTER_TIPS_1");
    WebApi::setCastellanInfo(static_cast<int>(m_gender), m_modelId, m_playerName,
                             {this, &SelectNameLayer::startSeccessed, Reply::failed});
}

void SelectNameLayer::startSeccessed(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return;
    if (const int code = envelope["code"].asInt(); code != ResultManager::kSuccessCode) {
        results->handle(code, envelope["msg"].asString());
        return m_name->setText("");
    }
    const Reply reply(envelope["data"]);

    reply.store(keys::playerInfo);
    // The player's record must be stored before this, because session::role reads id, name and
    // level from it. The new role is reported only if this reply brought a player and a current
    // server is known.
    if (const auto role = session::role(); role && reply.has("playerInfo")) {
        SdkService::shared()->createRole(role->playerId, role->playerName, role->playerLevel, role->serverId,
                                         role->serverName);
    }
    reply.store(keys::playerHeroArray, keys::playerManorSkill);
    reachCreationStep(CreationStep::created);
    GuideManager::sharedInstance()->checkGuide();
    TransitionScene::switchTo(SceneIdentifier::hub, SceneIdentifier::newPlayer);
}
