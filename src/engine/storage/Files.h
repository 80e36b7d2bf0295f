#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file's bytes. None when it is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = 64 << 20);

/// Replaces a file so that, whenever the power goes, it is either the old one or the new one. The old one is kept as
/// `backup` when that is given. False, with a line in the log, when the disk refused.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view bytes,
                      const std::filesystem::path& backup = {});

/// A fresh temporary folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Claims a data folder for this process, making it if need be. Throws a `StartupError` when that cannot be done.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace engine
