/*
 * Runs the content generator as a separate process on a small source text and checks its messages
 * and its output tree. A fixture writes the source, runs the command and keeps the log, and it can
 * load a whole output folder into a map for comparison. The cases cover where errors are reported,
 * whether two runs agree byte for byte, and how little is made again after a change. That last
 * case depends on its order, as each run builds on the output of the run before.
 */
#include "support/BuildPaths.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Ends with a line break, because a later test appends one more statement to it.
constexpr const char* kSources = R"(table mst_thing id name:text
setting KEY_DATABASE_KEY 0123456789abcdef
setting TEXTURE_KEY 0123456789abcdef0123456789abcdef
for n in 1..2 : row mst_thing id=$n name="Thing $n"
sheet image/ui/test-0
frame ok.png 80x40 button green "OK"
image image/land.jpg 128x64 scene meadow seed=3
map field 256x256 "#." ".~"
effect effect/boom.ExportJson burst gold
sound music/click.ogg click
pack model 7 image/land
)";

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// text.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Generator : public testing::Test {
protected:
    /// Runs the generator on one source file, and keeps what it printed.
    bool generate(const std::string& source, const std::string& folder = "out") {
        m_folder.write("sources/area/things.txt", source);
        // The log lies beside the sources and the output folder, in neither of them, so filesIn()
        // does not pick it up.
        const std::string command = fmt::format("'{0}' --sources '{1}sources' --out '{1}{2}' >'{1}log' 2>&1",
                                                BuildPaths::program("quillmarsh-content"), m_folder.path(), folder);
        const bool succeeded = std::system(command.c_str()) == 0;
        // Read after a failure too, since the tests of bad rows need the message. The log is
        // written afresh by each run, so it tells of the latest one only.
        m_log = contentsOf(m_folder.path() + "log");
        return succeeded;
    }

    std::map<std::string, std::string> filesIn(const std::string& folder) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path() + folder)) {
            // Paths are kept relative to the folder, so that files from two output folders meet
            // under the same key.
            if (entry.is_regular_file()) files[fs::relative(entry, m_folder.path() + folder)] = contentsOf(entry);
        }
        return files;
    }

    TempDir m_folder;
    std::string m_log;
};

TEST_F(Generator, NamesTheFileAndLineOfABadRow) {
    for (const char* row : {"picture a.png 10x10 fill red", "image a.png 10x10 smudge", "row mst_none id=1",
                            "text KEY \"unclosed", "image a.png 10x$(1+) fill red", "map odd 100x100 \".\"",
                            "image ../outside.png 10x10 fill red", "for n in 1..2"}) {
        EXPECT_FALSE(generate(fmt::format("# A comment.\ntext FINE \\\n    \"Fine\"\n{}\n", row))) << row;
        EXPECT_THAT(m_log, HasSubstr("area/things.txt:4")) << row;
    }
}

TEST_F(Generator, MakesTheSameBytesEachTime) {
    ASSERT_TRUE(generate(kSources, "first")) << m_log;
    ASSERT_TRUE(generate(kSources, "second")) << m_log;
    auto first = filesIn("first");
    auto second = filesIn("second");
    EXPECT_TRUE(first.contains("server/model/m007.zip"));
    // The picture was named in a pack statement, so it is expected in the archive and not loose in
    // the package.
    EXPECT_FALSE(first.contains("package/ResourcesGame/image/land.jpg"));
    ASSERT_EQ(first.size(), second.size());
    // The database's cipher takes a fresh salt.
    first.erase("package/ResourcesGame/sql/data.sqlite");
    // A path absent from the second run gives an empty entry there and so fails, unless the file
    // is empty. Comparing inside EXPECT_TRUE keeps binary contents out of the failure message.
    for (const auto& [path, bytes] : first) EXPECT_TRUE(bytes == second[path]) << path;
}

TEST_F(Generator, MakesAgainOnlyWhatChanged) {
    const std::string sources = kSources;
    const fs::path extra = m_folder.path() + "out/package/ResourcesGame/extra.png";
    ASSERT_TRUE(generate(sources + "image extra.png 8x8 fill red")) << m_log;
    // Nothing changed since the last run, so nothing should be made and nothing printed.
    ASSERT_TRUE(generate(sources + "image extra.png 8x8 fill red"));
    EXPECT_EQ(m_log, "");

    ASSERT_TRUE(generate(sources + "image extra.png 8x8 fill blue"));
    EXPECT_THAT(m_log, HasSubstr("made 1 of"));
    // Now the source stays the same and only the result is gone, so the generator has to look at
    // its output as well as its input.
    fs::remove(extra);
    ASSERT_TRUE(generate(sources + "image extra.png 8x8 fill blue"));
    EXPECT_TRUE(fs::exists(extra));
    // With its statement dropped, the file made for it earlier has to be cleared away.
    ASSERT_TRUE(generate(sources));
    EXPECT_FALSE(fs::exists(extra));
}

}  // namespace
