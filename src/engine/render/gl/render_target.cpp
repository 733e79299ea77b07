/*
 * Draws go to a texture-backed framebuffer, or to a multisampled twin of the same size when Begin
 * is given more than one sample. Resolve copies the twin's colour into the texture, so it has to
 * come between the drawing and ReadPixels, CopyToWindow or sampling of the texture. Storage is
 * remade only when the size or the twin's sample count changes.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace {

// Leaves the new framebuffer bound, as the attaching calls that follow act on whichever is bound.
GlObject BindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

GlObject AttachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlObject storage(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

// Undoes premultiplied alpha: red 64 under alpha 128 becomes about 128. Alpha 0 has nothing to
// divide by, and at 255 both forms are equal.
Color32 Straightened(Color32 pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const Color color = pixel.ToColor();
    return (color * (1 / color.a)).WithAlpha(color.a);
}

}  // namespace

void RenderTarget::Begin(int width, int height, int samples) {
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        // Marks the twin as outdated, so that it is remade at the new size once several samples
        // are next asked for.
        _twinSamples = 0;
        MakePicture();
    }
    _drawingToTwin = samples > 1;
    if (_drawingToTwin && samples != _twinSamples) {
        _twinSamples = samples;
        MakeTwin();
    }
}

void RenderTarget::Resolve() {
    // Clearing the flag makes a second call do nothing and sends later Bind calls to the picture
    // itself. Depth is not carried over from the twin.
    if (!std::exchange(_drawingToTwin, false)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _twin);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawingToTwin ? _twin : _framebuffer);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::Clear(Color color) {
    Bind();
    // glClear obeys the write masks, so a pass that left depth or stencil writes off would
    // otherwise keep the old values.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::ClearDepth() {
    Bind();
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Color32& pixel : bitmap.Pixels()) pixel = Straightened(pixel);
    return bitmap;
}

void RenderTarget::CopyToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; only a stretched picture needs smoothing.
    const GLenum filter = width == _width && height == _height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
}

void RenderTarget::MakePicture() {
    _texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    _framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _width, _height, 0);
    // New storage has undefined contents, so the picture starts out transparent. Depth stays
    // undefined until Clear or ClearDepth.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::MakeTwin() {
    _twin = BindNewFramebuffer();
    _twinColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, _width, _height, _twinSamples);
    // Colour and depth need the same sample count for the framebuffer to be complete.
    _twinDepth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _width, _height, _twinSamples);
}
