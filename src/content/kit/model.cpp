/*
 * Keeps coloured triangles as two lists, vertices and indices into them, three to a triangle. The
 * reshaping operations copy the model and change the copy, so a chain of calls leaves its source
 * as it was. Parts are joined by +=, on which the list constructor and Each rest, and through
 * those the mirrored and repeated forms. New geometry enters by AddVertex first, then AddTriangle
 * or AddQuad, which read the stored normals to choose the winding.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/kit/palette.h"

namespace {

Quat About(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

Model::Model(std::initializer_list<Model> parts) {
    for (const Model& part : parts) *this += part;
}

Model& Model::operator+=(const Model& part) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), part._vertices.begin(), part._vertices.end());
    // A part's indices count from its own first vertex. With 8 vertices already here, its index 2
    // becomes 10.
    for (uint32_t index : part._indices) _indices.push_back(first + index);
    return *this;
}

Model Model::At(Vec3 offset) const {
    Model moved = *this;
    for (Vertex& vertex : moved._vertices) vertex.position += offset;
    return moved;
}

Model Model::Pitch(float degrees) const { return Turned(About({1, 0, 0}, degrees)); }
Model Model::Yaw(float degrees) const { return Turned(About({0, 1, 0}, degrees)); }
Model Model::Roll(float degrees) const { return Turned(About({0, 0, 1}, degrees)); }

Model Model::Turned(Quat rotation) const {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    Model turned = *this;
    for (Vertex& vertex : turned._vertices) {
        vertex.position = matrix * vertex.position;
        // A rotation keeps lengths and right angles, so normals can take the same matrix and stay
        // unit long.
        vertex.normal = matrix * vertex.normal;
    }
    return turned;
}

Model Model::Scaled(float x, float y, float z) const {
    const Vec3 factors{x, y, z};
    Model scaled = *this;
    for (Vertex& vertex : scaled._vertices) {
        vertex.position *= factors;
        // Dividing, not multiplying, keeps a normal square to the stretched surface. No factor may
        // be zero.
        vertex.normal = glm::normalize(vertex.normal / factors);
    }
    // An odd number of negative factors turns triangles inside out. Reversing the whole list makes
    // 0, 1, 2 into 2, 1, 0 and winds them back.
    if (x * y * z < 0) std::ranges::reverse(scaled._indices);
    return scaled;
}

Model Model::Tapered(float topX, float topZ) const {
    const float bottom = Min().y;
    const float height = Max().y - bottom;
    // Change of the factor per unit of height, so the model must not be flat. With height 2 and
    // topX 0.5 it is -0.25, which gives 0.75 half way up.
    const Vec3 growth = Vec3{topX - 1, 0, topZ - 1} / height;
    Model tapered = *this;
    for (Vertex& vertex : tapered._vertices) {
        const Vec3 factors = 1.0f + growth * (vertex.position.y - bottom);
        Vec3 normal = vertex.normal / factors;
        // Tilts the normal to suit the leaning sides. It needs the position as it was, so the
        // position is scaled last.
        normal.y -= glm::dot(normal, growth * vertex.position);
        vertex.normal = glm::normalize(normal);
        vertex.position *= factors;
    }
    return tapered;
}

Model Model::Mirrored() const { return {*this, Scaled(-1, 1, 1)}; }
Model Model::MirroredZ() const { return {*this, Scaled(1, 1, -1)}; }

Model Model::Around(int count) const {
    return Each(count, [&](int i) { return Yaw(360.0f * i / count); });
}

Model Model::Row(int count, Vec3 step) const {
    // Three copies stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
    return Each(count, [&](int i) { return At(step * (i - (count - 1) / 2.0f)); });
}

Model Model::Painted(Color color) const {
    return Recolored([color](Color) { return color; });
}

Model Model::Recolored(const std::function<Color(Color)>& change) const {
    Model recolored = *this;
    for (Vertex& vertex : recolored._vertices) vertex.color = change(vertex.color);
    return recolored;
}

Model Model::Faded(Color top) const {
    const float bottom = Min().y;
    const float height = Max().y - bottom;
    Model faded = *this;
    for (Vertex& vertex : faded._vertices) {
        vertex.color = palette::Mix(vertex.color, top, (vertex.position.y - bottom) / height);
    }
    return faded;
}

Model Model::Striped(Color color, int sectors) const {
    Model striped;
    for (size_t i = 0; i < _indices.size(); i += 3) {
        const Vertex corners[] = {_vertices[_indices[i]], _vertices[_indices[i + 1]], _vertices[_indices[i + 2]]};
        const Vec3 sum = corners[0].position + corners[1].position + corners[2].position;
        // The added 1 keeps the value between 0.5 and 1.5, so that the cast rounds down
        // everywhere. With 8 sectors, a triangle centred at 50 degrees gives 9.1, an odd sector,
        // and is painted.
        const float turns = std::atan2(sum.x, sum.z) / (2 * std::numbers::pi_v<float>)+1;
        const bool painted = static_cast<int>(turns * sectors) % 2 == 1;
        for (const Vertex& corner : corners) {
            // Triangles stop sharing vertices here, so that a stripe ends sharply at an edge.
            striped._indices.push_back(
                striped.AddVertex(corner.position, corner.normal, painted ? color : corner.color));
        }
    }
    return striped;
}

Vec3 Model::Min() const {
    // Starting from a real vertex keeps the origin out of the bounds. An empty model gives zero.
    Vec3 least = _vertices.empty() ? Vec3{} : _vertices.front().position;
    for (const Vertex& vertex : _vertices) least = glm::min(least, vertex.position);
    return least;
}

Vec3 Model::Max() const {
    Vec3 most = _vertices.empty() ? Vec3{} : _vertices.front().position;
    for (const Vertex& vertex : _vertices) most = glm::max(most, vertex.position);
    return most;
}

uint32_t Model::AddVertex(Vec3 position, Vec3 normal, Color color) {
    _vertices.push_back({position, normal, color});
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void Model::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    constexpr float NO_AREA = 1e-14f;
    const Vec3 origin = _vertices[a].position;
    const Vec3 facing = glm::cross(_vertices[b].position - origin, _vertices[c].position - origin);
    // Quads that touch the axis of a swept shape collapse on one side. The empty half is dropped
    // here, though its vertices stay.
    if (glm::dot(facing, facing) < NO_AREA) return;
    if (glm::dot(facing, _vertices[a].normal + _vertices[b].normal + _vertices[c].normal) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

void Model::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Model Each(int count, const std::function<Model(int)>& make) {
    Model all;
    for (int i = 0; i < count; ++i) all += make(i);
    return all;
}
