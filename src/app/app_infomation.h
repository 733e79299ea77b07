#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

// The country that the game scene takes itself to be in. Not saved.
class AppInfomation : public MonoSingleton<AppInfomation> {
public:
    enum class CountryCode { USA, Korea, China, Japan, Indonesia, ETC };

    CountryCode countryCode = CountryCode::USA;
    int countryIndex = 0;

    void Awake() override { Singletons::appInfomation() = this; }
};
