#include "host/Device/Disk.h"

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace host::disk {
namespace {

void limitFiles(rlim_t bytes, void (*onExcess)(int)) {
    std::signal(SIGXFSZ, onExcess);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

void fillUpAt(std::size_t bytes) {
    limitFiles(bytes, SIG_IGN);
}

void dieAt(std::size_t bytes) {
    limitFiles(bytes, [](int) { std::raise(SIGKILL); });
}

void repair() {
    limitFiles(RLIM_INFINITY, SIG_IGN);
}

}  // namespace host::disk
