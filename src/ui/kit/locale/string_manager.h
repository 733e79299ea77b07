#pragma once

#include <string>
#include <string_view>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

// The one place where a key that code writes out can be mapped to another before it is localised.
class StringManager : public MonoSingleton<StringManager> {
public:
    void Awake() override { Singletons::stringManager() = Instance(); }

    // Every key stands for itself at present.
    static std::string ChangeKey(std::string_view id) { return std::string(id); }
};
