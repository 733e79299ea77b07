#pragma once

#include "engine/scene/transform.h"
#include "statics/storages/sprite_ids.h"

class Image;
class SpriteRenderer;

// Keeps a money icon in step with the kind of stage.
class CurrenySpriteChagner : public Component {
public:
    // For main stages and for event stages.
    SpriteId currencySpriteId1 = SpriteId::MoneyInGame, currencySpriteId2 = SpriteId::EventMoneyInGame;
    // Either may be empty.
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;

    void OnEnable() override;
    void Start() override;

    void Change(bool isEventStage);
};
