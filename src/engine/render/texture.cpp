/*
 * Holds a texture's pixels and notes what the graphics card still lacks: a span of changed rows
 * for textures kept in memory, a list of patches for those on the card. Both are emptied when
 * taken.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/scene_renderer.h"

Texture::Texture(Bitmap pixels, TextureWrap wrap) : _wrap(wrap) { SetPixels(std::move(pixels)); }

TexturePtr Texture::Create(Bitmap pixels, TextureWrap wrap) {
    return std::make_shared<Texture>(std::move(pixels), wrap);
}

TexturePtr Texture::CreateOnCard(int width, int height) {
    const auto texture = std::make_shared<Texture>(Bitmap());
    // Set by hand, since the constructor took the size of an empty bitmap.
    texture->_width = width;
    texture->_height = height;
    texture->_isOnCard = true;
    return texture;
}

void Texture::SetPixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    _width = _pixels.Width();
    _height = _pixels.Height();
    _changedRows = {0, _height};
}

void Texture::Write(const Bitmap& region, int x, int y) {
    if (_isOnCard) {
        _patches.push_back({region, x, y});
        return;
    }
    _pixels.Paste(region, x, y);
    const RowRange rows{std::max(y, 0), std::min(y + region.Height(), _pixels.Height())};
    if (rows.first >= rows.end) return;
    // An empty range takes the new rows as they are; merging with its 0 would add the rows from 0
    // up. Later, [2, 4) and [10, 12) merge into [2, 12).
    if (_changedRows.first == _changedRows.end) _changedRows = rows;
    _changedRows = {std::min(_changedRows.first, rows.first), std::max(_changedRows.end, rows.end)};
}

Texture::RowRange Texture::TakeChangedRows() { return std::exchange(_changedRows, {}); }

RenderTexturePtr RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(std::max(width, 1), std::max(height, 1));
}

Bitmap RenderTexture::ReadPixels() { return PerRun<SceneRenderer>().ReadPixels(*this); }
