#pragma once

#include <vector>

#include "platform/notifications.h"

// Schedules the reminders that call the player back.
namespace MobileNotificationRegister {

std::vector<NotificationMessage>& NotificationMessageList();

// Asks for the permission, once in the life of the installation.
void Initilize();
// Replaces all that is scheduled, keyed notifications too, with the list.
void RegistMobileNotification();
void CancelAllNotifications();

// One notification for each key; a key must not contain '|'.
void RegisterExternalNotification(const std::string& key, std::string title, std::string msg, DateTime fireTime);
void CancelExternalNotification(const std::string& key);
void CancelAllExternalNotifications();
std::vector<std::string> GetAllExternalNotificationKeys();

}  // namespace MobileNotificationRegister
