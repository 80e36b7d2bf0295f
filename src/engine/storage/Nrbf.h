#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The binary object format published as [MS-NRBF], read and written as plain data. Class names are only text here:
// nothing in a stream chooses what is constructed.

namespace engine::nrbf {

struct Value;
struct Member;

/// The name of a class and of the library it comes from; the library is empty for the format's own classes.
struct ClassName {
    std::string name;
    std::string library;

    bool operator==(const ClassName&) const = default;
};

/// An instance of a class: its named members in stream order.
struct Object {
    ClassName type;
    std::vector<Member> members;

    /// The first member of that name, if any.
    const Value* Find(std::string_view name) const;
    bool operator==(const Object&) const;
};

/// An array of anything but 32-bit integers. Arrays of several dimensions are read flat.
struct Array {
    ClassName itemType;  ///< No name for an array of mixed items.
    std::vector<Value> items;

    bool operator==(const Array&) const;
};

using IntArray = std::vector<int32_t>;

/// One value of a stream. Whole numbers are read as int32_t where they fit, all other numbers as float.
struct Value : std::variant<std::monostate, int32_t, float, std::string, IntArray, Array, Object> {
    using variant::variant;

    template <class T>
    const T* As() const {
        return std::get_if<T>(this);
    }
};

/// A named value inside an object.
struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

inline constexpr std::string_view StringClass = "System.String";

/// The root value of a stream, with references replaced by copies of what they name. Gives nothing for a stream that
/// is malformed, cut short, cyclic, deeply nested or out of all proportion to its size; memory stays linear in that.
std::optional<Value> Decode(std::string_view bytes);

std::string Encode(const Object& root);

}  // namespace engine::nrbf
