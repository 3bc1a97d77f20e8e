/*
 * Resolves names against a package root and a list of search folders, reads whole files, and
 * replaces files by way of a draft. The folder settings are one shared object under a mutex, which
 * is held during the lookup of a relative name but not while bytes are read or written. Reading
 * goes through that lookup; writing takes its path as given.
 */
#include "engine/Io/FileUtils.h"

#include "engine/Base/Log.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    fs::path packageRoot = ".";
    std::string writable = "./";
    std::vector<std::string> searchPaths{""};
};

/// Never destroyed, because loader threads may outlive the statics.
Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void FileUtils::setPackageRoot(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().packageRoot = fs::absolute(folder);
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::lock_guard lock(folders().mutex);
    // Joining with an empty name adds the closing slash: "/data/game" becomes "/data/game/".
    folders().writable = fs::absolute(folder) / "";
}

std::string FileUtils::getWritablePath() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(folders().mutex);
    folders().searchPaths = std::move(paths);
}

std::string FileUtils::fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    const std::lock_guard lock(folders().mutex);
    for (const std::string& folder : folders().searchPaths) {
        // An absolute search folder replaces the package root in this join.
        const fs::path candidate = folders().packageRoot / folder / name;
        if (isFile(candidate)) return candidate;
    }
    return "";
}

std::optional<std::string> FileUtils::read(const std::string& name) {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // The empty path of a failed lookup cannot be opened, and `tellg` then gives -1. An empty file
    // has size 0 and reads as an empty text.
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool FileUtils::writeAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream is tested after closing, because the last buffered bytes may fail only then. The
    // draft lies in the target's folder, so the rename can swap it in as one step.
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;

    fs::remove(draft, error);
    logError("cannot write \"{}\"", path);
    return false;
}

}  // namespace engine
