/*
 * Keeps copies of meshes, textures and render targets on the graphics card, keyed by the address
 * of the original. A weak pointer beside each copy tells whether that original still lives, so an
 * entry that is new and one whose address has been reused look alike, and both are filled afresh.
 * Binding is what brings a copy up to date: pixels are premultiplied and only changed rows or
 * patches are sent. Entries with dead originals stay until the periodic sweep, which deletes their
 * OpenGL names and so needs a current context.
 */
#include "engine/render/gl/gpu_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace {

// Repeating textures cover floors, which are seen from afar; the others are painted at the size that they are shown.
bool WantsMipmaps(const Texture& texture) { return texture.Wrap() == TextureWrap::Repeat; }

// Starts clear, as a fresh page of an atlas is but for a few rows.
GlObject BindNewTexture(const Texture& texture) {
    // Leaves the new texture bound to the 2D target.
    GlObject name(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, name);
    const std::unique_ptr<void, decltype(&std::free)> clear(
        std::calloc(static_cast<size_t>(texture.Width()) * texture.Height(), sizeof(Color32)), &std::free);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.get());
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The minifying filter must be set either way: OpenGL's default reads mipmaps, and a texture
    // without them would then count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, WantsMipmaps(texture) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return name;
}

bool IsClear(const Texture& texture, int row) {
    const Color32* pixel = &texture.Pixels().At(0, row);
    return std::all_of(pixel, pixel + texture.Width(), [](Color32 color) { return color.a == 0; });
}

// Rows that are wholly clear, whose colour premultiplied is nothing, are already so on the card.
Texture::RowRange WithoutClearEnds(const Texture& texture, Texture::RowRange rows) {
    while (rows.first < rows.end && IsClear(texture, rows.first)) ++rows.first;
    while (rows.end > rows.first && IsClear(texture, rows.end - 1)) --rows.end;
    // Of 8 rows with only 2 to 4 painted, {0, 8} becomes {2, 5}. Where all are clear the range
    // ends up empty, and UploadRows sends nothing.
    return rows;
}

// The card holds colours premultiplied by their alpha.
void UploadRect(std::span<const Color32> source, int x, int y, int width, int height) {
    // Works on a copy, as the original keeps its colours unpremultiplied. Opaque and wholly zero
    // pixels would come out unchanged, so they skip the arithmetic.
    std::vector<Color32> pixels(source.begin(), source.end());
    for (Color32& pixel : pixels)
        if (pixel.a != 255 && pixel != Color32(0, 0, 0, 0)) pixel = pixel.Premultiplied();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void UploadRows(const Texture& texture, Texture::RowRange rows) {
    if (rows.first >= rows.end || texture.Width() == 0) return;
    const Color32* first = &texture.Pixels().At(0, rows.first);
    const int height = rows.end - rows.first;
    // Whole rows lie one after another in the bitmap, so a range of them goes up as a single
    // block.
    UploadRect({first, static_cast<size_t>(height) * texture.Width()}, 0, rows.first, texture.Width(), height);
    // The smaller levels are derived from the first, and would keep showing the old rows if they
    // were not made again.
    if (WantsMipmaps(texture)) glGenerateMipmap(GL_TEXTURE_2D);
}

// Clipped to the texture, as a write to a bitmap is.
void UploadPatch(const Texture& texture, const Texture::Patch& patch) {
    // A patch 5 wide at x = -2 on a texture 10 wide gives left 0 and right 3, and so reads the
    // patch's own columns 2 to 4.
    const int left = std::max(patch.x, 0), bottom = std::max(patch.y, 0);
    const int right = std::min(patch.x + patch.pixels.Width(), texture.Width());
    const int top = std::min(patch.y + patch.pixels.Height(), texture.Height());
    if (left >= right || bottom >= top) return;
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(right - left) * (top - bottom));
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) pixels.push_back(patch.pixels.At(x - patch.x, y - patch.y));
    UploadRect(pixels, left, bottom, right - left, top - bottom);
}

}  // namespace

// Held for the cache's whole life, so its copy never expires.
GpuCache::GpuCache() : _white(Texture::Create(Bitmap(1, 1, Color::WHITE))) {}

