#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/engine/log_watch.h"
#include "support/engine/temp_folder.h"

// A bare run with no content, on a clock that moves only with the steps.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    EngineTest() { Restart(); }

    // Ends the run without its quit hooks and begins another on the same data folder.
    void Restart() {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = folder.Path(), .clock = clock, .logOutput = log.Sink()});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(FRAME);
            runtime->Step();
        }
    }
    void RunFor(float seconds) { Step(RoundToInt(seconds / FRAME)); }

    // A new active object with one component.
    template <class T = Component>
    Ref<T> Spawn(std::string name = "Object", const Ref<Transform>& parent = {}) {
        return GameObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    TempFolder folder;
    LogWatch log;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::optional<Runtime> runtime;
};
