/*
 * Keeps the session figures in memory, loads them through a RecordFile in Initialize and saves
 * them from a tick that runs about once a second. ForEachField is the single list of stored
 * fields, which loading and saving share. Two kinds of session run side by side: BeginSession
 * handles the game's own, judged by the gap between ticks, and RefreshGaSession handles the
 * analytics one, judged only at start and on resume. The getters read the same per-run tracker.
 */
#include "services/analytics/session_time_tracker.h"

#include "engine/engine.h"
#include "engine/io/json.h"
#include "engine/io/json_writer.h"
#include "framework/device/guid.h"
#include "services/analytics/records/record_file.h"

namespace {

constexpr double SessionTimeoutMinutes = 5, GaSessionTimeoutMinutes = 30;
constexpr double TICK_SECONDS = 1;

struct SessionData {
    DateTime sessionStartTime, lastSessionEndTime, gaLastActiveTime;
    TimeSpan elapsedTime, todayPlayTime, totalPlayTime, userTotalPlayTime, lastSessionPlayTime;
    std::string sessionId, currentDate;
    int sessionCount = 0, gaSessionNumber = 0;
    int64_t gaSessionId = 0;

    // In the order of the file.
    void ForEachField(auto visit) {
        // The names are the keys in the file, so renaming one loses what is stored under the old
        // name.
        visit("sessionStartTime", sessionStartTime);
        visit("elapsedTime", elapsedTime);
        visit("sessionCount", sessionCount);
        visit("sessionId", sessionId);
        visit("todayPlayTime", todayPlayTime);
        visit("totalPlayTime", totalPlayTime);
        visit("userTotalPlayTime", userTotalPlayTime);
        visit("currentDate", currentDate);
        visit("lastSessionEndTime", lastSessionEndTime);
        visit("lastSessionPlayTime", lastSessionPlayTime);
        visit("gaSessionId", gaSessionId);
        visit("gaSessionNumber", gaSessionNumber);
        visit("gaLastActiveTime", gaLastActiveTime);
    }
};

template <class T>
constexpr bool IS_TIME = std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;

class TimeTracker : public Object {
public:
    SessionData data;
    Event<> onSessionStarted;

    // The file exists from Start on, so it also serves as the mark that tracking runs.
    bool IsRunning() const { return _file.has_value(); }

    void Start() {
        const Json stored = _file.emplace("session_data.json", "session data").Load();
        // Times are stored as text. One that is missing or does not parse falls back to its
        // default value.
        data.ForEachField([&]<class T>(const char* key, T& field) {
            if constexpr (IS_TIME<T>)
                field = T::Parse(JsonGet<std::string>(stored, key)).value_or(T());
            else
                JsonRead(stored, key, field);
        });
        // Set before the tick is hooked up, so the first tick measures its gap from now and not
        // from a default DateTime.
        _lastCheckedTime = DateTime::UtcNow();
        // An empty id means that nothing was stored. The id is made once and then kept:
        // BeginSession does not renew it.
        if (data.sessionId.empty()) {
            data.sessionId = NewGuid();
            data.lastSessionEndTime = _lastCheckedTime;
        }
        // Must come before BeginSession, which adds one. After four sessions yesterday, today's
        // first start gives 1. A day that turns during a run resets only today's play time, not
        // this count.
        if (BeginNewDay()) data.sessionCount = 0;
        RefreshGaSession();
        Runtime::Current().On(Phase::Input).Add(this, &TimeTracker::TrackSessionTime);
        BeginSession();
    }

    // Saves at once, because the tick does nothing while paused. The time stamped here is what
    // Resume measures the analytics gap from.
    void Pause() {
        _paused = true;
        data.gaLastActiveTime = DateTime::UtcNow();
        Save();
    }

    // Leaves _lastCheckedTime alone, so the next tick sees the whole pause as its gap and begins a
    // session if it was long enough.
    void Resume() {
        RefreshGaSession();
        _paused = false;
    }

private:
    void TrackSessionTime() {
        if (_paused || Time::UnscaledNow() < _nextTick) return;
        // Keeps to a steady beat but does not catch up after a stall. A tick due at 10.0 that runs
        // at 10.02 sets the next to 11.0; one that runs at 13.0 sets it to 13.5, and the missed
        // seconds are not counted.
        _nextTick = std::max(_nextTick + TICK_SECONDS, Time::UnscaledNow() + TICK_SECONDS / 2);
        const DateTime now = DateTime::UtcNow();
        // The absolute value makes a clock that was set back by more than five minutes begin a
        // session too.
        if (std::abs((now - std::exchange(_lastCheckedTime, now)).TotalMinutes()) > SessionTimeoutMinutes)
            BeginSession();
        // Comes before the second is added, so that second counts towards the new day.
        BeginNewDay();
        for (TimeSpan* time : {&data.elapsedTime, &data.todayPlayTime, &data.totalPlayTime, &data.userTotalPlayTime})
            *time += TimeSpan::FromSeconds(TICK_SECONDS);
        data.gaLastActiveTime = now;
        Save();
    }

