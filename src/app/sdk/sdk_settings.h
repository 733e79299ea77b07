// The shape of the project's sheet of ids and keys for the outside services. Every value is a text, flags and numbers
// too. The game itself reads BuildSetting.
#pragma once

#include <string>
#include <vector>

namespace SdkSettings {

// One row of its table, like the other row structs here; AppId is the one field that all of them
// have.
struct DATA_ADJUST_INFO {
    std::string AppId, UriSchemes, iOSUniversalLinksDomains, iOSUrlIdentifier;
};

// UseAppOpen is a text, so testing it for emptiness doesn't tell whether it is on.
struct DATA_ADMOB_INFO {
    std::string AndroidAppId, AndroidAppOpen, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId, UseAppOpen,
        iOSAppId, iOSAppOpen, iOSBanner, iOSInterstitial, iOSRewarded;
};

// The prefix is IOS here but iOS in the structs above, and C++ tells them apart.
struct DATA_ALMEDIA_INFO {
    std::string AOSIntegrationKey, AppId, IOSIntegrationKey;
};

struct DATA_AMAZON_INFO {
    std::string AndroidAppId, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId, iOSAppId, iOSBanner,
        iOSInterstitial, iOSRewarded;
};

// AppId and AOSAppID are separate fields, and the last letter differs in case too.
struct DATA_APPSFLYER_INFO {
    std::string AOSAppID, AOSAppLinkHost, AppId, DevKey, IOSAppID, IOSUniversalLinkHost, IOSUrlIdentifier, UriScheme;
};

struct DATA_APP_INFO {
    // The version fields need converting before they are compared: as texts, "9" sorts after "24".
    std::string AndroidMinSdkVersion, AndroidTargetSdkVersion, AppId, AppName, BundleId, Desc, EnableUpdateSdkVersion,
        GitName, IOSAppId, PackageName;
};

struct DATA_BYTEBREW_INFO {
    std::string AndroidGameId, AndroidGameSDKKey, AppId, iOSGameId, iOSGameSDKKey;
};

struct DATA_FACEBOOK_INFO {
    // FBAppId is a field apart from the common AppId, so the two must not be swapped.
    std::string AppId, FBAppId, FBAppName, FBClientToken;
};

struct DATA_GAMEANALLYTICS_INFO {
    std::string AOSGameKey, AOSSecretKey, AppId, IOSGameKey, IOSSecretKey;
};

struct DATA_JOB_INFO {
    // Groups and Packages are single texts, not vectors, so a reader has to split them if they
    // hold several names.
    std::string AppId, Groups, JobName, Packages;
};

struct DATA_MAX_INFO {
    std::string AndroidAppOpen, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId, QualityServiceEnabled,
        SdkKey, UseAppOpen, iOSAppOpen, iOSBanner, iOSInterstitial, iOSRewarded;
};

// Laid out like DATA_MAX_INFO, less the app-open fields and the quality flag.
struct DATA_VRNDSP_INFO {
    std::string AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId, SdkKey, iOSBanner, iOSInterstitial,
        iOSRewarded;
};

struct DATA_TAPJOY_INFO {
    std::string AOSSdkKey, AppId, IOSSdkKey;
};

// One vector of rows for each table; an empty vector is a table without rows.
struct Root {
    // Each member bears the name of its type and hides it inside Root, so the types must be
    // written with SdkSettings:: in front.
    std::vector<SdkSettings::DATA_ADJUST_INFO> DATA_ADJUST_INFO;
    std::vector<SdkSettings::DATA_ADMOB_INFO> DATA_ADMOB_INFO;
    std::vector<SdkSettings::DATA_ALMEDIA_INFO> DATA_ALMEDIA_INFO;
    std::vector<SdkSettings::DATA_AMAZON_INFO> DATA_AMAZON_INFO;
    std::vector<SdkSettings::DATA_APPSFLYER_INFO> DATA_APPSFLYER_INFO;
    std::vector<SdkSettings::DATA_APP_INFO> DATA_APP_INFO;
    std::vector<SdkSettings::DATA_BYTEBREW_INFO> DATA_BYTEBREW_INFO;
    std::vector<SdkSettings::DATA_FACEBOOK_INFO> DATA_FACEBOOK_INFO;
    std::vector<SdkSettings::DATA_GAMEANALLYTICS_INFO> DATA_GAMEANALLYTICS_INFO;
    std::vector<SdkSettings::DATA_JOB_INFO> DATA_JOB_INFO;
    std::vector<SdkSettings::DATA_MAX_INFO> DATA_MAX_INFO;
    std::vector<SdkSettings::DATA_VRNDSP_INFO> DATA_VRNDSP_INFO;
    std::vector<SdkSettings::DATA_TAPJOY_INFO> DATA_TAPJOY_INFO;
};

}  // namespace SdkSettings
