#pragma once

#include <map>

#include "engine/core/ref.h"
#include "platform/notifications.h"

// Keeps the schedule in a file of the data folder; nothing is displayed. Each run writes it afresh.
class DesktopNotifications : public Notifications, public Object {
public:
    static constexpr char FILE_NAME[] = "notifications.json";

    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    int Send(const NotificationMessage& message, const NotificationChannel& channel) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    struct Scheduled {
        NotificationMessage message;
        std::string channel;
    };

    // All changes of a frame cost one write.
    void WriteLater();
    void Write();

    std::map<int, Scheduled> _schedule;
    bool _isWritePending = false;
};
