/*
 * Resamples a texture's pixels to a new size, blended or nearest. ChangeScale checks its input,
 * ScaleInBands splits the target's rows among threads, and the result replaces the texture's
 * pixels once all bands are done.
 */
#include "framework/imaging/texture_scale_util.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace {

Vec4 Channels(Color32 pixel) { return Vec4(pixel.r, pixel.g, pixel.b, pixel.a); }

Color32 Bilinear(const Bitmap& source, Vec2 at) {
    const int left = FloorToInt(at.x);
    const int bottom = FloorToInt(at.y);
    // A source one pixel wide or high has no neighbour to blend with.
    const int right = std::min(left + 1, source.Width() - 1);
    const int top = std::min(bottom + 1, source.Height() - 1);
    // The fraction past the lower left pixel is the neighbour's weight: at x 2.25, pixel 3 counts
    // for a quarter.
    const Vec2 share = at - Vec2(left, bottom);
    const auto row = [&](int y) {
        return LerpUnclamped(Channels(source.At(left, y)), Channels(source.At(right, y)), share.x);
    };
    // Conversion to bytes cuts off the fraction, so adding a half rounds to nearest: 127.6 becomes
    // 128, and 255 stays 255.
    const glm::u8vec4 mixed(LerpUnclamped(row(bottom), row(top), share.y) + 0.5f);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

void ScaleRows(const Bitmap& source, Bitmap& target, int firstRow, int endRow, bool useBilinear) {
    // Blending spans one pixel less so that the right and top neighbours stay inside. From 4 to 8
    // pixels the ratio is 3/8, and the last pixel reads 2.625, between 2 and 3.
    const Vec2 span = Vec2(source.Width(), source.Height()) - (useBilinear ? 1.f : 0.f);
    const Vec2 ratio = span / Vec2(target.Width(), target.Height());
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const Vec2 at = Vec2(x, y) * ratio;
            target.At(x, y) = useBilinear ? Bilinear(source, at) : source.At(FloorToInt(at.x), FloorToInt(at.y));
        }
    }
}

void ScaleInBands(const Bitmap& source, Bitmap& target, bool useBilinear) {
    // hardware_concurrency may return 0, hence the lower bound; the upper one keeps at least one
    // row in each band.
    const int bands = Clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, target.Height());
    const int slice = target.Height() / bands;
    std::vector<std::jthread> workers;
    for (int band = 0; band < bands - 1; ++band) {
        // Bands write separate rows and only read the source, so they need no lock. The band
        // number is captured by value because the loop changes it.
        workers.emplace_back([&, band] { ScaleRows(source, target, band * slice, (band + 1) * slice, useBilinear); });
    }
    // This thread takes the last band with the leftover rows: 10 rows in 4 bands give slices of 2,
    // and this one does rows 6 to 9.
    ScaleRows(source, target, (bands - 1) * slice, target.Height(), useBilinear);
    if (workers.empty()) return;
    Log::Info("Scaleing Process Begin.");
    // Destroying a jthread joins it, so the target is complete after this.
    workers.clear();
    Log::Info("Scaleing Process End.");
}

}  // namespace

void TextureScaleUtil::ChangeScale(const TexturePtr& texture, int width, int height, bool useBilinear) {
    if (!texture || texture->Pixels().Empty())
        return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    if (width <= 0 || height <= 0) {
        return Log::Error(std::string("[TextureScaleUtil.ChangeScale] ") + (width <= 0 ? "width" : "height") +
                          " 가 정상적이지 않습니다.");
    }
    Bitmap scaled(width, height);
    ScaleInBands(texture->Pixels(), scaled, useBilinear);
    texture->SetPixels(std::move(scaled));
}
