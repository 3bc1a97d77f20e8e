#pragma once

#include <map>
#include <string>
#include <vector>

/// Something that takes bytes from outside the program.
struct Reader {
    /// Reads the bytes as the game does, and uses what comes of them. It must survive any bytes.
    void (*read)(const std::string& bytes);
    /// Sound inputs for mutations to start from.
    std::vector<std::string> (*seeds)();
};

/// By name. The first call sets up a scratch folder, silences the log and must come before any other use of the engine.
const std::map<std::string, Reader>& readers();
