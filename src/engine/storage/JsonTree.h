#pragma once

// For the engine's own source files only: this header is slow to compile.

#include <nlohmann/json.hpp>

namespace engine {

using JsonTree = nlohmann::ordered_json;

/// Throws what the library throws, and a `Fault` for nesting so deep that walking it would exhaust the stack.
JsonTree ParseJson(std::string_view text);
/// None for anything that `ParseJson` refuses.
std::optional<JsonTree> TryParseJson(std::string_view text);
/// Bytes that are not UTF-8 are replaced. An `indent` of -1 gives one line.
std::string PrintJson(const JsonTree& tree, int indent);

}  // namespace engine
