#include "support/bot/bot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/button.h"
#include "features/progression/tutorial_manager.h"
#include "game/flow/flow_progress.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float IDLE_SECONDS = 0.5f;
// What any errand takes besides the walk.
constexpr float ERRAND_SECONDS = 2;
constexpr float REST_SECONDS = 1.5f;
// How often at most it stands still for a screen that waits to come by itself.
constexpr float SCREEN_WAIT_INTERVAL = 20;
// What has been left alone counts for more, or far corners would never be seen to.
constexpr float NEGLECT_SECONDS = 45, GREATEST_NEGLECT = 12;
constexpr float GUIDE_WORTH = 500, GUIDE_PATIENCE_SECONDS = 3, GUIDE_RETRY_SECONDS = 30;
// From a trigger's edge to where the player's collider is clear of it.
constexpr float CLEARANCE = 0.7f;
constexpr size_t REMEMBERED_ERRANDS = 8;

// The ends of the paths of the buttons that lead back to the game at no cost, best first.
constexpr const char* WAYS_OUT[] = {
    "Claim",         "Collect",        "Answer", "Ok",      "Type0/Choose", "ResumeButtons/Confirm",
    "SafeArea/Skip", "SafeArea/Touch", "Close",  "Row/Get", "Box/Get",      "CloseMap"};

Vec3 PlayerPosition() { return CurPlayer().transform->Position(); }

bool IsWithin(const Bounds& bounds, Vec3 point, float margin) {
    const Vec3 offset = glm::abs(point - bounds.Center()) - bounds.Size() / 2.f;
    return std::max(offset.x, offset.z) < margin;
}

std::optional<Vec3> PlaceBeside(const Bounds& bounds) {
    std::optional<Vec3> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        const Vec3 place = WithY(bounds.Center() + side * (bounds.Size() / 2.f + CLEARANCE * 1.5f), 0);
        const std::optional<Vec3> ground = NavMesh::SamplePosition(place, CLEARANCE / 2);
        if (!ground) continue;
        float length = 0;
        Vec3 from = PlayerPosition();
        for (const Vec3& corner : NavMesh::CalculatePath(from, *ground).corners)
            length += Distance(std::exchange(from, corner), corner);
        if (Distance(from, *ground) < CLEARANCE / 2 && length < shortest) {
            shortest = length;
            nearest = ground;
        }
    }
    return nearest;
}

bool IsGuideShown() {
    const Guide* step = Guides().CurrentGuide();
    return step && step->transform && std::ranges::any_of(FindObjectsOfType<GuideArrow>(), [&](const auto& arrow) {
               return Distance(arrow->transform->Position(), step->transform->Position()) < 0.1f;
           });
}

// The steps that cost money are left to the shopping.
bool IsWorkStep(int index) {
    return index >= ToInt(GuideStep::PickUp_Coffee2) ||
           (index >= ToInt(GuideStep::Wait_Customer) && index <= ToInt(GuideStep::Hire_Cashier));
}

}  // namespace

Bot::Bot(GameDriver& game) : _game(game) {
    _game.whenCovered = [this] { Dismiss(); };
}

Bot::~Bot() { _game.whenCovered = {}; }

void Bot::PlayUntil(const GameDriver::Condition& done, float limitSeconds) {
    const float start = _seconds;
    while (!done()) {
        const float lastPurchase = std::max(start, _purchases.empty() ? 0 : _purchases.back().seconds);
        if (_seconds - start > limitSeconds) throw std::runtime_error("the bot ran out of time " + Situation());
        if (buys && _seconds - lastPurchase > PATIENCE_SECONDS)
            throw std::runtime_error("the bot can buy nothing " + Situation());
        Act();
    }
}

void Bot::PlayFor(float seconds) {
    for (const float end = _seconds + seconds; _seconds < end;) Act();
}

