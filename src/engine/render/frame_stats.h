#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// A picture's draw calls as bare triangles where they fall in clip space, with their colours and textures and the
// states that decide which pixels they cover and whether those are blended, but without their lighting, effects and
// other states: what it takes to draw the same triangles with the same calls and nothing else.
struct DrawRecording {
    struct Call {
        size_t firstIndex = 0;
        size_t indexCount = 0;
        bool depthTested = true;
        bool blended = false;
        // The graphics card's name for the texture that it samples, or 0.
        unsigned texture = 0;
        // Which faces are left out: none, or those that turn against the front's winding.
        bool culled = false;
        bool frontClockwise = true;
    };

    std::vector<Vec4> positions;
    // One of each for each position. The colours are premultiplied: a mesh's before it is lit.
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
    std::vector<Call> calls;

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
        calls.clear();
    }
    // The triangles of one call, whose indices count from `base` in `positions`.
    void AddCall(std::span<const uint32_t> callIndices, uint32_t base, const Call& states) {
        calls.push_back(states);
        calls.back().firstIndex = indices.size();
        calls.back().indexCount = callIndices.size();
        for (const uint32_t index : callIndices) indices.push_back(base + index);
    }
};

// What one picture cost.
struct FrameStats {
    int drawCalls = 0;
    size_t triangles = 0;
    // Where the draw calls go as well, when set.
    DrawRecording* recording = nullptr;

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
