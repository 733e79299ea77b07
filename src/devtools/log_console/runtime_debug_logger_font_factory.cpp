/*
 * Chooses an installed font file for the console and keeps the result for the process. GetOrCreate
 * goes through the candidate names in order of preference, finds a file for each by normalized key
 * and tries to make a font of it. If none works it takes the first installed file that does, and
 * at last a plain FontAsset. The outcome is kept with its path, so the search is not repeated
 * until Reset.
 */
#include "devtools/log_console/runtime_debug_logger_font_factory.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/text/text_shaper.h"

namespace {

struct Made {
    FontHandle font;
    std::string sourcePath;
};

Made& TheFont() {
    static Made made;
    return made;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::vector<std::string> RuntimeDebugLoggerFontFactory::GetCandidateFontNames() {
    return {"NotoSansCJK", "NotoSansKR", "NanumGothic", "DroidSansFallback", "Roboto", "DroidSans", "Arial"};
}

// "Noto Sans-KR_Bold" becomes "notosanskrbold". Only ASCII capitals are lowered; other bytes pass
// unchanged, so UTF-8 names stay whole.
std::string RuntimeDebugLoggerFontFactory::NormalizeFontKey(std::string_view text) {
    std::string key;
    for (const char letter : text)
        if (letter != ' ' && letter != '\t' && letter != '-' && letter != '_')
            key += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return key;
}

std::string RuntimeDebugLoggerFontFactory::FindFontPath(std::span<const std::string> paths,
                                                        std::string_view candidate) {
    if (candidate.empty()) return {};
    const std::string key = NormalizeFontKey(candidate);
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const std::string name = NormalizeFontKey(std::filesystem::path(path).stem().string());
        // The match works both ways: "Roboto-Regular.ttf" contains the key "roboto", and a file
        // "Noto.ttf" is itself contained in "notosanskr". The last test also accepts a key found
        // in a folder name.
        if (name == key || Contains(name, key) || Contains(key, name) || Contains(NormalizeFontKey(path), key))
            return path;
    }
    return {};
}

FontHandle RuntimeDebugLoggerFontFactory::TryCreateFromPath(const std::string& path) {
    if (path.empty()) return {};
    try {
        const std::string family = FontLibrary::FamilyOfFile(path);
        if (family.empty()) return {};
        auto font = std::make_shared<FontAsset>();
        font->name = FONT_NAME;
        // The file only supplies its family name; the asset refers to the font by that name and
        // does not keep the path.
        font->families = {family};
        font->bold = false;
        return font;
    } catch (const std::exception& error) {
        Log::Warning("[RuntimeDebugLogger] 폰트 생성 실패: " + path + " / " + error.what());
        return {};
    }
}

FontHandle RuntimeDebugLoggerFontFactory::GetOrCreate() {
    Made& made = TheFont();
    if (made.font) return made.font;
    const std::vector<std::string> paths = PerRun<TextShaper>().Fonts().InstalledFiles();
    const auto keep = [&made](FontHandle font, std::string path) {
        made = {std::move(font), std::move(path)};
        return made.font;
    };
    if (!paths.empty()) {
        for (const std::string& candidate : GetCandidateFontNames()) {
            // No match gives an empty path, which yields a null font, so the loop simply moves on.
            const std::string path = FindFontPath(paths, candidate);
            if (FontHandle font = TryCreateFromPath(path)) return keep(std::move(font), path);
        }
        for (const std::string& path : paths)
            if (FontHandle font = TryCreateFromPath(path)) {
                Log::Warning("[RuntimeDebugLogger] 후보 폰트 매칭 실패. OS 폰트로 대체: " + path);
                return keep(std::move(font), path);
            }
    }
    Log::Warning("[RuntimeDebugLogger] OS 폰트 동적 생성 실패. TMP 기본 폰트로 대체합니다.");
    // The default is kept too, with an empty source path, so a failed search is not run again on
    // the next call.
    return keep(std::make_shared<FontAsset>(), {});
}

const std::string& RuntimeDebugLoggerFontFactory::SourcePath() { return TheFont().sourcePath; }

void RuntimeDebugLoggerFontFactory::Reset() { TheFont() = {}; }
