#pragma once

#include <filesystem>

#include "Art/Canvas.h"

namespace content {

struct File {
    std::string path;
    std::string bytes;
};
using Files = std::vector<File>;

/// Files that are made together, and again only when their recipe changes.
struct Job {
    /// The main file, below "ResourcesGame". It names the job and decides where the files go.
    std::string path;
    /// Everything that the files depend on.
    std::string recipe;
    /// Runs on any thread.
    std::function<Files()> make;
};

/// The job of a file whose bytes are known already.
Job fixedFile(const std::string& path, const std::string& bytes);

/// A picture for the contact sheet.
struct Preview {
    std::string place;
    std::string label;
    std::function<Image()> draw;
};

/// What the rows of the sources add up to.
struct Plan {
    std::vector<Job> jobs;
    std::vector<Preview> previews;
    /// The configuration, from which the keys of the sheets and the database are taken too.
    std::map<std::string, std::string> settings;
    /// The ids of what the game asks for by pack, under the pack's kind: "model", "skill" or "map".
    std::map<std::string, std::set<std::string>> resources;

    /// Whether the row is the first to define the name. A later one is reported, and is to be left out.
    bool claim(const std::string& name, const Row& row);
    /// Takes the row's next word as a path below the output folder.
    static std::string takePath(Row& row);
    const std::string& setting(const std::string& key) const;

private:
    std::map<std::string, std::string> m_claims;
};

/// A family of rows that are turned into jobs.
class Topic {
public:
    explicit Topic(Plan& plan) : m_plan(plan) {}
    virtual ~Topic() = default;

    /// False if rows of this kind belong to another topic.
    virtual bool read(const std::string& kind, Row& row) = 0;
    /// Called after the last row.
    virtual void finish() {}

protected:
    Plan& m_plan;
};

std::unique_ptr<Topic> makeTexts(Plan& plan);
std::unique_ptr<Topic> makeTables(Plan& plan);
std::unique_ptr<Topic> makePictures(Plan& plan);
std::unique_ptr<Topic> makeFonts(Plan& plan);
std::unique_ptr<Topic> makeEffects(Plan& plan);
std::unique_ptr<Topic> makeSounds(Plan& plan);
std::unique_ptr<Topic> makeMaps(Plan& plan);
/// Finishes last: it sends every job's files to the package, to the server or into a pack.
std::unique_ptr<Topic> makePacks(Plan& plan);

Plan makePlan(std::vector<Row> rows);

}  // namespace content
