/*
 * Sends reports through the desktop's analytics services, then reads the log file back from the
 * data path and compares it as text and as parsed JSON.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/analytics_service.h"
#include "platform/desktop/desktop_analytics.h"
#include "support/engine/engine_test.h"

namespace {

class DesktopAnalyticsTest : public EngineTest {
protected:
    // A file that cannot be opened gives an empty list, so a missing log fails the test's count of
    // lines.
    std::vector<std::string> Lines(std::string_view service) {
        std::ifstream file(Files::DataPath("analytics_" + std::string(service) + ".jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

}  // namespace

// Each report is a line of its own: a name given twice keeps its first place and its last value, and the time comes
// last.
TEST_F(DesktopAnalyticsTest, WritesAReportAsOneLineOfJson) {
    const std::unique_ptr<AnalyticsServices> services = MakeDesktopAnalytics();
    services->cloud->Report("event", "transaction",
                            {{"moneyGained", 12}, {"offerID", "None"}, {"moneyGained", 30}, {"share", 0.25}});
    // Left unescaped, the line break in the value would split this report in two, and four lines
    // would be read.
    services->cloud->Report("event", "say \"hi\"", {{"text", "버거\n"}});
    services->cloud->Report("default_parameters", {}, {});

    // Read while the services still live, so the reports must have reached the file without
    // waiting for their destruction.
    const std::vector<std::string> lines = Lines("cloud");
    ASSERT_EQ(lines.size(), 3u);
    // Each stops at the opening quote of the time, which differs between runs and is parsed
    // separately below.
    const std::string_view expected[] = {
        R"({"kind":"event","name":"transaction","params":{"moneyGained":30,"offerID":"None","share":0.25},"time":")",
        R"({"kind":"event","name":"say \"hi\"","params":{"text":"버거\n"},"time":")",
        R"({"kind":"default_parameters","name":"","params":{},"time":")",
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_THAT(lines[i], testing::StartsWith(std::string(expected[i])));
        const Json line = ParseJson(lines[i]).value();
        EXPECT_TRUE(DateTime::Parse(line["time"].get<std::string>())) << lines[i];
        EXPECT_EQ(JsonText(line), lines[i]);
    }
}
