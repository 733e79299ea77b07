#include "world/zones/pay_area.h"

#include "app/haptics/taptic.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "features/boosts/ad_object_scheduler.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/currency/cost_text.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"

namespace {

// However large, a payment takes about this long; a tiny one is quicker.
constexpr float RUN_SECONDS = 0.5f, LONGEST_TICK = 0.1f;
constexpr int CHUNKS_ABOVE = 1000;
// How long a finger lies on the screen without steering before it counts as a thumb that rests there: a drag's first
// frames move the stick by nothing yet.
constexpr float THUMB_RESTS_SECONDS = 0.45f;

constexpr float FLIGHT_GAP = 0.05f, FLIGHT_SECONDS = 0.2f, FLIGHT_ARC = 1.5f;
constexpr Vec3 FLIGHT_LIFT{0, 1, 0};
// In metres along the floor from the chef's middle, away from the camera: the bills that a pad takes fly up behind his
// back, a bill's width past it, so that he is drawn over them. From his chest they rose over his face and hid it
// through every payment.
constexpr float FLIGHT_BEHIND = 0.6f;

// `point` moved along the floor away from the camera until it lies at least `FLIGHT_BEHIND` behind the chef there.
Vec3 BehindTheChef(Vec3 point) {
    const Vec3 away = Normalized(WithY(GameCamera().camera->transform->Forward(), 0));
    const float behind = glm::dot(WithY(point - CurPlayer().transform->Position(), 0), away);
    return point + away * std::max(0.f, FLIGHT_BEHIND - behind);
}

// In the units of a price. Of the wallet, only what its counter shows: a level's money that waits for its claim cannot
// be seen going into a pad.
int Holding(ItemType type) {
    if (type == ItemType::Money) return Game().stageManager->GetMoneyCount(Game().Wallets().SpendableMoney());
    const int* carried = Game().Objects().itemCount.Find(type);
    return carried ? *carried : 0;
}

float TickSeconds(int ticks) { return ticks > 0 ? std::min(RUN_SECONDS / ticks, LONGEST_TICK) : LONGEST_TICK; }

}  // namespace

// One stretch of paying, from the player's coming to rest.
struct PayArea::PayRun {
    int owedAtStart = 0;
    // Units of money for each tick.
    int chunk = 1;
    float tickSeconds = LONGEST_TICK;
    Pace pace{};
    bool paidAnything = false;
    // He steered on from where the pad takes only one who rests there, heading onto it.
    bool steeredOn = false;
    // How long a finger has lain on the screen there without steering.
    float thumbRestSeconds = 0;
    // Of what the player held as the run began, what it could not take and he still holds.
    int heldUnpaid = 0;
};

// The price.

void PayArea::InitPrice() {
    LoadCost(FullCost());
    RefreshPriceText();
}

void PayArea::SetPrice(const CostMap& cost) {
    curCost = cost;
    for (const CostItem& item : FullCost()) {
        if (item.itemType == ItemType::Money) maxCreateCost = item.itemCount;
        if (int* owed = curCost.Find(item.itemType)) *owed = std::max(0, std::min(*owed, item.itemCount));
    }
    _isPaidOff = RemainingCount() == 0;
    RefreshPriceText();
    ShowPaidShare();
}

void PayArea::Reset() {
    InitPrice();
    SetGauge(slide, 0);
}

void PayArea::LoadCost(std::span<const CostItem> cost) {
    curCost.Clear();
    for (const CostItem& item : cost) curCost[item.itemType] = item.itemCount;
    if (const int* money = curCost.Find(ItemType::Money)) maxCreateCost = *money;
    _isPaidOff = false;
}

void PayArea::WaiveCost() {
    curCost = {{ItemType::Money, 0}};
    _isPaidOff = true;
}

int PayArea::Owed(ItemType type) const {
    const int* owed = curCost.Find(type);
    return owed ? *owed : 0;
}

int PayArea::TotalCount() const {
    int total = 0;
    for (const CostItem& item : FullCost()) total = SaturatingAdd(total, item.itemCount);
    return total;
}

int PayArea::RemainingCount() const {
    int remaining = 0;
    for (const CostItem& item : FullCost()) remaining = SaturatingAdd(remaining, Owed(item.itemType));
    return remaining;
}

float PayArea::RemainingMoneyRate() const {
    return maxCreateCost > 0 ? Owed(ItemType::Money) / maxCreateCost * 100 : 0;
}

// The look.

void PayArea::RefreshPriceText() { priceText->SetText(GetCreateCostText(curCost)); }

void PayArea::ShowSigns(bool asAd) {
    costObject->SetActive(!asAd);
    adObject->SetActive(asAd);
}

void PayArea::LayOutGauges(const GaugeLayout& layout) {
    slideMaxValue = layout.length;
    for (const Ref<Transform>& gauge : {slide, adSlide}) {
        gauge->SetLocalPosition(layout.origin);
        gauge->SetLocalEulerAngles({0, 0, layout.roll});
    }
}

