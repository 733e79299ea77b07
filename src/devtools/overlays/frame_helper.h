#pragma once

#include <vector>

#include "engine/engine.h"

// A frame-rate meter for developers: the current, lowest, highest and average rate, an event when the average moves by
// a whole frame a second, and a summary line "FPS" on the screen log printer. It is idle until Init.
class FrameHelper {
public:
    // Measures once a frame; it lives across scenes.
    class Comp : public Component {
    public:
        void Start() override;
        void Update() override;

    private:
        void Average();

        double _prevRealtimeSinceStartup = 0;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0;
    };

    static constexpr char PRINTER_KEY[] = "FPS", OBJECT_NAME[] = "[FrameHelper]";
    static constexpr float CLEARED_MIN_FPS = 300;

    // Averages over the last `avgCount` frames when `useAvg` is set. A second call changes the settings only.
    static void Init(bool useAvg, int avgCount);
    static void Clear();
    static void AddOnChangeFrameListener(Callback<float> listener);
    static void RemoveOnChangeFrameListener(Owner owner);
    static void RemoveallOnChangeFrameListeners();

    // While false the "FPS" line is empty, and the measuring goes on.
    static bool& Visible();
    static float FPS();
    static float MinFPS();
    static float MaxFPS();
    static float OldAvgFPS();
    static float AvgFPS();
    static bool ValidAvgFPS();
};
