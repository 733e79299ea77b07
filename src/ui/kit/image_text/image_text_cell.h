#pragma once

#include "engine/ui/image.h"
#include "framework/pools/pool_base.h"
#include "ui/kit/image_text/image_text_setting.h"

// On a cell's inner rectangle, whose pivot lets a comma hang below the digits.
class PunctuationControlModule : public Component {
public:
    void SetPivot(Vec2 pivot) { RectOf(*this)->SetPivot(pivot); }
    void SetSize(Vec2 size);
};

// One pooled glyph of a printed number.
class ImageTextModuleOnCanvas : public Component, public IPoolObject {
public:
    Ref<Image> imageText;
    Ref<PunctuationControlModule> punctuationControlModule;
    LINKS(imageText, punctuationControlModule)

    void Init(CharacterType character, Vec2 pivot);
    CharacterType Character() const { return _characterType; }
    // The cell takes the sprite's name.
    void SetSpriteToImage(SpritePtr sprite, std::string name);
    void SetParent(const Ref<Transform>& parent);
    void SetImageSize(Vec2 size);
    void SetColor(Color color) { imageText->color = color; }
    void ReturnToPool();

    void OnGenerate() override { _initParent = transform->Parent(); }
    void OnGet() override { gameObject->SetActive(true); }
    void OnReturn() override;

private:
    CharacterType _characterType = CharacterType::None;
    Ref<Transform> _initParent;
};