void PayArea::SetGauge(const Ref<Transform>& gauge, float height) {
    Tweens::Kill(gauge);
    gauge->SetLocalScale({gauge->LocalScale().x, height, gauge->LocalScale().z});
}

float PayArea::PaidHeight() const {
    const int total = TotalCount();
    return total > 0 ? static_cast<float>(total - RemainingCount()) / total * slideMaxValue : 0;
}

void PayArea::ShowPaidShare() { SetGauge(slide, PaidHeight()); }

// A visit.

void PayArea::OnTriggerStay(Collider& other) {
    if (!IsRoutineRunning("TriggerEnter") && IsReactingTo(other) && IsDueAnotherRun()) {
        if (!enterPlayer) TakePlayer();
        OnPlayerStill();
        return;
    }
    StandingPad::OnTriggerStay(other);
}

int PayArea::HeldOfOwed() const {
    int held = 0;
    for (const CostItem& item : FullCost())
        if (Owed(item.itemType) > 0) held = SaturatingAdd(held, Holding(item.itemType));
    return held;
}

bool PayArea::IsDueAnotherRun() const {
    if (!_owesAfterRun || _isPaidOff || IsRoutineRunning("Create") || !Stick().IsClear() || !AcceptsPlayer() ||
        !TakesThePlayer())
        return false;
    // Another pad that has taken him keeps him.
    if (_visit.claimsPlayer && CurPlayer().isAreaEnter && CurPlayer().enterArea != this) return false;
    return HeldOfOwed() > _heldAfterRun;
}

void PayArea::OnPlayerStill() { StartPaying(); }

void PayArea::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) _owesAfterRun = false;
    StandingPad::OnTriggerExit(other);
}

void PayArea::OnPlayerLeft() { UpdateAreaGauge(adSlide, 0, DRAIN_SECONDS); }

void PayArea::OnEnable() {
    StandingPad::OnEnable();
    PerRun<Roster<PayArea>>().Join(*this, _slot);
}

void PayArea::OnDisable() {
    PerRun<Roster<PayArea>>().Leave(_slot);
    _owesAfterRun = false;
    StandingPad::OnDisable();
}

// Paying.

void PayArea::StartPaying() {
    if (_isPaidOff) return;
    if (RemainingCount() > 0) {
        StartRoutine("Create", Create());
        return;
    }
    // A price of nothing has no last unit to complete it.
    _isPaidOff = true;
    OnLastUnitTaken(ItemType::Money);
    OnLastUnitLanded(ItemType::Money);
}

Routine PayArea::Create() {
    _owesAfterRun = false;
    _lastHasLanded = false;
    int payable = 0;
    for (const CostItem& item : FullCost())
        payable = SaturatingAdd(payable, std::min(Holding(item.itemType), Owed(item.itemType)));

    PayRun run{.owedAtStart = RemainingCount(), .tickSeconds = TickSeconds(payable)};
    if (_rules.paysInChunks && payable > CHUNKS_ABOVE) {
        run.chunk = payable / PRICE_DIVISION_RATE;
        run.tickSeconds = TickSeconds(payable / run.chunk + 1);
    }

    for (const CostItem& item : FullCost()) co_await PayEntry(run, item.itemType);
    if (!_isPaidOff) {
        RefreshPriceText();
        OnPartlyPaid(run.paidAnything);
        _owesAfterRun = enterPlayer;
        // What came into his hands meanwhile is due in the next run; all of it, if he steered on before it was taken,
        // once he rests where the pad takes him.
        _heldAfterRun = run.steeredOn ? -1 : run.heldUnpaid;
    }
    if (_rules.releasesAfterRun) ReleasePlayer();
}

Routine PayArea::PayEntry(PayRun& run, ItemType type) {
    int spent = 0, budget = Holding(type);
    // What the player gains meanwhile is left for the next run.
    while (budget > 0 && enterPlayer) {
        // Stopped short of it, heading onto it, he paid; once he steers on, round a counter, say, he is on his way, and
        // it takes no more of his money as he walks past it. A finger laid on the screen may be setting off: the run
        // waits while it steers nothing, and pays on under one that rests there, as a thumb held still does.
        if (TakesThePlayerOnHisWay()) {
            run.thumbRestSeconds = 0;
        } else if (!Stick().IsClear()) {
            run.steeredOn = true;
            break;
        } else if (run.thumbRestSeconds < THUMB_RESTS_SECONDS) {
            run.thumbRestSeconds += Time::SmoothDelta();
            co_await NextFrame();
            continue;
        }
        const int units = std::min({type == ItemType::Money ? run.chunk : 1, Owed(type), Holding(type)});
        if (units <= 0) break;
        if (type == ItemType::Money) {
            spent = SaturatingAdd(spent, TakeMoney(run, units));
        } else if (!TakeItem(run, type)) {
            break;
        }
        budget -= units;
        run.paidAnything = true;
        // The run ends in this frame, ahead of the last landing, which may put the next price in place.
        if (_isPaidOff) break;
        co_await run.pace.Wait(run.tickSeconds, Time::SmoothDelta);
    }
    if (!_isPaidOff && Owed(type) > 0) run.heldUnpaid = SaturatingAdd(run.heldUnpaid, std::min(budget, Holding(type)));
    if (spent == 0) co_return;
    if (const std::string name = TransactionName(); !name.empty())
        AnalyticsHelper::Transaction(name, ECurrencyItemType::Money, 0, 0, 0, spent);
}

