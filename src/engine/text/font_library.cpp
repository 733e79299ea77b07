/*
 * Answers which open face can draw a character. A request tries the font's own families, then the
 * fallback list, then whatever else is installed; a family or character not met before goes to
 * Match, where fontconfig picks a file and FreeType opens it. _facesByFile owns the faces, while
 * the two other maps remember answers as borrowed pointers, with null for what was not found.
 * Faces are kept until the library is destroyed, so the pointers stay good as long as it lives.
 */
#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/text/text_shaper.h"

namespace {

constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";
// Tried from the front, and the first family that has the character wins, so emoji pictures come
// after the others.
constexpr const char* FALLBACK_FAMILIES[] = {"Quicksand",          "Noto Sans",        "Noto Sans Arabic",
                                             "Noto Sans Thai",     "Noto Sans CJK JP", "Noto Sans Symbols",
                                             "Noto Sans Symbols2", EMOJI_FAMILY};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* Bytes(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Pattern Wish(const std::string& family, char32_t character, bool bold) {
    Pattern wish(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    if (family.empty()) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, character);
        FcPatternAddCharSet(wish.get(), FC_CHARSET, characters);
        FcCharSetDestroy(characters);
    } else {
        FcPatternAddString(wish.get(), FC_FAMILY, Bytes(family));
    }
    FcDefaultSubstitute(wish.get());
    return wish;
}

// A font may carry several family names, for instance one per language, so they are compared in
// turn, without regard to case.
bool IsOfFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, Bytes(family)) == 0) return true;
    return false;
}

}  // namespace

bool FontAsset::HasCharacter(char32_t character) const {
    return PerRun<TextShaper>().Fonts().OwnFace(*this, character) != nullptr;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&_rasteriser) != 0) throw std::runtime_error("Cannot start the font rasteriser");
    _installed = FcInitLoadConfigAndFonts();
}

FontLibrary::~FontLibrary() {
    // Each face calls FT_Done_Face when destroyed, which needs the rasteriser alive. Left to the
    // map's own destruction, the faces would go after it.
    _facesByFile.clear();
    FT_Done_FreeType(_rasteriser);
    if (_installed) FcConfigDestroy(_installed);
}

const FontFace* FontLibrary::OwnFace(const FontAsset& font, char32_t character) {
    for (const std::string& family : font.families)
        if (const FontFace* face = FamilyWith(family, font.bold, character)) return face;
    return nullptr;
}

const FontFace* FontLibrary::FaceFor(const FontAsset& font, char32_t character) {
    if (const FontFace* face = OwnFace(font, character)) return face;
    // Only the fallback is remembered by character, since it depends on nothing but weight and
    // character. The font's own families differ from font to font, so they are asked first on each
    // call.
    auto [known, isNew] = _facesByCharacter[font.bold].try_emplace(character, nullptr);
    if (isNew) known->second = AnyWith(character, font.bold);
    return known->second;
}

const FontFace* FontLibrary::EmojiFace(char32_t character) { return FamilyWith(EMOJI_FAMILY, false, character); }

std::vector<std::string> FontLibrary::InstalledFiles() const {
    std::vector<std::string> files;
    if (!_installed) return files;
    const Pattern everything(FcPatternCreate(), FcPatternDestroy);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(_installed, everything.get(), wanted);
    FcObjectSetDestroy(wanted);
    if (!fonts) return files;
    std::set<std::string> seen;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        std::string path = reinterpret_cast<const char*>(file);
        // The set drops repeats while the vector keeps the order. insert copies the path, so it
        // can still be moved from.
        if (seen.insert(path).second) files.push_back(std::move(path));
    }
    FcFontSetDestroy(fonts);
    return files;
}

std::string FontLibrary::FamilyOfFile(const std::string& path) {
    int count = 0;
    const Pattern font(FcFreeTypeQuery(Bytes(path), 0, nullptr, &count), FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FAMILY, 0, &family) != FcResultMatch) return {};
    // The name belongs to the pattern, so it is copied out before the pattern is destroyed.
    return reinterpret_cast<const char*>(family);
}

const FontFace* FontLibrary::FamilyWith(const std::string& family, bool bold, char32_t character) {
    auto [known, isNew] = _facesByFamily[bold].try_emplace(family, nullptr);
    if (isNew) known->second = Match(family, 0, bold);
    // The match is kept for the family as a whole, but each character must still be looked up in
    // the face.
    return known->second && known->second->Has(character) ? known->second : nullptr;
}

const FontFace* FontLibrary::AnyWith(char32_t character, bool bold) {
    for (const char* family : FALLBACK_FAMILIES)
        if (const FontFace* face = FamilyWith(family, bold, character)) return face;
    const FontFace* face = Match("", character, bold);
    // fontconfig answers with the nearest font even if that one lacks the character.
    return face && face->Has(character) ? face : nullptr;
}

const FontFace* FontLibrary::Match(const std::string& family, char32_t character, bool bold) {
    FcResult result;
    const Pattern font(FcFontMatch(_installed, Wish(family, character, bold).get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    // The nearest font may be of another family altogether. Taking it would hide that the wanted
    // one is not installed, and the next family would not get its turn.
    if (!family.empty() && !IsOfFamily(font.get(), family)) return nullptr;

    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    const std::string path = reinterpret_cast<const char*>(file);
    // Different wishes can lead to the same file and index, and they then share one face.
    std::unique_ptr<FontFace>& face = _facesByFile[{path, index}];
    if (!face) face = std::make_unique<FontFace>(_rasteriser, path, index);
    return face.get();
}
