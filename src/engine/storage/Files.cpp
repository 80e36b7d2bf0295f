/*
 * Reads whole files, replaces them in an order that survives a power cut, and looks after
 * temporary and claimed folders. WriteFileDurably syncs a staged file beside the target, has
 * KeepAsBackup save the old one, renames the staged file over the target and syncs the folder
 * last. FolderLock holds its claim through an open descriptor.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        // A write may take only part of the bytes, and the loop goes on with the rest. An
        // interrupted one gives -1, which removes nothing, and is tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    const bool synced = bytes.empty() && fsync(file) == 0;
    // Closing comes first in the condition, so that the descriptor is released even when the sync
    // failed.
    return close(file) == 0 && synced;
}

// A rename is a change to the folder, and may be lost with the power until the folder is synced
// too. Failure here is not reported.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// By a second link where the file system has them, so that `path` itself is never missing.
void KeepAsBackup(const fs::path& path, const fs::path& backup) {
    const fs::path staged = backup.string() + ".new";
    std::error_code error;
    // A staged file left by an interrupted run would make both the link and the copy fail.
    fs::remove(staged, error);
    fs::create_hard_link(path, staged, error);
    if (error) fs::copy_file(path, staged, error);
    // With no old file to keep, link and copy both fail, and the earlier backup stays.
    if (!error) fs::rename(staged, backup, error);
    // A rename between two links to the same file does nothing, so the staged name can still be
    // there.
    fs::remove(staged, error);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured fails the read and gives none.
    return file && file.read(bytes.data(), std::streamsize(size)) ? std::optional(std::move(bytes)) : std::nullopt;
}

bool WriteFileDurably(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    const fs::path staged = path.string() + ".new";
    if (WriteAndSync(staged, bytes)) {
        if (!backup.empty()) KeepAsBackup(path, backup);
        if (rename(staged.c_str(), path.c_str()) == 0) {
            SyncFolder(path.parent_path());
            return true;
        }
    }
    Log::Error("Could not write {}: {}. The file before it is kept.", path.string(), std::strerror(errno));
    unlink(staged.c_str());
    return false;
}

ScratchFolder::ScratchFolder() {
    std::error_code ignored;
    std::string pattern = fs::temp_directory_path(ignored) / "korvel-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw StartupError("Cannot make a temporary folder; set TMPDIR to one that can be written.");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const bool writable = access(folder.c_str(), W_OK) == 0;
    _descriptor = writable ? open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (_descriptor < 0) {
        throw StartupError(fmt::format("Cannot write to the data folder {} ({}); choose another with --data-dir.",
                                       folder.string(), std::strerror(errno)));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw StartupError(fmt::format(
            "The game is already running on {}; close it, or choose another folder with --data-dir.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing gives up the lock. The .lock file stays, and its presence alone claims nothing.
    close(_descriptor);
}

}  // namespace engine
