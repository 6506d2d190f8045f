// Tolm::Utils::ArrayUtils: grows and shrinks an array held by the caller, replacing it by a new
// one, as fixed-size arrays are handled.
//
//   std::vector<int> slots{1, 2};
//   ArrayUtils::Add(slots, 3);            // {1, 2, 3}
//   ArrayUtils::RemoveAt(slots, 0);       // {2, 3}
//   ArrayUtils::Remove(slots, 7);         // std::invalid_argument, slots unchanged
//
// Equality in Remove is the element type's operator==.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tolm::Utils {

class ArrayUtils {
public:
    // Grows the array by one; `value` becomes the last element.
    template <class T>
    static void Add(std::vector<T>& values, T value) {
        values.push_back(std::move(value));
    }

    // Grows the array by `count` default elements and writes the values of `values` one after
    // another from the old end. More values than `count` write the first `count` and then throw
    // std::out_of_range (the array keeps its new size and what was written); fewer leave the last
    // elements at their default. A negative count throws std::invalid_argument, nothing changed.
    template <class T, class Range>
    static void AddRange(std::vector<T>& array, int count, const Range& values) {
        if (count < 0) throw std::invalid_argument("ArrayUtils::AddRange: count must not be negative");
        const std::size_t start = array.size();
        array.resize(start + static_cast<std::size_t>(count));
        std::size_t i = start;
        for (const auto& value : values) {
            if (i >= array.size())
                throw std::out_of_range("ArrayUtils::AddRange: more values than the count of " + std::to_string(count));
            array[i++] = value;
        }
    }

    // Removes the first element equal to `value`; throws std::invalid_argument (array unchanged)
    // when there is none.
    template <class T>
    static void Remove(std::vector<T>& values, const T& value) {
        auto found = std::find(values.begin(), values.end(), value);
        if (found == values.end()) throw std::invalid_argument("ArrayUtils::Remove: the value is not in the array");
        RemoveAt(values, static_cast<int>(found - values.begin()));
    }

    // The array without the element at `index`, the others in order; throws
    // std::invalid_argument (array unchanged) for an index outside it.
    template <class T>
    static void RemoveAt(std::vector<T>& values, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size())
            throw std::invalid_argument("ArrayUtils::RemoveAt: index " + std::to_string(index) +
                                        " is outside an array of " + std::to_string(values.size()));
        values.erase(values.begin() + index);
    }
};

}  // namespace Tolm::Utils
