#include "engine/ui/paint/PictureStore.h"

#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/ui/paint/Atlas.h"

namespace engine {
namespace {

/// Raised whenever the way pictures are drawn changes in a way that their inputs do not show.
constexpr uint64_t Edition = 1;
/// Pictures that the game no longer draws, after an update, would otherwise stay for good. One that is still wanted is
/// only drawn again, once.
constexpr auto KeptFor = std::chrono::days(30);

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

/// Writes the kept pictures, and clears out old ones, one after another on a thread of its own, so that a launch does
/// not wait for the disk.
class Writer {
public:
    void Add(std::function<void()> task) {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(task));
        }
        _changed.notify_all();
    }

    /// Until everything added so far is on the disk.
    void Flush() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _queue.empty() && !_busy; });
    }

    ~Writer() {
        Flush();
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            const std::function<void()> task = std::move(_queue.front());
            _queue.pop_front();
            _busy = true;
            lock.unlock();
            task();
            lock.lock();
            _busy = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    bool _busy = false, _stopping = false;
    std::thread _thread{[this] { Run(); }};
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

std::filesystem::path FileOf(const PictureKey& key) {
    return Folder() / fmt::format("{:016x}", key.Value());
}

void RemoveOld(const std::filesystem::path& folder) {
    const auto before = std::filesystem::file_time_type::clock::now() - KeptFor;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.last_write_time(ignored) < before) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

// A word at a time, since the glyphs that it is given come to megabytes at every launch.
PictureKey& PictureKey::Add(std::span<const std::byte> bytes) {
    const auto mix = [this](uint64_t word) { _hash = (std::rotl(_hash, 29) ^ word) * 0x9E3779B97F4A7C15; };
    size_t at = 0;
    for (uint64_t word; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        mix(word);
    }
    uint64_t rest = bytes.size() - at;  // The count too, so that trailing zeros tell.
    for (int shift = 8; at < bytes.size(); ++at, shift += 8) rest |= uint64_t(bytes[at]) << shift;
    mix(rest);
    return *this;
}

namespace PictureStore {

void Flush() {
    SettleAtlas();  // What is still being drawn is kept once it is in.
    TheWriter().Flush();
}

void Open(const std::filesystem::path& folder) {
    Flush();
    Folder() = folder.empty() ? folder : folder / fmt::format("pictures-{}", Edition);
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    TheWriter().Add([kept = Folder()] { RemoveOld(kept); });
}

std::optional<std::vector<uint32_t>> Find(const PictureKey& key, Int2 size) {
    if (Folder().empty()) return std::nullopt;
    const size_t count = size_t(size.x) * size.y;
    const std::optional<std::string> bytes = ReadFile(FileOf(key), sizeof(Int2) + 4 * count);
    // A file cut short, by a full disk or a lost power, is only a picture to draw again.
    if (!bytes || bytes->size() != sizeof(Int2) + 4 * count || std::memcmp(bytes->data(), &size, sizeof size) != 0)
        return std::nullopt;
    std::vector<uint32_t> packed(count);
    std::memcpy(packed.data(), bytes->data() + sizeof(Int2), 4 * count);
    return packed;
}

void Keep(const PictureKey& key, Int2 size, std::span<const uint32_t> packed) {
    if (Folder().empty()) return;
    std::string bytes(sizeof(Int2) + packed.size_bytes(), '\0');
    std::memcpy(bytes.data(), &size, sizeof size);
    std::memcpy(bytes.data() + sizeof(Int2), packed.data(), packed.size_bytes());
    // Written aside and renamed, so that a second copy of the game never reads half a picture. It need not outlive a
    // lost power, so it is not flushed to the disk.
    TheWriter().Add([file = FileOf(key), bytes = std::move(bytes)] {
        // Written aside and renamed, so that another copy of the game never reads half a picture. It need not outlive
        // a lost power, so it is not flushed to the disk.
        const std::filesystem::path written = file.string() + ".new";
        std::ofstream(written, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::error_code ignored;
        std::filesystem::rename(written, file, ignored);
    });
}

}  // namespace PictureStore
}  // namespace engine
