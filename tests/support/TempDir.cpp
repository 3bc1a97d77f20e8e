#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempDir::TempDir() : m_path(fs::temp_directory_path() / "quillmarsh-test-XXXXXX") {
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = m_path + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
