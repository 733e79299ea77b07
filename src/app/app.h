#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "platform/system_language.h"

// The application object, which outlives every scene: it brings the services up in order, runs routines for those who
// have no object of their own, and holds the chosen language.
class App : public Component {
public:
    enum class ResolutionType { Native, _540, _720, _900, _1080 };

    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    // Start-up has run to its end.
    static bool IsInitialized();
    static bool IsWaitingUMPProc();
    static void RegistDontDestroy();

    // These four do nothing while there is no application object.
    static RoutineHandle Coroutine(Routine routine);
    static void CancelCoroutine(const RoutineHandle& handle);
    // Stops the routine that the handle holds and puts the new one, which may be empty, in its place.
    static void SwapCoroutine(RoutineHandle& handle, Routine routine);
    static void ReleaseCoroutine(RoutineHandle& handle);

    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    // Draws with fewer pixels than the display has, never with more.
    static void SetResolution(ResolutionType type);
    static void SetResolution(int resShort);

    static bool IsInitedFirebase();
    // Remote configuration has been fetched, has failed or has timed out.
    static bool IsDoneFirebaseRemoteConfig();
    static const std::string& RemoteConfigFetchStatus();
    static void MarkRemoteConfigDone(std::string status);
    static Event<>& OnRemoteConfigFetchStatusChanged();
    static Event<>& OnChangedRemoteConfig();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine Co_FetchAnalyticsInstanceIdForAppsflyer();
    Routine InitFirebase();
    Routine Co_UpdateRemoteConfigWithByteBrew();
    void WelcomeBack();

    bool _isInitialized = false;
    DateTime _pausedTime;
};