// What the game holds back until the player pauses, as a level's view whose unlocks the flow waits for, a lead in line
// or a courier's call, comes only once he stands still, and no sooner than two minutes of play after the last that
// came by itself: once those have passed, now and then the bot stands still for one that waits, as a person stops to
// look, rather than walk on past it for good.
void Bot::LetAScreenCome() {
    if (_seconds - _waitedForScreenAt < SCREEN_WAIT_INTERVAL || !_game.CanSteer()) return;
    if (!PlayerAttention::IsAPauseAwaited()) return;
    _waitedForScreenAt = _seconds;
    _game.Eventually([] { return !PlayerAttention::IsAPauseAwaited() || PlayerAttention::IsScreenUp(); },
                     PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 1);
}

void Bot::Act() {
    const double start = _game.Clock().SteadySeconds();
    LetAScreenCome();
    const size_t known = _purchases.size();
    // A grade's choice leaves the stick free above it, but no pad pays until it has its answer. A choice paid for as
    // the chef walked on to an office waits for the office's panel, which shuts only as he steps off its mat.
    const UpgradeObjectView& choice = *Hud().upgradeObjectView;
    if (choice.IsOpen() && !choice.panel->ActiveSelf() && Hud().IsUpgradePanelOpen()) StepOffTheOffices();
    const bool isAsked = choice.IsOpen();
    const Errands errands = _game.CanSteer() && !isAsked ? PossibleErrands() : Errands();
    const auto best = std::ranges::max_element(errands, {}, [this](const Errand& errand) { return Appeal(errand); });
    const bool isIdle = best == errands.end() || Appeal(*best) <= 0;

    if (isIdle) {
        if (!_game.CanSteer() || isAsked) Dismiss();
        _game.RunFor(IDLE_SECONDS);
    } else {
        if (_lastErrands.size() == REMEMBERED_ERRANDS) _lastErrands.pop_front();
        _lastErrands.push_back(best->name);
        if (onErrand) onErrand(best->name);
        try {
            best->run();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}; the bot is {}", error.what(), Situation()));
        }
        _game.Step();
    }

    _seconds += static_cast<float>(_game.Clock().SteadySeconds() - start);
    // A site that is gone is never visited again, so that its record would only pile up from stage to stage.
    if (!isIdle && _leftAt.insert_or_assign({best->site, best->name}, _seconds).second)
        std::erase_if(_leftAt, [](const auto& left) { return !left.first.first; });
    for (Purchase& purchase : std::span(_purchases).subspan(known)) purchase.seconds = _seconds;
}

void Bot::StepOffTheOffices() {
    std::vector<Ref<Collider>> mats;
    for (const Ref<HRUpgradeArea>& office : FindObjectsOfType<HRUpgradeArea>())
        mats.push_back(office->GetComponent<Collider>());
    for (const Ref<PlayerUpgradeArea>& office : FindObjectsOfType<PlayerUpgradeArea>())
        mats.push_back(office->GetComponent<Collider>());
    for (const Ref<Collider>& mat : mats) {
        if (!mat || !IsWithin(mat->WorldBounds(), PlayerPosition(), CLEARANCE / 2)) continue;
        if (const std::optional<Vec3> outside = PlaceBeside(mat->WorldBounds())) _game.WalkTo(*outside);
    }
}

bool Bot::FollowGuide(float patienceSeconds) {
    if (!IsGuideShown()) return false;
    const int step = Guides().guideIndex;
    _game.WalkTo(Guides().CurrentGuide()->transform->Position());
    return _game.Eventually([step] { return Guides().guideIndex != step; }, patienceSeconds);
}

void Bot::Dismiss() {
    // A hand that points at something hangs from it: the tap goes there, as a finger follows the hand. A hand at rest
    // in its view points with its fingertip, through the hole of the focus overlay.
    if (const Ref<GameObject> hand = TutorialManager::IsPlaying() ? _game.FindByPath("TutorialHand") : nullptr) {
        const Ref<Transform> pointed = hand->transform->Parent();
        const bool isHome = !pointed || pointed->GetComponent<TutorialView>();
        if (!isHome) return _game.TapAt(RectOf(*pointed->gameObject)->ScreenCenter());
        if (const std::optional<Vec2> aim = _game.TutorialTap()) return _game.TapAt(*aim);
    }
    std::vector<Ref<Button>> buttons = FindObjectsOfType<Button>();
    std::erase_if(buttons, [this](const auto& button) { return !button->Interactable() || !_game.CanTap(button); });
    for (const std::string_view way : WAYS_OUT)
        for (const Ref<Button>& button : buttons)
            if (button->gameObject->Path().ends_with(fmt::format("/{}", way))) return _game.Tap(button);
}

