#include "Util/ZipArchive.h"

#include "Prelude.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr unsigned kChunkSize = 4096;

bool isSeparator(char letter) {
    return letter == '/' || letter == '\\';
}

/// The current entry's name as the archive holds it.
std::optional<std::string> currentEntryName(unzFile archive) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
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
        if (unzOpenCurrentFile(m_archive) != UNZ_OK || !extractCurrentEntry(target, overwrite)) return false;
    }
    // The entries after one that cannot be reached would be missing from a pack taken as installed.
    return step == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::createDirectory(const std::string& path) {
    const mode_t mask = umask(0);
    const bool exists = mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
    umask(mask);
    return exists;
}

bool ZipArchive::extractCurrentEntry(const std::string& target, bool overwrite) {
    const std::optional<std::string> name = currentEntryName(m_archive);
    if (!name) {
        closeEntry();
        return false;
    }
    if (leavesFolder(*name)) return closeEntry();

    const std::string path = target + *name;
    if (!name->empty() && isSeparator(name->back())) {
        createDirectory(path);
        return closeEntry();
    }
    std::error_code error;
    if (!overwrite && std::filesystem::exists(path, error)) return closeEntry();
    // Packs need not list their folders, and a file skipped for want of one would be missing from an installed pack.
    for (std::size_t end = name->find('/'); end != std::string::npos; end = name->find('/', end + 1)) {
        createDirectory(target + name->substr(0, end));
    }
    return writeCurrentEntry(path);
}

bool ZipArchive::writeCurrentEntry(const std::string& path) {
    // Half a file would hide the packaged one of its name, and one that is missing or cut short must not pass for
    // installed.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    std::array<char, kChunkSize> chunk{};
    int count = 0;
    while (file && (count = unzReadCurrentFile(m_archive, chunk.data(), kChunkSize)) > 0) {
        file.write(chunk.data(), count);
    }
    file.close();
    // A bad checksum means that the file written is not the one packed.
    const bool checksumHolds = closeEntry();
    if (count == 0 && checksumHolds && !file.fail() && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool ZipArchive::closeEntry() {
    return unzCloseCurrentFile(m_archive) == UNZ_OK;
}

bool ZipArchive::leavesFolder(const std::string& name) {
    if (!name.empty() && isSeparator(name.front())) return true;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= name.size(); ++end) {
        if (end < name.size() && !isSeparator(name[end])) continue;
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}
