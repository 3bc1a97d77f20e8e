#include "Build.h"

#include <zlib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Output/Encoding.h"

namespace content {
namespace {

/// What a job made last time, and from what.
struct Result {
    std::string digest;
    std::vector<std::string> paths;
};
using Manifest = std::map<std::string, Result>;

std::string digestOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return fmt::format("{:08x}{:08x}", crc32_z(0, data, bytes.size()), adler32_z(1, data, bytes.size()));
}

Manifest parseManifest(const std::string& text) {
    Manifest manifest;
    for (const std::string& line : splitText(text, '\n')) {
        const auto words = splitText(line, '\t');
        if (words.size() > 2) manifest[words[0]] = {words[1], {words.begin() + 2, words.end()}};
    }
    return manifest;
}

std::string spell(const Manifest& manifest) {
    std::string text;
    for (const auto& [job, result] : manifest) {
        text += job + '\t' + result.digest;
        for (const std::string& path : result.paths) text += '\t' + path;
        text += '\n';
    }
    return text;
}

void removeLeftovers(const Manifest& before, const Manifest& after, const std::filesystem::path& folder) {
    std::set<std::string> kept;
    for (const auto& [job, result] : after) kept.insert(result.paths.begin(), result.paths.end());
    for (const auto& [job, result] : before) {
        for (const std::string& path : result.paths) {
            if (!kept.contains(path)) std::filesystem::remove(folder / path);
        }
    }
}

void writeIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    if (readFile(path) != bytes) writeFile(path, bytes);
}

void inParallel(size_t count, const std::function<void(size_t index)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

bool build(const std::vector<Job>& jobs, const std::filesystem::path& folder) {
    // A changed generator may draw anything differently.
    const std::string generator = digestOf(readFile("/proc/self/exe"));
    const std::filesystem::path manifestFile = folder / "manifest.txt";
    const Manifest before = parseManifest(readFile(manifestFile));
    const auto exists = [&](const std::string& path) { return std::filesystem::exists(folder / path); };

    Manifest after;
    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : jobs) {
        const std::string digest = digestOf(generator + job.recipe);
        const auto last = before.find(job.path);
        if (last != before.end() && last->second.digest == digest && std::ranges::all_of(last->second.paths, exists)) {
            after.insert(*last);
        } else {
            due.emplace_back(&job, digest);
        }
    }
    // Should the run be cut short, nothing half written counts as done.
    if (!due.empty()) writeFile(manifestFile, spell(after));

    std::mutex mutex;
    std::set<std::string> faults;
    inParallel(due.size(), [&](size_t index) {
        const Job& job = *due[index].first;
        Result result{due[index].second, {}};
        try {
            for (const File& file : job.make()) {
                writeFile(folder / file.path, file.bytes);
                result.paths.push_back(file.path);
            }
            const std::lock_guard lock(mutex);
            after[job.path] = result;
        } catch (const std::exception& error) {
            const bool hasPlace = dynamic_cast<const SourceError*>(&error);
            const std::lock_guard lock(mutex);
            faults.insert(hasPlace ? error.what() : fmt::format("{}: error: {}", job.path, error.what()));
        }
    });

    removeLeftovers(before, after, folder);
    const std::string manifest = spell(after);
    writeIfChanged(manifestFile, manifest);
    writeIfChanged(folder / "package/stamp.txt", digestOf(manifest) + '\n');
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    if (!due.empty()) fmt::print("Content: made {} of {} outputs\n", due.size() - faults.size(), jobs.size());
    return faults.empty();
}

}  // namespace content
