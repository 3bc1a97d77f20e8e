// libFuzzer's entry points. FUZZ_READER names the reader, and the last argument is its corpus.

#include "engine/Io/FileUtils.h"
#include "fuzz/Readers.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace {
// Set once by LLVMFuzzerInitialize, which libFuzzer calls before the first input; each input is
// then read through it without a check.
const Reader* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::string last = (*arguments)[*count - 1];
    const char* name = std::getenv("FUZZ_READER");
    // Without a reader there is nothing to fuzz, so the names are printed and the process ends
    // before libFuzzer starts its loop.
    if (last == "--list" || !name) {
        for (const auto& entry : readers()) fmt::print("{}\n", entry.first);
        std::exit(EXIT_SUCCESS);
    }
    // An unknown name makes at() throw, which ends the run here.
    chosen = &readers().at(name);
    int number = 0;
    for (const std::string& seed : chosen->seeds()) {
        engine::FileUtils::writeAtomically(
            fmt::format("{}/seed-{}", std::filesystem::absolute(last).string(), ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->read(std::string(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
