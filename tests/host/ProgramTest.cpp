/*
 * Starts the built program through the shell and judges it from outside, by its exit code, its
 * printed output and the files it leaves. Each instance of the helper class owns a temporary
 * folder that serves as working directory, so scripts, data and output of different instances stay
 * apart and several can run at once. A run replaces the output of the one before it in the same
 * folder, so a test must look at it before running again.
 */
#include "engine/Io/FileUtils.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

#include <filesystem>
#include <future>

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using engine::FileUtils;
using testing::HasSubstr;

/// The real program in a folder of its own.
class Program {
public:
    /// `environment` stands before the program, as in a shell.
    int run(const std::string& options, const std::string& environment = "") const {
        // Changing the folder first makes the relative names, data, output and any script, fall
        // inside it. Standard error joins standard output, so one file holds all that was printed.
        const std::string command =
            fmt::format("cd '{}' && env {} '{}' --data-dir data {} >output 2>&1", m_folder.path(), environment,
                        BuildPaths::program("quillmarsh"), options);
        // std::system returns a wait status, in which an exit code of 1 appears as 256 on Linux;
        // the macro turns it back into 1.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    int play(const std::string& script, const std::string& options = "") const {
        m_folder.write("test.script", script);
        // The script goes by its relative name, and complaints quote it in that form, as in
        // "test.script:2:". The fixed seed lets runs be compared with each other.
        return run("--headless --player veteran --seed 5 --script test.script " + options);
    }

    /// A copy of the sample content, made of links, without one file.
    std::string contentWithout(const std::string& file) const {
        // Call this once for each Program: if the folder existed already, cp would put the copy
        // inside it.
        const std::string copy = m_folder.path() + "content";
        EXPECT_EQ(std::system(fmt::format("cp -rs '{}' '{}'", BuildPaths::contentDir(), copy).c_str()), 0);
        // This removes a link in the copy, so the sample content itself stays whole.
        EXPECT_TRUE(std::filesystem::remove(copy + "/package/ResourcesGame/" + file)) << file;
        return "--content " + copy;
    }

    // A file that does not exist reads as an empty text, so a test can also use this to show that
    // nothing was written.
    std::string read(const std::string& file) const { return FileUtils::read(m_folder.path() + file).value_or(""); }
    std::string output() const { return read("output"); }

private:
    TempDir m_folder;
};

TEST(ProgramTest, WhatKeepsItFromStartingIsOneLineWithTheRemedy) {
    struct Case {
        std::string options, environment, remedy;
    };
    // The DISPLAY case removes both display variables and points the runtime folder nowhere, so
    // that no window can open even when the test runs on a desktop.
    const Case cases[] = {
        {"--player nobody", "", "--help"},
        {"--size 12", "", "1136x640"},
        {"--content /nowhere", "", "/nowhere"},
        {"--data-dir /proc/none", "", "--data-dir"},
        {"--script absent.script --headless", "", "absent.script"},
        {"", "-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere", "--headless"},
        {"--headless", "QUILLMARSH_JAVA_HOME=/nowhere", "default-jdk-headless"},
    };
    for (const auto& [options, environment, remedy] : cases) {
        const Program program;
        EXPECT_EQ(program.run(options, environment), 1) << remedy;
        EXPECT_THAT(program.output(), HasSubstr(remedy));
        // The count covers both streams, so a second message or a stack trace on either one would
        // fail here.
        EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
    }
}

TEST(ProgramTest, AScriptFailsWithItsLineAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"run 1\nwait picture never.png within 1", "test.script:2: picture never.png did not come within 1 s"},
        {"wait picture btn_know.png\n\ntap picture start_label_start_game.png",
         "test.script:3: picture start_label_start_game.png is covered"},
        {"tap 2000 20", "test.script:1: (2000, 20) is off screen"},
    };
    for (const auto& [script, complaint] : cases) {
        const Program program;
        EXPECT_EQ(program.play(script), 1);
        EXPECT_THAT(program.output(), HasSubstr(complaint));
        // The letters PNG are part of the signature that opens each PNG file, so this shows that a
        // real picture was written.
        EXPECT_THAT(program.read("data/failure.png"), HasSubstr("PNG"));
    }
}

TEST(ProgramTest, AScriptFailsOnAPictureOrATextThatTheGameLacks) {
    // The second complaint stops after the prefix "STRING_", so it matches whichever text is asked
    // for first.
    for (const auto& [file, complaint] :
         {std::pair("image/ui/start_bg.jpg", "missing picture \"image/ui/start_bg.jpg\""),
          std::pair("string/string.plist", "missing text \"STRING_")}) {
        const Program program;
        const std::string content = program.contentWithout(file);
        EXPECT_EQ(program.play("wait picture btn_know.png", content), 1);
        EXPECT_THAT(program.output(), HasSubstr(fmt::format("test.script:1: {}", complaint)));
        // The same folder and content succeed once the script allows gaps, so the missing file
        // alone caused the failure above.
        EXPECT_EQ(program.play("allow missing\nwait picture btn_know.png", content), 0) << program.output();
    }
}

TEST(ProgramTest, AScriptLeavesItsRecordsInTheDataFolderOrTheOneNamed) {
    const std::pair<const char*, const char*> cases[] = {{"", "data/"}, {"--records records", "records/"}};
    // Declared before the futures and so destroyed after them. A future from std::async waits in
    // its destructor, so no run can outlive the folder it works in, even if the test ends early.
    std::array<Program, std::size(cases)> programs;
    std::vector<std::future<int>> runs;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The index is captured by value because the loop goes on changing it while the runs are
        // under way.
        runs.push_back(
            std::async(std::launch::async, [&, index] { return programs[index].play("enter", cases[index].first); }));
    }
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [options, folder] = cases[index];
        const Program& program = programs[index];
        EXPECT_EQ(runs[index].get(), 0) << program.output();
        EXPECT_THAT(program.read(folder + std::string("requests.txt")), HasSubstr("user/member/start\n")) << options;
        EXPECT_THAT(program.read(folder + std::string("routes.txt")), HasSubstr("user/member/start\n")) << options;
        // Nothing is left in the folder that the program was started from.
        EXPECT_EQ(program.read("requests.txt"), "");
        EXPECT_EQ(program.read("routes.txt"), "");
    }
}

// The runs compete for the machine, so this fails if the outcome of a battle depends on real time
// as well as on the script and the seed.
TEST(ProgramTest, EightRunsSideBySideFightTheSameBattle) {
    std::array<Program, 8> programs;
    std::vector<std::future<int>> runs;
    for (const Program& program : programs) {
        // Capturing by reference is sound here: `program` refers to an element of the array, which
        // outlives the loop.
        runs.push_back(std::async(std::launch::async,
                                  [&] { return program.play("enter\nopen 0 missionId=3\nrun 14\ntree battle.txt"); }));
    }
    for (std::size_t index = 0; index < runs.size(); ++index)
        EXPECT_EQ(runs[index].get(), 0) << programs[index].output();
    // Missing files would all read as empty and so compare equal; this makes sure that there is a
    // battle to compare.
    EXPECT_THAT(programs[0].read("battle.txt"), HasSubstr("MonsterItem"));
    for (const Program& program : programs) EXPECT_EQ(program.read("battle.txt"), programs[0].read("battle.txt"));
}

}  // namespace
