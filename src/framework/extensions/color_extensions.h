#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace ColorExtensions {

// Does nothing without a graphic.
inline void SetAlpha(const Ref<Graphic>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

// Marks an error line for a log that shows colours. Ours does not.
inline std::string MediumVioletRed(std::string text) { return text; }

}  // namespace ColorExtensions
