#pragma once

#include "engine/engine.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"

class SpriteRenderer;
class SpriteStorage;
class TextLabel;

// One food of a phone order: its picture, "held/ordered", and a tick once it is complete.
class OrderBalloonForm : public Component {
public:
    std::shared_ptr<SpriteStorage> storage;
    Ref<SpriteRenderer> renderer;
    Ref<TextLabel> text;
    Ref<GameObject> GO_Completed, GO_Line;
    LINKS(storage, renderer, text, GO_Completed, GO_Line)

    Callback<> RefreshEvent;

    void Init(ItemType item, int held, int ordered);
    void Refresh(int held);
    bool IsComplete() const { return GO_Completed->ActiveSelf(); }

private:
    int _initOrderCount = 0;
};

// The balloon of a phone order: up to three foods under the time that is left.
class SpecialOrderBalloonView : public Component {
public:
    Ref<SpriteRenderer> SR_Background;
    Ref<Transform> TR_Upper, TR_OrderList, TR_Tail;
    Ref<TextLabel> TMP_Timer;
    std::vector<Ref<OrderBalloonForm>> orderList;
    Vec3 offset{0, 0, -3.5f};
    LINKS(SR_Background, TR_Upper, TR_OrderList, TR_Tail, TMP_Timer, orderList)

    // Lists the order of the current phone customer.
    void Init(Vec3 position);
    // Lays the balloon out for this many foods.
    void SetTransform(int count);
    void Refresh(EFoodType food, int held) { RowOf(food).Refresh(held); }
    void RefreshTimer(std::string_view text);

private:
    OrderBalloonForm& RowOf(EFoodType food) const;
};
