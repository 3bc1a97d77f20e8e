/*
 * Writes small picture, font, armature and particle files into a folder, loads them through the
 * caches and checks what is shared, refused or released. The Resources constructor lays down the
 * common files before a test body runs, and play turns an armature's reports into lines in events.
 * Failed loads are looked up in the errors text, which names the file. Purging spares whatever is
 * still referenced, so a tick comes first to let go of what the frame holds.
 */
#include "StageFixture.h"

#include "engine/Formats/PackedTexture.h"
#include "engine/Render/TextureBatch.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The tip hangs from arm and climbs from 0 to 100 in 0.4 s; spin has no tracks, only a length to
// loop over.
constexpr const char* kExport = R"({"sheets": ["sheet.plist"], "armatures": [{"name": "bolt",
    "bones": [{"name": "arm"}, {"name": "tip", "parent": "arm"}],
    "movements": [
        {"name": "fly", "duration": 0.4, "tracks": {"tip": [{"frame": "f0.png"}, {"time": 0.4, "y": 100}]}},
        {"name": "spin", "duration": 0.2, "loop": true}]}]})";

constexpr const char* kFont = R"(common lineHeight=12
page id=0 file="sheet.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=1 xadvance=11
char id=21191 x=10 y=0 width=10 height=10 xoffset=0 yoffset=1 xadvance=20
kerning first=49 second=49 amount=-2)";

struct Resources : StageFixture {
    Resources() {
        writeSheet();
        folder.write("art/bolt.ExportJson", kExport);
        folder.write("art/digits.fnt", kFont);
        writePlist("art/spark.plist", "<key>texture</key><string>sheet.png</string><key>rate</key><real>100</real>"
                                      "<key>life</key><real>0.45</real><key>maxParticles</key><integer>25</integer>");
    }

    Armature* play(const std::string& name, int movement, bool wantsStart = false) {
        Armature* armature = scene->add(Armature::create(name));
        armature->play(movement);
        // The listener is set after play, so a start has to be reported later than the call that
        // causes it. In the lines, 0 is a start, 1 a completion and 2 the end of a round in a
        // loop.
        armature->setListener(
            [this](Armature*, MovementEvent event, const std::string& movementName) {
                events.push_back(fmt::format("{} {}", static_cast<int>(event), movementName));
            },
            wantsStart);
        return armature;
    }
};

