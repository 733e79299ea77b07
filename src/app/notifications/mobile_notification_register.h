#pragma once

// Schedules the reminders that call the player back.
namespace MobileNotificationRegister {

void Initilize();
bool IsReady();
void RegistMobileNotification();

}  // namespace MobileNotificationRegister
