/*
 * Turns the rows of the sources into a plan of jobs. makePlan takes each row's kind and offers the
 * row to the topics in turn until one accepts it; after the last row, every topic finishes in the
 * same order. The topics write to the one plan they share, and use its claims to keep the first
 * definition of a name.
 */
#include "Output/Plan.h"

namespace content {

Job fixedFile(const std::string& path, const std::string& bytes) {
    return {path, bytes, [=] { return Files{{path, bytes}}; }};
}

bool Plan::claim(const std::string& name, const Row& row) {
    const auto [first, isNew] = m_claims.emplace(name, row.place());
    if (!isNew)
        fmt::print(stderr, "{}: warning: {} is left out; {} defines it first\n", row.place(), name, first->second);
    return isNew;
}

std::string Plan::takePath(Row& row) {
    std::string path = row.take("the path");
    // Any ".." is refused, even inside a name such as "a..b".
    if (path.empty() || path.starts_with('/') || path.find("..") != path.npos ||
        path.find_first_of("\t\n") != path.npos) {
        row.fail(fmt::format("\"{}\" is no path inside the content", path));
    }
    return path;
}

const std::string& Plan::setting(const std::string& key) const {
    const auto found = settings.find(key);
    if (found == settings.end()) throw std::runtime_error("error: the sources lack the setting " + key);
    return found->second;
}

Plan makePlan(std::vector<Row> rows) {
    Plan plan;
    std::vector<std::unique_ptr<Topic>> topics;
    // makePacks stays last, because its finish reroutes the jobs that the others have added.
    for (const auto make :
         {makeMaps, makeTables, makePictures, makeTexts, makeFonts, makeEffects, makeSounds, makePacks}) {
        topics.push_back(make(plan));
    }
    for (Row& row : rows) {
        const std::string kind = row.take("the row's kind");
        if (std::ranges::none_of(topics, [&](const auto& topic) { return topic->read(kind, row); })) {
            row.fail(fmt::format("there is no row kind or macro \"{}\"", kind));
        }
    }
    for (const auto& topic : topics) topic->finish();
    return plan;
}

}  // namespace content
