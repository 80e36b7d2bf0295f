#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// A file of lines that cannot grow without bound: when it is opened or full, it replaces the one before it (".1").
/// A file that cannot be written is silently not written.
class LogFile {
public:
    void Open(const std::filesystem::path& path);
    void Close() { _file.reset(); }
    void WriteLine(std::string_view line);

private:
    std::filesystem::path _path;
    std::unique_ptr<FILE, int (*)(FILE*)> _file{nullptr, std::fclose};
    size_t _bytes = 0;
};

}  // namespace engine
