/*
 * Hands notifications to the platform service in two ways. Reminders collect in a list for the
 * run, and RegistMobileNotification sends them after cancelling what was there before. Keyed
 * notifications are sent at once, and preferences hold an id for each key and a joined list of the
 * keys, so that a later run can still cancel them. The two records must change together, which is
 * why adding and removing both go through SetExternalNotificationKey.
 */
#include "app/notifications/mobile_notification_register.h"

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "framework/text/string_extensions.h"
#include "platform/platform.h"

namespace MobileNotificationRegister {
namespace {

constexpr char REQUESTED_PREF[] = "request_noti", PUSH_TEST_PREF[] = "PUSH_TEST";
constexpr char EXTERNAL_NOTI_KEYS_PREF[] = "EXTERNAL_NOTI_KEYS", EXTERNAL_NOTI_ID_PREFIX[] = "EXTERNAL_NOTI_ID_";
constexpr char KEY_SEPARATOR = '|';
constexpr int DEFAULT_IMPORTANCE = 3;

// A type of its own for the list, since PerRun is asked for its object by type.
struct Reminders {
    std::vector<NotificationMessage> list;
};

Notifications& Service() { return *Platform::Current().notifications; }

void PrintLog(std::string_view func, std::string_view log) {
    Log::Info(Format("[Varnholt.MobileNotiRegister.{0}] {1}", func, log));
}

int Send(const NotificationMessage& message) {
    return Service().Send(message, {"game_channel0", "Default Channel", "Generic notifications", DEFAULT_IMPORTANCE});
}

// The message comes by value, so the changed time of a developer build does not reach the list.
void RegistNotification_Device(NotificationMessage message) {
    const auto say = [](std::string_view log) { PrintLog("RegistNotification_Device", log); };
    say(Format("Begin. title: {0},  msg: {1},  time: {2}", message.title, message.msg, message.tm.ToString()));
    // So that a developer sees them all without waiting two weeks.
    if (BuildSetting::IS_DEV && !Preferences::GetBool(PUSH_TEST_PREF)) message.tm = DateTime::Now().AddMinutes(1);
    const int id = Send(message);
    say(Format("Result. title: {0}, msg: {1}, time: {2}, result: {3}", message.title, message.msg,
               message.tm.ToString(), id));
    say("End");
}

void SetExternalNotificationKey(const std::string& key, bool isPresent) {
    std::vector<std::string> keys = GetAllExternalNotificationKeys();
    // Erasing first keeps a key from being listed twice: adding "a" to "a|b" gives "b|a".
    std::erase(keys, key);
    if (isPresent) keys.push_back(key);
    Preferences::SetString(EXTERNAL_NOTI_KEYS_PREF, Util::StringExtensions::Join(keys, {&KEY_SEPARATOR, 1}));
}

}  // namespace

// A reference, so callers append to the very list that RegistMobileNotification sends.
std::vector<NotificationMessage>& NotificationMessageList() { return PerRun<Reminders>().list; }

void Initilize() {
    PrintLog("Initilize", "Begin");
    if (Service().HasPermission()) {
        PrintLog("Initilize", "Has Permission True");
    } else if (!Preferences::GetBool(REQUESTED_PREF)) {
        // Noted before the answer is known, so a player who refuses is not asked again.
        Preferences::SetBool(REQUESTED_PREF, true);
        Service().RequestPermission();
        PrintLog("Initilize", "Request");
    } else {
        PrintLog("Initilize", "Already Requested");
    }
    PrintLog("Initilize", "End");
}

void RegistMobileNotification() {
    PrintLog("RegistMobileNotification", "Begin");
    // Without this, a second call would leave the earlier reminders beside the new ones.
    CancelAllNotifications();
    for (const NotificationMessage& message : NotificationMessageList()) RegistNotification_Device(message);
    // Set after the loop, so the whole list gets the one-minute time in the first developer run,
    // not just its first message.
    if (BuildSetting::IS_DEV) Preferences::SetBool(PUSH_TEST_PREF, true);
    PrintLog("RegistMobileNotification", "End");
}

void CancelAllNotifications() { Service().CancelAll(); }

void RegisterExternalNotification(const std::string& key, std::string title, std::string msg, DateTime fireTime) {
    const auto say = [](std::string_view log) { PrintLog("RegisterExternalNotification", log); };
    say(Format("Begin. key: {0}, title: {1}, msg: {2}, time: {3}", key, title, msg, fireTime.ToString()));
    if (key.empty()) return say("Failed. key is null or empty");

    // Drops the earlier notification of this key, whose id would otherwise be overwritten and
    // lost. It is gone even if the new one then fails.
    CancelExternalNotification(key);
    const int id = Send({title, msg, fireTime});
    say(Format("Result. title: {0}, msg: {1}, time: {2}, id: {3}", title, msg, fireTime.ToString(), id));
    // A negative id counts as failure, and nothing is stored for the key.
    if (id >= 0) {
        Preferences::SetString(EXTERNAL_NOTI_ID_PREFIX + key, ToText(id));
        SetExternalNotificationKey(key, true);
        Preferences::Save();
    }
    say("End");
}

void CancelExternalNotification(const std::string& key) {
    const std::string id = Preferences::GetString(EXTERNAL_NOTI_ID_PREFIX + key);
    // No stored id means that nothing is known under this key.
    if (id.empty()) return;
    PrintLog("CancelExternalNotification", "Cancelling. key: " + key + ", id: " + id);
    // An id that is no number cancels nothing, but its records are still removed below.
    if (const std::optional<int> number = ParseInt(id)) Service().Cancel(*number);
    Preferences::DeleteKey(EXTERNAL_NOTI_ID_PREFIX + key);
    SetExternalNotificationKey(key, false);
}

void CancelAllExternalNotifications() {
    PrintLog("CancelAllExternalNotifications", "Begin");
    // The loop runs over its own copy of the keys, so each cancel may rewrite the stored list.
    for (const std::string& key : GetAllExternalNotificationKeys()) CancelExternalNotification(key);
    // Also clears keys without a stored id, which CancelExternalNotification leaves in the list.
    Preferences::SetString(EXTERNAL_NOTI_KEYS_PREF, "");
    Preferences::Save();
    PrintLog("CancelAllExternalNotifications", "End");
}

std::vector<std::string> GetAllExternalNotificationKeys() {
    const std::string keys = Preferences::GetString(EXTERNAL_NOTI_KEYS_PREF);
    return keys.empty() ? std::vector<std::string>() : Util::StringExtensions::Split(keys, KEY_SEPARATOR);
}

}  // namespace MobileNotificationRegister
