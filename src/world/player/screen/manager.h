#pragma once

#include "framework/lifetime/mono_singleton.h"

// Draws a large display at about 720 x 1280.
class Manager : public MonoSingleton<Manager> {
public:
    static void ApplyResolution(int width, int height);

    void Awake() override { Update(); }
    void Update() override;

private:
    int _displayWidth = 0, _displayHeight = 0;
};
