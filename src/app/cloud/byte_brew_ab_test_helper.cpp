/*
 * Starts the test value service and copies its values over the RemoteConfig rows in place.
 * UpdateRemoveConfig waits for the service's update, then looks up, cleans and writes a value for
 * each row, reports the A/B test and tells the caller whether a row changed.
 */
#include "app/cloud/byte_brew_ab_test_helper.h"

#include "engine/core/format.h"
#include "framework/log/log_class_printer.h"
#include "platform/platform.h"
#include "platform/remote_values.h"
#include "services/analytics/records/vrn_analytic_helper.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"

namespace {

const LogClassPrinter PRINTER("ByteBrewABTestHelper", "#ee82ee");
// Letters and digits are kept as well. Anything else is dropped, including square brackets, braces
// and bytes outside ASCII: `" 1.5 "` becomes `1.5`.
constexpr std::string_view KEPT_SIGNS = ",./<>?;:~!@#$%^&*()_+-=`";

TestValueService& Service() { return *Platform::Current().testValues; }

// Values are typed into a web form, and arrive with stray blanks and quotation marks.
std::string CleanValue(std::string_view key) {
    std::string value = Service().Value(key);
    std::erase_if(value, [](char c) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return !isAlphanumeric && KEPT_SIGNS.find(c) == KEPT_SIGNS.npos;
    });
    return value;
}

bool MergeValues(const FuncLogPrinter& log) {
    log.Callback("RemoteConfigsUpdated");
    const auto rows = Statics::DataBase::GetValues<Statics::RemoteConfig>(Statics::TYPE_BY::KEY);
    // Returning here also skips the AB_TEST report below.
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }

    bool isChanged = false;
    for (Statics::RemoteConfig* row : rows) {
        const std::string value = CleanValue(row->key);
        log.Log("key: " + row->key + ",  cur: " + row->value + ",  new: " + value);
        // An empty value leaves the row as it was. The exchange writes the new value and returns
        // the old one to compare, so "3" over "3" is no change, and `|=` keeps an earlier true.
        if (!value.empty()) isChanged |= std::exchange(row->value, value) != value;
    }
    // AB_TEST holds the name of another key: "speed" here, with "fast" under speed, reports the
    // pair speed and fast.
    if (const std::string test = CleanValue("AB_TEST"); !test.empty() && test != "null")
        VrnAnalyticHelper::SetAbStatus(test, CleanValue(test));
    log.End(Format("isChanged: {0}", isChanged));
    return isChanged;
}

}  // namespace

void ByteBrewABTestHelper::Init() {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter("Init");
    log.Begin();
    Service().Initialize();
    log.End(Format("result: {0}", IsInited()));
}

bool ByteBrewABTestHelper::IsInited() { return Service().IsInitialized(); }

void ByteBrewABTestHelper::UpdateRemoveConfig(Callback<bool> doneCallback) {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter("UpdateRemoveConfig");
    log.Begin();
    log.Call("RemoteConfigsUpdated");
    // Both captures are copies, since the update may come after this function has returned.
    Service().WhenUpdated({doneCallback.GetOwner(), [log, doneCallback] { doneCallback(MergeValues(log)); }});
}