float Bot::LongestWait() const {
    float longest = 0, previous = 0;
    for (const Purchase& purchase : _purchases)
        longest = std::max(longest, purchase.seconds - std::exchange(previous, purchase.seconds));
    return longest;
}

std::string Bot::PurchaseList() const {
    std::string list;
    for (const Purchase& purchase : _purchases)
        list += fmt::format(" {}:{:02} {};", int(purchase.seconds) / 60, int(purchase.seconds) % 60, purchase.name);
    return list;
}

std::string Bot::Situation() const {
    std::vector<std::string> offers;
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (IsOnSale(*pad)) offers.push_back(fmt::format("{} for {}", pad->gameObject->Path(), pad->RemainingCount()));
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : FindObjectsOfType<Button>())
        if (_game.CanTap(button)) buttons.push_back(button->gameObject->Path());
    return fmt::format(
        "on stage {} at {} % after {:.0f} s, at ({:.1f}, {:.1f}) with {} money and {} items, at guide step {}{}\n"
        "  on offer: {}\n  buttons: {}\n  last errands: {}",
        Game().StageId(), Game().Flow().stageProgress, _seconds, PlayerPosition().x, PlayerPosition().z, _game.Money(),
        CurPlayer().ItemCount(), Guides().guideIndex,
        Hud().upgradeObjectView->IsOpen() && !Hud().upgradeObjectView->panel->ActiveSelf()
            ? ", with a grade's choice waiting"
            : "",
        fmt::join(offers, ", "), fmt::join(buttons, ", "), fmt::join(_lastErrands, ", "));
}

Bot::Errands Bot::PossibleErrands() {
    Errands errands;
    AddGuideErrand(errands);
    AddMoneyErrands(errands);
    AddStaffErrand(errands);
    AddPhoneRewardErrand(errands);
    AddStandingChores(errands);
    AddCleaningErrands(errands);
    if (CurPlayer().getItems.empty()) {
        AddFetchingErrands(errands);
    } else {
        AddCarryingErrands(errands);
    }
    return errands;
}

float Bot::Appeal(const Errand& errand) const {
    const auto left = _leftAt.find({errand.site, errand.name});
    const float absence = left == _leftAt.end() ? _seconds + REST_SECONDS : _seconds - left->second;
    if (absence < REST_SECONDS) return 0;
    const float walk = Distance(errand.site->transform->Position(), PlayerPosition()) / CurPlayer().MoveSpeed();
    return errand.worth * (1 + std::min(absence / NEGLECT_SECONDS, GREATEST_NEGLECT)) / (walk + ERRAND_SECONDS);
}

void Bot::AddGuideErrand(Errands& errands) {
    if (_seconds - _guideTriedAt < GUIDE_RETRY_SECONDS || !IsWorkStep(Guides().guideIndex) || !IsGuideShown()) return;
    const auto follow = [this] {
        if (!FollowGuide(GUIDE_PATIENCE_SECONDS)) _guideTriedAt = _seconds;
    };
    errands.push_back({"follow the guide", Guides().CurrentGuide()->transform, GUIDE_WORTH, follow});
}

void Bot::Visit(const Ref<Component>& site) {
    const Ref<PayArea> pad = site.As<PayArea>();
    const Ref<Collider> trigger = pad ? Ref<Collider>(pad->createCollider) : site->GetComponent<Collider>();
    if (!trigger) return _game.WalkTo(site->transform->Position());
    const Bounds bounds = trigger->WorldBounds();
    if (IsWithin(bounds, PlayerPosition(), CLEARANCE / 2))
        if (const std::optional<Vec3> outside = PlaceBeside(bounds)) _game.WalkTo(*outside);
    _game.WalkTo(bounds.Center());
}

void Bot::StayWhileChanging(const std::function<int()>& count, const GameDriver::Condition& done, float lullSeconds) {
    for (bool changed = true; changed && !done();) {
        const int before = count();
        changed = _game.Eventually([&] { return done() || count() != before; }, lullSeconds);
    }
}
