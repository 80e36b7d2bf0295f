#pragma once

#include <fmt/ranges.h>

#include <optional>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

/// Operations on lists. One that cannot be carried out logs a warning and leaves the list alone.
namespace KorvelUtilities::Utils::ExtensionMethodsList {

/// Both ends included.
struct IndexRange {
    int start, end;
};

/// The type's default for an empty list.
template <class T>
T GetRandomValue(const engine::List<T>& list) {
    return list.empty() ? T{} : engine::Random::Pick(list);
}

/// Drawn without replacement; none when the list is too short.
template <class T>
std::optional<engine::List<T>> GetDistinctRandomValues(engine::List<T> list, int amount) {
    if (list.Count() < amount) return std::nullopt;
    engine::List<T> drawn;
    while (drawn.Count() < amount) {
        drawn.push_back(GetRandomValue(list));
        list.Remove(drawn.back());
    }
    return drawn;
}

template <class T>
bool ContainsAll(const engine::List<T>& list, const engine::List<T>& values) {
    return std::ranges::all_of(values, [&](const T& value) { return list.Contains(value); });
}

template <class T>
void Swap(engine::List<T>& list, int a, int b) {
    if (!list.HasIndex(a) || !list.HasIndex(b))
        return engine::Log::Warning("Can't swap indexes, the list is out of range : {} > {}", std::max(a, b),
                                    list.Count());
    std::swap(list[a], list[b]);
}

/// The ranges may differ in length, but must not overlap.
template <class T>
void SwapRange(engine::List<T>& list, IndexRange base, IndexRange dest) {
    const auto [lowest, highest] = std::minmax({base.start, base.end, dest.start, dest.end});
    if (!list.HasIndex(lowest) || !list.HasIndex(highest))
        return engine::Log::Warning("Can't swap index range, the list is out of range : {} > {}", highest,
                                    list.Count());
    if (base.end < base.start || dest.end < dest.start)
        return engine::Log::Warning(
            "Can't swap index range, baseRange.end < baseRange.start OR destRange.end < destRange.start");
    if (dest.start < base.start) std::swap(base, dest);
    if (dest.start <= base.end) return;

    // Turning each of the three parts round, and then all of them together, exchanges the outer two.
    const auto reverse = [&](int first, int last) { std::reverse(list.begin() + first, list.begin() + last + 1); };
    reverse(base.start, base.end);
    reverse(base.end + 1, dest.start - 1);
    reverse(dest.start, dest.end);
    reverse(base.start, dest.end);
}

/// Rotates towards the end, or for a negative offset towards the front. The offset wraps at one less than the count.
template <class T>
void Shift(engine::List<T>& list, int offset) {
    if (offset == 0) return;
    if (list.Count() < 2) return engine::Log::Warning("Can't shift, the list does not have enough elements");
    const int steps = offset % (list.Count() - 1);
    std::rotate(list.begin(), (steps > 0 ? list.end() : list.begin()) - steps, list.end());
}

template <class T>
std::string ToString(const engine::List<T>& list, bool showListContent) {
    return showListContent ? fmt::format("[{}]", fmt::join(list, ",")) : fmt::format("List of {}", list.Count());
}

}  // namespace KorvelUtilities::Utils::ExtensionMethodsList

namespace ExtensionMethodsList = KorvelUtilities::Utils::ExtensionMethodsList;
