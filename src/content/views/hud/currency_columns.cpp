#include "content/views/hud/hud_parts.h"
#include "content/views/widgets.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/widgets/custome_currency_effector.h"

using namespace ui;

namespace {

constexpr float COLUMN_SCALE = 1.25f;
// The most trophies of the sales challenge in the air at once.
constexpr int FEW_TROPHIES = 4;

struct CounterColumn {
    Widget<CurrencyView> view;
    Captioned<Image> money, eventMoney, jewel, maxMoney, token;
};

CounterColumn AddColumn(Parent parent, std::string name) {
    const auto view = Make<CurrencyView>(parent, std::move(name)).Pin(Align::TopRight).Scaled(COLUMN_SCALE);
    const auto counter = [&](ECurrencyUIType type, std::string counterName, std::string_view icon) {
        const Captioned<Image> pill = CounterPill(view, icon, "0", {146, 36});
        pill.root.Named(std::move(counterName)).Pin(Align::TopRight).Pivot(Align::Right);
        view->counters[ToInt(type)] = pill.root;
        if (type != ECurrencyUIType::Money) pill.root.Hidden();
        return pill;
    };
    using enum ECurrencyUIType;
    CounterColumn column{view,
                         counter(Money, "Money", "Money_0"),
                         counter(EventMoney, "EventMoney", "Money_1000"),
                         counter(Jewel, "Jewel", "JewelUI"),
                         counter(MaxMoney, "MaxMoney", "Money_0"),
                         counter(Token, "Token", "Token")};
    // The boxes that show later have their places from the start.
    for (const auto& later : {column.jewel, column.token}) later.root.rect->gameObject->SetActive(true);
    view->Refresh();
    column.eventMoney.root.rect->SetAnchoredPosition(view->firstPosition);
    return column;
}

// Hides a counter until the player has some of its currency, whatever its column says.
Ref<GameObject> AsBox(const Captioned<Image>& pill) {
    const auto box = Plate(pill.root, pill.root->color, pill.root.rect->Size().y / 2).Named("Box").Stretch();
    pill.root->SetEnabled(false);
    pill.icon.rect->SetParent(box.rect, false);
    pill.text.rect->SetParent(box.rect, false);
    return box.Hidden();
}

Ref<GameObject> PriceMark(const Captioned<Image>& pill, const char* text, Color color) {
    return Label(pill.root, text, NUMBER.Sized(21).In(color)).Named(text).At(Align::BottomRight, -12, 2).Hidden();
}

void AddEffectors(const HudLayers& hud, const CounterColumn& shown, const CounterColumn& unseen) {
    UIManager& manager = *hud.manager;
    const auto still = [&](std::string name, std::string_view icon, Ref<RectTransform> target, bool isMoney = false,
                           Ref<RectTransform> layer = {}) {
        return BuildCurrencyEffector(layer ? layer : hud.effects, std::move(name), icon, target, isMoney);
    };
    const auto bouncing = [&](std::string name, std::string_view icon, Ref<RectTransform> target, bool isMoney = false,
                              Ref<RectTransform> layer = {}) {
        const Ref<CustomeCurrencyEffector> effector = still(std::move(name), icon, target, isMoney, layer);
        effector->OnAbsorbParticle.Add(manager, [effector] { Hud().Motions().BounceImg(effector->AbsorbCenterPoint); });
        return effector;
    };
    manager.moneyEffector = bouncing("Money", "Money_0", shown.money.icon, true);
    manager.maxMoneyEffector = bouncing("MaxMoney", "Money_0", unseen.money.icon, true);
    manager.eventMoneyEffector = bouncing("EventMoney", "Money_1000", shown.eventMoney.icon);
    manager.jewelEffector = bouncing("Jewel", "JewelUI", shown.jewel.icon);
    manager.tokenEffector = bouncing("Token", "Token", shown.token.icon);

    // A feature that has an icon of its own points its effector's AbsorbCenterPoint at that.
    const Ref<RectTransform> left = Box(hud.hud, "LeftTarget").At(Align::TopLeft, 60, -180);
    const Ref<RectTransform> right = Box(hud.hud, "RightTarget").At(Align::TopRight, -60, -250);
    manager.playerMoveSpeedEffector = bouncing("PlayerMoveSpeed", "Offer/PlayerSpeedBuff", left);
    manager.playerCapacityEffector = bouncing("PlayerCapacity", "Offer/PlayerCapacityBuff", left);
    manager.workerMoveSpeedEffector = bouncing("WorkerMoveSpeed", "Offer/WorkerSpeedBuff", left);
    manager.workerCapacityEffector = bouncing("WorkerCapacity", "Offer/WorkerCapacityBuff", left);
    manager.fastEatEffector = bouncing("FastEat", "Offer/FastEatBuff", left);
    manager.cleanBotTimeEffector = bouncing("CleanBotTime", "Offer/CleanBotTimePlus", left);
    manager.noAdsEffector = bouncing("NoAds", "Offer/NoAds", left);
    // Trophies fly from wherever the work is done, a sale at the counter many times a minute, over what the player
    // watches: a few at once, small, and a short way out before they go in to the button, so that the counter, its
    // queue and the chef stay in sight. A play that finds them all in the air shows fewer. They come in under the HUD,
    // for the last of their way to the button crosses the rank under its icon, and the buttons beside it. Into the
    // challenge's screen they fly as few and small, and smaller than the bar's own trophy that they land in: at full
    // size a swarm of them stood stacked over its start and the podium, as copies of it.
    const auto fewAndSmall = [](const Ref<CustomeCurrencyEffector>& trophies) {
        trophies->particleCount = trophies->autoGenerateCount = FEW_TROPHIES;
        trophies->autoGenerate = false;
        trophies->spread.minDistance = 8;
        trophies->spread.maxDistance = 36;
        trophies->spread.minTimeLength = 0.12f;
        trophies->spread.maxTimeLength = 0.22f;
        trophies->spread.startScale = 0.25f;
        trophies->spread.endScale = 0.5f;
        trophies->absorb.minTimeLength = 0.25f;
        trophies->absorb.maxTimeLength = 0.45f;
        trophies->absorb.endScale = 0.4f;
        return trophies;
    };
    manager.salesChallengeEffector =
        fewAndSmall(bouncing("SalesChallenge", "Icon/Trophy", right, false, hud.underTheHud));
    const Ref<CustomeCurrencyEffector> intoTheScreen =
        fewAndSmall(bouncing("SalesChallengePopup", "Icon/Trophy", right));
    intoTheScreen->spread.startScale = 0.2f;
    intoTheScreen->spread.endScale = 0.35f;
    intoTheScreen->absorb.endScale = 0.3f;
    manager.salesChallengePopupEffector = intoTheScreen;
    manager.skin15Effector = still("Skin15", "Skin/15", right);
}

}  // namespace

void AddCurrencyColumns(const HudLayers& hud) {
    const CounterColumn shown = AddColumn(hud.hud, "Currencies");
    const CounterColumn unseen = AddColumn(SafePanel(hud.effects), "CurrencyTargets");
    unseen.view.Group()->alpha = 0;

    UIManager& manager = *hud.manager;
    manager.jewelBox = AsBox(shown.jewel);
    manager.tokenBox = AsBox(shown.token);
    manager.priceDoubleEffect = PriceMark(shown.money, "x2", YELLOW);
    manager.priceFourTimesEffect = PriceMark(shown.money, "x4", PINK);
    manager.eventPriceDoubleEffect = PriceMark(shown.eventMoney, "x2", YELLOW);
    manager.eventPriceFourTimesEffect = PriceMark(shown.eventMoney, "x4", PINK);

    HudCounters& counters = manager.Counters();
    counters.currencyView = shown.view;
    counters.currencyEffectView = unseen.view;
    counters.moneyImage = shown.money.icon;
    counters.itemCountText = shown.money.text;
    counters.eventItemCountText = shown.eventMoney.text;
    counters.jewelCountText = shown.jewel.text;
    counters.tokenCountText = shown.token.text;
    AddEffectors(hud, shown, unseen);
}
