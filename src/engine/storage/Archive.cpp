/*
 * Moves values between C++ and JSON text. Reading, ParseJson feeds the text through TreeBuilder
 * into a tree, and an Archive walks that tree by the record's own list of fields; writing, the
 * Archive fills an empty tree that PrintJson turns into text. A nested Archive points into its
 * parent's tree, so the tree must outlive it. Checks of a node's kind meet in Expect, which throws
 * when strict and otherwise raises flags that WithKey and WithItem pass up in part.
 */
#include "engine/storage/Archive.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/storage/JsonTree.h"

namespace engine {
namespace {

// An Archive holds its node as a bare pointer, so whatever is given to its constructor must really
// be a JsonTree.
JsonTree& Tree(void* node) {
    return *static_cast<JsonTree*>(node);
}

template <class Integer>
bool Fits(const JsonTree& node) {
    // Unsigned numbers need their own branch: read as int64_t, 18446744073709551615 would wrap to
    // -1 and seem to fit.
    if (node.is_number_unsigned()) return std::in_range<Integer>(node.get<uint64_t>());
    return node.is_number_integer() && std::in_range<Integer>(node.get<int64_t>());
}

/// The double that prints as this float does: 0.1 and not 0.10000000149.
double Widen(float value) {
    // JSON has no NaN or infinity, so both become 0. Otherwise the shortest text that gives the
    // float back is parsed again as a double.
    const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // The parse stops at the first character that is no hex digit, so it must have reached the
    // end: "#12G456" stops at the G and is refused.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // With nine characters the last byte is the alpha: #5EC8FF80 gives the colour 0x5EC8FF and the
    // alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

/// Builds the tree in one pass over the text. The library's own builders look every key up in the object so far, and
/// with a callback search the parent after every object, which made a store of 200,000 entries take half a minute.
class TreeBuilder {
public:
    explicit TreeBuilder(JsonTree& root) : _root(root) {}

    // The library calls these methods by name as it meets each token, and a false would end the
    // parse.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(JsonTree::number_integer_t value) { return Add(value); }
    bool number_unsigned(JsonTree::number_unsigned_t value) { return Add(value); }
    bool number_float(JsonTree::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(JsonTree::binary_t&) { return false; }  // Text never holds any.

    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }

    bool end_object() {
        Level& level = _open.back();
        RefuseTwins(level.members);
        JsonTree object = JsonTree::object();
        // The library's ordered object is a vector underneath. Appending to that vector skips the
        // search for an equal key, which is sound only because RefuseTwins has already run.
        auto& members = static_cast<JsonTree::object_t::Container&>(object.get_ref<JsonTree::object_t&>());
        members.reserve(level.members.size());
        for (auto& [key, value] : level.members) members.emplace_back(std::move(key), std::move(value));
        return Close(std::move(object));
    }

    bool end_array() {
        JsonTree array = JsonTree::array();
        array.get_ref<JsonTree::array_t&>() = std::move(_open.back().items);
        return Close(std::move(array));
    }

    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& error) {
        // Thrown on so that the reason reaches the caller; a plain false would lose it.
        throw error;
    }

private:
    /// An object or a list that is still being read. An object's members are kept apart until it ends, since the
    /// tree's own objects copy every member whenever they grow.
    struct Level {
        bool isObject;
        std::string key;  ///< Under which it goes into the object around it.
        std::vector<std::pair<std::string, JsonTree>> members;
        JsonTree::array_t items;
    };

    // Objects and lists count together, the outermost included: 64 levels pass and the 65th
    // throws.
    static constexpr size_t MaxDepth = 64;

    // A finished value goes into the innermost open level, or becomes the root when none is open.
    bool Add(JsonTree value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.emplace_back(std::move(_key), std::move(value));
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() >= MaxDepth) throw Fault("it is nested too deeply");
        // The key is put by with the level, since keys inside it overwrite _key. In {"a": {"b":
        // 1}}, "a" waits here while "b" is read, and Close brings it back.
        _open.push_back({isObject, std::move(_key), {}, {}});
        return true;
    }

    bool Close(JsonTree value) {
        _key = std::move(_open.back().key);
        // Popped before Add, so that the value lands in the level around it.
        _open.pop_back();
        return Add(std::move(value));
    }

    /// Which of two values a key stands for is anybody's guess.
    static void RefuseTwins(const std::vector<std::pair<std::string, JsonTree>>& members) {
        // Sorting views puts equal keys side by side without a search per key, and leaves the
        // members themselves in file order.
        std::vector<std::string_view> keys;
        keys.reserve(members.size());
        for (const auto& member : members) keys.push_back(member.first);
        std::ranges::sort(keys);
        if (const auto twin = std::ranges::adjacent_find(keys); twin != keys.end())
            throw Fault(fmt::format("it holds the key {} twice in one object", Excerpt(*twin)));
    }

    JsonTree& _root;
    std::vector<Level> _open;
    std::string _key;
};

}  // namespace

std::string Excerpt(std::string_view text) {
    // Cut before the tree is built, so that a long text is not copied whole. The two quotes count
    // towards the limit, so more than 38 plain characters end in dots.
    return Excerpt(JsonTree(std::string(text.substr(0, MaxExcerpt))));
}

std::string Excerpt(const JsonTree& value) {
    // Without `replace`, dump throws on bytes that are not UTF-8, such as a character that the cut
    // above has split.
    std::string text = value.dump(-1, ' ', true, JsonTree::error_handler_t::replace);
    if (text.size() > MaxExcerpt) text = text.substr(0, MaxExcerpt - 3) + "...";
    return text;
}

