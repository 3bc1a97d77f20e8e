/*
 * Turns the process's limit on file size into a disk fault, where the handler for SIGXFSZ decides
 * between a failed write and a sudden death.
 */
#include "host/Device/Disk.h"

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace host::disk {
namespace {

void limitFiles(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, within the hard one, so `repair` can raise it again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

void fillUpAt(std::size_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    limitFiles(bytes);
}

void dieAt(std::size_t bytes) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    limitFiles(bytes);
}

void repair() {
    limitFiles(RLIM_INFINITY);
}

}  // namespace host::disk
