/*
 * Turns each notification into a log line and an entry in `pending` with its due time in UTC;
 * Initialize empties that list.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/services/Notifications.h"
#include "engine/services/local/LocalService.h"

namespace engine {

/// Notes what would be shown, and shows nothing.
class LocalNotifications final : public LocalService, public Notifications {
public:
    struct Pending {
        std::string title, text;
        DateTime dueUtc;
    };

    RecentList<Pending> pending;

    void Initialize() override {
        log.Write("notifications: cancel all");
        pending.clear();
    }

    void Send(std::string title, std::string text, double delaySeconds) override {
        const DateTime due = Clock::Utc().AddSeconds(delaySeconds);
        // Logged before the next line moves the title and the text away.
        log.Write("notifications: at {} \"{}\" \"{}\"", due.ToString(), title, text);
        pending.Add({std::move(title), std::move(text), due});
    }
};

}  // namespace engine
