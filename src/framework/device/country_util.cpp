/*
 * Asks a web service for the country behind the device's address and maps the two-letter answer to
 * ECountry. TryGetCurrentCountry finds or creates a helper object and runs GetCountryFromIP on it
 * as a routine; that waits for the request, and ReadAnswer turns the response into the value for
 * `done`. A failed request or an unreadable answer is logged and arrives as Unknown.
 */
#include "framework/device/country_util.h"

#include "engine/engine.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "framework/lifetime/mono_singleton.h"

namespace CountryUtil {
namespace {

constexpr float TIMEOUT_SECONDS = 10;

// In the order of ECountry, after Unknown.
constexpr std::string_view CODES[] = {"US", "KR", "JP", "CN", "GB", "FR", "DE", "IT", "ES", "RU", "BR",
                                      "MX", "CA", "AU", "SG", "MY", "ID", "TH", "VN", "PH", "HK", "TW",
                                      "IN", "PK", "BD", "NP", "LK", "MM", "IR", "IQ", "SA", "AE", "OM",
                                      "QA", "BH", "KW", "LB", "IL", "EG", "NG", "KE", "ZA", "TR", "GR"};
// Catches a list that is too short or too long, though not two codes that have changed places.
static_assert(std::size(CODES) == ToInt(ECountry::Greece));

// Runs the lookups, across scenes.
class BehaviourHelper : public MonoSingleton<BehaviourHelper> {
public:
    bool applicationIsQuitting = false;

    // A lookup under way must outlive a change of scene.
    void Awake() override { DontDestroyOnLoad(gameObject); }
    void OnApplicationQuit() override { applicationIsQuitting = true; }
};

ECountry ReadAnswer(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Error("IP 정보 조회 실패: " + response.error);
        return ECountry::Unknown;
    }
    const std::optional<Json> answer = ParseJson(response.body);
    if (!answer) {
        Log::Error("JSON 파싱 오류: the answer is not JSON");
        return ECountry::Unknown;
    }
    const auto country = JsonGet<std::string>(*answer, "country");
    // ParseCountryCode would turn an empty code into UnitedStates, so that case is kept from it
    // here.
    if (!country.empty()) return ParseCountryCode(country);
    Log::Warning("IP 정보에서 국가 코드를 찾을 수 없습니다.");
    return ECountry::Unknown;
}

}  // namespace

void TryGetCurrentCountry(std::string service, Callback<ECountry> done) {
    Ref<BehaviourHelper> helper = BehaviourHelper::Instance();
    if (!helper) helper = GameObject::Create("BehaviourHelper")->AddComponent<BehaviourHelper>();
    if (helper->applicationIsQuitting) {
        Log::Error("애플리케이션이 종료 중이어서 헬퍼를 초기화할 수 없습니다.");
        return done(ECountry::Unknown);
    }
    helper->StartRoutine(GetCountryFromIP(std::move(service), std::move(done)));
}

// The arguments are taken by value because the coroutine needs them after its wait, when the
// caller's own may be gone.
Routine GetCountryFromIP(std::string service, Callback<ECountry> done) {
    HttpRequest request = HttpRequest::Get(service.empty() ? "" : service + "/json");
    request.timeoutSeconds = TIMEOUT_SECONDS;
    const HttpCall call(std::move(request));
    co_await WaitUntil([&] { return call.IsDone(); });
    done(ReadAnswer(call.Response()));
}

ECountry ParseCountryCode(std::string code) {
    if (code.empty()) return ECountry::UnitedStates;
    // toupper is undefined for negative char values, hence the cast to unsigned.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto found = std::ranges::find(CODES, code);
    // The 1 skips Unknown: "kr" becomes "KR", found at index 1, which gives 2, Korea.
    return found == std::end(CODES) ? ECountry::Unknown : static_cast<ECountry>(found - CODES + 1);
}

}  // namespace CountryUtil
