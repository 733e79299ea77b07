/*
 * Turns a hand-written JSON file into test values and feeds them to the event. Loading yields
 * either a full set of values or nothing, and only a full set leads to a manager on the host
 * object. Playing then passes the three lengths on once, while a routine passes the two switches
 * on every frame.
 */
#include "features/events/real_event/real_event_test_settings.h"

#include "app/build_setting.h"
#include "engine/io/json.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/web_request.h"
#include "save/files/file_io_util.h"

std::optional<RealEventTest> RealEventTest::Load() {
    const std::optional<Json> file = ParseJson(FileIOUtil::Load(FILE_NAME, false, false));
    if (!file || !file->is_object()) return std::nullopt;
    RealEventTest test;
    // The field's present value goes in as the fallback, so a file holding only "waitingMinute": 5
    // keeps serverCheckTime at 600.
    const auto read = [&file]<class T>(std::string_view key, T& field) { field = JsonGet<T>(*file, key, field); };
    read("useDevServer", test.useDevServer);
    read("forceUSACountry", test.forceUSACountry);
    read("serverCheckTime", test.serverCheckTime);
    read("lastMinuteTime", test.lastMinuteTime);
    read("waitingMinute", test.waitingMinute);
    read("eventStatusTestMode", test.eventStatusTestMode);
    read("entryTestMode", test.entryTestMode);
    read("entryResultTestMode", test.entryResultTestMode);
    read("roundsTest", test.roundsTest);
    read("roundsTest2", test.roundsTest2);
    read("startDateTest", test.startDateTest);
    read("endDateTest", test.endDateTest);
    read("startDateTest2", test.startDateTest2);
    read("endDateTest2", test.endDateTest2);
    read("resultStatusTest", test.resultStatusTest);
    // The file gives both codes as plain numbers, which are cast to their enums.
    test.entryCodeTest = EEntryCodeType(JsonGet<int>(*file, "entryCodeTest"));
    test.entryResultCodeTest = EResultCodeType(JsonGet<int>(*file, "entryResultCodeTest"));
    return test;
}

void RealEventTestManager::PlayIfWanted(GameObject& host) {
    // While a manager exists, a further call ends here and the file is not read again.
    if (!BuildSetting::IS_DEV || Instance()) return;
    std::optional<RealEventTest> test = RealEventTest::Load();
    if (!test) return;
    const Ref<RealEventTestManager> manager = host.AddComponent<RealEventTestManager>();
    // The values must be in place before Play, which reads them at once.
    manager->_test = std::move(*test);
    manager->Play();
}

void RealEventTestManager::Play() {
    StartRoutine(MyUpdate());
    RealEventManager::ServerCheckTimeTest(_test.serverCheckTime);
    RealEventManager::LastSeasonEndMinuteTest(_test.lastMinuteTime);
    RealEventManager::WaitingMinuteTest(_test.waitingMinute);
}

// The client reads its switches at each request, so they are kept current for as long as the manager lives.
Routine RealEventTestManager::MyUpdate() {
    while (true) {
        WebRequest::SetUseDevServer(_test.useDevServer);
        WebRequest::SetForceUSACountry(_test.forceUSACountry);
        // Without this wait the loop would never hand control back to the game.
        co_await NextFrame();
    }
}
