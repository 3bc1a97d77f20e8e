#pragma once

#include <string>

/// Unpacks one downloaded resource pack.
class ZipArchive {
public:
    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    bool unzipOpenFile(const std::string& path);

    /// Writes each entry to `target` followed directly by the entry's name, so `target` normally ends in "/"; only "/"
    /// parts a name into folders. An entry that would leave the folder is skipped. False for an empty archive and
    /// when any entry could not be opened or extracted.
    bool unzipFileToAndOverWrite(const std::string& target, bool overwrite);

    /// Makes one folder that anyone may use; true when it was made or was already there.
    static bool createDirectory(const std::string& path);
    /// Whether a name from outside is absolute or climbs out of the folder that it is put in.
    static bool leavesFolder(const std::string& name);

private:
    bool extractCurrentEntry(const std::string& target, bool overwrite);
    bool writeCurrentEntry(const std::string& path);
    /// Closes the open entry; false when what was read of it fails its checksum.
    bool closeEntry();
    void close();

    void* m_archive = nullptr;  ///< minizip's reading handle
};
