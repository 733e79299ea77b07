/*
 * Stores at most one waiting callback for each kind of request and answers them in the next input
 * phase, so a stored callback never runs inside the call that made it. Initializing and opting out
 * succeed, opting in fails.
 */
#include "app/sdk/bright_data_helper.h"

#include "engine/core/runtime.h"
#include "framework/log/log_class_printer.h"

namespace {

const LogClassPrinter PRINTER("BrightDataHelper", "#1e90ff");

using Reservation = std::optional<Callback<bool>>;

struct ReservedManager : Object {
    ReservedManager() { Runtime::Current().On(Phase::Input).Add(this, &ReservedManager::CarryOut); }

    void CarryOut() {
        // The exchange empties the slot before the callback runs, so the callback may reserve
        // again.
        if (const Reservation done = std::exchange(init, {})) {
            PRINTER.GetFuncPrinter("_Init").End("iOS 전용 SDK 입니다. 초기화를 건너뜁니다.");
            // Set before the answer, so the callback already finds IsInited true.
            isInited = true;
            (*done)(true);
        }
        if (const Reservation done = std::exchange(optIn, {})) {
            PRINTER.GetFuncPrinter("_TryOptIn").Stop("iOS 전용 SDK 입니다.");
            (*done)(false);
        }
        if (const Reservation done = std::exchange(optOut, {})) (*done)(true);
    }

    Reservation init, optIn, optOut;
    bool isInited = false;
};

ReservedManager& Manager() { return PerRun<ReservedManager>(); }

void Reserve(std::string_view function, Reservation& reservation, Callback<bool> done) {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter(function);
    log.Begin();
    // The newcomer is refused and the waiting callback keeps its place.
    if (reservation) return done(false);
    reservation = std::move(done);
    log.End();
}

}  // namespace

bool BrightDataHelper::IsInited() { return Manager().isInited; }

void BrightDataHelper::TryInit(Callback<bool> doneCallback) {
    // Once initialized, the answer comes at once instead of in the next phase.
    if (IsInited()) return doneCallback(true);
    Reserve("TryInit", Manager().init, std::move(doneCallback));
}

void BrightDataHelper::TryOptIn(Callback<bool> doneCallback) {
    Reserve("TryOptIn", Manager().optIn, std::move(doneCallback));
}

void BrightDataHelper::TryOptOut(Callback<bool> doneCallback) {
    Reserve("TryOptOut", Manager().optOut, std::move(doneCallback));
}
