#pragma once

#include "features/boosts/floor_offer.h"

class BoostObjectItem;

enum class BoostAreaType { MoneyBoost, PlayerMoveSpeed, PlayerCapacity, SalesChallengeScoreRatio };

// An ad object on the floor that offers a boost.
class BoostArea : public FloorOffer {
public:
    BoostAreaType boostAreaType = BoostAreaType::PlayerCapacity;
    // The highest kind of ride that it may offer.
    int itemKindRange = 0;

    BoostArea() : FloorOffer(135) {}

    // Which of its models it shows.
    int ItemKind() const { return _itemKind; }

    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

protected:
    void OpenPopup() override;
    void ClosePopup() override;

    int _itemKind = 0;

private:
    void Deselect();
};

// One that offers a ride, drawn anew each time it appears.
class MoveSpeedBoostArea : public BoostArea {
public:
    Ref<BoostObjectItem> moveSpeedItem;
    LINKS_WITH(BoostArea, moveSpeedItem)

    MoveSpeedBoostArea() { boostAreaType = BoostAreaType::PlayerMoveSpeed; }

    void OnEnable() override;
};
