// Turns the text sources of the sample game into its resources; see docs/content.md.

#include "Build.h"
#include "Source/Reader.h"

namespace {

constexpr const char* kUsage = "usage: quillmarsh-content --sources DIR (--out DIR | --preview FILTER FILE.png)\n";

// Expects the arguments without the program's name. Returns 2 for a wrong command line, 1 for a
// failed build and 0 otherwise.
int run(const std::vector<std::string>& arguments) {
    const bool builds = arguments.size() == 4 && arguments[2] == "--out";
    const bool previews = arguments.size() == 5 && arguments[2] == "--preview";
    // The counts are tested first, so arguments[0] is read only when there are at least four
    // arguments.
    if ((!builds && !previews) || arguments[0] != "--sources") {
        fmt::print(stderr, kUsage);
        return 2;
    }
    const content::Plan plan = content::makePlan(content::readSources(arguments[1]));
    if (builds) return content::build(plan.jobs, arguments[3]) ? 0 : 1;
    content::writePreview(plan.previews, arguments[3], arguments[4]);
    return 0;
}

}  // namespace

// Faults in the sources arrive here as exceptions whose text already holds file and line.
int main(int count, char** arguments) {
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
