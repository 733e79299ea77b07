#include "engine/render/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/render/gl/color_effect.h"
#include "engine/render/gl/gpu_cache.h"

namespace {

enum Attribute : unsigned { POSITION, NORMAL, COLOR, UV, ROW_X, ROW_Y, ROW_Z, TINT };

// Outline widths are given for a screen this high.
constexpr float REFERENCE_HEIGHT = 1280;
// What shows of a mesh behind another: its own colours, unlit, taken this far towards a deep violet and laid over what
// hides it at this opacity. A flat pale silhouette passed for a highlight on the pale counters and machines that most
// often hide a figure, and for a shade of the worker in front of it; its own colours show whose it is, the violet that
// it is seen through something, over the palest of them as over the darkest.
constexpr Color SILHOUETTE_SHADE{0.33f, 0.25f, 0.62f};
constexpr float SILHOUETTE_SHADING = 0.5f, SILHOUETTE_OPACITY = 0.8f;
// A silhouette shows only behind what is at least this much nearer, so that the floor under a figure's feet, or a mat
// that it stands on, never shows it through. Its own limbs and what it carries mark nothing, and the back of a machine
// or a desk that it stands right behind hides it from a few tenths of a unit in front.
constexpr float SILHOUETTE_MARGIN = 0.15f;
// A mesh painted once more over the flat pictures beneath it comes this much nearer, so that it passes the depth test
// wherever it was seen, however its triangles were merged the first time.
constexpr float AGAIN_NEARER = 0.02f;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec4 uToSun, uSun, uSky, uGround;
uniform vec4 uRimWidth, uRimColor;
uniform float uOpaque, uAdditive;
uniform vec4 uSilhouette;
uniform float uSilhouetteShading;
uniform float uSilhouetteLift;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
#ifdef PLACED
    // Merged triangles were moved into place and tinted as they were merged, their normals turned with them.
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_Position.z -= uSilhouetteLift * gl_Position.w;
#ifdef UNCOLORED
    vColor = vec4(0.0);
    return;
#endif
    vec3 normal = normalize(aNormal);
    vec4 color = aColor;
#else
    vec4 local = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local), 1.0);
    gl_Position.z -= uSilhouetteLift * gl_Position.w;

    // The cofactors keep normals upright on stretched meshes.
    vec3 yz = cross(aRowY.xyz, aRowZ.xyz);
    vec3 normal = vec3(dot(yz, aNormal), dot(cross(aRowZ.xyz, aRowX.xyz), aNormal),
                       dot(cross(aRowX.xyz, aRowY.xyz), aNormal));
    normal = normalize(normal) * sign(dot(aRowX.xyz, yz));
    vec4 color = aColor * aTint;
#endif

    // The sunlight wraps a little round each shape, which makes it look soft.
    float sunlit = max(dot(normal, uToSun.xyz) * 0.85 + 0.15, 0.0);
    color.rgb *= mix(uGround.rgb, uSky.rgb, normal.y * 0.5 + 0.5) + uSun.rgb * sunlit;
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef RIM
    vec2 outwards = (uViewProjection * vec4(normal, 0.0)).xy / uRimWidth.xy;
    gl_Position.xy += outwards / max(length(outwards), 1e-6) * uRimWidth.xy * gl_Position.w;
    color = uRimColor;
#endif
#ifdef SILHOUETTE
    color = vec4(mix(color.rgb, uSilhouette.rgb, uSilhouetteShading), uSilhouette.a);
#endif
    color.a = max(color.a, uOpaque);
    vColor = vec4(color.rgb * color.a, color.a * (1.0 - uAdditive));
}
)";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec4 vColor;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#ifdef COLOR_EFFECT
void main() { oColor = ApplyColorEffect(vColor * texture(uTexture, vUv)); }
#else
void main() { oColor = vColor * texture(uTexture, vUv); }
#endif
#else
void main() { oColor = vColor; }
#endif
)";

// Each is compiled when first needed, so that a first picture without meshes comes sooner.
const GlProgram& Made(std::optional<GlProgram>& program, std::string_view defines) {
    if (!program)
        program.emplace(defines, VERTEX_SHADER, std::string(ColorEffect::SOURCE) + std::string(FRAGMENT_SHADER));
    return *program;
}

void SetLighting(const GlProgram& program, const MeshView& view, bool lit) {
    const Lighting lighting = lit ? view.lighting : Lighting{Color::BLACK, Color::WHITE, Color::WHITE};
    program.Set("uToSun", Vec4(-view.sunDirection, 0));
    program.Set("uSun", lighting.sun);
    program.Set("uSky", lighting.sky);
    program.Set("uGround", lighting.ground);
}

void SetRim(const GlProgram& program, const MeshView& view, const MeshStyle& style) {
    const float height = style.rim ? style.effect->GetFloat("_OutlineWidth") * 2 / REFERENCE_HEIGHT : 0;
    program.Set("uRimWidth", Vec4(height * view.pixelSize.y / view.pixelSize.x, height, 0, 0));
    if (style.rim) program.Set("uRimColor", style.effect->GetColor("_OutlineColor"));
}

