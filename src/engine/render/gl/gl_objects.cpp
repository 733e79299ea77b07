/*
 * Wraps OpenGL names, shader programs and vertex attributes so that the rest of the renderer
 * seldom calls the driver for them directly. A name is made with its owner, moves by swapping or
 * emptying, and is deleted with whoever holds it last, so a context must be current at both ends.
 * A program compiles and links in its constructor, and its setters then pass through one filter
 * that lets only changed values reach the driver.
 */
#include "engine/render/gl/gl_objects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/render/gl/gl_context.h"

namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive has to be the very first line of the source, so the defines can only
    // follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Once attached, the shader is merely flagged for deletion and lives on until the program
    // goes, which is why its status and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw GraphicsUnavailable(std::string("a shader does not compile: ") + log.data());
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalized: a colour byte of 255 reaches the shader as 1.0, and 0 as
    // 0.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlObject::GlObject(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Swapping hands the old name to `other`, whose destructor then deletes it. The kinds must
    // swap too, or that destructor would call the wrong delete function.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

GlObject::~GlObject() {
    // Zero marks an object that was default-constructed or moved from. It owns nothing, and makes
    // no driver call.
    if (!_name) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

void GlBuffer::UploadBytes(unsigned target, std::span<const std::byte> bytes, unsigned usage) {
    glBindBuffer(target, _buffer);
    // Replaces the buffer's whole storage, so each upload may differ in size from the last.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

GlProgram::GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(_program, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    // Throwing here or in AttachShader leaks nothing: `_program` is already constructed, so
    // unwinding deletes it.
    if (!linked) throw GraphicsUnavailable("the shaders do not link");
}

void GlProgram::Use() const { glUseProgram(_program); }

int GlProgram::Changing(const char* uniform, std::span<const float> values) const {
    const auto found = std::ranges::find(_uniforms, std::string_view(uniform), &Uniform::name);
    // A name that the program lacks is kept as well, with location -1, so that it too is looked up
    // just once.
    Uniform& kept =
        found != _uniforms.end() ? *found : _uniforms.emplace_back(uniform, glGetUniformLocation(_program, uniform));
    if (kept.location < 0) return -1;
    // Bit for bit, as the driver would be given them.
    if (kept.size == values.size() && std::memcmp(kept.value.data(), values.data(), values.size_bytes()) == 0)
        return -1;
    // The value counts as set from here on, so the caller must hand it over at the returned
    // location. It may hold at most 16 floats, the room in `value`. A first value of 0.0 still
    // goes through, as the size kept until then is 0 and not 1.
    kept.size = values.size();
    std::ranges::copy(values, kept.value.begin());
    return kept.location;
}

void GlProgram::Set(const char* uniform, float value) const {
    if (const int location = Changing(uniform, {&value, 1}); location >= 0) glUniform1f(location, value);
}

void GlProgram::Set(const char* uniform, const Vec4& value) const {
    if (const int location = Changing(uniform, {&value.x, 4}); location >= 0) glUniform4fv(location, 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Color& value) const {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // Sixteen floats from the first column on, column after column as OpenGL expects them, hence
    // no transposing.
    if (const int location = Changing(uniform, {&value[0].x, 16}); location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void SetFloatAttribute(unsigned location, int floats, size_t stride, size_t offset) {
    SetAttribute(location, floats, GL_FLOAT, stride, offset);
}

void SetColorAttribute(unsigned location, size_t stride, size_t offset) {
    SetAttribute(location, 4, GL_UNSIGNED_BYTE, stride, offset);
}

void SetCapability(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

unsigned BoundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<unsigned>(name);
}
