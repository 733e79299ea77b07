#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Owns one OpenGL name.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    operator unsigned() const { return _name; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

// A buffer of vertices or indices.
class GlBuffer {
public:
    // Leaves the buffer bound to `target`.
    template <class T>
    void Upload(unsigned target, std::span<const T> data, unsigned usage) {
        UploadBytes(target, std::as_bytes(data), usage);
    }

    operator unsigned() const { return _buffer; }

private:
    void UploadBytes(unsigned target, std::span<const std::byte> bytes, unsigned usage);

    GlObject _buffer{GlObject::Kind::Buffer};
};

// A linked pair of shaders. The setters apply to the program in use.
class GlProgram {
public:
    // `defines` goes before both sources. Throws when they do not compile.
    GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    // The driver finds a uniform by its name, which costs more than setting it: each is asked for once. A program
    // keeps its uniforms' values while others are in use, and a value that it already has is not handed over again,
    // which would make the driver prepare the next draw's constants anew.
    struct Uniform {
        std::string name;
        int location;
        size_t size = 0;  // In floats, of the value last set; none yet.
        std::array<float, 16> value{};
    };

    // The uniform's location where it must be given `values`, which it then keeps; else -1.
    int Changing(const char* uniform, std::span<const float> values) const;

    GlObject _program{GlObject::Kind::Program};
    mutable std::vector<Uniform> _uniforms;
};

// These describe an attribute in the bound vertex buffer.
void SetFloatAttribute(unsigned location, int floats, size_t stride, size_t offset);
void SetColorAttribute(unsigned location, size_t stride, size_t offset);
void SetCapability(unsigned capability, bool on);
// The name of the texture bound to the 2D target.
unsigned BoundTexture();
