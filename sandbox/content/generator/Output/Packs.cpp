// The rows `pack`, `remote` and `packaged`: what the game ships with, and what it has to download.

#include <zip.h>

#include "Output/Encoding.h"

namespace content {
namespace {

struct Pack {
    std::string kind;
    std::string id;
    /// Files whose path begins with one of these go into the pack.
    std::vector<std::string> prefixes;
    std::vector<Job> jobs;

    // Skill packs are numbered by the hundred: skill 1200 gives "skill/s012.zip", while model 7
    // gives "model/m007.zip". The stoi needs the numeric id that takePack has put in place.
    std::string path() const {
        if (kind == "map" || kind == "city") return fmt::format("{}/{}.zip", kind, id);
        return fmt::format("{}/{}{:03}.zip", kind, kind.front(), std::stoi(id) / (kind == "skill" ? 100 : 1));
    }
};

// Maps and cities are listed by text, the other kinds by number. A map's entry has the key
// "mapId", a game's has "packetId".
void listVersion(Json::Value& list, const std::string& kind, const std::string& id) {
    Json::Value entry;
    entry[kind == "game" ? "packetId" : kind + "Id"] =
        kind == "map" || kind == "city" ? Json::Value(id) : Json::Value(std::stoi(id));
    entry["version"] = 1.0;
    list[kind].append(entry);
}

std::string toZip(const Files& files) {
    return throughTemporaryFile([&](const std::string& path) {
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        zip_fileinfo info{};
        // Days count from 1, so a zeroed structure would hold no valid date. The fixed date also
        // keeps the time of making out of the archive.
        info.tmz_date.tm_mday = 1;
        const bool written =
            archive && std::ranges::all_of(files, [&](const File& file) {
                return zipOpenNewFileInZip(archive, file.path.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           Z_DEFLATED, Z_BEST_SPEED) == ZIP_OK &&
                       zipWriteInFileInZip(archive, file.bytes.data(), unsigned(file.bytes.size())) == ZIP_OK &&
                       zipCloseFileInZip(archive) == ZIP_OK;
            });
        // zipClose stands first in the condition so that it runs even after an entry has failed.
        // Testing `written` first would leave the archive open on that path.
        if (zipClose(archive, nullptr) != ZIP_OK || !written) throw std::runtime_error("cannot write a zip archive");
    });
}

/// The same job with its files in a folder.
Job within(const std::string& folder, Job job) {
    // Both the job's path and the path of each file it makes get the folder. The wrapped function
    // calls the old one, so nothing is made until the job runs.
    return {folder + job.path, std::move(job.recipe), [folder, make = std::move(job.make)] {
                Files files = make();
                for (File& file : files) file.path = folder + file.path;
                return files;
            }};
}

Job zipped(const Pack& pack) {
    Json::Value versions;
    listVersion(versions, pack.kind, pack.id);
    std::string recipe;
    // The pack's recipe joins the paths and recipes of its jobs, so adding, dropping or changing
    // one of them changes it. The pack must have all its jobs before this call, as the new job
    // keeps a copy.
    for (const Job& job : pack.jobs) recipe += job.path + ' ' + job.recipe + '\n';
    return {pack.path(), recipe, [pack, versions] {
                Files files = {{"version.txt", toJson(versions)}};
                for (const Job& job : pack.jobs) std::ranges::move(job.make(), std::back_inserter(files));
                return Files{{pack.path(), toZip(files)}};
            }};
}

// The comparison is by text and not by folder: "image/a" matches "image/ab.png" as well.
bool matches(const Job& job, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return job.path.starts_with(prefix); });
}

class Packs : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind == "remote") {
            m_remote.push_back(Plan::takePath(row));
        } else if (kind == "packaged") {
            const Pack pack = takePack(row);
            m_plan.resources[pack.kind].insert(pack.id);
        } else if (kind == "pack") {
            Pack pack = takePack(row);
            while (!row.words().empty()) pack.prefixes.push_back(Plan::takePath(row));
            // The claim is on the archive's path, so skill packs 1210 and 1290 clash: both become
            // id 1200.
            if (m_plan.claim(pack.path(), row)) m_packs.push_back(std::move(pack));
        } else {
            return false;
        }
        row.finish();
        return true;
    }

    void finish() override {
        // The list is emptied first, then refilled with jobs that have their final folder. Jobs
        // added by a topic that finishes later would miss this step.
        std::vector<Job> jobs = std::exchange(m_plan.jobs, {});
        jobs.push_back(fixedFile("version.txt", packagedVersions()));
        for (Job& job : jobs) {
            // The first matching pack in row order takes the job, and a pack goes before a
            // `remote` prefix.
            const auto pack =
                std::ranges::find_if(m_packs, [&](const Pack& each) { return matches(job, each.prefixes); });
            if (pack != m_packs.end()) {
                pack->jobs.push_back(within("ResourcesGame/", std::move(job)));
            } else {
                const std::string folder = matches(job, m_remote) ? "server/" : "package/ResourcesGame/";
                m_plan.jobs.push_back(within(folder, std::move(job)));
            }
        }
        // Starting as an object makes the file hold an empty object, not null, when there are no
        // packs.
        Json::Value served(Json::objectValue);
        for (const Pack& pack : m_packs) {
            listVersion(served, pack.kind, pack.id);
            m_plan.jobs.push_back(within("server/", zipped(pack)));
        }
        m_plan.jobs.push_back(fixedFile("server/version.txt", toJson(served)));
    }

private:
    static Pack takePack(Row& row) {
        // Braces evaluate their members from left to right, so the kind is taken from the row
        // before the id.
        Pack pack{row.take("the pack's kind"), Plan::takePath(row)};
        if (pack.kind == "model" || pack.kind == "skill" || pack.kind == "game") {
            const int id = row.toInteger(pack.id);
            // Integer division rounds a skill down to its hundred: 1234 becomes 1200.
            pack.id = std::to_string(pack.kind == "skill" ? id / 100 * 100 : id);
        } else if (pack.kind != "map" && pack.kind != "city") {
            row.fail("a pack is of a model, skill, map, city or game");
        }
        return pack;
    }

    std::string packagedVersions() {
        // Ids that have a pack are served for download, so they leave the list of what is
        // packaged. This needs the complete m_packs, hence the call from finish.
        for (const Pack& pack : m_packs) m_plan.resources[pack.kind].erase(pack.id);
        Json::Value versions(Json::objectValue);
        for (const auto& [kind, ids] : m_plan.resources) {
            for (const std::string& id : ids) listVersion(versions, kind, id);
        }
        return toJson(versions);
    }

    std::vector<Pack> m_packs;
    std::vector<std::string> m_remote;
};

}  // namespace

std::unique_ptr<Topic> makePacks(Plan& plan) {
    return std::make_unique<Packs>(plan);
}

}  // namespace content
