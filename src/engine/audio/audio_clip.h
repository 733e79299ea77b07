#pragma once

#include <functional>
#include <memory>
#include <vector>

// A mono sound, held as the recipe that makes it. The recipe runs only when an output needs the samples, and on
// another thread, so it must touch nothing that changes.
struct AudioClip {
    float length = 0;  // Seconds.
    int sampleRate = 0;
    std::function<std::vector<float>()> render;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
