#pragma once

#include <vector>

#include "framework/extensions/behaviour_base.h"
#include "ui/kit/image_text/image_text_pool.h"

class CanvasGroup;
class RowLayout;

// Prints a number as a row of pictures. It is ready from its first frame on.
class PrintImageText : public BehaviourBase {
public:
    ImageTextTheme theme = ImageTextTheme::None;
    bool needComma = false;
    bool needSign = false;
    // Glyphs have their theme's sizes instead of `fontSize`.
    bool usingImageTextSettingFontSize = false;
    Vec2 fontSize{0, 0};
    float spacing = 0;
    Insets paddingOffset;
    Align align = Align::Center;
    // Where its own pools lie, when it has its own. Made when left empty.
    Ref<Transform> parentOfPools;

    void Start() override;
    void OnDestroy() override { Release(); }

    void PrintText(int value);
    // With two decimals.
    void PrintText(float value);
    void HideText();
    void ChangeAlpha(float alpha);
    // Lasts until the next print.
    void ChangeColor(Color color);
    Vec2 GetFontSize(CharacterType character) const;
    void Release();

private:
    void CreateRow();
    void CreateOwnPools(const ImageTextThemeData& data);
    bool BeginPrint();
    void PushWhole(uint64_t number);
    void ShowStack(bool negative);

    bool _isInit = false;
    Ref<RowLayout> _horizontalLayoutGroup;
    Ref<CanvasGroup> _canvasGroup;
    ImageTextPoolTable _ownPools;
    // The last character first.
    std::vector<CharacterType> _indexStack;
    std::vector<Ref<ImageTextModuleOnCanvas>> _list;
};

// Writes the digits of a number into a fixed set of images, from the left. A number too long for them shows as nines.
class PrintImageTextWithFixedImageComponents : public Component {
public:
    std::vector<Ref<Image>> printImages;
    LINKS(printImages)

    void PrintWithFixedImageComponent(int value);
};
