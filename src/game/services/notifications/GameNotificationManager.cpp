/*
 * Draws up to fifteen reminder texts without repeats and hands them to the device, one for each
 * coming day, every time the first frame or a caller runs SetNotifications.
 */
#include "game/services/notifications/GameNotificationManager.h"

#include "engine/services/Services.h"
#include "engine/storage/Archive.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int Days = 15;
constexpr double HoursAfterMidnightUtc = 1.5;
constexpr const char* Marks[] = {"👊", "✊"};

}  // namespace

void GameNotificationManager::GameNotification::Fields(Archive& archive) {
    archive("Title", Title)("Body", Body);
}

void GameNotificationManager::SetNotifications() {
    Notifications& device = Services::Notifications();
    device.Initialize();
    if (SoundManager::Instance().IsNotificationsOff()) return;

    const DateTime now = Clock::Utc();
    Generator random(uint64_t(now.milliseconds));
    for (int day = 0; day < std::min(Days, _notifications.Count()); ++day) {
        // Each day's text is drawn from those not used yet.
        std::swap(_notifications[day], _notifications[random.Range(day, _notifications.Count())]);
        const GameNotification& notification = _notifications[day];
        // Counted from midnight UTC, not from now: at 20:00 UTC on 10 March, day 0 is due at 01:30
        // on 11 March, a delay of five and a half hours.
        const DateTime due = now.Date().AddDays(day + 1).AddHours(HoursAfterMidnightUtc);
        const char* mark = Marks[random.Range(0, 2)];
        device.Send(notification.Title, fmt::format("{0} {1} {0}", mark, notification.Body), due - now);
    }
}
