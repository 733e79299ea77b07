/*
 * Replays a recorded list of draw calls through plain GL. The constructor builds four programs
 * from one pair of shaders, Load fills the buffers and keeps the calls, and Draw picks a program
 * for each call, sets its state and issues it into a target that is then copied to the window.
 * Load has to come first: with an empty call list, Draw only clears and copies.
 */
#include "bare_drawing.h"

#include <GLES3/gl3.h>

namespace {

// The inputs are declared in every variant, so locations 0 to 2 match the attributes that Load
// sets up whichever program is in use.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef COLORED
out vec4 vColor;
#endif
void main() {
    gl_Position = aPosition;
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef COLORED
    vColor = aColor;
#endif
}
)";

// Must be built with the same defines as the vertex stage: an input that is read here and not
// written there fails at linking.
constexpr std::string_view FRAGMENT_SHADER = R"(
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef COLORED
in vec4 vColor;
#endif
void main() {
#if defined(COLORED) && defined(TEXTURED)
    oColor = vColor * texture(uTexture, vUv);
#elif defined(COLORED)
    oColor = vColor;
#elif defined(TEXTURED)
    oColor = texture(uTexture, vUv);
#else
    oColor = vec4(0.6, 0.45, 0.3, 0.75);
#endif
}
)";

}  // namespace

BareDrawing::BareDrawing()
    : _plain("", VERTEX_SHADER, FRAGMENT_SHADER),
      _textured("#define TEXTURED\n", VERTEX_SHADER, FRAGMENT_SHADER),
      _colored("#define COLORED\n", VERTEX_SHADER, FRAGMENT_SHADER),
      _coloredTextured("#define COLORED\n#define TEXTURED\n", VERTEX_SHADER, FRAGMENT_SHADER) {}

void BareDrawing::Load(const DrawRecording& recording) {
    // Bound first, because the attribute set-up and the index buffer binding below are recorded in
    // the bound vertex array.
    glBindVertexArray(_layout);
    _positions.Upload<Vec4>(GL_ARRAY_BUFFER, recording.positions, GL_STATIC_DRAW);
    // An attribute takes its data from the array buffer bound at this moment, so each set-up
    // directly follows its own upload.
    SetFloatAttribute(0, 4, sizeof(Vec4), 0);
    _uvs.Upload<Vec2>(GL_ARRAY_BUFFER, recording.uvs, GL_STATIC_DRAW);
    SetFloatAttribute(1, 2, sizeof(Vec2), 0);
    _colors.Upload<Color32>(GL_ARRAY_BUFFER, recording.colors, GL_STATIC_DRAW);
    SetColorAttribute(2, sizeof(Color32), 0);
    _indices.Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, recording.indices, GL_STATIC_DRAW);
    _calls = recording.calls;
}

void BareDrawing::Draw(int width, int height, Fill fill) {
    _target.Begin(width, height, 1);
    _target.Clear(Color::BLACK);
    glBindVertexArray(_layout);
    // The source colour is added whole, so it is expected to be multiplied by its alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const DrawRecording::Call& call : _calls) {
        // Texture 0 means an untextured call. Under Uncolored such a call falls to the plain
        // program, and under OneColor every call does.
        const bool isTextured = fill != Fill::OneColor && call.texture;
        if (fill == Fill::Colored)
            (isTextured ? _coloredTextured : _colored).Use();
        else
            (isTextured ? _textured : _plain).Use();
        if (isTextured) glBindTexture(GL_TEXTURE_2D, call.texture);
        SetCapability(GL_DEPTH_TEST, call.depthTested);
        SetCapability(GL_BLEND, call.blended);
        SetCapability(GL_CULL_FACE, call.culled);
        glFrontFace(call.frontClockwise ? GL_CW : GL_CCW);
        // The offset is in bytes: a call whose first index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
    }
    _target.CopyToWindow(width, height);
}
