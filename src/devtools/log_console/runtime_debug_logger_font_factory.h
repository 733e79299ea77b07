#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_asset.h"

// The log console's font, made once a process from a font of the operating system, so that it reads whatever the
// game's own fonts lack. It prefers the families that cover Korean and most scripts.
class RuntimeDebugLoggerFontFactory {
public:
    static constexpr int SamplingPointSize = 90;
    static constexpr int AtlasPadding = 9;
    static constexpr int AtlasWidth = 1024;
    static constexpr int AtlasHeight = 1024;
    static constexpr char FONT_NAME[] = "RuntimeDebugLoggerDynamicFont";

    // The console's font, or the default one when no installed font can be made into one.
    static FontHandle GetOrCreate();

    static std::vector<std::string> GetCandidateFontNames();
    // The first path whose file name matches the candidate's key, or that contains it.
    static std::string FindFontPath(std::span<const std::string> paths, std::string_view candidate);
    // Null for a path that holds no usable font.
    static FontHandle TryCreateFromPath(const std::string& path);
    // Lower case, without blanks, hyphens and underscores.
    static std::string NormalizeFontKey(std::string_view text);
    // The font and the file that it was made from.
    static const std::string& SourcePath();

    // Forgets the font, as a new process would.
    static void Reset();
};