// Where the triangles of each draw fall in clip space, copies of a mesh one after another.
void Record(const MeshQueue& queue, std::span<const MeshQueue::Draw> draws, std::span<const unsigned> textures,
            const Mat4& viewProjection, DrawRecording& recording) {
    const auto add = [&](std::span<const MeshVertex> vertices, const MeshQueue::Instance& instance) {
        const auto base = static_cast<uint32_t>(recording.positions.size());
        for (const MeshVertex& vertex : vertices) {
            const Vec4 local(vertex.position, 1);
            const Vec4 world(glm::dot(instance.rows[0], local), glm::dot(instance.rows[1], local),
                             glm::dot(instance.rows[2], local), 1);
            recording.positions.push_back(viewProjection * world);
            recording.uvs.push_back(vertex.uv);
            recording.colors.push_back((vertex.color * instance.tint).Premultiplied());
        }
        return base;
    };
    const bool viewMirrors = glm::determinant(viewProjection) < 0;
    std::optional<uint32_t> mergedBase;
    for (size_t number = 0; number < draws.size(); number++) {
        const MeshQueue::Draw& draw = draws[number];
        const DrawRecording::Call states{.blended = draw.style.blended,
                                         .texture = textures[number],
                                         .culled = !draw.style.doubleSided,
                                         .frontClockwise = draw.style.mirrored == viewMirrors};
        if (!draw.mesh) {
            if (!mergedBase) mergedBase = add(queue.MergedVertices(), queue.Instances().front());
            recording.AddCall(queue.MergedIndices().subspan(draw.firstIndex, draw.indexCount), *mergedBase, states);
            continue;
        }
        const Mesh& mesh = **draw.mesh;
        const std::span<const uint32_t> indices = std::span(mesh.Indices()).subspan(draw.firstIndex, draw.indexCount);
        // One call for all the copies, as they are drawn.
        const size_t first = recording.indices.size();
        for (uint32_t copy = 0; copy < draw.instanceCount; copy++) {
            const uint32_t base = add(mesh.Vertices(), queue.Instances()[draw.firstInstance + copy]);
            for (const uint32_t index : indices) recording.indices.push_back(base + index);
        }
        recording.calls.push_back(states);
        recording.calls.back().firstIndex = first;
        recording.calls.back().indexCount = recording.indices.size() - first;
    }
}

}  // namespace

MeshPass::MeshPass(GpuCache& cache) : _cache(cache) {
    glBindVertexArray(_layout);
    for (const Attribute attribute : {ROW_X, ROW_Y, ROW_Z, TINT}) glVertexAttribDivisor(attribute, 1);
}

