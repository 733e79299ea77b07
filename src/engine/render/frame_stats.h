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

// What the graphics card holds of the game's own meshes and textures, and the copies that the game keeps of them.
struct GpuUsage {
    int meshes = 0, textures = 0;
    size_t meshBytes = 0, textureBytes = 0;
};
