/*
 * Feeds arbitrary bytes to the game's parsers and puts what they return to use. Each reader is
 * paired with a function that supplies its starting inputs. Readers that need a path get the bytes
 * through one scratch file, and those that produce a node play it for a few frames in a new scene.
 * They share the scratch folder and the engine's singletons, which are prepared once, inside the
 * first call of readers(), so the seeds can count on the files left there.
 */
#include "fuzz/Readers.h"

#include "AI/Grid/Map.h"
#include "AI/Grid/RouteManager.h"
#include "Manager/CookieManager.h"
#include "Manager/ResultManager.h"
#include "Util/Cipher.h"
#include "Util/ZipArchive.h"
#include "Web/Socket/FrameCodec.h"
#include "engine/Formats/PackedTexture.h"
#include "engine/Text/BitmapFont.h"
#include "messages_types.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

#include <filesystem>

#include <boost/make_shared.hpp>
#include <minizip/zip.h>

namespace {

using Seeds = std::vector<std::string>;
using namespace std::string_literals;

// Serves twice: as a seed for the plist reader, and as art.plist, the sheet that the armature seed
// names.
constexpr const char* kSheet = R"(<plist><dict><key>texture</key><string>art.png</string><key>frames</key><dict>
    <key>a.png</key><string>0 0 4 4 1 1 6 6</string></dict></dict></plist>)";

const TempDir& scratch() {
    static const TempDir folder;
    return folder;
}

// One name serves all inputs, so the path stands for these bytes only until the next call. The
// file lies beside art.png and art.plist, which the seeds refer to by bare name.
std::string asFile(const std::string& bytes) {
    return scratch().write("input", bytes);
}

std::string sample(const std::string& name) {
    // A missing sample makes value() throw, so a seed cannot silently turn out empty.
    return FileUtils::read(BuildPaths::contentDir() + "/package/ResourcesGame/" + name).value();
}

void setUp() {
    setLogSink([](LogLevel, std::string_view) {});
    FileUtils::setWritablePath(scratch().path() + "writable");
    CookieManager::sharedInstance()->addCookie("host\tFALSE\t/\tFALSE\t0\tSID\tabc123");
    // At 16 x 16 the picture has room for the 4 x 4 frame of kSheet and for the 10 x 10 glyph of
    // the font seed.
    Image(16, 16).savePng(scratch().path() + "art.png");
    scratch().write("art.plist", kSheet);
}

/// Plays a node for a moment in a scene of its own, and lets go of everything.
void show(Node* node) {
    Director& director = Director::shared();
    Scene* scene = Scene::create();
    scene->add(node);
    director.replaceScene(scene);
    // Three steps of 0.2 s make 0.6 s, which outlasts the 0.4 s movement of the armature seed.
    for (int frame = 0; frame < 3; ++frame) director.step(0.2f);
}

void readFrames(const std::string& bytes) {
    // The loop stops once fewer bytes than a header remain, so first() stays in range. Every pass
    // takes at least a header away, so even frames with empty bodies come to an end.
    for (std::string_view rest = bytes; rest.size() >= FrameCodec::kHeaderSize;) {
        const auto header = FrameCodec::readHeader(std::span(rest).first<FrameCodec::kHeaderSize>());
        rest.remove_prefix(FrameCodec::kHeaderSize);
        // The body size comes from the input, so it is compared with what is left before anything
        // relies on it. Without that, the remove_prefix below could run past the end.
        if (!header || header->bodySize > rest.size() || !FrameCodec::decode(*header, rest.substr(0, header->bodySize)))
            return;
        rest.remove_prefix(header->bodySize);
    }
}

template <class Message>
std::string serverFrame(int id, const Message& message) {
    // Reshapes an encoded frame by putting four zero bytes at offset 4 and rewriting the length,
    // which counts everything after the first four bytes, high byte first. An encoded frame of 300
    // bytes grows to 304, so the length is 300 and bytes 2 and 3 become 1 and 44. Two bytes can
    // hold lengths up to 65535.
    std::string frame = FrameCodec::encode({.id = id, .message = boost::make_shared<Message>(message)});
    frame.insert(4, 4, '\0');
    const std::size_t length = frame.size() - 4;
    frame[2] = static_cast<char>(length >> 8);
    frame[3] = static_cast<char>(length);
    return frame;
}

Seeds frameSeeds() {
    WorldChatNotify chat;
    chat.chatItems.emplace_back().content = "hello";
    EnterGuildLeagueResponse league;
    league.guildLeagueLogList.resize(1);
    league.guildLeagueMemberMap["1_2"].playerName = "Wren";
    // The first seed joins two frames, so that the loop in readFrames goes round more than once.
    // The last one needs the s suffix, as a plain literal would end at its first zero byte.
    return {serverFrame(Messages::WorldChatNotify, chat) + serverFrame(Messages::BattleNotify, BattleNotify()),
            serverFrame(Messages::EnterGuildLeagueResponse, league),
            "\0\0\0\x11\0\0\0\1\0\0\0\x3d\x78\x9c\x63\0\0\0\1\0\1"s};
}

void readEnvelope(const std::string& bytes) {
    // Gives the reply a fresh, empty scene instead of the one that an earlier input left.
    show(Node::create());
    // The same bytes are tried in both forms, which is why envelopeSeeds() offers the reply plain
    // as well as encrypted.
    for (const bool encrypted : {false, true}) ResultManager::sharedInstance()->callBackJsonParse(bytes, encrypted);
}

