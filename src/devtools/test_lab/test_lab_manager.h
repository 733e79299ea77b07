#pragma once

// Plays the game unattended on a test-lab device.
class TestLabManager {
public:
    static TestLabManager& Instance();

    static bool IsFirebaseTestLab();
    static bool IsDisableAds();
    void Initialize();
};
