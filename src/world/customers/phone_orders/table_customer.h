#pragma once

#include "world/customers/phone_orders/phone_order_customer.h"

// The streamer, who queues at a counter, takes a whole table and orders there.
class TableCustomer : public PhoneOrderCustomer {
public:
    Ref<GameObject> PS_Talk, PS_Like, PS_UnLike;
    // Shown until it sits.
    Ref<GameObject> GO_live;
    LINKS_WITH(PhoneOrderCustomer, PS_Talk, PS_Like, PS_UnLike, GO_live)

    void Init() override;
    void TalkToCounter() override;
    void CheckChair() override;
    void Sit() override;
    void SuccessAction() override;
    void FailAction() override;
    void Eat(bool isHappy) override;
    void Exit(bool isHappy) override;

private:
    DirectionCharacterType Role() const override { return DirectionCharacterType::Streamer; }
    void RestorePlace(const CustomerData& record) override;

    Routine PlayTalkAnimation();
    Routine ChairCheckCoroutine();
    int ChooseTable() const;
    void HideReactions();
};
