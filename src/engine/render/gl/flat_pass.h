#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/gl_objects.h"

class GpuCache;
class RenderTarget;

// Makes the draw calls of a DrawList.
class FlatPass {
public:
    explicit FlatPass(GpuCache& cache);

    void Draw(const DrawList& list, const RenderTarget& target, FrameStats& stats);

private:
    void Upload(const DrawList& list);
    void ApplyEffect(const DrawList::Batch& batch);
    void Record(const DrawList& list, DrawRecording& recording);

    GpuCache& _cache;
    // Texels as they are; sharpened, for distance fields; and with an effect, which may sharpen them too.
    GlProgram _plain;
    std::optional<GlProgram> _sharpened;
    std::optional<GlProgram> _effects;
    GlObject _layout{GlObject::Kind::VertexArray};
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<uint32_t> _allIndices;
    std::vector<unsigned> _recordedTextures;
};
