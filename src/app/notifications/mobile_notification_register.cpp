#include "app/notifications/mobile_notification_register.h"

#include "engine/core/log.h"

void MobileNotificationRegister::Initilize() { NotBuiltYet("MobileNotificationRegister::Initilize"); }

bool MobileNotificationRegister::IsReady() {
    NotBuiltYet("MobileNotificationRegister::IsReady");
    return true;
}

void MobileNotificationRegister::RegistMobileNotification() {
    NotBuiltYet("MobileNotificationRegister::RegistMobileNotification");
}
