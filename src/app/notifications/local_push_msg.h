#pragma once

// The reminders that an absent player gets.
namespace LocalPushMsg {

// Adds fifteen of them, shuffled and spread over the next two weeks, to the register's list.
void RegistMobileNotifications();

}  // namespace LocalPushMsg
