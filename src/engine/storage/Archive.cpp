#include "engine/storage/Archive.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/storage/JsonTree.h"

namespace engine {
namespace {

JsonTree& Tree(void* node) {
    return *static_cast<JsonTree*>(node);
}

template <class Integer>
bool Fits(const JsonTree& node) {
    if (node.is_number_unsigned()) return std::in_range<Integer>(node.get<uint64_t>());
    return node.is_number_integer() && std::in_range<Integer>(node.get<int64_t>());
}

/// The double that prints as this float does: 0.1 and not 0.10000000149.
double Widen(float value) {
    const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

}  // namespace

JsonTree ParseJson(std::string_view text) {
    constexpr int MaxDepth = 64;
    return JsonTree::parse(text, [](int depth, JsonTree::parse_event_t, JsonTree&) {
        if (depth > MaxDepth) throw Fault("it is nested too deeply");
        return true;
    });
}

std::optional<JsonTree> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PrintJson(const JsonTree& tree, int indent) {
    return tree.dump(indent, ' ', false, JsonTree::error_handler_t::replace);
}

bool Archive::Expect(bool matches, const char* kind) {
    if (!matches && _mode == Mode::ReadStrict) throw StartupError(fmt::format("{} must be {}.", _place, kind));
    _mismatched |= !matches;
    return matches;
}

Archive& Archive::Require(bool holds, const char* key, std::string_view rule) {
    if (!holds && _mode == Mode::ReadStrict) throw StartupError(fmt::format("{}.{} {}.", _place, key, rule));
    return *this;
}

void Archive::Value(bool& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    if (Expect(node.is_boolean(), "true or false")) value = node;
}

void Archive::Value(int& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    if (Expect(Fits<int>(node), "a whole number")) value = node;
}

void Archive::Value(int64_t& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    if (Expect(Fits<int64_t>(node), "a whole number")) value = node;
}

void Archive::Value(float& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) {
        node = Widen(value);
    } else if (Expect(node.is_number() && std::abs(node.get<double>()) <= std::numeric_limits<float>::max(),
                      "a number")) {
        value = node;
    }
}

void Archive::Value(std::string& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    if (Expect(node.is_string(), "a text")) value = node;
}

template <class Vector>
void Archive::Components(Vector& value) {
    constexpr const char* Names[] = {"x", "y", "z"};
    const JsonTree& node = Tree(_node);
    if (IsReading() && node.is_array() && node.size() == size_t(value.length())) {
        for (int i = 0; i < value.length(); ++i) WithItem(i, [&](Archive& item) { item.Value(value[i]); });
        return;
    }
    WithRecord([&](Archive& self) {
        for (int i = 0; i < value.length(); ++i) self(Names[i], value[i]);
    });
}

void Archive::Value(Vec2& value) {
    Components(value);
}
void Archive::Value(Vec3& value) {
    Components(value);
}
void Archive::Value(Int3& value) {
    Components(value);
}

void Archive::Value(Color& value) {
    std::string text = fmt::format("#{:08X}", __builtin_bswap32(value.Pack()));
    Value(text);
    if (IsReading() && Expect(ParseColor(text).has_value(), "a colour such as \"#5EC8FF\"")) value = *ParseColor(text);
}

void Archive::Value(DateTime& value) {
    std::string text = value.ToString();
    Value(text);
    if (IsReading() && Expect(DateTime::Parse(text).has_value(), "a date")) value = *DateTime::Parse(text);
}

void Archive::WithRecord(const Visit& visit) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = JsonTree::object();
    if (!Expect(node.is_object(), "an object")) return;
    visit(*this);
    if (_mode != Mode::ReadStrict) return;
    for (const auto& field : node.items()) {
        Require(std::ranges::find(_knownKeys, field.key()) != _knownKeys.end(), field.key().c_str(),
                "is not a known key");
    }
}

void Archive::WithKey(const char* key, const Visit& visit) {
    JsonTree& node = Tree(_node);
    if (_mode == Mode::ReadStrict) _knownKeys.push_back(key);
    if (IsReading() && !node.contains(key)) return;
    Archive inner(&node[key], _mode, _mode == Mode::ReadStrict ? fmt::format("{}.{}", _place, key) : "");
    visit(inner);
}

bool Archive::BeginList() {
    if (!IsReading()) Tree(_node) = JsonTree::array();
    return Expect(Tree(_node).is_array(), "a list");
}

size_t Archive::ItemCount() const {
    return Tree(_node).size();
}

void Archive::WithItem(size_t index, const Visit& visit) {
    Archive item(&Tree(_node)[index], _mode, _mode == Mode::ReadStrict ? fmt::format("{}[{}]", _place, index) : "");
    visit(item);
}

void ReadJson(std::string_view text, std::string source, const Archivable& value) {
    JsonTree tree;
    try {
        tree = ParseJson(text);
    } catch (const std::exception& error) {
        // The library goes on to quote the text, which may hold a secret.
        const std::string_view what = error.what();
        throw StartupError(fmt::format("{} is not valid JSON: {}", source, what.substr(0, what.find("; last read"))));
    }
    Archive archive(&tree, Archive::Mode::ReadStrict, source + ": $");
    value(archive);
}

bool TryReadJson(std::string_view text, const Archivable& value) {
    std::optional<JsonTree> tree = TryParseJson(text);
    if (!tree) return false;
    Archive archive(&*tree, Archive::Mode::Read, {});
    value(archive);
    return !archive.Mismatched();
}

std::string WriteJson(const Archivable& value) {
    JsonTree tree;
    Archive archive(&tree, Archive::Mode::Write, {});
    value(archive);
    return PrintJson(tree, -1);
}

}  // namespace engine
