#pragma once

#include <optional>
#include <string>

#include "framework/lifetime/mono_singleton.h"

enum class EEntryCodeType;
enum class EResultCodeType;

// A developer's values for trying the real-prize event out, read in a developer build from the file `FILE_NAME` in the
// data folder, written by hand as a JSON object of these fields. Of them only the server choice and the forced
// country reach the requests; the three lengths shorten the event's own waits. The rest describe answers to pretend,
// which no request reads, and stay here for a developer to look at.
struct RealEventTest {
    static constexpr const char* FILE_NAME = "RealEventTest.json";

    bool useDevServer = false, forceUSACountry = false;
    // Seconds between the server's re-checks, and the result week and the wait for the draw, in minutes.
    int serverCheckTime = 600, lastMinuteTime = 10080, waitingMinute = 120;
    bool eventStatusTestMode = false, entryTestMode = false, entryResultTestMode = false;
    int roundsTest = 0, roundsTest2 = 0;
    std::string startDateTest, endDateTest, startDateTest2, endDateTest2;
    EEntryCodeType entryCodeTest{};
    std::string resultStatusTest;
    EResultCodeType entryResultCodeTest{};

    // Nothing when there is no such file, or it is not an object.
    static std::optional<RealEventTest> Load();
};

// Hands a developer's test values to the event and its server client, on the object of the game scene.
class RealEventTestManager : public MonoSingleton<RealEventTestManager> {
public:
    // In a developer build with a test file: puts a manager with its values on `host` and plays it.
    static void PlayIfWanted(GameObject& host);

    void Play();

private:
    Routine MyUpdate();

    RealEventTest _test;
};
