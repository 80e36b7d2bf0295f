/*
 * Appends lines to a file and starts a new one when the next line would pass the size limit,
 * keeping one predecessor.
 */
#include "engine/core/LogFile.h"

namespace engine {
namespace {
constexpr size_t MaxBytes = 512 << 10;
}

void LogFile::Open(const std::filesystem::path& path) {
    Close();
    _path = path;
    _bytes = 0;
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);
    // Fails harmlessly when there is no earlier file.
    std::filesystem::rename(_path, _path.string() + ".1", ignored);
    _file.reset(std::fopen(_path.c_str(), "we"));
}

void LogFile::WriteLine(std::string_view line) {
    if (_file && _bytes + line.size() > MaxBytes) Open(_path);
    if (!_file) return;
    _bytes += std::fwrite(line.data(), 1, line.size(), _file.get()) + 1;
    std::fputc('\n', _file.get());
    // Flushing each line keeps it if the program crashes afterwards.
    std::fflush(_file.get());
}

}  // namespace engine
