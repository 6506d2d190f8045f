// QuarnEngine::Ultis::ArrayExtension: small searches and edits on arrays and lists.
//
//   ArrayExtension::AddTo(card, hand);                          // hand = hand + [card]
//   auto firstTwo = ArrayExtension::FindQuantity(cards, 2, isRare);
//   int index = ArrayExtension::findIndex(objects, target);     // identity; -1 when absent
//   ArrayExtension::Shuffle(deck, engine.Random());             // Fisher-Yates from the back
//
// Searches over pointers skip null entries. Indexes out of range and elements that are not there
// raise std::invalid_argument where the operation needs them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace QuarnEngine::Ultis {

class ArrayExtension {
public:
    template <class T>
    using AddListCallBack = std::function<void(const T& pObject)>;
    template <class T>
    using Predicate = std::function<bool(const T&)>;

    template <class T>
    static void AddTo(const T& item, std::vector<T>& arr) {
        std::vector<T> grown(arr);
        grown.push_back(item);
        arr = std::move(grown);
    }

    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.size())
            throw std::invalid_argument("RemoveAt: index " + std::to_string(index) + " is outside the array");
        std::vector<T> shorter;
        shorter.reserve(source.size() - 1);
        for (std::size_t i = 0; i < source.size(); ++i)
            if (static_cast<int>(i) != index) shorter.push_back(source[i]);
        return shorter;
    }

    template <class T>
    static std::vector<T> Remove(const std::vector<T>& source, const T& element) {
        for (std::size_t i = 0; i < source.size(); ++i)
            if (source[i] == element) return RemoveAt(source, static_cast<int>(i));
        throw std::invalid_argument("Remove: the array does not hold the element");
    }

    // The first accepted element that is present; nothing for no array.
    template <class T>
    static std::optional<T> Find(const std::vector<T>* array, const Predicate<T>& predicate) {
        if (!array) return std::nullopt;
        for (const T& item : *array)
            if (Present(item) && predicate(item)) return item;
        return std::nullopt;
    }

    template <class T>
    static std::optional<std::vector<T>> FindAll(const std::vector<T>* array, const Predicate<T>& predicate) {
        if (!array) return std::nullopt;
        std::vector<T> found;
        for (const T& item : *array)
            if (Present(item) && predicate(item)) found.push_back(item);
        return found;
    }

    // The first `quantity` accepted elements; all of them when quantity <= 0.
    template <class T>
    static std::vector<T> FindQuantity(const std::vector<T>& array, int quantity, const Predicate<T>& predicate) {
        std::vector<T> found;
        for (const T& item : array) {
            if (quantity > 0 && static_cast<int>(found.size()) >= quantity) break;
            if (predicate(item)) found.push_back(item);
        }
        return found;
    }

    // From startIndex on, every element `match` accepts, up to (not including) the first that
    // `matchCondition` accepts.
    template <class T>
    static std::vector<T> FindAllUntil(const std::vector<T>& list, int startIndex, const Predicate<T>& match,
                                       const Predicate<T>& matchCondition) {
        std::vector<T> found;
        for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < list.size(); ++i) {
            if (matchCondition(list[i])) break;
            if (match(list[i])) found.push_back(list[i]);
        }
        return found;
    }

    // Identity, not equal content.
    template <class T>
    static bool checkExist(const std::vector<T*>& vs, const T* e) {
        return findIndex(vs, e) != -1;
    }
    template <class T>
    static int findIndex(const std::vector<T*>& vs, const T* e) {
        for (std::size_t i = 0; i < vs.size(); ++i)
            if (vs[i] == e) return static_cast<int>(i);
        return -1;
    }
    // By text; 0 (not -1) when absent, as callers of the text form expect.
    static int findIndex(const std::vector<std::string>& vs, const std::string& v) {
        for (std::size_t i = 0; i < vs.size(); ++i)
            if (vs[i] == v) return static_cast<int>(i);
        return 0;
    }

    // The first element nearest to target; 2147483647 for an empty sequence.
    static int ClosestTo(const std::vector<std::int32_t>& collection, std::int32_t target) {
        std::int32_t best = 2147483647;
        std::int64_t bestDistance = INT64_MAX;
        for (std::int32_t value : collection) {
            const std::int64_t distance = std::llabs(static_cast<std::int64_t>(value) - target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = value;
            }
        }
        return best;
    }

    // Fisher-Yates from the back on `random` (no draw for fewer than two elements).
    template <class List>
    static void Shuffle(List& list, platform::Random& random) {
        const int n = static_cast<int>(list.size());
        if (n < 2) return;
        for (int a = n; a >= 2; --a) {
            const int b = random.Range(0, a);
            using std::swap;
            swap(list[static_cast<std::size_t>(b)], list[static_cast<std::size_t>(a - 1)]);
        }
    }

    template <class T>
    static void addFromList(std::vector<T>& list, const std::vector<T>& another, const AddListCallBack<T>& callback,
                            bool checkExist) {
        for (const T& item : another) {
            if (checkExist && std::find(list.begin(), list.end(), item) != list.end()) continue;
            list.push_back(item);
            if (callback) callback(item);
        }
    }

private:
    template <class T>
    static bool Present(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item != nullptr;
        } else {
            return true;
        }
    }
};

}  // namespace QuarnEngine::Ultis
