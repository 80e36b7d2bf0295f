#pragma once

// For the engine's own source files only: this header is slow to compile.

#include <nlohmann/json.hpp>

namespace engine {

using JsonTree = nlohmann::ordered_json;

/// Throws what the library throws, and a `Fault` for nesting so deep that walking it would exhaust the stack and for an
/// object that holds a key twice.
JsonTree ParseJson(std::string_view text);
/// None for anything that `ParseJson` refuses.
std::optional<JsonTree> TryParseJson(std::string_view text);
/// Bytes that are not UTF-8 are replaced. An `indent` of -1 gives one line.
std::string PrintJson(const JsonTree& tree, int indent);

/// The most characters of a file that a message quotes.
inline constexpr size_t MaxExcerpt = 40;
/// For a message: quoted and escaped into printable ASCII, and cut short.
std::string Excerpt(std::string_view text);
std::string Excerpt(const JsonTree& value);

}  // namespace engine
