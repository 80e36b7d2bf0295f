#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The engine log: standard error, and `logs/game.log` in the data folder. Main thread only.
namespace Log {

enum class Level { Debug, Info, Warning, Error, Silent };

void Write(Level level, std::string_view text);

/// Whether anything would come of writing at that level. Debug lines are off unless asked for.
bool IsOn(Level level);
void SetLevel(Level lowest);
/// What also goes to standard error; warnings and errors by default.
void SetConsoleLevel(Level lowest);
/// Starts the file anew, or with an empty path stops writing one. Forgets the recent lines.
void SetFile(const std::filesystem::path& file);

/// How many of the recent lines contain `text`.
int Count(std::string_view text);
inline bool Contains(std::string_view text) {
    return Count(text) > 0;
}

void Format(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
}  // namespace engine
