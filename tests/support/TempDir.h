#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Ends in "/".
    const std::string& path() const { return m_path; }
    /// Writes a file, with its parent folders, and gives its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};
