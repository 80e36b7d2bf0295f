#pragma once

#include <fmt/format.h>

#include "engine/core/LogFile.h"
#include "engine/core/RecentList.h"
#include "engine/core/System.h"

namespace engine {

/// What the local services have been sent: the recent lines, and `logs/services.log` in the data folder. Both are
/// bounded. A line reads "service: what", and never holds a key, a token or an address.
class ServiceLog final : public System {
public:
    ServiceLog();

    template <class... Args>
    void Write(fmt::format_string<Args...> format, Args&&... args) {
        Add(fmt::format(format, std::forward<Args>(args)...));
    }

    const List<std::string>& Recent() const { return _recent; }
    /// The recent lines that contain `text`, oldest first.
    List<std::string> Lines(std::string_view text = {}) const;
    void Clear() { _recent.clear(); }

private:
    void Add(std::string line);

    RecentList<std::string, 512> _recent;
    LogFile _file;
};

}  // namespace engine
