#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_objects.h"

// A picture on the graphics card, with premultiplied alpha and a depth buffer. With several samples, drawing goes to a
// multisampled twin from Begin until Resolve.
class RenderTarget {
public:
    void Begin(int width, int height, int samples);
    void Resolve();
    void Bind() const;

    void Clear(Color color);
    void ClearDepth();

    unsigned TextureName() const { return _texture; }
    Bitmap ReadPixels() const;
    void CopyToWindow(int width, int height) const;

private:
    void MakePicture();
    void MakeTwin();

    int _width = 0;
    int _height = 0;
    int _twinSamples = 0;
    bool _drawingToTwin = false;
    GlObject _framebuffer, _texture, _depth;
    GlObject _twin, _twinColor, _twinDepth;
};
