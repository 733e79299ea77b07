#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

// Pixels in memory with straight alpha, row by row from the bottom row.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    // A size of 0 keeps the size that the document declares.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width = 0, int height = 0);
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }

    Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    // Copies `source` with its bottom left corner at (x, y). What falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    // Each new pixel is the mean of those that it covers.
    Bitmap Resized(int width, int height) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};
