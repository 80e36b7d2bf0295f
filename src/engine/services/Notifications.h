#pragma once

#include <string>

namespace engine {

/// The messages that the device shows while the game is closed.
class Notifications {
public:
    /// Asks for permission to notify, and cancels all that are pending.
    virtual void Initialize() = 0;
    virtual void Send(std::string title, std::string text, double delaySeconds) = 0;

protected:
    ~Notifications() = default;
};

}  // namespace engine
