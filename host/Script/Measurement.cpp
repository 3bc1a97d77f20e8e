/*
 * Times a piece of work and appends one line about it to a log, with the object count and memory
 * use read once the work is over. If the work throws, the file is not even opened.
 */
#include "host/Script/Measurement.h"

#include "engine/Base/Object.h"
#include "host/Failure.h"

#include <chrono>
#include <fstream>

namespace host {
namespace {

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double mebibytesOf(std::string_view statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is given with its colon; `stod` skips the blanks after it and stops at the
        // unit, so "2048 kB" gives 2.
        if (line.starts_with(statusField)) return std::stod(line.substr(statusField.size())) / 1024;
    }
    throw Failure("the system does not tell {}", statusField);
}

}  // namespace

void recordMeasurement(const std::filesystem::path& file, const std::string& label, const std::function<void()>& work) {
    const double begin = steadyMilliseconds();
    work();
    const double end = steadyMilliseconds();

    std::ofstream lines(file, std::ios::app);
    lines << fmt::format("{} {:.1f} {:.1f} {} {:.1f} {:.1f}\n", label, begin, end, engine::Object::liveCount(),
                         mebibytesOf("VmRSS:"), mebibytesOf("VmHWM:"));
    // Flushed by hand because the stream's destructor would swallow a failed write.
    if (!lines.flush()) throw Failure("cannot write {}", file.string());
}

}  // namespace host
