#pragma once

#include <chrono>
#include <thread>

// What other threads bring, as a server's answer on the loopback, comes in the wall's time however fast the steps go.
// Steps until `done()`, giving them `pause` of the wall's time after each step, and gives up only after `guard`, a
// guard against a hang far beyond what any of them needs. Tells whether `done()` came.
template <class Step, class Done>
bool StepUntil(Step&& step, Done&& done, std::chrono::milliseconds pause,
               std::chrono::seconds guard = std::chrono::seconds(300)) {
    const auto limit = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        step();
        std::this_thread::sleep_for(pause);
    }
    return true;
}
