#include "engine/storage/Stores.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonTree.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Past this a store is taken for damage, and a write that would pass it is refused. The game's own stay far below it.
constexpr size_t MaxStoreBytes = 4 << 20;

/// Unscaled seconds between two writes of the preferences that the game asks for. A game may flush them every second
/// from many components at once, and each write is a synced file of some 10 kB.
constexpr double PreferenceWriteSeconds = 1;

/// An object of keys, kept in one file of the data folder with the version before it as a backup.
class KeyFile {
public:
    explicit KeyFile(const char* name)
        : _name(name), _path(App::DataFolder() / name), _backup(_path.string() + ".bak") {
        const bool present = Exists(_path);
        if (present && Load(_path)) return;
        if (Load(_backup)) {
            // Without a main file the next launch would be taken for a first one, so a damaged one keeps its name
            // until a sound one is on the disk.
            if (present) SetAside(true);
            Log::Warning("Using the backup of {}", name);
            _fromBackup = true;
            _dirty = _damaged = true;
            Flush();
        } else {
            if (present) SetAside(false);
            if (Exists(_backup)) SetAside(_backup, false);
        }
    }

    bool Has(std::string_view key) const { return _keys.contains(key); }

    /// A value that cannot be read as it was written is damage. The file is set aside and the backup's value taken,
    /// if that one can be; otherwise what could be read of it. `value` may be called more than once, so it starts from
    /// its defaults each time.
    bool Read(std::string_view key, const Archivable& value) {
        const auto found = _keys.find(key);
        if (found == _keys.end()) return false;
        Archive archive(&*found, Archive::Mode::Read, {});
        value(archive);
        if (!archive.Flawed()) return true;

        if (!_setAside) SetAside(true);
        _damaged = true;
        if (TakeFromBackup(key, value)) return true;
        Log::Warning("{} of {} cannot be read as it was written, nor has the backup a sound one; reading what it can",
                     key, _name);
        Archive again(&*found, Archive::Mode::Read, {});
        value(again);
        return !again.Mismatched();
    }

    void Write(std::string_view key, const Archivable& value) {
        JsonTree node;
        Archive archive(&node, Archive::Mode::Write, {});
        value(archive);
        JsonTree& stored = _keys[std::string(key)];
        _dirty |= stored != node;
        stored = std::move(node);
    }

    void Delete(std::string_view key) { _dirty |= _keys.erase(std::string(key)) > 0; }

    void Clear() {
        _keys = JsonTree::object();
        _dirty = true;
    }

    bool Flush() {
        if (_dirty && !_stuck) _dirty = !WriteWithin(PrintJson(_keys, 1));
        _damaged &= _dirty;
        return !_dirty;
    }
    bool IsDirty() const { return _dirty; }

private:
    static bool Exists(const fs::path& path) {
        std::error_code ignored;
        return fs::exists(path, ignored);
    }

    static std::optional<JsonTree> Parse(const fs::path& path) {
        std::optional<JsonTree> tree = TryParseJson(ReadFile(path, MaxStoreBytes).value_or(""));
        if (!tree || !tree->is_object()) return std::nullopt;
        return tree;
    }

    bool Load(const fs::path& path) {
        std::optional<JsonTree> tree = Parse(path);
        if (tree) _keys = std::move(*tree);
        return tree.has_value();
    }

    bool TakeFromBackup(std::string_view key, const Archivable& value) {
        // Keys that came from the backup have been found wanting already.
        std::optional<JsonTree> backup = _fromBackup ? std::nullopt : Parse(_backup);
        if (!backup) return false;
        const auto found = backup->find(key);
        if (found == backup->end()) return false;
        Archive archive(&*found, Archive::Mode::Read, {});
        value(archive);
        if (archive.Flawed()) return false;
        Log::Warning("{} of {} cannot be read as it was written; using the backup's", key, _name);
        _keys[std::string(key)] = std::move(*found);
        _dirty = true;
        Flush();
        return true;
    }

    bool WriteWithin(const std::string& text) {
        if (text.size() > MaxStoreBytes) {
            Log::Error("{} would take {} bytes, past the {} that it may; the file before it is kept", _name,
                       text.size(), MaxStoreBytes);
            return false;
        }
        return WriteFileDurably(_path, text, _damaged ? fs::path() : _backup);
    }

    void SetAside(bool keepName) {
        SetAside(_path, keepName);
        _setAside = true;
    }

