#include "support/ScreenFixture.h"

#include "Manager/Resources/Assets.h"
#include "Model/Player/AccountRecords.h"
#include "Widget/GraySprite.h"
#include "support/BuildPaths.h"
#include "support/OffscreenGl.h"

#include <filesystem>

namespace {

Node* findShown(const Node* node, const std::string& name) {
    if (!node->isVisible()) return nullptr;
    Node* found = node->getPictureName() == name || node->getShownText() == name ? const_cast<Node*>(node) : nullptr;
    for (Node* child : node->getChildren()) {
        if (Node* inChild = findShown(child, name)) found = inChild;
    }
    return found;
}

/// Calls `visit` on every visible node below the root, the root first, in drawing order.
template <class Visit>
void visitShown(const Node* node, const Visit& visit) {
    if (!node->isVisible()) return;
    visit(node);
    for (const Node* child : node->getChildren()) visitShown(child, visit);
}

}  // namespace

ScreenFixture::ScreenFixture() {
    useSampleContent();
    WebDisplay::install(&m_overlays);
    playerData()->getCurrentServerInfo()->setReourceUrl(url("res/"));
    assets::useTextureKey();
    assets::loadCommonSheets();
}

ScreenFixture::~ScreenFixture() {
    EXPECT_THAT(m_missing, testing::IsEmpty());
    WebDisplay::install(nullptr);
}

void ScreenFixture::run(float seconds) {
    constexpr float kFrame = 1.0f / 33;
    for (float passed = 0; passed < seconds; passed += kFrame) step(kFrame);
}

void ScreenFixture::replyNext(std::string_view data) {
    answerNext({.body = sealed(fmt::format(R"({{"code": 1, "currentTime": {}, "data": {}}})", kNow, data))});
}

Node* ScreenFixture::shown(const std::string& pictureOrText) {
    return findShown(scene(), pictureOrText);
}

Node* ScreenFixture::shownIn(const Node* root, const std::string& pictureOrText) {
    return root ? findShown(root, pictureOrText) : nullptr;
}

std::vector<Node*> ScreenFixture::allShown(const std::string& pictureOrText, const Node* root) {
    std::vector<Node*> found;
    visitShown(root ? root : scene(), [&](const Node* node) {
        if (node->getPictureName() == pictureOrText || node->getShownText() == pictureOrText)
            found.push_back(const_cast<Node*>(node));
    });
    return found;
}

std::vector<std::string> ScreenFixture::textsIn(const Node* root) {
    std::vector<std::string> texts;
    visitShown(root, [&](const Node* node) {
        if (!node->getShownText().empty()) texts.push_back(node->getShownText());
    });
    return texts;
}

std::vector<std::string> ScreenFixture::picturesIn(const Node* root) {
    std::vector<std::string> pictures;
    visitShown(root, [&](const Node* node) {
        if (!node->getPictureName().empty()) pictures.push_back(node->getPictureName());
    });
    return pictures;
}

Color3 ScreenFixture::colorOf(const std::string& pictureOrText) {
    const Node* node = shown(pictureOrText);
    EXPECT_NE(node, nullptr) << pictureOrText;
    return node ? node->getColor() : Color3{};
}

testing::AssertionResult ScreenFixture::disabledButNotGrey(const std::string& picture) {
    const Node* shownPicture = shown(picture);
    if (!shownPicture) return testing::AssertionFailure() << picture << " is not shown";
    const auto* button = dynamic_cast<const MenuItem*>(shownPicture->getParent());
    if (!button) return testing::AssertionFailure() << picture << " is no button's";
    if (button->isEnabled()) return testing::AssertionFailure() << picture << " is enabled";
    const auto* gray = dynamic_cast<const GraySprite*>(shownPicture);
    if (gray && gray->getIsGray()) return testing::AssertionFailure() << picture << " is grey";
    return testing::AssertionSuccess();
}

void ScreenFixture::loadPictures() {
    EXPECT_TRUE(waitUntil([] { return BackgroundWork::waitUntilIdle(1); }));
    step(0);
}

void ScreenFixture::tap(const std::string& pictureOrText) {
    run(0.2f);
    const Node* node = shown(pictureOrText);
    ASSERT_NE(node, nullptr) << pictureOrText;
    TouchDispatcher::shared().tap(node->getWorldBoundingBox().center());
    run(0.2f);
}

void ScreenFixture::drag(Vec2 from, Vec2 to, float seconds) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin({{0, from}});
    constexpr int kMoves = 10;
    for (int move = 1; move <= kMoves; ++move) {
        step(seconds / kMoves);
        touches.move({{0, from.lerp(to, static_cast<float>(move) / kMoves)}});
    }
    touches.end({{0, to}});
}

Image ScreenFixture::shoot(const std::string& name) {
    run(0.5f);
    loadPictures();
    replaceOffscreenContext();
    const Image picture = Director::shared().capture();
    const std::string folder = BuildPaths::contentDir() + "/../pictures/";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.savePng(folder + name + ".png"));
    return picture;
}
