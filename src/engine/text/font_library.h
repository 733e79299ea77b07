#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_asset.h"
#include "engine/text/font_face.h"

struct _FcConfig;

// Finds installed fonts and keeps them open. A face is opened when a character first needs it.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when none of the font's own families has the character.
    const FontFace* OwnFace(const FontAsset& font, char32_t character);
    // The font's own face or a fallback; null when no installed font has the character.
    const FontFace* FaceFor(const FontAsset& font, char32_t character);
    // The face whose box stands for a character that nothing has.
    const FontFace* LastResort(const FontAsset& font) { return FaceFor(font, U'?'); }
    const FontFace* EmojiFace(char32_t character);

    // The files of every installed font, in the system's order, each once.
    std::vector<std::string> InstalledFiles() const;
    // The first family that a font file names; empty for a file that holds no font.
    static std::string FamilyOfFile(const std::string& path);

private:
    const FontFace* FamilyWith(const std::string& family, bool bold, char32_t character);
    const FontFace* AnyWith(char32_t character, bool bold);
    // The best installed match for a family or, with no family, for a character.
    const FontFace* Match(const std::string& family, char32_t character, bool bold);

    _FcConfig* _installed = nullptr;
    FT_LibraryRec_* _rasteriser = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> _facesByFile;
    std::map<std::string, const FontFace*> _facesByFamily[2];
    std::map<char32_t, const FontFace*> _facesByCharacter[2];
};
