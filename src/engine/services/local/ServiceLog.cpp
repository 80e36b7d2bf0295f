/*
 * Stamps each line with the UTC time for the file, and keeps it without the stamp in the recent
 * list.
 */
#include "engine/services/local/ServiceLog.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"

namespace engine {

ServiceLog::ServiceLog() {
    _file.Open(App::DataFolder() / "logs" / "services.log");
}

List<std::string> ServiceLog::Lines(std::string_view text) const {
    List<std::string> lines;
    for (const std::string& line : _recent) {
        // An empty text is found in every line, so the default gives them all.
        if (line.find(text) != line.npos) lines.push_back(line);
    }
    return lines;
}

void ServiceLog::Add(std::string line) {
    _file.WriteLine(fmt::format("{} {}", Clock::Utc().ToString(), line));
    _recent.Add(std::move(line));
}

}  // namespace engine