JsonTree ParseJson(std::string_view text) {
    JsonTree tree;
    TreeBuilder builder(tree);
    // Syntax errors leave as exceptions from parse_error, so a false can come only from binary.
    if (!JsonTree::sax_parse(text, &builder)) throw Fault("it holds what a text cannot");
    return tree;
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

/// How a path names a key: `.Level`, or `["an odd key"]` for one that the file made up.
std::string KeyInPath(std::string_view key) {
    // The cast matters because isalnum is undefined for a negative char.
    const bool plain = !key.empty() && key.size() <= MaxExcerpt &&
                       std::ranges::all_of(key, [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
    return plain ? fmt::format(".{}", key) : fmt::format("[{}]", Excerpt(key));
}

// When this returns false, the caller leaves its value as it was. _mismatched speaks for this node
// alone, while _flawed is also handed to the parents.
bool Archive::Expect(bool matches, const char* kind) {
    if (!matches && _mode == Mode::ReadStrict)
        throw StartupError(fmt::format("{} must be {}, not {}.", _place, kind, Excerpt(Tree(_node))));
    _mismatched |= !matches;
    _flawed |= !matches;
    return matches;
}

// While writing, a broken rule has no effect: it neither throws nor raises the flag.
Archive& Archive::Require(bool holds, std::string_view key, std::string_view rule) {
    if (!holds && _mode == Mode::ReadStrict) throw StartupError(fmt::format("{}{} {}.", _place, KeyInPath(key), rule));
    _flawed |= !holds && IsReading();
    return *this;
}

// Writing sets the node first, so the check then passes and the value is read back unchanged. The
// whole numbers and texts below work the same way.
void Archive::Value(bool& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    if (Expect(node.is_boolean(), "true or false")) value = node;
}

void Archive::Value(int& value) {
    JsonTree& node = Tree(_node);
    if (!IsReading()) node = value;
    // Neither 3.0, which the library holds as a float, nor 3000000000, which is beyond an int, is
    // rounded or wrapped; both are refused.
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
        // Within a float's range by now: 1e39 was refused above, since converting it has no
        // defined result.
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
    // Only a list of exactly the right length is taken here. Any other node goes on to WithRecord,
    // so [1, 2] for a Vec3 is reported as not being an object.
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
    // The swap puts the lowest byte of the packed value first in the text: 0x80FFC85E is written
    // as #5EC8FF80.
    std::string text = fmt::format("#{:08X}", __builtin_bswap32(value.Pack()));
    Value(text);
    // After a node that was no text, `text` still holds the present colour, so this check passes;
    // the flags raised by the first one stay.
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
    // The known keys are complete only after the visit, since each WithKey adds its own. Checking
    // earlier would refuse good keys.
    if (_mode != Mode::ReadStrict) return;
    for (const auto& field : node.items()) {
        Require(std::ranges::find(_knownKeys, field.key()) != _knownKeys.end(), field.key(), "is not a known key");
    }
}

void Archive::WithKey(const char* key, const Visit& visit) {
    JsonTree& node = Tree(_node);
    if (_mode == Mode::ReadStrict) _knownKeys.push_back(key);
    // Without this, node[key] would add a null for a missing key, and the visit would take it for
    // a value of the wrong kind.
    if (IsReading() && !node.contains(key)) return;
    // The pointer is good for this visit only: adding the next key may move the object's members.
    Archive inner(&node[key], _mode, _mode == Mode::ReadStrict ? _place + KeyInPath(key) : "");
    visit(inner);
    // The mismatch is not passed up, so TryReadJson fails for a wrong root but not for a wrong
    // field.
    _flawed |= inner._flawed;
}

bool Archive::BeginList() {
    if (!IsReading()) Tree(_node) = JsonTree::array();
    return Expect(Tree(_node).is_array(), "a list");
}

size_t Archive::ItemCount() const {
    return Tree(_node).size();
}

void Archive::WithItem(size_t index, const Visit& visit) {
    // In writing, the index is one past the end, and the library's [] lengthens the list with a
    // null for the visit to fill.
    Archive item(&Tree(_node)[index], _mode, _mode == Mode::ReadStrict ? fmt::format("{}[{}]", _place, index) : "");
    visit(item);
    _flawed |= item._flawed;
}

void ReadJson(std::string_view text, std::string source, const Archivable& value) {
    JsonTree tree;
    try {
        tree = ParseJson(text);
    } catch (const std::exception& error) {
        // The library goes on to quote the text, which may hold a secret, and begins with a tag of its own.
        std::string_view what = error.what();
        what = what.substr(0, what.find("; last read"));
        if (what.starts_with("[json.exception.")) what.remove_prefix(std::min(what.find("] ") + 2, what.size()));
        throw StartupError(fmt::format("{} is not valid JSON: {}", source, what));
    }
    // Paths grow from this start, as in "grid.json: $.Level must be a whole number".
    Archive archive(&tree, Archive::Mode::ReadStrict, source + ": $");
    value(archive);
}

bool TryReadJson(std::string_view text, const Archivable& value) {
    std::optional<JsonTree> tree = TryParseJson(text);
    if (!tree) return false;
    Archive archive(&*tree, Archive::Mode::Read, {});
    value(archive);
    // Still true when a field was flawed; such a field keeps its default.
    return !archive.Mismatched();
}

std::string WriteJson(const Archivable& value) {
    JsonTree tree;
    Archive archive(&tree, Archive::Mode::Write, {});
    value(archive);
    return PrintJson(tree, -1);
}

}  // namespace engine
