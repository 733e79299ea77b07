/*
 * Sets up, resizes and recycles one pooled glyph cell. Init fixes its character and inner pivot,
 * printing then gives it a parent and a size, and the return to the pool undoes colour and parent.
 */
#include "ui/kit/image_text/image_text_cell.h"

void PunctuationControlModule::SetSize(Vec2 size) {
    const Ref<RectTransform> rect = RectOf(*this);
    rect->SetSize(size);
    rect->SetAnchoredPosition({0, 0});
}

void ImageTextModuleOnCanvas::Init(CharacterType character, Vec2 pivot) {
    _characterType = character;
    const bool isPunctuation = character == CharacterType::Comma || character == CharacterType::Period;
    // A comma or period gets a centred pivot whatever the caller passes; the other characters take
    // the given one.
    punctuationControlModule->SetPivot(isPunctuation ? Vec2(0.5f) : pivot);
}

void ImageTextModuleOnCanvas::SetSpriteToImage(SpritePtr sprite, std::string name) {
    imageText->SetSprite(std::move(sprite));
    gameObject->SetName(std::move(name));
}

void ImageTextModuleOnCanvas::SetParent(const Ref<Transform>& parent) {
    transform->SetParent(parent, false);
    transform->SetLocalScale(1);
}

void ImageTextModuleOnCanvas::SetImageSize(Vec2 size) {
    RectOf(*this)->SetSize(size);
    punctuationControlModule->SetSize(size);
}

void ImageTextModuleOnCanvas::ReturnToPool() {
    // A cell that belongs to no pool stays as it is.
    if (ownPool) ownPool->Return(this);
}

// Cells are shared, so the next number must not come out in this one's colour.
void ImageTextModuleOnCanvas::OnReturn() {
    SetColor(Color::WHITE);
    if (_initParent) SetParent(_initParent);
}
