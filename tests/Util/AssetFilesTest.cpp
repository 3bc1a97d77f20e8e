/*
 * Checks how a zip archive is unpacked and how a picture is combined with its mask. The archive
 * tests go by way of the disk: pack writes an archive to m_pack, extract unpacks it into m_target,
 * and the files found there are compared with the entries. Some tests first put files in the
 * target, or change bytes of the finished archive, to provoke a skip or a failure. The picture
 * test follows the texture cache from two separate pictures to one combined texture.
 */
#include "Util/AplMaker.h"
#include "Util/ZipArchive.h"
#include "support/GameFixture.h"

#include <csignal>

#include <minizip/zip.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

class ZipArchiveTest : public BareGameFixture {
protected:
    /// The game unpacks into its writable folder, which is always there.
    ZipArchiveTest() { std::filesystem::create_directory(m_target); }

    /// Stores the entries uncompressed.
    void pack(const std::vector<std::pair<std::string, std::string>>& entries) const {
        zipFile zip = zipOpen(m_pack.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            // Method 0 leaves the bytes readable in the archive, which EveryFailureIsReported
            // needs to find "payload" and alter it.
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }

    bool extract(bool overwrite = true) const {
        // The result is false if either opening or unpacking fails; nothing is unpacked from an
        // archive that did not open.
        ZipArchive archive;
        return archive.unzipOpenFile(m_pack) && archive.unzipFileToAndOverWrite(m_target, overwrite);
    }

    const std::string m_pack = m_folder.path() + "pack.zip";
    const std::string m_target = m_folder.path() + "target/";
};

}  // namespace

TEST_F(ZipArchiveTest, MakesFoldersAndOverwritesOnlyWhenAsked) {
    const std::string large(10000, 'x');
    pack({{"empty/", ""}, {"a/b/large.bin", large}, {"old.txt", "new"}});
    m_folder.write("target/old.txt", "old");

    // Keeping the existing old.txt counts as success, not as a failure to write.
    EXPECT_TRUE(extract(false));
    EXPECT_TRUE(std::filesystem::is_directory(m_target + "empty"));
    EXPECT_EQ(FileUtils::read(m_target + "a/b/large.bin"), large);
    EXPECT_EQ(FileUtils::read(m_target + "old.txt"), "old");
    EXPECT_TRUE(extract(true));
    EXPECT_EQ(FileUtils::read(m_target + "old.txt"), "new");
}

