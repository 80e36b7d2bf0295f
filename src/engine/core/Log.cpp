/*
 * Filters lines by level, stamps them with unscaled time and sends each to a ring of recent lines,
 * to the file and, from a second level upwards, to standard error. Format checks the level before
 * it spends time on formatting, then passes its text to Write.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>

#include "engine/core/LogFile.h"
#include "engine/core/Time.h"

namespace engine::Log {
namespace {

Level lowestLevel = Level::Info;
Level consoleLevel = Level::Warning;
LogFile file;
std::array<std::string, 256> recent;
size_t written = 0;

}  // namespace

void Write(Level level, std::string_view text) {
    if (!IsOn(level)) return;
    constexpr const char* Names[] = {"debug", "info", "warning", "error"};
    // `written` keeps counting, so the 257th line overwrites the first.
    std::string& line = recent[written++ % recent.size()];
    line.clear();
    fmt::format_to(std::back_inserter(line), "[{:8.2f}] {}: {}", Time::UnscaledNow(), Names[int(level)], text);
    file.WriteLine(line);
    if (level >= consoleLevel) std::fprintf(stderr, "%s\n", line.c_str());
}

void Format(Level level, fmt::string_view format, fmt::format_args args) {
    if (!IsOn(level)) return;
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    Write(level, {text.data(), text.size()});
}

bool IsOn(Level level) {
    // Silent is the highest level: as the lowest allowed it shuts out everything, and no line can
    // be written at it, which keeps the index into Names in range.
    return level >= lowestLevel && level != Level::Silent;
}
void SetLevel(Level lowest) {
    lowestLevel = lowest;
}
void SetConsoleLevel(Level lowest) {
    consoleLevel = lowest;
}

void SetFile(const std::filesystem::path& path) {
    recent.fill({});
    path.empty() ? file.Close() : file.Open(path);
}

int Count(std::string_view text) {
    return int(std::ranges::count_if(recent, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace engine::Log
