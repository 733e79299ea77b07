/*
 * Pairs fifteen fire times with twelve shuffled entries and appends them to the register's list;
 * they are scheduled only when RegistMobileNotification goes through that list.
 */
#include "app/notifications/local_push_msg.h"

#include <numeric>

#include "app/notices/notice_texts.h"
#include "app/notifications/mobile_notification_register.h"
#include "framework/extensions/collection_extensions.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr size_t ENTRY_COUNT = 12;

// Two times count from now, seven fall at noon from tomorrow on, and six in the evening, the last
// thirteen days from today.
std::vector<DateTime> FireTimes() {
    const DateTime now = DateTime::Now(), tomorrow = now.Date().AddDays(1);
    const DateTime noon = tomorrow.AddHours(12), evening = tomorrow.AddHours(18);
    std::vector<DateTime> times{now.AddHours(3), now.AddHours(12)};
    for (const int days : {0, 1, 2, 3, 4, 5, 6}) times.push_back(noon.AddDays(days));
    for (const int days : {2, 4, 6, 8, 10, 12}) times.push_back(evening.AddDays(days));
    return times;
}

}  // namespace

void LocalPushMsg::RegistMobileNotifications() {
    // A title and a text for each entry.
    const auto texts = NoticeTexts("reminders", Platform::Current().device->Facts().language, 2 * ENTRY_COUNT);
    std::vector<int> order(ENTRY_COUNT);
    std::iota(order.begin(), order.end(), 0);
    Varnholt::Util::ShuffleIntList(order);

    size_t next = 0;
    for (const DateTime time : FireTimes()) {
        // The index wraps after twelve, so the last three times reuse the first three entries;
        // entry 5 takes texts 10 and 11.
        const int entry = order[next++ % ENTRY_COUNT];
        MobileNotificationRegister::NotificationMessageList().push_back(
            {texts.at(2 * entry), texts.at(2 * entry + 1), time});
    }
}