    void SetAside(const fs::path& path, bool keepName) {
        fs::path aside;
        for (int n = 1; aside.empty() || Exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path.string(), n);
        std::error_code error;
        if (keepName) fs::create_hard_link(path, aside, error);
        if (!keepName || error) fs::rename(path, aside, error);
        _stuck |= bool(error);
        if (error)
            return Log::Error("{} can be neither read nor moved, so nothing will be saved over it", path.string());
        Log::Warning("{} cannot be read and was set aside as {}", path.string(), aside.filename().string());
    }

    const char* _name;
    fs::path _path, _backup;
    JsonTree _keys = JsonTree::object();
    bool _dirty = false;
    bool _damaged = false;     ///< The main file is yet to be replaced, and must not become the backup.
    bool _stuck = false;       ///< A damaged file could not be set aside.
    bool _setAside = false;    ///< The main file as it was found is kept beside it.
    bool _fromBackup = false;  ///< The keys were taken from the backup.
};

/// The two stores of the data folder.
class Stores : public System {
public:
    Stores() { Join(Stage::Services); }

    void Run(Stage) override {
        if (_prefsWaiting && Time::PreciseUnscaledNow() >= _nextPrefsWrite) FlushPrefs();
    }
    void OnPause(bool paused) override {
        if (paused) Flush();
    }
    void OnQuit() override { Flush(); }

    bool Flush() {
        const bool saved = save.Flush();
        return FlushPrefs() && saved;
    }

    /// Writes at once what has changed, unless the last write was under a second ago: then at the end of that second.
    bool FlushPrefsSoon() {
        if (!prefs.IsDirty()) return true;
        if (Time::PreciseUnscaledNow() >= _nextPrefsWrite) return FlushPrefs();
        _prefsWaiting = true;
        return true;
    }

    KeyFile save{"save.json"};
    KeyFile prefs{"prefs.json"};

private:
    bool FlushPrefs() {
        _prefsWaiting = false;
        if (prefs.IsDirty()) _nextPrefsWrite = Time::PreciseUnscaledNow() + PreferenceWriteSeconds;
        return prefs.Flush();
    }

    bool _prefsWaiting = false;
    double _nextPrefsWrite = -Infinity;
};

template <class T>
T GetPref(std::string_view key, const T& fallback) {
    T value = fallback;
    Use<Stores>().prefs.Read(key, [&](Archive& archive) {
        value = fallback;
        archive.Value(value);
    });
    return value;
}

}  // namespace

bool SaveStore::Has(std::string_view key) {
    return Use<Stores>().save.Has(key);
}
bool SaveStore::Read(std::string_view key, const Archivable& value) {
    return Use<Stores>().save.Read(key, value);
}

bool SaveStore::Write(std::string_view key, const Archivable& value) {
    Use<Stores>().save.Write(key, value);
    return Use<Stores>().Flush();
}

void SaveStore::Delete(std::string_view key) {
    Use<Stores>().save.Delete(key);
    Use<Stores>().Flush();
}

bool Prefs::Has(std::string_view key) {
    return Use<Stores>().prefs.Has(key);
}
int Prefs::GetInt(std::string_view key, int fallback) {
    return GetPref(key, fallback);
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    return GetPref(key, fallback);
}
std::string Prefs::GetString(std::string_view key, std::string fallback) {
    return GetPref(key, fallback);
}
void Prefs::SetInt(std::string_view key, int value) {
    Use<Stores>().prefs.Write(key, Archived(value));
}
void Prefs::SetFloat(std::string_view key, float value) {
    Use<Stores>().prefs.Write(key, Archived(value));
}
void Prefs::SetString(std::string_view key, std::string value) {
    Use<Stores>().prefs.Write(key, Archived(value));
}
void Prefs::Delete(std::string_view key) {
    Use<Stores>().prefs.Delete(key);
}
void Prefs::DeleteAll() {
    Use<Stores>().prefs.Clear();
}
bool Prefs::Flush() {
    return Use<Stores>().FlushPrefsSoon();
}

void ReadTable(std::string_view name, const Archivable& table) {
    const std::string file = fmt::format("tables/{}.json", name);
    const std::optional<std::string> text = ReadFile(App::AssetFolder() / file);
    if (!text)
        throw StartupError(fmt::format("Cannot read {}; the assets folder must lie beside the program.",
                                       (App::AssetFolder() / file).string()));
    ReadJson(*text, "assets/" + file, table);
}

}  // namespace engine