void MeshPass::Draw(const MeshQueue& queue, const MeshView& view, const RenderTarget& target, FrameStats& stats,
                    Part part) {
    const std::span<const MeshQueue::Draw> draws = part == Part::All            ? queue.Draws()
                                                   : part == Part::UnderFigures ? queue.UnderFigures()
                                                                                : queue.Figures();
    if (draws.empty()) return;
    target.Bind();
    glBindVertexArray(_layout);
    _bound.reset();
    if (part != Part::Figures) {
        _instances.Upload(GL_ARRAY_BUFFER, queue.Instances(), GL_STREAM_DRAW);
        // The buffer keeps the merged vertices of the queue drawn last, until they change.
        const std::pair uploaded(&queue, queue.MergedChanges());
        if (_mergedUploaded != uploaded) {
            _mergedVertices.Upload(GL_ARRAY_BUFFER, queue.MergedVertices(), GL_STREAM_DRAW);
            _mergedUploaded = uploaded;
        }
        _mergedIndices.Upload(GL_ELEMENT_ARRAY_BUFFER, queue.MergedIndices(), GL_STREAM_DRAW);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::optional<std::pair<MeshStyle, bool>> style;
    for (const MeshQueue::Draw& draw : draws) {
        const bool placed = !draw.mesh;
        if (style != std::pair(draw.style, placed)) ApplyStyle(style.emplace(draw.style, placed).first, view, placed);
        BindGeometry(draw);
        if (stats.recording) _recordedTextures.push_back(draw.style.texture || draw.style.effect ? BoundTexture() : 0);
        glDrawElementsInstanced(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(draw.firstIndex * sizeof(uint32_t)), draw.instanceCount);
        stats.Count(static_cast<size_t>(draw.indexCount) * draw.instanceCount);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    SetCapability(GL_STENCIL_TEST, false);
    if (!stats.recording) return;
    Record(queue, draws, _recordedTextures, view.viewProjection, *stats.recording);
    _recordedTextures.clear();
}

// What a style leaves out is left out of its program too: a CPU renderer works out both sides of a branch. So are the
// copies' poses for the merged triangles, which are already in place, and the colours where none is painted.
const GlProgram& MeshPass::ProgramFor(const MeshStyle& style, bool isPlain, bool hasColorEffect, bool placed) {
    if (style.marks && placed) return Made(_marks, "#define PLACED\n#define UNCOLORED\n");
    Programs& programs = placed ? _placedPrograms : _posedPrograms;
    const std::string_view pose = placed ? "#define PLACED\n" : "";
    const auto made = [&](std::optional<GlProgram>& program, std::string_view defines) -> const GlProgram& {
        return Made(program, std::string(pose) + std::string(defines));
    };
    if (isPlain) return style.behind ? made(programs.silhouette, "#define SILHOUETTE\n") : made(programs.plain, "");
    if (style.rim) return made(programs.rim, "#define TEXTURED\n#define RIM\n");
    return hasColorEffect ? made(programs.effected, "#define TEXTURED\n#define COLOR_EFFECT\n")
                          : made(programs.textured, "#define TEXTURED\n");
}

void MeshPass::ApplyStyle(const MeshStyle& style, const MeshView& view, bool placed) {
    const bool isPlain = !style.texture && !style.effect;
    const bool hasColorEffect = ColorEffect::Changes(style.effect);
    const GlProgram& program = ProgramFor(style, isPlain, hasColorEffect, placed);
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uOpaque", style.blended ? 0.f : 1.f);
    program.Set("uAdditive", style.additive ? 1.f : 0.f);
    program.Set("uSilhouette", style.behind ? SILHOUETTE_SHADE.WithAlpha(SILHOUETTE_OPACITY) : Color(0, 0, 0, 0));
    program.Set("uSilhouetteShading", SILHOUETTE_SHADING);
    // In an orthographic view, depth grows evenly with the distance along the view.
    const Mat4& toClip = view.viewProjection;
    const float depthPerUnit = glm::length(Vec3(toClip[0][2], toClip[1][2], toClip[2][2]));
    const float lift = style.marks ? SILHOUETTE_MARGIN : style.again ? AGAIN_NEARER : 0.f;
    program.Set("uSilhouetteLift", lift * depthPerUnit);
    SetLighting(program, view, style.lit);
    if (!isPlain) {
        _cache.Bind(style.texture);
        if (hasColorEffect) ColorEffect::SetUniforms(program, style.effect);
        SetRim(program, view, style);
    }

    const bool viewMirrors = glm::determinant(view.viewProjection) < 0;
    glFrontFace(style.mirrored != viewMirrors ? GL_CCW : GL_CW);
    SetCapability(GL_CULL_FACE, !style.doubleSided);
    SetCapability(GL_BLEND, style.blended);
    glDepthMask(!style.blended && !style.rim && !style.marks);
    glDepthFunc(style.marks ? GL_GREATER : style.behind ? GL_ALWAYS : GL_LEQUAL);
    const bool colored = !style.marks;
    glColorMask(colored, colored, colored, colored);
    ApplyStencil(style);
}

// What is marked is kept in the stencil, and its silhouette painted once over each marked pixel, which it unmarks.
// Where a figure is seen, another bit says so, for what gives way to it to leave alone.
void MeshPass::ApplyStencil(const MeshStyle& style) {
    constexpr GLuint MARKED = 1, SEEN = 2;
    SetCapability(GL_STENCIL_TEST, style.marks || style.behind || style.givesWay || style.seen);
    if (style.marks) {
        glStencilMask(MARKED);
        glStencilFunc(GL_ALWAYS, MARKED, MARKED);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (style.behind) {
        glStencilMask(MARKED);
        glStencilFunc(GL_EQUAL, MARKED, MARKED);
        glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    } else if (style.givesWay) {
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, 0, SEEN);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else if (style.seen) {
        glStencilMask(SEEN);
        glStencilFunc(GL_ALWAYS, SEEN, SEEN);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
}

void MeshPass::BindGeometry(const MeshQueue::Draw& draw) {
    // Where the last draw's vertices and copies came from, which the layout still points at.
    const Mesh* const mesh = draw.mesh ? draw.mesh->get() : nullptr;
    const bool sameVertices = _bound && _bound->mesh == mesh;
    if (!sameVertices) {
        if (mesh) {
            _cache.Bind(*draw.mesh);
        } else {
            glBindBuffer(GL_ARRAY_BUFFER, _mergedVertices);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _mergedIndices);
        }
        SetFloatAttribute(POSITION, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        SetFloatAttribute(NORMAL, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        SetColorAttribute(COLOR, sizeof(MeshVertex), offsetof(MeshVertex, color));
        SetFloatAttribute(UV, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    }
    const bool wasPosed = !_bound || _bound->mesh;
    const bool sameCopies = sameVertices && (!mesh || _bound->firstInstance == draw.firstInstance);
    _bound = {mesh, draw.firstInstance};
    if (sameCopies) return;

    using Instance = MeshQueue::Instance;
    if (!mesh) {
        // The merged triangles are already in place and tinted, and their program reads no pose.
        if (wasPosed)
            for (const Attribute attribute : {ROW_X, ROW_Y, ROW_Z, TINT}) glDisableVertexAttribArray(attribute);
        return;
    }
    const size_t first = draw.firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (unsigned row = 0; row < 3; row++)
        SetFloatAttribute(ROW_X + row, 4, sizeof(Instance), first + offsetof(Instance, rows) + row * sizeof(Vec4));
    SetColorAttribute(TINT, sizeof(Instance), first + offsetof(Instance, tint));
}
