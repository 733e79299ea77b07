#pragma once

#include <map>
#include <vector>

#include "ui/kit/base_object_pool.h"
#include "ui/kit/image_text/image_text_cell.h"

// The cells of one glyph of one theme.
class ImageTextPool final : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    SpritePtr targetSprite;
    std::string spriteName;
    Vec2 pivot{0, 0};

    void SetPrefabTarget() override { prefabTarget = ImageTextSetting::Instance().baseImageTextPrefabPath; }

protected:
    void OnInit(ImageTextModuleOnCanvas& cell) override;
};

// Marks the pools below it, in the order of their glyphs, as those of one theme.
class ThemeModule : public Component {
public:
    ImageTextTheme theme = ImageTextTheme::None;
};

// Glyph pools by theme, as the manager shares them or a printer keeps them for itself.
class ImageTextPoolTable {
public:
    bool Has(ImageTextTheme theme) const { return _pools.contains(theme); }
    // Makes the theme's pools under a new child of `parent`.
    void Build(const ImageTextThemeData& data, const Ref<Transform>& parent);
    // Takes on the pools that lie below the module.
    void Adopt(const ThemeModule& module);
    void Release();

    // Both give nothing for a theme or a glyph that has no pool.
    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType character,
                                                            const Ref<Transform>& parent);
    SpritePtr GetTargetSprite(ImageTextTheme theme, CharacterType character) const;

private:
    Ref<ImageTextPool> Find(ImageTextTheme theme, CharacterType character) const;

    std::map<ImageTextTheme, std::vector<Ref<ImageTextPool>>> _pools;
};
