#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Function.h"
#include "engine/core/Math.h"

namespace engine {

/// Carries a value to or from JSON. A record lists its fields once, and that serves both ways:
///
///     struct GridData {
///         std::string ID;
///         int Level = 0;
///         void Fields(engine::Archive& archive) { archive("ID", ID)("Level", Level); }
///     };
///
/// A field may be a bool, int, int64_t, float, string, enumeration (its integer), vector ({"x", "y", "z"} or
/// [x, y, z]), colour ("#RRGGBB" or "#RRGGBBAA"), date, record, or a list of those. A missing field keeps its default.
class Archive {
public:
    enum class Mode {
        Write,
        Read,  ///< A value of the wrong kind keeps its default and counts as a flaw; unknown keys are passed over.
        ReadStrict,  ///< Both are errors: a `StartupError` that names the place.
    };

    /// `node` is the JSON library's value, which only the engine's own source files can name.
    Archive(void* node, Mode mode, std::string place) : _node(node), _mode(mode), _place(std::move(place)) {}

    bool IsReading() const { return _mode != Mode::Write; }

    template <class T>
    Archive& operator()(const char* key, T& field) {
        WithKey(key, [&](Archive& inner) { inner.Value(field); });
        return *this;
    }

    /// Unless `holds`, reading strictly fails with "<file>: <path>.<key> <rule>", and reading leniently counts a flaw.
    Archive& Require(bool holds, std::string_view key, std::string_view rule);

    void Value(bool& value);
    void Value(int& value);
    void Value(int64_t& value);
    void Value(float& value);
    void Value(std::string& value);
    void Value(Vec2& value);
    void Value(Vec3& value);
    void Value(Int3& value);
    void Value(Color& value);
    void Value(DateTime& value);

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = int(value);
            Value(number);
            value = T(number);
        } else if constexpr (requires { value.Fields(*this); }) {
            WithRecord([&](Archive& self) { value.Fields(self); });
        } else {
            if (!BeginList()) return;
            if (IsReading()) value = T(ItemCount());
            for (size_t i = 0; i < value.size(); ++i) WithItem(i, [&](Archive& item) { item.Value(value[i]); });
        }
    }

    /// Whether this node was of the wrong kind for what it was read into.
    bool Mismatched() const { return _mismatched; }
    /// Whether this node or any below it was of the wrong kind, or broke a rule: what was read is not what was written.
    bool Flawed() const { return _flawed; }

private:
    using Visit = Function<void(Archive&)>;

    void WithKey(const char* key, const Visit& visit);
    void WithRecord(const Visit& visit);
    void WithItem(size_t index, const Visit& visit);
    bool BeginList();
    size_t ItemCount() const;
    bool Expect(bool matches, const char* kind);
    template <class Vector>
    void Components(Vector& value);

    void* _node;
    Mode _mode;
    std::string _place;
    std::vector<const char*> _knownKeys;
    bool _mismatched = false;
    bool _flawed = false;
};

/// Anything that an `Archive` can carry, with its type hidden.
using Archivable = Function<void(Archive&)>;

template <class T>
Archivable Archived(T& value) {
    return [&value](Archive& archive) { archive.Value(value); };
}

/// Strictly. Throws a `StartupError` that names `source` and the key.
void ReadJson(std::string_view text, std::string source, const Archivable& value);
/// Leniently; false when the text is not JSON or not that kind of value.
bool TryReadJson(std::string_view text, const Archivable& value);
/// On one line.
std::string WriteJson(const Archivable& value);

template <class T>
std::string ToJson(T value) {
    return WriteJson(Archived(value));
}

}  // namespace engine
