#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// One row of a table that names the members of an enumeration.
template <class T>
struct Named {
    T value;
    std::string_view name;
};

/// Empty when the table lacks the value.
template <class T, size_t N>
constexpr std::string_view FindName(const Named<T> (&table)[N], T value) {
    for (const Named<T>& row : table)
        if (row.value == value) return row.name;
    return {};
}

template <class T, size_t N>
constexpr std::optional<T> FindValue(const Named<T> (&table)[N], std::string_view name) {
    for (const Named<T>& row : table)
        if (row.name == name) return row.value;
    return std::nullopt;
}
