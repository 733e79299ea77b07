/*
 * Gives the app's build-time values through static getters over one shared record. A getter reads
 * the record directly or goes through Ids, which picks one platform's set of ids while the app
 * runs. Most texts and lists are handed out as references into the record, without a copy. An id
 * that was not filled in comes back empty and raises no error, so callers have to test for that,
 * as the start of attribution does.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "services/ads/mediation/ad_optimizer_config.h"

// What is fixed when the app is built: its switches, and its ids with the outside services. One record ships as a
// resource; without it every value is the default.
struct BuildSetting {
    using Text = const std::string&;
    using Texts = const std::vector<std::string>&;

    static constexpr char RESOURCE_PATH[] = "Varnholt/BuildSetting";
    // Reads as a bool: on only in a run started with --developer, never in a player's.
    struct DeveloperSwitch {
        // Left implicit so that the switch can be assigned straight to a bool, as in `.isDebug =
        // BuildSetting::IS_DEV`.
        operator bool() const;
    };
    // The object is constexpr but its value is asked for at each use, so it cannot stand in `if
    // constexpr` or a template argument, as IS_DeployAll can.
    static constexpr DeveloperSwitch IS_DEV{};
    static constexpr bool IS_DeployAll = true;
    static constexpr char DEFAULT_SLACK[] = "patchora-errors";

    static const BuildSetting& singleton();

    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE() { return singleton()._isOnDebugLogAtReleaseMode; }
    static bool IS_OPTIMIZED_FRAME_PACING() { return singleton()._optimizedFramePacing; }
    static Text BundleId() { return singleton()._bundleId; }
    static SpritePtr PartnerLogo() { return singleton()._partnerLogo; }
    static Text CODE() { return singleton()._code; }
    // With code "abc" and no sheet name this gives "abc". Both branches are strings that already
    // exist, so no temporary is bound to the returned reference.
    static Text STATIC_SHEET_NAME() {
        return singleton()._staticSheetName.empty() ? CODE() : singleton()._staticSheetName;
    }
    // The makers' database, empty when there is none, and the static data in it.
    static Text DATABASE_URL() { return singleton()._databaseUrl; }
    // Joined on the spot and therefore returned by value. Without a database the result is empty
    // and not a bare "/statics", so a caller can test it for empty.
    static std::string FIREBASE_URL() { return DATABASE_URL().empty() ? "" : DATABASE_URL() + "/statics"; }

    // Returned by value, because choosing between a char array and a string makes a temporary that
    // a returned reference would outlive.
    static std::string SLACK() { return singleton()._slack.empty() ? DEFAULT_SLACK : singleton()._slack; }
    static Text DEVELOPER_ID() { return singleton()._developerId; }
    static Texts EX_DEVELOPER_IDS() { return singleton()._exDeveloperIds; }

    static Text APPSFLYER_DEV_KEY() { return singleton()._appsflyerDevKey; }
    // Differs by platform, while the dev key above is one for both.
    static Text APPSFLYER_APP_ID() { return Ids()._appsflyerAppId; }
    static int APPSFLYER_IOS_ODM_COMPLETION_TIMEOUT() { return singleton()._appsflyerIosOdmCompletionTimeout; }
    static Text ADJUST_KEY() { return singleton()._adjust; }
    static Text ADJUST_SECRET() { return singleton()._adjust_secret; }
    static int64_t GOOGLE_CLOUD_PROJECT_NUMBER() { return singleton()._googleCloudProjectNumber; }

    static Text APPLE_STORE_ID() { return singleton()._apple_store_id; }
    static Text URI_SCHEME() { return singleton()._uriScheme; }
    static Text IOS_URI_SCHEME_IDENTIFIER() { return singleton()._iosUriSchemeIdentifier; }
    static Text IOS_UNIVERSAL_LINK_HOST() { return singleton()._iosUniversalLinkHost; }
    static Text ANDROID_APP_LINK_HOST() { return singleton()._androidAppLinkHost; }
    static Text ANDROID_ACTIVITY_NAME() { return singleton()._androidActivityName; }

    static Text MEDIATION_SDK_KEY() { return singleton()._mediationSdkKey; }
    static Text INTERSTITIAL_AD_ID() { return Ids()._interstitial; }
    static Text BANNER_AD_ID() { return Ids()._banner; }
    static Text REWARDED_AD_ID() { return Ids()._rewardedVideo; }
    static Text MREC_AD_ID() { return Ids()._mrec; }
    static Text APPOPEN_AD_ID() { return Ids()._appopen_ads; }
    static Text MAX_APPOPEN_AD_ID() { return Ids()._max_appopen_ads; }
    static Text ADMOB_INTERSTITIAL_AD_ID() { return Ids()._admob_interstitial; }
    static Text ADMOB_BANNER_AD_ID() { return Ids()._admob_banner; }
    static Text ADMOB_REWARDED_AD_ID() { return Ids()._admob_rewardedVideo; }
    static Texts BIDFLOOR_INTERSTITIAL_AD_IDS() { return Ids()._bidfloor_interstitial; }
    static Texts BIDFLOOR_REWARD_AD_IDS() { return Ids()._bidfloor_reward; }
    // These lists lie outside PlatformIds, so the platform is chosen here by the same rule as in
    // Ids.
    static const std::vector<AdOptimizerConfig>& OPTIMIZER_ADS() {
        return IsAndroid() ? singleton()._optimizer_aos : singleton()._optimizer_ios;
    }
    // These three are Android's on every platform.
    static Text ODEEO_APP_KEY() { return singleton()._aos._odeeo_appkey; }
    static Text ODEEO_PLACEMENT_ID() { return singleton()._aos._odeeo_placement; }
    static Text TAPJOY_SDK_KEY() { return singleton()._aos._tapjoy_sdk_key; }

    // The ids that each platform has its own of.
    struct PlatformIds {
        std::string _appsflyerAppId;
        std::string _rewardedVideo, _interstitial, _banner, _mrec, _appopen_ads, _max_appopen_ads;
        std::string _admob_rewardedVideo, _admob_interstitial, _admob_banner;
        std::vector<std::string> _bidfloor_interstitial, _bidfloor_reward;
        // The getters read these three from `_aos` alone, so filling them in under `_ios` changes
        // nothing that they return.
        std::string _odeeo_appkey, _odeeo_placement, _tapjoy_sdk_key;
    };

    // Compares the device's platform name for an exact "Android" at each call, so the choice is
    // made while running and not when compiling.
    static bool IsAndroid();
    // `_aos` on Android and `_ios` everywhere else.
    static const PlatformIds& Ids() { return IsAndroid() ? singleton()._aos : singleton()._ios; }

    // Read the fields through the getters: an empty `_staticSheetName` or `_slack` gets its
    // fallback only there.
    std::string _code, _staticSheetName, _databaseUrl, _bundleId;
    std::string _slack, _developerId;
    std::vector<std::string> _exDeveloperIds;
    std::string _appsflyerDevKey, _adjust, _adjust_secret;
    int _appsflyerIosOdmCompletionTimeout = 5;
    int64_t _googleCloudProjectNumber = 0;
    std::string _apple_store_id, _uriScheme, _iosUriSchemeIdentifier, _iosUniversalLinkHost;
    std::string _androidAppLinkHost, _androidActivityName;
    // One record carries the ids of both platforms. A new id that differs by platform belongs in
    // PlatformIds, with a getter that goes through Ids.
    PlatformIds _aos, _ios;
    std::vector<AdOptimizerConfig> _optimizer_aos, _optimizer_ios;
    std::string _mediationSdkKey;
    SpritePtr _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    // Stays on unless the record turns it off, unlike the switch above.
    bool _optimizedFramePacing = true;
};
