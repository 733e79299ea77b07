#pragma once

#include <cstddef>

// What one picture cost.
struct FrameStats {
    int drawCalls = 0;
    size_t triangles = 0;

    void Count(size_t indices) {
        drawCalls++;
        triangles += indices / 3;
    }
};
