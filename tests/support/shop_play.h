// A game begun from a built save, as the shop's tests need it: the store has said what the player owns.
#pragma once

#include "features/shop/entitlements.h"
#include "features/shop/purchase_layer.h"
#include "support/play.h"
#include "support/saves.h"

class ShopPlay : public Play {
protected:
    void Begin(const PreparedSave& save = saves::AllBuilt()) {
        game.Launch(save);
        AwaitRestore();
    }

    void AwaitRestore() {
        game.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
    }

    void Restart(double secondsAway = 0) {
        game.Relaunch(secondsAway);
        AwaitRestore();
    }

    // Straight through the purchase layer, answered on the sheet by that button. Without one, no sheet is expected.
    bool Buy(EProductName product, const char* button = "StoreSheet/Buy") {
        std::optional<bool> answer;
        InAppPurchases().Purchase(product, {Game(), [&](bool isBought) { answer = isBought; }});
        EXPECT_TRUE(InAppPurchases().IsPurchasing());
        if (button) game.Tap(button);
        game.RunUntil([&] { return answer.has_value(); }, 1);
        EXPECT_FALSE(InAppPurchases().IsPurchasing());
        return *answer;
    }

    // Taps the buy button and confirms on the store's sheet.
    void BuyThroughTheSheet(const GameDriver::Target& button, GameDriver::Where where = GameDriver::Where::current()) {
        game.Tap(button, where);
        game.Tap("StoreSheet/Buy", where);
        game.RunUntil([] { return !InAppPurchases().IsPurchasing(); }, 2);
    }
};
