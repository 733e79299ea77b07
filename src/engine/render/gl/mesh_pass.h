#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_queue.h"

class GpuCache;
class RenderTarget;

// How the meshes of one picture are seen and lit.
struct MeshView {
    Mat4 viewProjection;
    Vec2 pixelSize;
    Vec3 sunDirection;
    Lighting lighting;
};

// Makes the draw calls of a MeshQueue. Light is worked out for each vertex, which keeps a CPU renderer quick.
class MeshPass {
public:
    // Which of a queue's draws to make. Those over the figures' flat pictures follow those under them.
    enum class Part { All, UnderFigures, Figures };

    explicit MeshPass(GpuCache& cache);

    void Draw(const MeshQueue& queue, const MeshView& view, const RenderTarget& target, FrameStats& stats,
              Part part = Part::All);

private:
    // One of each for the copies drawn in their poses, and one for the merged triangles, already in place.
    struct Programs {
        std::optional<GlProgram> plain;
        std::optional<GlProgram> silhouette;  // Plain, shaded and laid over what hides it.
        std::optional<GlProgram> textured;
        std::optional<GlProgram> effected;  // Textured, and greyed or whitened.
        std::optional<GlProgram> rim;       // Pushed outwards in one colour.
    };

    const GlProgram& ProgramFor(const MeshStyle& style, bool isPlain, bool hasColorEffect, bool placed);
    void ApplyStyle(const MeshStyle& style, const MeshView& view, bool placed);
    static void ApplyStencil(const MeshStyle& style);
    void BindGeometry(const MeshQueue::Draw& draw);

    GpuCache& _cache;
    Programs _posedPrograms;
    Programs _placedPrograms;
    std::optional<GlProgram> _marks;  // Only where a figure is hidden, which paints no colour.
    GlObject _layout{GlObject::Kind::VertexArray};
    GlBuffer _instances;
    GlBuffer _mergedVertices;
    GlBuffer _mergedIndices;
    std::optional<std::pair<const MeshQueue*, uint64_t>> _mergedUploaded;
    // What the layout was last pointed at in this pass: a mesh's vertices, or the merged ones for none, and the first
    // of the copies.
    struct Bound {
        const Mesh* mesh;
        uint32_t firstInstance;
    };
    std::optional<Bound> _bound;
    // Of the draws being recorded.
    std::vector<unsigned> _recordedTextures;
};
