// What a picture's triangles cost drawn by a program that does nothing else: each of its draw calls made again from
// buffers filled beforehand, with the positions already in clip space, its depth test, culling and blending, and its
// colours and texture, into a picture of the same size with a depth buffer, which is then copied to the window as the
// game's is.
#pragma once

#include <optional>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/render_target.h"

class BareDrawing {
public:
    // How the triangles are filled. The game's own are coloured at every vertex, and textured where the call is.
    enum class Fill { Colored, Uncolored, OneColor };

    BareDrawing();

    // Hands the triangles to the graphics card, as a program would before its first frame.
    void Load(const DrawRecording& recording);
    void Draw(int width, int height, Fill fill = Fill::Colored);

private:
    GlProgram _plain, _textured, _colored, _coloredTextured;
    GlObject _layout{GlObject::Kind::VertexArray};
    GlBuffer _positions, _uvs, _colors, _indices;
    std::vector<DrawRecording::Call> _calls;
    RenderTarget _target;
};