int PayArea::TakeMoney(const PayRun& run, int units) {
    WalletSet& wallets = Game().Wallets();
    const int amount = Saturate<int>(int64_t{units} * Game().CurStageData()->money_unit);
    curCost[ItemType::Money] -= units;
    // A unit that the seen money only partly fills takes nothing out of sight.
    const int unseen = wallets.Money() - wallets.SpendableMoney();
    wallets.SetMoney(std::max(unseen, wallets.Money() - amount));
    if (IsFlightDue()) {
        const Vec3 pocket = BehindTheChef(CurPlayer().transform->Position() + FLIGHT_LIFT);
        Fly(run, Pools().PopFromPool<Item>(ItemType::Money, pocket), ItemType::Money);
    }
    return amount;
}

// Takes the topmost item of that kind, wherever it lies in the stack.
bool PayArea::TakeItem(const PayRun& run, ItemType type) {
    Player& player = CurPlayer();
    const auto found = std::find_if(player.getItems.rbegin(), player.getItems.rend(),
                                    [type](const Ref<Item>& item) { return item && item->itemType == type; });
    if (found == player.getItems.rend()) return false;

    const Ref<Item> item = *found;
    --curCost[type];
    player.RemoveItemReposition(item);
    Game().Objects().ItemCountInit();
    if (IsFlightDue()) {
        Fly(run, item, type);
    } else {
        Pools().PushToPool(item);
    }
    return true;
}

bool PayArea::IsFlightDue() const {
    return Time::Now() - _createMoneyTimer > FLIGHT_GAP || RemainingCount() <= _rules.lastFlyingUnits;
}

void PayArea::Fly(const PayRun& run, const Ref<Item>& unit, ItemType type) {
    const int remaining = RemainingCount();
    const float pitch = 2 - static_cast<float>(remaining) / run.owedAtStart;
    _createMoneyTimer = Time::Now();
    Sounds().PlayFXOneShot(type == ItemType::Money ? SoundId::GaugeMoneyFill : SoundId::GaugeFill, pitch);
    Taptic::Light();

    const bool isLast = remaining == 0;
    if (isLast) {
        _isPaidOff = true;
        OnLastUnitTaken(type);
    }

    // An item that is still on its way onto the stack would ignore the new flight.
    unit->CancelParabola();
    Tweens::Kill(unit->transform);
    unit->transform->SetParent({});
    unit->transform->SetEulerAngles({});
    // Money comes out of sight behind him; an item leaves his hands, in sight, and lands behind him as money does.
    unit->Parabola(BehindTheChef(Floor()->Position() + FLIGHT_LIFT), FLIGHT_SECONDS, FLIGHT_ARC,
                   {this, [this, type, isLast](Ref<Item> landed) {
                        Pools().PushToPool(landed);
                        Land(type, isLast);
                    }});
}

void PayArea::Land(ItemType type, bool isLast) {
    // Units taken in one frame may land in another order. One that lands after the last would show the price that the
    // last one's landing may have put in place, and drain the gauge to it, under the chef who has just paid.
    if (_lastHasLanded) return;
    _lastHasLanded = isLast;
    RefreshPriceText();
    if (isLast) {
        OnLastUnitLanded(type);
    } else {
        UpdateAreaGauge(slide, PaidHeight(), _rules.gaugeSeconds);
    }
}

void PayArea::OnPartlyPaid(bool paidAnything) {
    Game().Saves().SaveInstanceData();
    if (curCost.ContainsKey(ItemType::Money))
        Game().AdObjects().CheckCallMoneyADObject(paidAnything, RemainingMoneyRate());
}

// Charging.

void PayArea::StartCharging(const Ref<Transform>& gauge, int steps, Callback<> onCharged) {
    StopRoutine("CreateAD");
    StartRoutine("CreateAD", ChargeWhileOn(gauge, steps, std::move(onCharged)));
}

Routine PayArea::ChargeWhileOn(Ref<Transform> gauge, int steps, Callback<> onCharged) {
    co_await Charge(gauge, slideMaxValue, steps, std::move(onCharged));
    if (_rules.releasesAfterRun) ReleasePlayer();
}
