/*
 * Chooses what the bot spends its money on and carries the purchases out. NextWish settles on one
 * pad or office, and AddMoneyErrands turns it into a paying or shopping errand once the spendable
 * money covers it, beside the errands that fetch piles. PayOn and ShopAt then do the buying and
 * append to _purchases. ShopAt also writes the prices it reads into _officePrices, which the next
 * search relies on, so an office's price is known only from a visit.
 */
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "support/bot/bot.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_slot.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float PURCHASE_WORTH = 200;
// For each unit of money. A pile is fetched in passing, unless it is needed now.
constexpr float SPARE_PILE_WORTH = 0.02f, NEEDED_PILE_WORTH = 0.25f;
constexpr float PAYING_SECONDS = 4, PANEL_SECONDS = 0.6f;
// Building comes first, unless an upgrade is this many times cheaper.
constexpr float OFFICE_RELUCTANCE = 1.5f;
// Stands in _officePrices for an office whose panel offered nothing to buy. NextWish saves with a
// budget one below it, which keeps such an office out.
constexpr int SOLD_OUT = INT_MAX;

// The order settles ties: of two unvisited offices, both counted at price 0, the search for the
// cheapest keeps the first.
std::vector<Ref<Component>> Offices() {
    std::vector<Ref<Component>> offices;
    for (const Ref<HRUpgradeArea>& office : FindObjectsOfType<HRUpgradeArea>()) offices.push_back(office);
    for (const Ref<PlayerUpgradeArea>& office : FindObjectsOfType<PlayerUpgradeArea>()) offices.push_back(office);
    return offices;
}

int Worth(const MoneyArea& pile) { return pile.MoneyCountForData() * pile.MoneyValueOffset(); }

// Where the guide's hint stands while it shows this record, or any when none is given.
std::optional<Vec3> HintAt(const Guide* record = nullptr) {
    const Guide* shown = Guides().ShownGuide();
    if (!shown || (record && shown != record) || !shown->transform) return std::nullopt;
    return shown->transform->Position();
}

bool IsNear(const std::optional<Vec3>& hint, const Component& site) {
    return hint && Distance(*hint, site.transform->Position() * Vec3(1, 0, 1)) < 1.5f;
}

// Its path below the stage.
std::string NameOf(const PayArea& pad) {
    // "Stage/Table_2/Table_2Area" becomes "Table_2/Table_2Area". A path without a slash stays
    // whole, since npos + 1 wraps to 0.
    const std::string path = pad.gameObject->Path();
    return path.substr(path.find('/') + 1);
}

Ref<CurrencyButtonView> CheapestUpgrade(GameDriver& game) {
    Ref<CurrencyButtonView> cheapest;
    for (const Ref<GameObject>& panel : Hud().upgradePanels)
        for (const Ref<CurrencyButtonView>& button : panel->GetComponentsInChildren<CurrencyButtonView>()) {
            const ECurrencyType currency = button->CurrencyType();
            if (currency != ECurrencyType::Money && currency != ECurrencyType::Money_Event) continue;
            // A negative value is no price, and would otherwise win as the cheapest.
            if (button->NeedValue() < 0 || !game.CanTap(button)) continue;
            if (!cheapest || button->NeedValue() < cheapest->NeedValue()) cheapest = button;
        }
    return cheapest;
}

}  // namespace

bool Bot::IsOnSale(const PayArea& pad) { return !pad.IsPaidOff() && pad.costObject->ActiveInHierarchy(); }

std::optional<Bot::Wish> Bot::NextWish() const {
    // With nothing affordable in hand, this falls through to the saving rules below.
    if (spendsDown)
        if (std::optional<Wish> wish = WishWithin(Game().Wallets().SpendableMoney(), false)) return wish;
    // Only the hint for this very record counts, and the pad under it then goes ahead of cheaper
    // or nearer ones.
    const std::optional<Vec3> ledTo =
        collectsPilesUnasked ? std::nullopt : HintAt(&Game().curStage->stageGuide->padToBuy);
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (ledTo && IsOnSale(*pad) && Distance(*ledTo, ShapeOf(*pad->createCollider).center * Vec3(1, 0, 1)) < 0.5f)
            return Wish{pad, pad->RemainingMoneyCost()};
    return WishWithin(SOLD_OUT - 1, savesForTheNearest);
}

std::optional<Bot::Wish> Bot::WishWithin(int budget, bool isNearest) const {
    std::optional<Wish> wish;
    float lowest = std::numeric_limits<float>::max();
    const Vec3 here = CurPlayer().transform->Position();
    // Reluctance weighs only in the search by price: against a pad at 100, an office at 70 counts
    // as 105 and loses, while one at 60 counts as 90 and wins. The budget is held against the
    // plain price.
    const auto consider = [&](const Ref<Component>& site, int price, float reluctance) {
        const float cost = isNearest ? Distance(site->transform->Position(), here) : price * reluctance;
        if (price > budget || cost >= lowest) return;
        lowest = cost;
        wish = Wish{site, price};
    };
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (IsOnSale(*pad)) consider(pad, pad->RemainingMoneyCost(), 1);
    for (const Ref<Component>& office : Offices()) {
        if (!seesToStaff && (IsCollectionOffice(office) || IsStaffRoomOffice(office))) continue;
        // An unvisited office counts as free, so the search by price sends the bot there early to
        // learn what it really asks.
        consider(office, _officePrices.contains(office) ? _officePrices.at(office) : 0, OFFICE_RELUCTANCE);
    }
    return wish;
}

