#pragma once

#include <utility>
#include <vector>

/// Compares each position with every later one and swaps when `before(later, current)` holds.
/// The sort is unstable in a fixed way, and players see the order it gives equal elements: keep the procedure.
template <typename T, typename Before>
void exchangeSort(std::vector<T>& elements, Before before) {
    for (size_t i = 0; i < elements.size(); ++i) {
        for (size_t j = i + 1; j < elements.size(); ++j) {
            if (before(elements[j], elements[i])) std::swap(elements[i], elements[j]);
        }
    }
}
