#pragma once

#include <string>

#include "engine/core/date_time.h"

struct NotificationMessage {
    std::string title, msg;
    // When it is to appear, in local time.
    DateTime tm;
};

struct NotificationChannel {
    std::string id, name, description;
    int importance = 0;
};

// The notices that the device shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    // Registers the channel if need be. Gives the notification's id, which is negative on failure.
    virtual int Send(const NotificationMessage& message, const NotificationChannel& channel) = 0;
    // These cancel the displayed as well as the scheduled.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};
