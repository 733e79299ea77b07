// What the sender's delegators hand to each service's handler.
#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "platform/analytics_service.h"

NAMED_ENUM(EErrorFromType, Unknown, MaxSdk, Admob, LevelPlay);
NAMED_ENUM(EFunnelCategory, Tutorial, Normal);
NAMED_ENUM(EFunnelAction, Start, End, Open);
NAMED_ENUM(ItemCategory, inapp, subscription);

// The steps of an attempt to show an interstitial, which are sent as custom events by name.
NAMED_ENUM(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV, ADFN_ISC_4_INTER,
           ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID, ADFN_ISC_9_READY, ADFN_ISC_10_CALL,
           ADFN_ISC_E);

// One paid impression. The revenue is in US dollars.
struct RevenuePaidInfo {
    std::string networkName, adUnitId, placement, networkPlacement;
    double revenue = 0;
    std::string adFormat, countryCode;
};

struct ErrorInfo {
    EErrorFromType errorFromType = EErrorFromType::Unknown;
    int errorCode = 0;
    std::string errorStr;
};

NAMED_ENUM(AnalyticsAdKind, AppOpen, Interstitial, Rewarded, Banner, Native);
NAMED_ENUM(AnalyticsAdStep, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
           FailedToComplete, Click, RevenuePaid);

struct AnalyticsAdEvent {
    AnalyticsAdKind kind;
    AnalyticsAdStep step;
    // The placement, or the ad unit for a click and for revenue.
    std::string_view subject;
    // Set for the failures, and for revenue.
    const ErrorInfo* error = nullptr;
    const RevenuePaidInfo* revenue = nullptr;
};

// Names a stage. A type that is left empty is the settings' prefix.
struct AnalyticsStage {
    int stageId = 0;
    std::optional<int> worldId;
    std::string stateName, stageType, worldType;
};

struct AnalyticsStageEvent {
    enum Status { Started, Completed, Failed };

    Status status;
    const AnalyticsStage& stage;
    int score = 0;
};

struct AnalyticsResourceEvent {
    bool isSource;
    std::string_view currency;
    int amount;
    std::string_view placement, itemId;
};

struct AnalyticsPayment {
    std::string productName, currency;
    // In hundredths.
    int amount = 0;
    std::string itemType, itemId, cartType;
};
