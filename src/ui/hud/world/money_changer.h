#pragma once

#include "engine/engine.h"

class Image;
class MeshRenderer;
class SpriteRenderer;
enum class EMoneyType : int;
enum class MaterialId : int;

// Keeps whatever shows money on its object in the money of the current stage. Each picture is that of its own object,
// when left empty: one added to a shown object is enabled before it is linked.
class MoneyChanger : public Component {
public:
    // The style of picture, and the size within it.
    EMoneyType type{};
    int kind = 0;
    // On an event stage, shows the money of the last main stage.
    bool isForceMainMoney = false;

    // Also as it shows: a note that the currency effect makes in the middle of a frame is drawn at that frame's end,
    // before its Start, and showed the first stage's money among the stage's own.
    void OnEnable() override;
    void Start() override;
    virtual void OnChangeStageEvent() = 0;
};

class MoneyChangerForModel : public MoneyChanger {
public:
    // That of its own object, when left empty.
    Ref<MeshRenderer> meshRenderer;

    void OnChangeStageEvent() override;

private:
    MaterialId GetMaterialId() const;
};

class MoneyChangerForSprite : public MoneyChanger {
public:
    Ref<SpriteRenderer> sprite;
    LINKS(sprite)

    void OnChangeStageEvent() override;
};

class MoneyChangerForUI : public MoneyChanger {
public:
    Ref<Image> Img_Money;
    LINKS(Img_Money)

    void OnChangeStageEvent() override;
};