    void BeginSession() {
        // The elapsed time is stored in the file, so on a fresh start this still picks up the play
        // time of the previous run's last session.
        data.lastSessionPlayTime = std::exchange(data.elapsedTime, TimeSpan::Zero());
        data.sessionStartTime = DateTime::UtcNow();
        data.sessionCount = SaturatingAdd(data.sessionCount, 1);
        onSessionStarted.Raise();
    }

    bool BeginNewDay() {
        const std::string today = DateTime::UtcNow().ToString("yyyy-MM-dd");
        // Stores today's UTC date in either case and compares the one it replaced. On a first run
        // that is empty, which counts as a new day.
        if (std::exchange(data.currentDate, today) == today) return false;
        data.todayPlayTime = TimeSpan::Zero();
        return true;
    }

    void RefreshGaSession() {
        const DateTime now = DateTime::UtcNow();
        // An id below 1 means none has been given yet. A gap of 31 minutes takes a new id, the
        // current Unix time in seconds, while one of 29 keeps the old.
        if (data.gaSessionId < 1 || (now - data.gaLastActiveTime).TotalMinutes() > GaSessionTimeoutMinutes) {
            data.gaSessionId = now.UnixSeconds();
            data.gaSessionNumber = SaturatingAdd(data.gaSessionNumber, 1);
        }
        data.gaLastActiveTime = now;
    }

    // Once a second, so into the same text each time.
    void Save() {
        JsonWriter writer(_text, RecordFile::INDENT);
        writer.BeginObject();
        data.ForEachField([&]<class T>(const char* key, const T& field) {
            writer.Key(key);
            if constexpr (std::is_same_v<T, DateTime>) {
                _time.clear();
                field.AppendTo(_time, "o");
                writer.String(_time);
            } else if constexpr (std::is_same_v<T, TimeSpan>)
                writer.String(field.ToString());
            else if constexpr (std::is_same_v<T, std::string>)
                writer.String(field);
            else
                writer.Integer(field);
        });
        writer.EndObject();
        _file->SaveText(_text);
    }

    std::optional<RecordFile> _file;
    std::string _text, _time;
    DateTime _lastCheckedTime;
    double _nextTick = 0;
    bool _paused = false;
};

TimeTracker& Tracker() { return PerRun<TimeTracker>(); }

}  // namespace

namespace SessionTimeTracker {

void Initialize() {
    if (!IsInitialized()) Tracker().Start();
}

bool IsInitialized() { return Tracker().IsRunning(); }

void Pause() {
    // Without this check, saving would reach for a file that Start has not yet opened.
    if (IsInitialized()) Tracker().Pause();
}

void Resume() {
    if (IsInitialized()) Tracker().Resume();
}

void Quit() {
    // Set before Pause, since Pause is what saves it.
    Tracker().data.lastSessionEndTime = DateTime::UtcNow();
    Pause();
}

Event<>& OnSessionStarted() { return Tracker().onSessionStarted; }
int GetSessionCount() { return Tracker().data.sessionCount; }
std::string GetSessionId() { return Tracker().data.sessionId; }
DateTime GetSessionStartTimeDateTime() { return Tracker().data.sessionStartTime; }
double GetElapsedTimeSeconds() { return Tracker().data.elapsedTime.TotalSeconds(); }
double GetLastSessionPlayTimeSeconds() { return Tracker().data.lastSessionPlayTime.TotalSeconds(); }
double GetTodayPlayTimeSeconds() { return Tracker().data.todayPlayTime.TotalSeconds(); }
double GetTotalPlayTimeSeconds() { return Tracker().data.totalPlayTime.TotalSeconds(); }
double GetUserTotalPlayTimeSeconds() { return Tracker().data.userTotalPlayTime.TotalSeconds(); }
std::string GetGaSessionId() { return Tracker().data.gaSessionId > 0 ? ToText(Tracker().data.gaSessionId) : ""; }
int GetGaSessionNumber() { return Tracker().data.gaSessionNumber; }

}  // namespace SessionTimeTracker
