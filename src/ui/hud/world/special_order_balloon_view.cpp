/*
 * Fills a phone order's balloon from the current customer and lays it out by the number of foods.
 * The view's Init raises the balloon, sizes it through SetTransform, then gives each food's row
 * its picture and counts. Later changes reach the same row through RowOf with the held count
 * alone, so a row must have had its Init first: until then its total is 0 and it counts as
 * complete.
 */
#include "ui/hud/world/special_order_balloon_view.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/menu_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/singletons.h"
#include "world/customers/phone_orders/phone_order_customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

struct BalloonLayout {
    float height, headerY, rowsY, tailY;
};

// For one, two and three foods.
constexpr BalloonLayout LAYOUTS[] = {
    {1.7f, 0.47f, -0.3f, -0.95f}, {2.2f, 0.72f, -0.04f, -1.2f}, {3, 1.125f, 0.3f, -1.6f}};
constexpr float BACKGROUND_WIDTH = 2, LIFT_PER_ROW = 0.5f;

}  // namespace

void OrderBalloonForm::Init(ItemType item, int held, int ordered) {
    renderer->sprite = Common::Helper::GetSprite(*storage, item);
    _initOrderCount = ordered;
    Refresh(held);
}

void OrderBalloonForm::Refresh(int held) {
    text->SetText(Format("{0}/{1}", held, _initOrderCount));
    // IsComplete reads this object's active state back, so the tick is also the row's record of
    // being complete.
    GO_Completed->SetActive(held >= _initOrderCount);
    GO_Line->SetActive(held >= _initOrderCount);
    RefreshEvent();
}

void SpecialOrderBalloonView::Init(Vec3 position) {
    const Ref<PhoneOrderManager>& phone = Singletons::phoneOrderManager();
    const auto customer = phone ? phone->customer : nullptr;
    if (!customer) return;

    const auto& wanted = customer->GetOrderItems();
    const auto& handedOver = customer->GetHoldItems();
    // One food adds no lift, three add 0.5 * 2 = 1.
    transform->SetPosition(position + Vec::UP * (LIFT_PER_ROW * (wanted.Count() - 1)));
    SetTransform(wanted.Count());
    for (const auto& [food, remaining] : wanted) {
        int held = 0;
        handedOver.TryGetValue(food, held);
        // The order lists what is still to come, so the total is rebuilt: 2 remaining with 1 held
        // shows "1/3".
        RowOf(food).Init(Common::Helper::GetStageItemType(food), held, remaining + held);
    }
}

void SpecialOrderBalloonView::SetTransform(int count) {
    for (int row = 0; row < std::ssize(orderList); ++row) orderList[row]->gameObject->SetActive(row < count);
    // A count outside the table still sets which rows show, but leaves the background and the
    // other parts as they were.
    if (count < 1 || count > std::ssize(LAYOUTS)) return;

    const BalloonLayout& layout = LAYOUTS[count - 1];
    SR_Background->size = {BACKGROUND_WIDTH, layout.height};
    SR_Background->transform->SetLocalPosition(offset);
    TR_Upper->SetLocalPosition(offset + Vec::UP * layout.headerY);
    TR_OrderList->SetLocalPosition(offset + Vec::UP * layout.rowsY);
    TR_Tail->SetLocalPosition(offset + Vec::UP * layout.tailY);
}

void SpecialOrderBalloonView::RefreshTimer(std::string_view text) { TMP_Timer->SetText(text); }

OrderBalloonForm& SpecialOrderBalloonView::RowOf(EFoodType food) const {
    return *orderList.at(static_cast<size_t>(ToInt(food)) % orderList.size());
}
