/*
 * Turns the command line into checked options. `parse` lets the CLI library fill in the fields,
 * then reads the size, settles the folders, completes the server's address and checks the folders
 * at the end. The data folder must be settled before the records folder, which falls back on it,
 * and the checks need the final paths. Bad input ends in a `Failure` that tells the user what to
 * change.
 */
#include "host/Options.h"

#include "host/Failure.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    // An empty variable counts as unset and leads on to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "quillmarsh";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/quillmarsh";
    throw Failure("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

void readSize(const std::string& text, Options& options) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    std::istringstream words(text);
    char cross = 0;
    words >> options.width >> cross >> options.height;
    // The end of the text must be reached: in "1136x640px" the second number stops at the "p", so
    // the text is refused. The shorter side is held to the lower limit and the longer one to the
    // upper, so 8192x160 passes and 1136x159 does not.
    if (!words || !words.eof() || cross != 'x' || std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw Failure("--size {} is no window size; write it as 1136x640", text);
    }
}

void checkFolders(const Options& options) {
    std::error_code ignored;
    const fs::path configuration = options.content / "package/ResourcesGame/game.plist";
    if (access(configuration.c_str(), R_OK) != 0) {
        throw Failure("cannot read {}; run ./play to generate the sample content, or name other content with --content",
                      configuration.string());
    }
    // The error is dropped because the next check decides: what counts is that the folder exists
    // and can be used, whoever made it.
    fs::create_directories(options.dataDir, ignored);
    if (!fs::is_directory(options.dataDir, ignored) || access(options.dataDir.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw Failure("cannot write to {}; name another folder with --data-dir", options.dataDir.string());
    }
    // The records folder matters to a script only, so ordinary play neither creates nor checks it.
    if (options.script.empty()) return;
    fs::create_directories(options.records, ignored);
    if (!fs::is_directory(options.records, ignored) || access(options.records.c_str(), W_OK | X_OK) != 0) {
        throw Failure("cannot write to {}; name another folder with --records", options.records.string());
    }
}

}  // namespace

Options Options::parse(int argc, char** argv) {
    Options options;
    std::string size = "1136x640";

    CLI::App app("Quillmarsh on the desktop. The mouse is a finger, the wheel a pinch, Escape the back key.", "./play");
    // A repeated option takes its last value. Options copy these defaults when they are added, so
    // this has to come before them.
    app.option_defaults()->take_last();
    app.add_option("--player", options.player, "A new player, or one who has everything open")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "The writable folder and the server's state")->type_name("DIR");
    app.add_option("--content", options.content, "Other packaged resources")->type_name("DIR");
    app.add_option("--server", options.server, "Another account server; none is started")->type_name("URL");
    app.add_option("--size", size, "The window")->type_name("WxH")->capture_default_str();
    app.add_flag("--headless", options.headless, "No window and no sound");
    app.add_option("--script", options.script, "Run a script and exit")->type_name("FILE");
    app.add_option("--records", options.records, "Where a script leaves requests.txt and routes.txt")->type_name("DIR");
    app.add_option("--seed", options.seed, "Added to every random seed")->type_name("N");
    app.add_option("--client", options.client)->group("");
    app.add_flag("--stand-in", options.standIn)->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // The call prints the help and gives the exit status. Help is itself a kind of
        // `ParseError`, so it must be caught ahead of the general case.
        std::exit(app.exit(help));
    } catch (const CLI::ParseError& error) {
        throw Failure("{}; --help lists the options", error.what());
    }

    readSize(size, options);
    // Made absolute, so that a later change of the working directory cannot redirect the paths.
    options.dataDir = fs::absolute(options.dataDir.empty() ? defaultDataDir() : options.dataDir);
    options.records = fs::absolute(options.records.empty() ? options.dataDir : options.records);
    options.content = fs::absolute(options.content.empty() ? buildDir() / "content" : options.content);
    // Paths are appended to the address directly, as in "sandbox/pay", so it has to end in a
    // slash. An empty address stays empty, as that has a meaning of its own.
    if (!options.server.empty() && !options.server.ends_with('/')) options.server += '/';
    checkFolders(options);
    return options;
}

std::string Options::accountOf(int clientNumber) const {
    // For "new", numbers 0 and 1 both give "new", and 2 gives "new-2".
    return clientNumber > 1 ? fmt::format("{}-{}", player, clientNumber) : player;
}

fs::path buildDir() {
    // Goes up from the program's file, with links resolved: "/x/build/bin/game" gives "/x/build",
    // whatever the working directory.
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

}  // namespace host
