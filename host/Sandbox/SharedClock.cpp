/*
 * Keeps the time in a small file mapped with MAP_SHARED, so that the processes that map it see one
 * another's changes. The constructor maps the file and gives a blank one its first time, and
 * `advance` then moves it in whole milliseconds.
 */
#include "host/Sandbox/SharedClock.h"

#include "host/Failure.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::int64_t kStartMillis = 1'893'556'800'000;

}  // namespace

SharedClock::SharedClock(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    void* memory = descriptor >= 0 && ftruncate(descriptor, sizeof(Contents)) == 0
                       ? mmap(nullptr, sizeof(Contents), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0)
                       : MAP_FAILED;
    // The mapping stays valid without the descriptor.
    if (descriptor >= 0) close(descriptor);
    if (memory == MAP_FAILED) throw Failure("cannot keep the clock in {}", file.string());
    m_file = static_cast<Contents*>(memory);
    if (m_file->millis == 0) m_file->millis = kStartMillis;
}

SharedClock::~SharedClock() {
    munmap(m_file, sizeof(Contents));
}

void SharedClock::advance(double seconds) {
    // Calls of 0.0625 s add 62 and then 63 ms, the half being carried over.
    m_carriedMillis += seconds * 1000;
    const auto whole = static_cast<std::int64_t>(m_carriedMillis);
    m_carriedMillis -= static_cast<double>(whole);
    m_file->millis += whole;
}

}  // namespace host
