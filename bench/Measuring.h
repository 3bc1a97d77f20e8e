#pragma once

// A benchmark reports each of its figures as a counter, under the name by which Goals.cpp knows it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

/// The processor time that the work takes on one of the clocks of `clock_gettime`, so that a busy machine matters
/// little.
template <class Work>
double millisecondsOf(Work&& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}
