#include "platform/desktop/start_up/desktop_notifications.h"

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "platform/desktop/answer_later.h"

namespace {
constexpr char NEXT_ID_KEY[] = "desktop_next_notification_id";
}

int DesktopNotifications::Send(const NotificationMessage& message, const NotificationChannel& channel) {
    // Callers keep ids from run to run, so an id is not given twice.
    const int id = std::clamp(Preferences::GetInt(NEXT_ID_KEY), 0, INT32_MAX - 1);
    Preferences::SetInt(NEXT_ID_KEY, (id + 1) % INT32_MAX);
    _schedule[id] = {message, channel.id};
    WriteLater();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    if (_schedule.erase(id)) WriteLater();
}

void DesktopNotifications::CancelAll() {
    _schedule.clear();
    WriteLater();
}

void DesktopNotifications::WriteLater() {
    if (!std::exchange(_isWritePending, true)) AnswerLater({this, &DesktopNotifications::Write});
}

void DesktopNotifications::Write() {
    _isWritePending = false;
    Json list = Json::array();
    for (const auto& [id, entry] : _schedule) {
        list.push_back({{"id", id},
                        {"channel", entry.channel},
                        {"title", entry.message.title},
                        {"text", entry.message.msg},
                        {"time", entry.message.tm.ToString(DateTime::STORED_STYLE)}});
    }
    Files::Replace(Files::DataPath(FILE_NAME), JsonText(list, 2));
}
