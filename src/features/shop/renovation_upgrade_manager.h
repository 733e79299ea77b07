#pragma once

#include <array>
#include <variant>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "statics/storages/sprite_ids.h"

// The permanent bonuses of renovations. Nothing raises them, so each keeps its neutral value.
class RenovationUpgradeManager : public MonoSingleton<RenovationUpgradeManager> {
public:
    static constexpr std::string_view FILE_NAME = "RenovationUpgradeManager";
    static constexpr int MAIN_STAGES = 10;

    int level = 0;
    // By stage id.
    std::array<bool, MAIN_STAGES> rewardReceived{};
    std::array<int, MAIN_STAGES> prevStageLevel{};

    RenovationUpgradeManager() { ResetValues(); }
    void Awake() override { Singletons::renovationUpgradeManager() = this; }

    void Init();
    void SaveFile() const;
    // A missing or damaged file changes nothing.
    void LoadFile();

    // Each bonus is a float, an int or a bool. Asking for it as another throws.
    template <class T = float>
    T GetUpgradeValue(ERenovationUpgradeType type) const {
        if (const T* value = std::get_if<T>(&_upgradeValue.at(ToInt(type) - 1))) return *value;
        ThrowUnsupported(TypeName(typeid(T)), type);
    }

private:
    [[noreturn]] static void ThrowUnsupported(std::string_view kind, ERenovationUpgradeType type);
    void ResetValues();

    // Without None.
    std::array<std::variant<float, int, bool>, ToInt(ERenovationUpgradeType::Total) - 1> _upgradeValue;
};