void GpuCache::Bind(const MeshPtr& mesh) {
    MeshCopy& copy = _meshes[mesh.get()];
    // A fresh entry holds an empty weak pointer, which counts as expired too. Later calls for a
    // living mesh send nothing.
    if (copy.original.expired()) {
        copy.original = mesh;
        copy.vertices.Upload(GL_ARRAY_BUFFER, std::span(mesh->Vertices()), GL_STATIC_DRAW);
        copy.indices.Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->Indices()), GL_STATIC_DRAW);
    }
    // Needed even right after an upload when the copy was already there and nothing bound it. The
    // index buffer's binding belongs to the vertex array bound at the time, so the caller binds
    // its own first.
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
}

void GpuCache::Bind(Texture* texture) {
    if (!texture) texture = _white.get();
    if (auto* drawnInto = dynamic_cast<RenderTexture*>(texture))
        return glBindTexture(GL_TEXTURE_2D, TargetOf(*drawnInto).TextureName());

    TextureCopy& copy = _textures[texture];
    if (texture->IsOnCard()) {
        // Starts from a clear texture, not from the bitmap: what such a texture shows is built up
        // from its patches alone, later ones painting over earlier ones.
        if (copy.original.expired()) copy = {texture->weak_from_this(), BindNewTexture(*texture), texture->Size()};
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        for (const Texture::Patch& patch : texture->TakePatches()) UploadPatch(*texture, patch);
        return;
    }
    Texture::RowRange rows = texture->TakeChangedRows();
    if (copy.original.expired() || copy.size != texture->Size()) {
        // The assignment swaps the old texture's name into the temporary, which deletes it at the
        // end of the statement.
        copy = {texture->weak_from_this(), BindNewTexture(*texture), texture->Size()};
        rows = {0, texture->Height()};
        // Repeating textures send even their clear rows. A wholly clear one would otherwise be
        // left with an empty range, and UploadRows would return before making the mipmaps that its
        // filter needs.
        if (!WantsMipmaps(*texture)) rows = WithoutClearEnds(*texture, rows);
    }
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    UploadRows(*texture, rows);
}

RenderTarget& GpuCache::TargetOf(RenderTexture& texture) {
    TargetCopy& copy = _targets[&texture];
    if (copy.original.expired()) {
        // It may be shown, in the middle of a pass, before any camera has drawn it.
        GLint drawingTo = 0;
        // Remembered because setting up the target binds its own framebuffer, and the pass under
        // way must go on drawing where it was.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingTo);
        copy.original = texture.weak_from_this();
        copy.target.Begin(texture.Width(), texture.Height(), 1);
        glBindFramebuffer(GL_FRAMEBUFFER, drawingTo);
    }
    // The reference stays good while other targets are added, as the map does not move its
    // elements; it ends when DropUnused erases the entry.
    return copy.target;
}

GpuUsage GpuCache::Usage() const {
    GpuUsage usage;
    for (const auto& [mesh, copy] : _meshes) {
        // The key may be dereferenced below only because the original is known to live; after that
        // it is a dangling address.
        if (copy.original.expired()) continue;
        ++usage.meshes;
        usage.meshBytes += mesh->Vertices().size() * sizeof(MeshVertex) + mesh->Indices().size() * sizeof(uint32_t);
    }
    for (const auto& [texture, copy] : _textures) {
        if (copy.original.expired()) continue;
        ++usage.textures;
        // Counts the full-size level only: 256 by 128 makes 32768 pixels, whether or not there are
        // mipmaps. Render targets are not part of the sum.
        usage.textureBytes += static_cast<size_t>(copy.size.x * copy.size.y) * sizeof(Color32);
    }
    return usage;
}

void GpuCache::DropUnused() {
    // About once a second.
    constexpr unsigned FRAMES_BETWEEN = 64;
    // Calls 1 to 63 return here, and the 64th sweeps and starts the count again.
    if (++_framesSinceDropping < FRAMES_BETWEEN) return;
    _framesSinceDropping = 0;
    const auto isUnused = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isUnused);
    std::erase_if(_textures, isUnused);
    std::erase_if(_targets, isUnused);
}
