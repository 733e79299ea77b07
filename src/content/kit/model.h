#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Vertex-coloured triangles put together from the shapes of shapes.h. Every operation returns a new model, so a
// recipe is one expression:
//
//     Model Stool() { return {Cylinder(0.3f, 0.1f, RED).Up(0.5f), Rod({0.1f, 0.5f, 0}, {0.3f, 0, 0}, 0.04f,
//     OAK).Around(3)}; }
//
// By convention a model stands on the origin and faces +z.
class Model {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };

    Model() = default;
    Model(std::initializer_list<Model> parts);
    Model& operator+=(const Model& part);

    [[nodiscard]] Model At(Vec3 offset) const;
    [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
    [[nodiscard]] Model Up(float y) const { return At(0, y, 0); }
    // Turns about the origin, in degrees. Pitch tips the top forward, yaw turns the front towards +x, roll tips the
    // top towards -x.
    [[nodiscard]] Model Pitch(float degrees) const;
    [[nodiscard]] Model Yaw(float degrees) const;
    [[nodiscard]] Model Roll(float degrees) const;
    [[nodiscard]] Model Turned(Quat rotation) const;
    // A negative factor mirrors.
    [[nodiscard]] Model Scaled(float x, float y, float z) const;
    [[nodiscard]] Model Scaled(float factor) const { return Scaled(factor, factor, factor); }
    // Narrows or widens with height, until the top is scaled by the factors.
    [[nodiscard]] Model Tapered(float topX, float topZ) const;

    // The model together with its mirror image across x, or across z.
    [[nodiscard]] Model Mirrored() const;
    [[nodiscard]] Model MirroredZ() const;
    // Copies spread evenly round the y axis.
    [[nodiscard]] Model Around(int count) const;
    // Copies a step apart, centred on where the model is.
    [[nodiscard]] Model Row(int count, Vec3 step) const;

    [[nodiscard]] Model Painted(Color color) const;
    [[nodiscard]] Model Recolored(const std::function<Color(Color)>& change) const;
    // Blends towards a colour with height.
    [[nodiscard]] Model Faded(Color top) const;
    // Paints every second of an even number of sectors round the y axis, as on a parasol.
    [[nodiscard]] Model Striped(Color color, int sectors) const;

    [[nodiscard]] Vec3 Min() const;
    [[nodiscard]] Vec3 Max() const;
    [[nodiscard]] bool Empty() const { return _indices.empty(); }
    [[nodiscard]] size_t TriangleCount() const { return _indices.size() / 3; }
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<uint32_t>& Indices() const { return _indices; }

    // For new kinds of shape. A triangle is wound to agree with its normals, and dropped when it has no area.
    uint32_t AddVertex(Vec3 position, Vec3 normal, Color color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

// The part when the condition holds, else nothing.
inline Model When(bool condition, const Model& part) { return condition ? part : Model{}; }

// The parts that `make` returns for 0 to count - 1.
Model Each(int count, const std::function<Model(int)>& make);