Seeds envelopeSeeds() {
    const std::string reply = R"({"code": 1, "msg": "\u00e9", "currentTime": 1893556800, "data": {"a": [1.5, null]}})";
    return {reply, Base64Util::base64_encode(AESUtil::encode(reply))};
}

void readPack(const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string yard = scratch().path() + "yard/";
    fs::create_directories(yard + "target");
    if (ZipArchive pack; pack.unzipOpenFile(asFile(bytes))) pack.unzipFileToAndOverWrite(yard + "target/", true);
    // The yard holds nothing but target, so any other count means that an entry was written beside
    // it. For example, "../escape" unpacked literally would land in the yard and make the count 2.
    // Aborting turns this into a crash, which a fuzzer reports along with the input.
    const bool escaped = std::distance(fs::directory_iterator(yard), {}) != 1;
    if (escaped) std::abort();
    // The yard has to be emptied for the next input, or leftovers would upset its count.
    fs::remove_all(yard);
}

Seeds packSeeds() {
    const std::string path = scratch().path() + "seed.zip";
    const zipFile pack = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    // Two of the names hold dot segments, so mutations start from archives whose paths need
    // resolving.
    for (const std::string_view name : {"image/", "image/a.png", "../escape", "a/./b/../c"}) {
        // The name is passed as a C string, which works because each view covers a whole literal
        // and is followed by its zero.
        zipOpenNewFileInZip(pack, name.data(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
        zipWriteInFileInZip(pack, name.data(), static_cast<unsigned>(name.size()));
        zipCloseFileInZip(pack);
    }
    // Closing writes the archive's central directory, so the file is complete, and can be read
    // back, only after this.
    zipClose(pack, nullptr);
    return {FileUtils::read(path).value()};
}

void readMap(const std::string& bytes) {
    const std::optional<MapFile> map = MapFile::parse(bytes);
    if (!map) return;
    const Vec2 start = map->grid.getPointOfXY(0, 0);
    // Cells count from 0, so the last column and row are one less than the counts. Routing from
    // corner to corner makes use of the cells in between.
    const Vec2 corner = map->grid.getPointOfXY(map->grid.getColCount() - 1, map->grid.getRowCount() - 1);
    RouteManager::route(map->grid, start, map->grid.adjustEndPosition(start, corner));
}

/// As each thing that is kept in a property list: a sprite sheet and particles.
void readPropertyList(const std::string& bytes) {
    const std::string file = asFile(bytes);
    for (SpriteFrame* frame : SpriteFrameCache::readSheet(file)) frame->getArea();
    show(ParticleSystem::create(file));
}

void readFont(const std::string& bytes) {
    std::vector<BitmapFont::PlacedGlyph> glyphs;
    // The two ones match the seed's glyph 49 and its kerning pair; the space and the é have no
    // glyph there, and \xff cannot occur in valid UTF-8.
    if (const auto font = BitmapFont::read(asFile(bytes))) font->setLine("11 é\xff", &glyphs);
}

Seeds fontSeeds() {
    return {"common lineHeight=12\npage id=0 file=\"art.png\"\n"
            "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=1 xadvance=11\n"
            "kerning first=49 second=49 amount=-2\n"};
}

void readArmature(const std::string& bytes) {
    ArmatureCache::addFile(asFile(bytes));
    Armature* armature = Armature::create("bolt");
    armature->play();
    show(armature);
    armature->getLocalBounds();
    // The cache outlives this call, so what this input added must go before the next one brings
    // its own "bolt".
    ArmatureCache::removeAll();
}

Seeds armatureSeeds() {
    // The name "bolt" is the one that readArmature asks for, and a.png is the frame that kSheet
    // defines, so these have to change together.
    return {R"({"sheets": ["art.plist"], "armatures": [{"name": "bolt",
        "bones": [{"name": "arm"}, {"name": "tip", "parent": "arm"}],
        "movements": [{"name": "fly", "duration": 0.4, "loop": true,
                       "tracks": {"tip": [{"frame": "a.png", "rotation": 5}, {"time": 0.4, "y": 100}]}}]}]})"};
}

Seeds textureSeeds() {
    // 2 x 2 pixels of four bytes each make the 16 bytes.
    const PackedTexture texture{2, 2, std::vector<std::uint8_t>(16, 9)};
    return {packTexture(texture), packTexture(texture, TextureKey{}),
            FileUtils::read(scratch().path() + "art.png").value(), sample("image/skill/jn00016.jpg")};
}

}  // namespace

const std::map<std::string, Reader>& readers() {
    // The comma expression runs setUp() once, during the first call. It stands before the table,
    // so no caller can get hold of a reader or its seeds until the files are in place.
    [[maybe_unused]] static const bool ready = (setUp(), true);
    // The table holds plain function pointers, so sample files are read when a seeds function is
    // called and not when the table is built.
    static const std::map<std::string, Reader> all{
        {"frames", {readFrames, frameSeeds}},
        {"envelope", {readEnvelope, envelopeSeeds}},
        {"pack", {readPack, packSeeds}},
        {"map", {readMap, [] { return Seeds{sample("image/map/map3.mem")}; }}},
        {"plist",
         {readPropertyList,
          [] {
              return Seeds{kSheet, sample("effect/remote/9/sonicball.plist")};
          }}},
        {"font", {readFont, fontSeeds}},
        {"armature", {readArmature, armatureSeeds}},
        {"texture", {[](const std::string& bytes) { Image::decode(bytes, "input"); }, textureSeeds}},
    };
    return all;
}
