#pragma once

#include "Widget/Overlay/OverlayWebDisplay.h"
#include "support/HttpFixture.h"

/// An empty running scene on the sample content, with the real overlays and a server that answers as it is told.
/// Downloads come from its "/res/". A test fails if the game lacked a picture, sound or text.
class ScreenFixture : public HttpFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    static Scene* scene() { return Director::shared().getRunningScene(); }
    static void run(float seconds);
    /// Queues a successful reply with that JSON as its "data".
    void replyNext(std::string_view data);

    /// The last visible node, in drawing order, that shows the picture or the text; null for none.
    static Node* shown(const std::string& pictureOrText);
    /// The same below a node, which must be visible itself.
    static Node* shownIn(const Node* root, const std::string& pictureOrText);
    /// Every visible node under `root` (the scene by default) that shows the picture or the text, in drawing order.
    static std::vector<Node*> allShown(const std::string& pictureOrText, const Node* root = nullptr);
    /// The texts of the visible labels below a node, in drawing order; none below an invisible root.
    static std::vector<std::string> textsIn(const Node* root);
    /// The pictures of the visible nodes below a node, in drawing order.
    static std::vector<std::string> picturesIn(const Node* root);
    /// The colour of the text or picture shown; the fixture fails the test if nothing shows it.
    static Color3 colorOf(const std::string& pictureOrText);
    /// Whether the last shown node with the picture is a disabled button's, drawn in its own colours.
    static testing::AssertionResult disabledButNotGrey(const std::string& picture);
    /// Delivers the pictures that are being loaded off the main thread.
    static void loadPictures();
    /// Taps its middle through the real dispatch, and lets animations end.
    static void tap(const std::string& pictureOrText);
    static void drag(Vec2 from, Vec2 to, float seconds);

    /// Draws the scene, and keeps it as "pictures/NAME.png" in the build folder.
    static Image shoot(const std::string& name);

private:
    OverlayWebDisplay m_overlays;
};
