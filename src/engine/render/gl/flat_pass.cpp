/*
 * Paints a DrawList through OpenGL. All its vertices and indices are uploaded once, then each
 * batch gets one draw call, in list order, with the plain, the sharpened or the effect program.
 * These share one vertex layout. If the stats carry a recording, the loop notes each batch's
 * texture, and Record then copies the same triangles and calls into it.
 */
#include "engine/render/gl/flat_pass.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/gl/color_effect.h"
#include "engine/render/gl/gpu_cache.h"

namespace {

// These are the locations in VERTEX_SHADER and have to change together with them.
enum Attribute : unsigned { POSITION, UV, COLOR, CONTRAST };

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aContrast;
out vec2 vUv;
out vec4 vColor;
#ifdef SHARPENED
flat out vec2 vContrast;
#endif

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aColor;
#ifdef SHARPENED
    vContrast = aContrast;
#endif
}
)";

// Colours are premultiplied, so vec4(0.0) leaves the background as it is. The ring's turns start
// at the top and go clockwise, because atan is given x before y: the middle of the right side is
// at 0.25. The hole's colour replaces the texture's; it is full from the shape's edge outwards and
// fades to nothing two pixels inside it.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
#ifdef SHARPENED
flat in vec2 vContrast;
#endif
out vec4 oColor;

#ifdef EFFECTS
uniform vec4 uRegion;  // Of the sprite in its texture.
uniform vec4 uRing;    // The turns between which it shows; z is 1 for a ring.
uniform vec4 uHole, uHoleColor;
uniform float uHoleShape;  // 0 for none, 1 for a circle, 2 for a rectangle.

vec4 ApplyShape(vec4 color) {
    vec2 local = (vUv - uRegion.xy) / uRegion.zw;
    vec2 pixel = fwidth(local);
    if (uRing.z > 0.0) {
        float turn = fract(atan(local.x - 0.5, local.y - 0.5) / 6.2831853 + 1.0);
        return turn >= uRing.x && turn < uRing.y ? color : vec4(0.0);
    }
    if (uHoleShape > 0.0) {
        vec2 away = abs(local - uHole.xy);
        vec2 beyond = away - uHole.zw * 0.5;
        float outside = uHoleShape > 1.5 ? max(beyond.x, beyond.y) : length(away) - uHole.z * 0.5;
        return vec4(uHoleColor.rgb, 1.0) * uHoleColor.a * clamp(outside / (pixel.x * 2.0) + 1.0, 0.0, 1.0);
    }
    return color;
}
#endif

void main() {
#ifdef SHARPENED
    oColor = clamp(texture(uTexture, vUv) * vContrast.x + vContrast.y, 0.0, 1.0) * vColor;
#else
    oColor = texture(uTexture, vUv) * vColor;
#endif
#ifdef EFFECTS
    oColor = ApplyShape(ApplyColorEffect(oColor));
#endif
}
)";

// The colour effect's source goes first, since GLSL needs a function declared before it is called.
GlProgram MakeProgram(std::string_view defines) {
    return {defines, VERTEX_SHADER, std::string(ColorEffect::SOURCE) + std::string(FRAGMENT_SHADER)};
}

// Compiled when first needed.
const GlProgram& Made(std::optional<GlProgram>& program, std::string_view defines) {
    if (!program) program.emplace(MakeProgram(defines));
    return *program;
}

}  // namespace

FlatPass::FlatPass(GpuCache& cache) : _cache(cache), _plain(MakeProgram("")) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    // The vertex array remembers the buffer that is bound when an attribute is set, so this must
    // come before the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetFloatAttribute(POSITION, 4, sizeof(Vertex), offsetof(Vertex, position));
    SetFloatAttribute(UV, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetColorAttribute(COLOR, sizeof(Vertex), offsetof(Vertex, color));
    SetFloatAttribute(CONTRAST, 2, sizeof(Vertex), offsetof(Vertex, contrast));
}

void FlatPass::Draw(const DrawList& list, const RenderTarget& target, FrameStats& stats) {
    if (list.Batches().empty()) return;
    target.Bind();
    Upload(list);
    glEnable(GL_BLEND);
    // Suits premultiplied colours: half-covering red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    // Flat triangles may be hidden by depth but leave none behind, so among themselves the
    // painting order alone decides. These states stay set after the call.
    glDepthMask(GL_FALSE);

    size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        // `sharpened` is not looked at under an effect, whose program always applies the contrast;
        // (1, 0) changes nothing there.
        if (batch.effect)
            ApplyEffect(batch);
        else
            (batch.sharpened ? Made(_sharpened, "#define SHARPENED\n") : _plain).Use();
        _cache.Bind(batch.texture);
        // Read while this batch's texture is bound. Record matches these names to the batches by
        // position.
        if (stats.recording) _recordedTextures.push_back(BoundTexture());
        SetCapability(GL_DEPTH_TEST, batch.depthTested);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        // The batches' indices lie end to end in one buffer: after a batch of 6, the next starts
        // at byte 24.
        firstIndex += batch.indices.size();
        stats.Count(batch.indices.size());
    }
    if (stats.recording) Record(list, *stats.recording);
}

void FlatPass::Record(const DrawList& list, DrawRecording& recording) {
    // Earlier lists may already be in the recording, so this list's indices are moved past their
    // vertices.
    const auto base = static_cast<uint32_t>(recording.positions.size());
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        recording.positions.push_back(vertex.position);
        recording.uvs.push_back(vertex.uv);
        recording.colors.push_back(vertex.color);
    }
    for (size_t batch = 0; batch < list.Batches().size(); batch++)
        recording.AddCall(list.Batches()[batch].indices, base,
                          {.depthTested = list.Batches()[batch].depthTested,
                           .blended = true,
                           .texture = _recordedTextures.at(batch)});
    // Without this, the next list would be given this one's textures.
    _recordedTextures.clear();
}

void FlatPass::Upload(const DrawList& list) {
    _allIndices.clear();
    for (const DrawList::Batch& batch : list.Batches())
        _allIndices.insert(_allIndices.end(), batch.indices.begin(), batch.indices.end());
    // The index buffer's binding belongs to the bound vertex array, so the layout has to be bound
    // before the indices are uploaded.
    glBindVertexArray(_layout);
    _vertices.Upload(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
    _indices.Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _allIndices, GL_STREAM_DRAW);
}

// Uniforms keep their values between batches, so the ring and the hole are set each time, if only
// to switch them off.
void FlatPass::ApplyEffect(const DrawList::Batch& batch) {
    const Material& material = *batch.effect;
    // The first picture, the loading screen's, has no effects.
    const GlProgram& effects = Made(_effects, "#define SHARPENED\n#define EFFECTS\n");
    effects.Use();
    ColorEffect::SetUniforms(effects, &material);
    effects.Set("uRegion", Vec4(batch.region.Min(), batch.region.Size()));
    // The arcs are degrees cut from either end of the turn: 90 and 90 leave what lies between 0.25
    // and 0.75.
    effects.Set("uRing", Vec4(material.GetFloat("_Arc1") / 360, 1 - material.GetFloat("_Arc2") / 360,
                              material.shader == Shader::Ring, 0));
    effects.Set("uHole", material.GetVector("_TransparentArea"));
    effects.Set("uHoleColor", material.GetVector("_ImageColor"));
    effects.Set("uHoleShape", material.shader != Shader::Hole ? 0.f : material.GetFloat("_Shape") == 0 ? 1.f : 2.f);
}