TEST_F(Resources, PurgeSparesWhatIsInUseAndAddingAgainRestoresTheRest) {
    SpriteFrameCache::addSheet("art/sheet.plist");
    Sprite* sprite = scene->add(Sprite::create("trimmed.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    tick();
    // Frames are purged before textures, since a frame refers to the texture of its sheet.
    SpriteFrameCache::removeUnused();
    TextureCache::removeUnused();
    EXPECT_EQ(SpriteFrameCache::find("f0.png"), nullptr);
    EXPECT_EQ(TextureCache::find("art/sheet.png"), sprite->getTexture());

    SpriteFrameCache::addSheet("art/sheet.plist");
    EXPECT_NE(SpriteFrameCache::find("f0.png"), nullptr);
    // Adding the sheet again must keep the frame that the sprite already uses, not replace it with
    // a twin.
    EXPECT_EQ(SpriteFrameCache::find("trimmed.png"), sprite->getFrame());
    sprite->removeFromParent();
    tick();
    SpriteFrameCache::removeUnused();
    TextureCache::removeUnused();
    EXPECT_EQ(TextureCache::find("art/sheet.png"), nullptr);
}

TEST_F(Resources, ASpriteTakesTheSizeOfItsNewPictureAndKeepsItsChildren) {
    SpriteFrameCache::addSheet("art/sheet.plist");
    // A colour becomes a square of 10 x 10 pixels here, so two give 20 x 10. With a last argument
    // of 1, as further down, it is a single pixel.
    writePicture("wide.png", {{kRed, kRed}});
    Sprite* sprite = scene->add(Sprite::create("trimmed.png"));
    Node* child = sprite->add(Node::create());
    sprite->setFrame(SpriteFrameCache::find("f0.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    sprite->setTexture(TextureCache::load("wide.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_THAT(sprite->getChildren(), ElementsAre(child));
}

TEST_F(Resources, KeyedTextureNeedsItsKey) {
    folder.write("keyed.pvr.ccz", packTexture({2, 1, {1, 2, 3, 4, 5, 6, 7, 8}}, TextureKey{1, 2, 3, 4}));
    TextureCache::setKey({1, 2, 3, 5});
    EXPECT_EQ(TextureCache::load("keyed.pvr.ccz"), nullptr);
    EXPECT_THAT(errors, HasSubstr("keyed.pvr.ccz: wrong key"));
    TextureCache::setKey({1, 2, 3, 4});
    // A pixel takes four bytes, so the second begins at 5. Image decodes with the key that was
    // given to TextureCache.
    EXPECT_EQ(Image::load("keyed.pvr.ccz").value().getPixel(1, 0), (Color4{5, 6, 7, 8}));
}

TEST_F(Resources, PicturesArePremultipliedAndMasked) {
    writePicture("colour.png", {{{200, 100, 0, 255}, {200, 100, 0, 255}, {200, 100, 0, 51}}}, 1);
    writePicture("mask.png", {{kClear, {0, 0, 0, 128}, kWhite}}, 1);
    Image image = Image::load("colour.png").value();
    image.applyAlphaMask(Image::load("mask.png").value());
    EXPECT_EQ(image.getPixel(0, 0), kClear);
    // The mask works by its alpha, not its colour: 200 x 128 / 255 = 100 and 100 x 128 / 255 = 50.
    // The next pixel was premultiplied on loading, 200 x 51 / 255 = 40, and its opaque mask
    // changes nothing.
    EXPECT_EQ(image.getPixel(1, 0), (Color4{100, 50, 0, 128}));
    EXPECT_EQ(image.getPixel(2, 0), (Color4{40, 20, 0, 51}));
}

TEST_F(Resources, AsynchronousLoadServesEveryLivingRequester) {
    const auto hear = [this](const std::string& who) {
        return [this, who](Texture* texture) { events.push_back(who + (texture ? " got it" : " got none")); };
    };
    TextureCache::loadAsync("art/sheet.png", scene, hear("first"));
    // Nobody owns this node, so the drain below frees it and its callback must not run.
    TextureCache::loadAsync("art/sheet.png", Node::create(), hear("dead"));
    TextureCache::loadAsync("art/sheet.png", scene, hear("second"));
    TextureCache::loadAsync("absent.png", scene, hear("third"));
    ReleasePool::drain();
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(60));
    // Finished work waits for the next frame: the callbacks run from tick, in the order of the
    // requests.
    EXPECT_TRUE(events.empty());
    tick();
    EXPECT_THAT(events, ElementsAre("first got it", "second got it", "third got none"));
}

TEST_F(Resources, ABatchKeepsWhatIsCachedAndGoesOnPastAMissingFile) {
    writePicture("wide.png", {{kRed, kRed}});
    const Ref<Texture> cached = TextureCache::load("art/sheet.png");
    loadTextures({"absent.png", "art/sheet.png", "wide.png"});
    EXPECT_EQ(TextureCache::find("art/sheet.png"), cached);
    ASSERT_NE(TextureCache::find("wide.png"), nullptr);
    EXPECT_EQ(TextureCache::find("wide.png")->getSize(), Size(20, 10));
    EXPECT_THAT(errors, HasSubstr("absent.png"));
}

TEST_F(Resources, ABatchCachesAPictureWhenItIsFirstLoadedOrElseWhenTheBatchFinishes) {
    writePicture("wide.png", {{kRed, kRed}});
    TextureBatch batch({"art/sheet.png", "wide.png", "wide.png"});
    TextureBatch overlapping({"wide.png"});
    EXPECT_EQ(TextureCache::find("wide.png"), nullptr);
    // Loading a file while the batch is still open caches it at once, and finish must then keep
    // this texture instead of putting another in its place.
    const Ref<Texture> meanwhile = TextureCache::load("art/sheet.png");
    ASSERT_NE(meanwhile, nullptr);
    batch.finish();
    overlapping.finish();
    EXPECT_EQ(TextureCache::find("art/sheet.png"), meanwhile);
    ASSERT_NE(TextureCache::find("wide.png"), nullptr);
    EXPECT_EQ(TextureCache::find("wide.png")->getSize(), Size(20, 10));
}

TEST_F(Resources, ABatchMakesAPictureUnderItsKeyAndLeavesOutUnreportedOneThatCannotBeMade) {
    TextureBatch batch(
        {}, {{"made", [] { return std::optional(Image(4, 2)); }}, {"unmade", [] { return std::optional<Image>(); }}});
    EXPECT_EQ(TextureCache::find("made"), nullptr);
    // Before finish, find does not see the picture yet; takeMade hands it over and the cache goes
    // on holding the same texture.
    const Ref<Texture> made = TextureCache::takeMade("made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getSize(), Size(4, 2));
    batch.finish();
    EXPECT_EQ(TextureCache::find("made"), made);
    EXPECT_EQ(TextureCache::takeMade("unmade"), nullptr);
    EXPECT_THAT(errors, Not(HasSubstr("unmade")));
}

TEST_F(Resources, MissingCutAndMalformedFilesAreNamedInTheLog) {
    folder.write("art/packed.ccz", packTexture({8, 8, std::vector<std::uint8_t>(256, 9)}));
    const std::map<std::string, std::function<void(const std::string&)>> readers{
        {"art/sheet.png", [this](const std::string& file) { scene->add(Sprite::create(file)); }},
        {"art/packed.ccz", [this](const std::string& file) { scene->add(NineSlice::create(file)); }},
        {"art/sheet.plist", [](const std::string& file) { EXPECT_FALSE(SpriteFrameCache::addSheet(file)); }},
        {"art/digits.fnt", [this](const std::string& file) { scene->add(BitmapLabel::create("1", file)); }},
        {"art/bolt.ExportJson", [](const std::string& file) { EXPECT_FALSE(ArmatureCache::addFile(file)); }},
        {"art/spark.plist", [this](const std::string& file) { scene->add(ParticleSystem::create(file)); }},
    };
    for (const auto& [good, read] : readers) {
        // Spoils the file in three ways: cut to 24 bytes, empty, and JSON of the wrong shape. The
        // fourth flaw, .absent, is simply never written.
        folder.write(good + ".cut", FileUtils::read(good).value().substr(0, 24));
        folder.write(good + ".empty", "");
        folder.write(good + ".alien", R"({"armatures": [{"bones": [7]}]})");
        for (const char* flaw : {".absent", ".cut", ".empty", ".alien"}) {
            read(good + flaw);
            tick();
            // The exchange empties the log, so a file has to be named by its own failure and not
            // by an earlier one.
            EXPECT_THAT(std::exchange(errors, {}), HasSubstr(good + flaw));
        }
    }
}

TEST_F(Resources, APictureIsRefusedBeforeDecodingWhenItsHeaderClaimsMoreThan8192PixelsASide) {
    writePicture("widest.png", {std::vector<Color4>(8192, kRed)}, 1);
    writePicture("too-wide.png", {std::vector<Color4>(8193, kRed)}, 1);
    EXPECT_EQ(Image::load("widest.png").value().getWidth(), 8192);
    EXPECT_FALSE(Image::load("too-wide.png"));
    // A frame header of 65,499 x 59,412, found past stray bytes, and no data for it.
    const std::string jpeg("\xff\xd8I\xff\xc0\x00\x11\x08\xe8\x14\xff\xdb\x03\x01\x22\x00\x02\x11\x01"
                           "\x03\x11\x01\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\xff\xd9",
                           38);
    // The length of 38 is passed because the data holds zero bytes, at which a C string would end.
    // At four bytes a pixel the claimed size would need over 15 GB, so the refusal has to come
    // from the header.
    EXPECT_FALSE(Image::decode(jpeg, "huge.jpg"));
    EXPECT_THAT(errors, HasSubstr("too-wide.png"));
    EXPECT_THAT(errors, HasSubstr("huge.jpg: no size of 1 to 8192 pixels a side"));
}

TEST_F(Resources, ArmatureReportsCompletionsAndStartsOnlyOnRequest) {
    ArmatureCache::addFile("art/bolt.ExportJson");
    play("bolt", 0)->setSpeedScale(2);
    tick(5);
    EXPECT_THAT(takeEvents(), ElementsAre("1 fly"));
    play("bolt", 1, true);
    // These 0.4 s hold two rounds of 0.2 s, so the end of the loop is reported twice.
    tick(4);
    EXPECT_THAT(events, ElementsAre("0 spin", "2 spin", "2 spin"));
}

TEST_F(Resources, UnknownArmatureOrMovementStillCompletes) {
    ArmatureCache::addFile("art/bolt.ExportJson");
    play("nobody", 0);
    play("bolt", 9);
    tick(3);
    // The name is empty when no movement was found. Completion still arrives, so code that waits
    // for it does not hang.
    EXPECT_THAT(events, ElementsAre("1 ", "1 "));
    EXPECT_THAT(errors, testing::AllOf(HasSubstr("nobody"), HasSubstr("bolt movement 9")));
}

TEST_F(Resources, ArmatureOutlivesItsExportAndTurnsWithItsBones) {
    ArmatureCache::addFile("art/bolt.ExportJson");
    const Weak<Armature> armature = play("bolt", 0);
    ArmatureCache::removeAll();
    EXPECT_FALSE(ArmatureCache::has("bolt"));
    tick(2);
    // Halfway through the 0.4 s, tip stands at y 50. Turning arm clockwise by a quarter, given in
    // radians, swings it to x 50.
    EXPECT_LT(armature->getLocalBounds().center().distance({0, 50}), 0.01f);
    armature->getBone("arm")->setRotation(kPi / 2);
    EXPECT_LT(armature->getLocalBounds().center().distance({50, 0}), 0.01f);
    EXPECT_EQ(armature->getBone("absent"), nullptr);

    // The callback captures a Weak: with a Ref the armature would own itself through its own
    // callback.
    armature->setOnFinished([armature] { armature->removeFromParent(); });
    tick(2);
    EXPECT_EQ(armature.get(), nullptr);
    EXPECT_TRUE(ArmatureCache::addFile("art/bolt.ExportJson") && ArmatureCache::has("bolt"));
}

TEST_F(Resources, ParticlesKeepToTheirLimitAndPlayOut) {
    ParticleSystem* sparks = scene->add(ParticleSystem::create("art/spark.plist"));
    tick(4);
    // Ten a tick would make 40, but the limit is 25, and none has reached its 0.45 s yet. After
    // stop, 0.5 s outlast them all.
    EXPECT_EQ(sparks->getParticleCount(), 25);
    sparks->stop();
    tick(5);
    EXPECT_EQ(sparks->getParticleCount(), 0);
    sparks->restart();
    tick();
    EXPECT_EQ(sparks->getParticleCount(), 10);
}

TEST_F(Resources, LabelsAreMeasuredAtOnce) {
    BitmapLabel* number = BitmapLabel::create("11?勇\n1", "art/digits.fnt");
    // The first line is 11 - 2 + 11 + 20 = 40: -2 is the kerning, and the question mark, which the
    // font lacks, takes no room. Two lines of 12 give 24.
    EXPECT_EQ(number->getContentSize(), Size(40, 24));

    TextLabel* label = TextLabel::create("勇士", "NoSuchFont", 20);
    EXPECT_NEAR(label->getWidth(), 40, 1);
    const float lineHeight = label->getHeight();
    label->setDimensions({70, 0});
    label->setText("one two three 勇士们好\n\nmmmmm\xff");
    // At about 20 each, three Chinese characters fit into 70 and a fourth does not. A word that is
    // too long is broken inside, the blank line is kept and the stray byte becomes U+FFFD.
    EXPECT_THAT(label->getLines(), ElementsAre("one", "two", "three", "勇士们", "好", "", "mmm", "mm\uFFFD"));
    for (const std::string& line : label->getLines()) EXPECT_LE(TextLabel::create(line, "", 20)->getWidth(), 70);
    EXPECT_EQ(label->getContentSize(), Size(70, 8 * lineHeight));
    EXPECT_EQ(errors, "");
}

}  // namespace
