#include "host/Device/CrashReport.h"

#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace host {
namespace {

void printStackAndExit(int signal) {
    constexpr int kSignalExitBase = 128;
    std::array<void*, 40> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::fprintf(stderr, "crash: %s\n", strsignal(signal));
    for (void* frame : std::span(frames.data(), count)) {
        Dl_info symbol{};
        if (!dladdr(frame, &symbol)) continue;
        const char* name =
            symbol.dli_sname ? abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr) : nullptr;
        std::fprintf(stderr, "  %s+0x%tx %.140s\n", basename(symbol.dli_fname),
                     static_cast<char*>(frame) - static_cast<char*>(symbol.dli_fbase), name ? name : "");
    }
    std::_Exit(kSignalExitBase + signal);
}

}  // namespace

void reportCrashes() {
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, printStackAndExit);
}

}  // namespace host