TEST_F(ZipArchiveTest, NoEntryLeavesTheTargetFolder) {
    // Three ways out of the folder: a parent path, the same with backslashes, and an absolute
    // path. "a..b" holds two dots but is an ordinary name, so it must survive.
    pack({{"../out.txt", "x"}, {"a\\..\\..\\out.txt", "x"}, {m_folder.path() + "out.txt", "x"}, {"a..b", "kept"}});
    EXPECT_TRUE(extract());
    EXPECT_FALSE(FileUtils::exists(m_folder.path() + "out.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_target), {}), 1);
    EXPECT_EQ(FileUtils::read(m_target + "a..b"), "kept");
}

TEST_F(ZipArchiveTest, OnlySlashesPartNamesAndAFolderThatCannotBeMadeIsPassedBy) {
    // A file called plain makes the folder plain/sub impossible. A folder entry may fail this way,
    // while a file entry such as blocked/file in EveryFailureIsReported may not.
    m_folder.write("target/plain", "a file");
    pack({{"plain/sub/", ""}, {"a\\b.txt", "one name"}, {"c/d.txt", "in a folder"}});
    EXPECT_TRUE(extract());
    EXPECT_EQ(FileUtils::read(m_target + "a\\b.txt"), "one name");
    EXPECT_FALSE(std::filesystem::exists(m_target + "a"));
    EXPECT_EQ(FileUtils::read(m_target + "c/d.txt"), "in a folder");
}

TEST_F(ZipArchiveTest, AFolderIsMadeOneAtATimeForEveryone) {
    // This mask would normally cut a new folder from 0777 to 0755, so the final check shows that
    // the mode does not depend on it.
    const mode_t mask = umask(022);
    EXPECT_TRUE(ZipArchive::createDirectory(m_folder.path() + "open"));
    EXPECT_TRUE(ZipArchive::createDirectory(m_folder.path() + "open"));
    EXPECT_FALSE(ZipArchive::createDirectory(m_folder.path() + "missing/inner"));
    umask(mask);
    EXPECT_EQ(std::filesystem::status(m_folder.path() + "open").permissions(), std::filesystem::perms::all);
}

TEST_F(ZipArchiveTest, AFileStaysWholeWhenTheGameIsKilledWhileReplacingIt) {
    const std::string large(10000, 'x');
    pack({{"sheet.bin", large}});
    m_folder.write("target/sheet.bin", "old");
    const auto dieHalfway = [&] {
        const rlimit half{large.size() / 2, large.size() / 2};
        setrlimit(RLIMIT_FSIZE, &half);
        // Writing past 5000 of the 10000 bytes raises SIGXFSZ. Turning it into SIGKILL ends the
        // process with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        extract();
    };
    // The statement runs in a child process, so the size limit and the handler do not reach the
    // extract below, but the files on disk are shared.
    EXPECT_EXIT(dieHalfway(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(FileUtils::read(m_target + "sheet.bin"), "old");
    EXPECT_TRUE(extract());
    EXPECT_EQ(FileUtils::read(m_target + "sheet.bin"), large);
}

TEST_F(ZipArchiveTest, EveryFailureIsReported) {
    EXPECT_FALSE(extract()) << "no archive";
    pack({});
    EXPECT_FALSE(extract()) << "no entries";

    m_folder.write("target/blocked", "a file where a folder is needed");
    pack({{"blocked/file", "x"}});
    EXPECT_FALSE(extract()) << "cannot be written";

    pack({{"file", "payload"}});
    std::string bytes = *FileUtils::read(m_pack);
    // One byte changes and no length does, so the archive still opens and only the stored checksum
    // disagrees.
    bytes[bytes.find("payload")] = 'P';
    m_folder.write("pack.zip", bytes);
    EXPECT_FALSE(extract()) << "bad checksum";

    pack({{"../skipped", "x"}});
    bytes = *FileUtils::read(m_pack);
    for (const std::string_view header : {"PK\x03\x04", "PK\x01\x02"}) {
        // The compression method lies 8 bytes into the local header and 10 into the central
        // directory header. Both are changed so that they agree.
        const std::size_t methodAt = bytes.find(header) + (header[2] == '\x03' ? 8 : 10);
        bytes[methodAt] = 99;
    }
    m_folder.write("pack.zip", bytes);
    EXPECT_FALSE(extract()) << "an entry that cannot be opened, even one that would be skipped";
}

using AplMakerTest = BareGameFixture;

TEST_F(AplMakerTest, CombinesOnceAndNeedsBothFiles) {
    // Pictures are told apart by content, so a PNG can stand for the JPEG.
    ASSERT_TRUE(Image(2, 1, {200, 100, 50, 255, 200, 100, 50, 255}).savePng(writeResource("hero.jpg", "")));
    EXPECT_EQ(AplMaker::createAplTextureWith("hero"), nullptr);
    EXPECT_EQ(AplMaker::createAplWith("hero")->getTexture(), nullptr);

    const std::string mask = writeResource("hero_apl.png", "");
    ASSERT_TRUE(Image(2, 1, {0, 0, 0, 0, 0, 0, 0, 128}).savePng(mask));
    EXPECT_EQ(AplMaker::createAplWith("hero")->getContentSize(), Size(2, 1));
    // Until they are combined, the two pictures are cached under their own file names and nothing
    // is cached under "hero".
    EXPECT_EQ(TextureCache::find("hero"), nullptr);
    EXPECT_NE(TextureCache::find("hero.jpg"), nullptr);
    EXPECT_NE(TextureCache::find("hero_apl.png"), nullptr);

    Texture* texture = AplMaker::createAplTextureWith("hero");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::find("hero.jpg"), nullptr);
    EXPECT_EQ(TextureCache::find("hero_apl.png"), nullptr);
    // With the mask gone the texture could not be built again, so the same pointer must come from
    // the cache.
    std::filesystem::remove(mask);
    EXPECT_EQ(AplMaker::createAplTextureWith("hero"), texture);
}
