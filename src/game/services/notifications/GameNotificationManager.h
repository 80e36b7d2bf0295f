#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Archive;
}

/// Schedules the reminders that the device shows while the game is closed: one a day for the next fifteen days.
class GameNotificationManager : public PersistentSingleton<GameNotificationManager> {
public:
    struct GameNotification {
        std::string Title;
        std::string Body;

        void Fields(engine::Archive& archive);
    };

    engine::List<GameNotification> _notifications;  ///< With fewer than fifteen, the reminders end sooner.

    /// Replaces whatever is pending; with notifications switched off, by nothing.
    void SetNotifications();

private:
    void OnFirstFrame() override { SetNotifications(); }
};
