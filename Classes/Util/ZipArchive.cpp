#include "Util/ZipArchive.h"

#include "Prelude.h"
#include "Util/StringUtil.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr unsigned kChunkSize = 4096;

/// The current entry's name, with "/" as its only separator.
std::optional<std::string> currentEntryName(unzFile archive) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
    std::ranges::replace(name, '\\', '/');
    return name.substr(0, name.find('\0'));
}

}  // namespace

ZipArchive::~ZipArchive() {
    close();
}

void ZipArchive::close() {
    if (m_archive) unzClose(m_archive);
    m_archive = nullptr;
}

bool ZipArchive::unzipOpenFile(const std::string& path) {
    close();
    m_archive = unzOpen(path.c_str());
    if (!m_archive) return false;
    unz_global_info info{};
    if (unzGetGlobalInfo(m_archive, &info) == UNZ_OK) logInfo("{}  entries in the zip file", info.number_entry);
    return true;
}

bool ZipArchive::unzipFileToAndOverWrite(const std::string& target, bool overwrite) {
    if (!m_archive || unzGoToFirstFile(m_archive) != UNZ_OK) return false;
    int step = UNZ_OK;
    for (; step == UNZ_OK; step = unzGoToNextFile(m_archive)) {
        if (!extractCurrentEntry(target, overwrite)) return false;
    }
    return step == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool ZipArchive::extractCurrentEntry(const std::string& target, bool overwrite) {
    const std::optional<std::string> name = currentEntryName(m_archive);
    if (!name) return false;
    if (leavesFolder(*name)) return true;

    const std::filesystem::path path = target + *name;
    if (name->ends_with('/')) return createDirectory(path);
    std::error_code error;
    if (!overwrite && std::filesystem::exists(path, error)) return true;
    if (path.has_parent_path() && !createDirectory(path.parent_path())) return false;
    return writeCurrentEntry(path);
}

bool ZipArchive::writeCurrentEntry(const std::string& path) {
    if (unzOpenCurrentFile(m_archive) != UNZ_OK) return false;
    // Half a file would hide the packaged one of its name.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    std::array<char, kChunkSize> chunk{};
    int count = 0;
    while (file && (count = unzReadCurrentFile(m_archive, chunk.data(), kChunkSize)) > 0) {
        file.write(chunk.data(), count);
    }
    file.close();
    const bool checksumHolds = unzCloseCurrentFile(m_archive) == UNZ_OK;
    if (count == 0 && checksumHolds && !file.fail() && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool ZipArchive::leavesFolder(const std::string& name) {
    const std::vector<std::string> components = StringUtil::split(name, "/");
    return name.starts_with('/') || std::ranges::find(components, "..") != components.end();
}
