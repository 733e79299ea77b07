#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/assets.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/render_target.h"

// The graphics card's copies of meshes and textures: made on first use, dropped once the original is gone.
class GpuCache {
public:
    GpuCache();

    // As the vertex and the index buffer.
    void Bind(const MeshPtr& mesh);
    // Null binds plain white.
    void Bind(Texture* texture);
    RenderTarget& TargetOf(RenderTexture& texture);

    // Looks for copies whose originals are gone only now and then: a copy that outlives its original a little longer
    // is never bound again, as a new original at the same address is copied anew.
    void DropUnused();
    GpuUsage Usage() const;

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        GlBuffer vertices;
        GlBuffer indices;
    };

    struct TextureCopy {
        std::weak_ptr<Texture> original;
        GlObject texture;
        Vec2 size;
    };

    struct TargetCopy {
        std::weak_ptr<Texture> original;
        RenderTarget target;
    };

    TexturePtr _white;
    unsigned _framesSinceDropping = 0;
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::unordered_map<const Texture*, TargetCopy> _targets;
};