// A pad takes only what the counter shows: a level's money comes into sight at its claim.
int Bot::Wealth() const {
    int wealth = Game().Wallets().SpendableMoney();
    for (const Ref<MoneyArea>& pile : FindObjectsOfType<MoneyArea>()) wealth += Worth(*pile);
    return wealth;
}

// Gives 0, not a real price, while the wish is an office that has not been visited yet.
std::optional<int> Bot::NextPrice() const {
    const std::optional<Wish> wish = NextWish();
    if (!wish || wish->price == SOLD_OUT) return std::nullopt;
    return wish->price;
}

void Bot::AddMoneyErrands(Errands& errands) {
    const std::optional<Wish> wish = buys ? NextWish() : std::nullopt;
    const bool canPay = wish && Game().Wallets().SpendableMoney() >= wish->price;
    if (canPay) {
        if (const Ref<PayArea> pad = wish->site.As<PayArea>()) {
            errands.push_back({"pay for " + NameOf(*pad), pad, PURCHASE_WORTH, [this, pad] { PayOn(pad); }});
        } else {
            errands.push_back({"shop", wish->site, PURCHASE_WORTH, [this, office = wish->site] { ShopAt(office); }});
        }
    }

    const std::vector<Ref<MoneyArea>> piles = FindObjectsOfType<MoneyArea>();
    // Piles are urgent only if together they close the gap. With 30 in hand, 50 lying about and a
    // wish at 70, a pile of 40 is worth 10; with a wish at 90 it is worth 0.8.
    const bool isNeeded = wish && !canPay && Wealth() >= wish->price;
    const std::optional<Vec3> ledTo = HintAt();
    for (const Ref<MoneyArea>& pile : piles) {
        if (!pile->HasMoney()) continue;
        const bool isLedTo = !collectsPilesUnasked && IsNear(ledTo, *pile);
        if (!collectsPilesUnasked && !isLedTo) continue;
        errands.push_back(
            {"collect", pile, Worth(*pile) * (isNeeded || isLedTo ? NEEDED_PILE_WORTH : SPARE_PILE_WORTH), [=, this] {
                 Visit(pile);
                 _game.Eventually([&] { return !pile->HasMoney(); }, PAYING_SECONDS);
             }});
    }
}

void Bot::PayOn(const Ref<PayArea>& pad) {
    // Read before the visit, while the amount is still owed. If an earlier visit paid a part, this
    // is just the rest.
    const int price = pad->RemainingMoneyCost();
    Visit(pad);
    // A pad still on sale when the wait ends leaves no record, and a later errand can go on
    // paying. The time stored here is that of the errand's start, until Act replaces it with the
    // end's.
    if (_game.Eventually([&] { return !IsOnSale(*pad); }, PAYING_SECONDS))
        _purchases.push_back({NameOf(*pad), price, true, _seconds});
}

// Buys the cheapest upgrades, for as long as nothing else is wished for more.
void Bot::ShopAt(const Ref<Component>& office) {
    if (IsStaffRoomOffice(office)) return ShopInStaffRoom(office);
    if (IsCollectionOffice(office)) return SeeToCollection(office);
    Visit(office);
    // A walk in pieces may stop for a look on the mat's rim, where the panel opens, and walk on over the mat, which
    // shuts it again: as a person who sees it go, it steps off and on once more.
    if (!Hud().IsUpgradePanelOpen()) Visit(office);
    while (true) {
        _game.RunFor(PANEL_SECONDS);
        // The panel may have shut, or something may have taken the controls, since the last tap.
        if (!_game.CanSteer() || !Hud().IsUpgradePanelOpen()) return;
        const Ref<CurrencyButtonView> button = CheapestUpgrade(_game);
        // Stored before NextWish is asked, so that the office competes at its current price, which
        // may have changed with the last upgrade.
        const int price = _officePrices[office] = button ? button->NeedValue() : SOLD_OUT;
        // The order matters: once the first two tests pass, the office is itself a candidate with
        // a known price, so NextWish has something to return.
        if (!button || price > _game.Money() || NextWish()->site != office) return;
        const int before = _game.Money();
        _game.Tap(button);
        // A tap that cost nothing bought nothing, and trying again could go on without end.
        if (_game.Money() >= before) return;
        _purchases.push_back({button->GetComponentInParent<UpgradeSlot>()->gameObject->Name(), price, false, _seconds});
    }
}
