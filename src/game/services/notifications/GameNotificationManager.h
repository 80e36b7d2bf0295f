#pragma once

#include "game/core/flow/Singleton.h"

/// Schedules the reminders that the device shows while the game is closed.
class GameNotificationManager : public PersistentSingleton<GameNotificationManager> {
public:
    void SetNotifications() {}
};
