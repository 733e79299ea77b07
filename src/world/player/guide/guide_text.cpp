#include "world/player/guide/guide_text.h"

#include <bit>

#include "devtools/overlays/screen_log_printer.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/roster.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/screen_lists.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"
#include "world/customers/chore_spot.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"
#include "world/workers/jobs/routing.h"
#include "world/zones/pay_area.h"

namespace {

// How far below its model's origin the arrow reaches, from its top to its tip.
constexpr float ARROW_DEPTHS[] = {0.6f, 1.35f, 2.1f};
// The largest that the pulse makes it.
constexpr float PULSE_SCALE = 1.1f;
// How much shows of it where it cannot keep off what a player reads or watches.
constexpr float FADED_ALPHA = 0.5f;
// In pixels round the box; and, in units of the layout, how much clearer than where it stands another place must be
// before it moves there, so that it does not flit between two as what lies near its edge bobs.
constexpr float MARGIN = 12, STEADY_MARGIN = 8;
// Where it may stand across the screen at each height, as shares of the room that it leaves at the screen's sides, the
// middle first. It never narrows, which wrapped its words onto three lines and shrank them: kept to the middle, it lay
// over the guests and the till in a quarter of the frames of a bot's play in a wide window, with open floor beside
// them.
constexpr float ACROSS[] = {0, -0.5f, 0.5f, -1, 1};
// What it adds to a place's count for lying over the joystick, and for lying below it, under the thumb that holds it
// and the hand that the thumb belongs to: more than all else that a place can cover.
constexpr float OVER_THE_STICK = 1e12f, UNDER_THE_HAND = 1e11f;
// What a pixel of a label that is read counts for, against one of a mark on the floor, and one of a guest, a worker or
// the till, which count as much as a label: weighed as a mark, they were covered in a quarter of the frames of a bot's
// play, as the hint took the open floor's marks for as much, and at a hundredth of a label it still lay over the till,
// the cashier or the guests in one frame in six, to keep off the edge of a price.
constexpr float MARK = 1, READ = 1e4f, WATCHED = READ;
// In units of the layout, the room that it leaves round the step and the player where it finds a new place, and what
// coming nearer adds to a place's count, as much as lying over a little of a label: where it stood just clear of the
// arrow or the chef, the next step that he took brought them under it, and it hopped on.
constexpr float STEP_GAP = 40, NEAR_THE_STEP = 1e9f;
// How many times less than where it stands another place must cover, where it covers something too, for it to move
// there.
constexpr float CLEARLY_LESS = 10;
// In seconds of the game's time, how long the view stands still before what lies under the hint moves it, and in
// metres, how little it may move meanwhile.
constexpr float SETTLED_SECONDS = 0.5f, SETTLED_WITHIN = 0.01f;
// What a pixel of the HUD's buttons counts for: more than all that a place can cover of the world, since the hint is a
// part of the HUD and reads as one with a button that it touches, but less than the joystick. Weighed as a label, it
// lay over the side columns, the goal's button and the ad break's countdown where that kept it off the edge of a price.
constexpr float HUD = 1e9f;

// How much of a box lies within another, in square pixels.
float Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

// On the screen, what a player reads or looks for, and what covering a pixel of it counts for: see WhatMustShow.
struct MustShow {
    Rect box;
    float weight;
};

// What the hint weighs in a frame, in lists kept from one frame to the next.
struct Weighed {
    std::vector<float> places;
    std::vector<Vec2> step;
    std::vector<Rect> named;
    std::vector<MustShow> mustShow;
    // Those of them, and of the step's points, that reach the height of one place.
    std::vector<MustShow> shownAtHeight;
    std::vector<Vec2> stepAtHeight;
    std::vector<Ref<NavMeshObstacle>> bodies;
};

// Kept apart from the other lists of boxes.
struct StationBodies : ScreenList<Rect> {};

// What a player reads or looks for on the screen: the HUD's buttons above all, then the labels over the world (guests'
// balloons, signs, pads' icons and prices), the stacks of food on the stations and the guests, workers, piles and
// tills and the stations that stand over the marks, a table for less, far more than the marks on the floor, so that the
// hint would rather lie over the edge of a pad's tile than cut an order short or cover a guest who waits, and over open
// floor than over the bin, a machine that the player walks to or the money on a table.
const std::vector<MustShow>& WhatMustShow(const Camera& camera) {
    const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
    std::vector<MustShow>& boxes = PerRun<Weighed>().mustShow;
    boxes.clear();
    const auto add = [&](const Rect& box, float weight) {
        if (box.width > 0 && box.height > 0 && box.Overlaps(screen)) boxes.push_back({box, weight});
    };
    for (const Rect& label : HiddenUnderTheHud::AllOnScreen(camera)) add(label, READ);
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) add(entry.member->OnScreen(camera), MARK);
    // A station counts as much as a guest: the hint lay over a machine and a display case where the chef worked.
    for (const Rect& station : GuideText::StationsOnScreen(camera)) add(station, WATCHED);
    for (const KeptInSight::Seen& seen : KeptInSight::AllOnScreen(camera)) add(seen.box, seen.weight * WATCHED);
    // The food that stands on a station is read to see how much is left, as a label is.
    for (const Rect& stack : StackInSight::AllOnScreen(camera)) add(stack, READ);
    for (const Rect& column : HudClearance::SideColumns()) add(column, HUD);
    for (const Rect& button : HudClearance::FootButtons()) add(button, HUD);
    add(HudClearance::TopButtons(), HUD);
    // The ad break's countdown stands over the foot of the screen for its few seconds.
    if (const Ref<GameObject>& adBreak = Hud().Interstitials().interstitialReadyUI;
        adBreak && adBreak->ActiveInHierarchy()) {
        HudClearance::ScreenBox box;
        for (const Vec3& corner : RectOf(*adBreak)->WorldCorners()) box.Add(corner);
        add(Rect::FromMinMax(box.low, box.high), HUD);
    }
    return boxes;
}

// The meshes of the chef's hands and of what they hold.
struct CarriedParts : FoundBelow<MeshRenderer> {};

// Where the player is drawn with all that he carries, and the count over a stack that is taller than is drawn: the
// hint covers none of it, since over the stack it hid what he holds, and how many.
Rect CarryingPlayerOnScreen(const Camera& camera) {
    const Player& player = CurPlayer();
    HudClearance::ScreenBox box;
    const Rect figure = ClearOfThePlayer::PlayerOnScreen(camera);
    box.Add(figure.Min());
    box.Add(figure.Max());
    const Ref<Transform> hands = player.itemParent ? player.itemParent->Parent() : Ref<Transform>();
    // What he carries changes from one pickup to the next, and is looked for again once something comes or goes there.
    if (hands)
        PerRun<CarriedParts>().ForEach(*hands->gameObject, [&](const MeshRenderer& part) {
            if (!part.IsEnabled()) return;
            const Bounds bounds = part.WorldBounds();
            box.AddCorners(camera, bounds.min, bounds.max);
        });
    if (player.carriedCount && player.carriedCount->gameObject->ActiveInHierarchy())
        ForEachInChildren<RectTransform>(*player.carriedCount->gameObject, false, [&](const RectTransform& label) {
            for (const Vec3& corner : label.WorldCorners()) box.Add(camera.WorldToScreenPoint(corner));
        });
    return box.ToRect();
}

// The foot of the screen that it stays above: the banner's line, and in a developer's run the line of the frame rate
// over it, into which its last line ran.
float FootLine(const Camera& camera) {
    const float banner = HudClearance::BannerLine(camera.PixelSize());
    if (!Singletons::uiManager()) return banner;
    const Ref<FPSDisplayOnGUI> rate = Hud().GetComponent<FPSDisplayOnGUI>();
    const std::optional<Rect> line = rate ? rate->OnScreen(camera.PixelSize()) : std::nullopt;
    return line ? glm::max(banner, line->Max().y) : banner;
}

}  // namespace

const std::vector<Rect>& GuideText::StationsOnScreen(const Camera& camera) {
    return PerRun<StationBodies>().Of(camera, 0, [&](std::vector<Rect>& boxes) {
        std::vector<Ref<NavMeshObstacle>>& bodies = PerRun<Weighed>().bodies;
        bodies.clear();
        for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
            if (const Ref<NavMeshObstacle> body = entry.member->Station();
                body && std::ranges::count(bodies, body) == 0)
                bodies.push_back(body);
        for (const Ref<NavMeshObstacle>& body : bodies) {
            HudClearance::ScreenBox box;
            const Vec3 half = body->Size() / 2.f;
            box.AddCorners(camera, body->Center() - half, body->Center() + half, body->transform->LocalToWorld());
            boxes.push_back(box.ToRect());
        }
    });
}

void GuideText::OnEnable() { _pulse = Tweens::Scale(transform, 1.1f, 0.5f).From(1).Eased(Ease::InOutSine).Yoyo(); }

void GuideText::Active(std::string_view id) {
    _stepId = id;
    Show(Wanted());
    gameObject->SetActive(true);
}

void GuideText::InActive() {
    _stepId.clear();
    if (!IsRefusing()) gameObject->SetActive(false);
}

void GuideText::ExplainRefusalAt(const Ref<Collider>& trigger) {
    if (CurPlayer().getItems.empty()) return;
    _refusingTrigger = trigger;
    _refusal = RefusalOf(CurPlayer(), *trigger);
    _refusedCount = CurPlayer().ItemCount();
    // Trash goes to the bin before the machine gives food; a pad or a step that the arrow leads to takes it as it is.
    _refusalNames.clear();
    if (_refusal == "Machine_Hands_Full_Trash") {
        _refusalNames.push_back(trigger->WorldBounds().Center());
        for (const Ref<TrashBox>& bin : Game().Objects().zoneTrashBox | std::views::join)
            if (bin && bin->gameObject->ActiveInHierarchy()) _refusalNames.push_back(bin->transform->Position());
    }
    Show(Wanted());
    gameObject->SetActive(true);
}

// Told only that it does not go there, players carried it from station to station to find where it did.
std::string_view GuideText::RefusalOf(const Player& player, const Collider& trigger) {
    const bool trash = std::ranges::any_of(
        player.getItems, [](const Ref<Item>& item) { return item && item->itemType == ItemType::EmptyCup; });
    if (trash) return "Machine_Hands_Full_Trash";
    const Ref<Item>& carried = player.getItems.front();
    // At a drive-through's window with food that is packed for its cars: told to put it on the counter, a player who
    // had just built the window was told off for what he had been led to do, and told to put it on the packing table,
    // one who followed the arrow took the window for that table.
    // Only by a table that is built: told to pack the food at one still to come, he would look for what is not there.
    const auto isPackedForCars = [](ItemType food) {
        return std::ranges::any_of(Game().Objects().zonePackageTables | std::views::join, [&](const auto& table) {
            return table && table->gameObject->ActiveInHierarchy() && std::ranges::count(table->itemTypes, food) > 0;
        });
    };
    if (carried && trigger.GetComponentInParent<DriveCarCounter>(true) && isPackedForCars(carried->itemType))
        return "Hands_Wrong_Item_Boxes_Only";
    const Ref<Component> place =
        carried ? Routing::NearestPlaceFor(carried->itemType, player.transform->Position()) : Ref<Component>();
    if (!place) return "Hands_Wrong_Item";
    if (trigger.transform->IsChildOf(*place->transform)) return "Hands_Wrong_Mark";
    if (place.As<Counter>()) return "Hands_Wrong_Item_Counter";
    if (place.As<PackageTable>()) return "Hands_Wrong_Item_PackageTable";
    if (place.As<Kiosk>()) return "Hands_Wrong_Item_Kiosk";
    if (place.As<TakeOutTable>()) return "Hands_Wrong_Item_TakeOut";
    return "Hands_Wrong_Item_DriveThru";
}

// Told at the machine that he passed that its food goes to no hands full of trash, while the arrow stood over the pad
// that he was on his way to, a player read "Throw it in the bin first" as the way to the pad.
bool GuideText::IsLedElsewhere() const {
    constexpr float NAMED_REACH = 3;
    const Ref<GuideManager> guides = GuideManager::Instance();
    if (_refusalNames.empty() || !guides || !guides->Arrow() || !guides->Arrow()->gameObject->ActiveSelf() ||
        !guides->ShownGuide())
        return false;
    const Vec3 target = guides->Arrow()->transform->Position() * Vec3(1, 0, 1);
    return std::ranges::none_of(_refusalNames,
                                [&](Vec3 place) { return Distance(place * Vec3(1, 0, 1), target) <= NAMED_REACH; });
}

// As long as he stands in the trigger with the same load.
bool GuideText::IsRefusing() const {
    if (!_refusingTrigger || !_refusingTrigger->IsActiveAndEnabled() || !Singletons::gameManager() || !Game().curPlayer)
        return false;
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    return CurPlayer().ItemCount() == _refusedCount && body && _refusingTrigger->Touches(body->WorldSolid());
}

// Walking to the table with food in hand does nothing: the table's cups go only into empty hands, and while the counter
// is full only the bin takes the food. Nor does a machine give food to hands that hold a table's trash, which it is
// easy to take in passing, nor a station take what does not go there.
std::string_view GuideText::Wanted() const {
    if (IsRefusing() && !IsLedElsewhere()) return _refusal;
    const Ref<GuideManager> guides = GuideManager::Instance();
    if (guides && guides->AsksToClearATable() && Singletons::gameManager() && Game().curPlayer &&
        !ChoreSpot::PlayerCanTakeCups())
        return GuideManager::CounterTakesTheCarriedFood() ? "Clean_Table_Hands_Full" : "Clean_Table_Counter_Full";
    // A pad out of sight, or across the room, is found by following the arrow: told to step on the pad, a player looked
    // at the one in view, which cost more than he held, and another at the one beside him while the pad lay half a
    // room away.
    if (_stepId == "Pay_Pad" && guides && guides->showGuideArrowUI && Singletons::followCamera() && guides->Arrow() &&
        guides->Arrow()->gameObject->ActiveSelf() && !guides->Arrow()->IsTargetNear())
        return "Pay_Pad_Away";
    return _stepId;
}

std::string GuideText::PriceLedTo(std::string_view id) {
    if (id != "Pay_Pad_Away" || !Singletons::guideManager()) return {};
    const Ref<PayArea>& pad = Guides().PadToBuy();
    if (!pad || !pad->priceText) return {};
    const std::string_view price = pad->priceText->Text();
    return std::string(price.substr(0, price.find('\n')));
}

void GuideText::Show(std::string_view id) {
    _shownId = id;
    _shownPrice = PriceLedTo(id);
    if (id.empty()) return label->SetText("");
    if (_shownPrice.empty()) return LocaleHelper::Localize(label, StringManager::ChangeKey(id));
    LocaleHelper::Localize(label, StringManager::ChangeKey(id), _shownPrice);
}

// It stays where it stands while nothing there needs it to move, and only then looks for another place: judged anew in
// every frame, it went wherever covered least, up to twice a second as the chef walked, and the eye hunted for it.
void GuideText::LateUpdate() {
    const std::string_view wanted = Wanted();
    if (wanted.empty()) return gameObject->SetActive(false);
    // A popup, panel or tutorial that stands over the world is read on its own: the hint waits under it, unseen, and
    // comes back as it was once that has closed. So does a camera visit, which shows what the hint does not speak of,
    // as a room just built, and lay under it.
    const bool isVisiting =
        Singletons::followCamera() && GameCamera().TargetTransform() && !GameCamera().FramesThePlayer();
    // Nor is he told to step on the pad while he stands on it and pays: players read the hint as asking for another.
    const Ref<GuideManager> guides = GuideManager::Instance();
    const bool isOnThePad = wanted == "Pay_Pad" && guides && guides->PadToBuy() && guides->PadToBuy()->HoldsPlayer();
    const bool isCovered = IsWorldCovered() || isVisiting || isOnThePad;
    label->gameObject->SetActive(!isCovered);
    if (isCovered) return;
    if (wanted != _shownId || PriceLedTo(wanted) != _shownPrice) Show(wanted);
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = RectOf(*this);
    if (!camera || !rect->ParentRect()) return;
    if (_fullWidth <= 0) {
        _fullWidth = _wordsWidth = rect->Size().x, _leastHeight = _wordsHeight = rect->Size().y;
        _home = Vec2(rect->AnchoredPosition().x, highY);
    }
    FitTheWords();

    // Its box on the screen now, and the pixels that a unit of the layout takes.
    HudClearance::ScreenBox now;
    for (const Vec3& corner : rect->WorldCorners()) now.Add(corner);
    const float scale = glm::max(std::abs(transform->LocalScale().x), 1e-3f);
    const float pixels = (now.high.x - now.low.x) / (rect->Size().x * scale);
    const Vec2 centre = (now.low + now.high) / 2.0f;
    const float steady = STEADY_MARGIN * pixels;
    // The joystick while it shows, where a drag began or where the keys put it, with its handle, under which lies the
    // thumb that drags it.
    const std::optional<Rect> stick = Singletons::joystick() ? Stick().OnScreen() : std::nullopt;
    // Where the thumb last steered, which it most often does again: it weighs as the joystick itself in the search for
    // a place, so that the next drag does not move it off there again.
    if (_stickScreen != camera->PixelSize()) _lastStick.reset();
    if (stick) _lastStick = stick, _stickScreen = camera->PixelSize();
    const std::optional<Rect>& thumb = _lastStick;
    Weighed& weighed = PerRun<Weighed>();
    std::vector<float>& places = weighed.places;
    Places(places);
    const float tall = rect->Size().y;
    const float topBar = HudClearance::TopBarLine(camera->PixelSize()), foot = FootLine(*camera);
    // Where each of those lies over something that a player watches, as the till and the queue at the
    // counter with the step's pad high on the screen, it may stand anywhere else between the top bar and the foot of
    // the screen, in steps of half its height down from its first place: these come last, so that it takes one only
    // where it covers less there. The steps are the same from frame to frame, wherever it stands and the thumb lands,
    // so that it never twitches from one to one beside it.
    const Vec2 here = rect->AnchoredPosition();
    const float half = _wordsHeight * PULSE_SCALE * pixels / 2 + MARGIN + steady;
    const auto addDown = [&](float stride, float lowest) {
        for (float at = highY; centre.y + (at - here.y) * pixels - half >= lowest; at -= stride)
            if (centre.y + (at - here.y) * pixels + half <= topBar) places.push_back(at);
    };
    addDown(tall / 2, foot);
    // While the joystick shows, what lies below it is under the hand, so it may also stand anywhere above it, from
    // just above it up to the top bar, in steps of a quarter of its height.
    std::optional<Rect> hand, thumbsHand;
    if (thumb) {
        addDown(tall / 4, thumb->Max().y);
        thumbsHand = Rect::FromMinMax({0, 0}, {camera->PixelSize().x, thumb->Center().y});
        if (stick) hand = thumbsHand;
    }
    // Across, from where it stands at the middle, in units of the layout: as far as leaves its words the margin at the
    // sides, and no further than half its width, so that in a wide window it stays near the chef whom the view holds
    // in the middle: sent to the screen's side, it lay over the street 500 px from him.
    const float room = rect->ParentRect()->Size().x - 2 * MARGIN / pixels;
    const float aside = glm::min(glm::max(0.f, room - _wordsWidth * PULSE_SCALE) / 2, _fullWidth / 2);
    const auto acrossAt = [&](int across) { return ACROSS[across] * aside; };
    // Each place is judged by where its words stand, across their widest line and down their lines: a short line, as
    // "Pick up the money", judged by its whole box, lay over the till beside a place where its words covered nothing,
    // and a single line, judged as tall as the two that its box holds, over the queue below it.
    const auto boxAround = [&](Vec2 at, float grow) {
        const Vec2 middle = centre + (at - here) * pixels;
        const Vec2 half = Vec2(_wordsWidth, _wordsHeight) * (PULSE_SCALE * pixels / 2) + MARGIN + grow;
        return Rect::FromMinMax(middle - half, middle + half);
    };
    const auto placeAt = [&](int place, int across) { return Vec2(_home.x + acrossAt(across), places.at(place)); };

    // What the step needs: the arrow's target and what the arrow names there, the arrow and the player with what he
    // carries.
    std::vector<Vec2>& step = weighed.step;
    step.clear();
    std::vector<Rect>& named = weighed.named;
    named.clear();
    std::optional<Rect> player, arrowBox;
    if (const Guide* guide = guides ? guides->ShownGuide() : nullptr; guide && guide->transform) {
        step.emplace_back(camera->WorldToScreenPoint(guide->transform->Position()));
        if (const Ref<GuideArrow>& arrow = guides->Arrow(); arrow && arrow->gameObject->ActiveInHierarchy()) {
            for (const float depth : ARROW_DEPTHS)
                step.emplace_back(camera->WorldToScreenPoint(arrow->PointAlong(depth)));
            // Turned beside its target, its corners reach past the points along it, and the hint lay over them.
            if (arrow->renderer->IsEnabled()) arrowBox = arrow->OnScreen();
            // "Pick up the money" lay over the pile that it named, and the words for a pad over its price.
            const std::vector<Rect>& itNames = arrow->NamedOnScreen();
            named.assign(itNames.begin(), itNames.end());
        }
    }
    if (Singletons::gameManager() && Game().curPlayer) player = CarryingPlayerOnScreen(*camera);
    const std::vector<MustShow>& mustShow = WhatMustShow(*camera);

    const bool isInBand = boxAround(here, -MARGIN).y >= foot && boxAround(here, -MARGIN).Max().y <= topBar;

    // What a place covers of what must show; or infinity where it lies over the step or the player, or once it comes to
    // `least` or passes `bound`. What is added is never less than nought, so such a place can be the best of none.
    // `near` holds at least all that the place may lie over.
    constexpr float NONE = std::numeric_limits<float>::infinity();
    struct Near {
        const std::vector<MustShow>& mustShow;
        const std::vector<Vec2>& step;
        std::optional<Rect> player, stick, hand, arrow;
    };
    const auto overWhatIsNamed = [&](Vec2 at, float grow) {
        const Rect words = boxAround(at, grow - MARGIN);
        return std::ranges::any_of(named, [&](const Rect& box) { return box.Overlaps(words); });
    };
    const auto coverAt = [&](Vec2 at, const Near& near, float least, float bound) {
        const bool isHere = Distance(at, here) < 0.5f;
        const Rect box = boxAround(at, isHere ? 0 : steady);
        if (std::ranges::any_of(near.step, [&](Vec2 point) { return box.Contains(point); }) ||
            overWhatIsNamed(at, isHere ? 0 : steady))
            return NONE;
        if (near.player && box.Overlaps(*near.player)) return NONE;
        float covered = near.stick && box.Overlaps(*near.stick) ? OVER_THE_STICK : 0;
        if (near.hand && box.Overlaps(*near.hand)) covered += UNDER_THE_HAND;
        const Rect roomy = boxAround(at, (isHere ? 0 : steady) + STEP_GAP * pixels);
        if (std::ranges::any_of(near.step, [&](Vec2 point) { return roomy.Contains(point); }) ||
            (near.player && roomy.Overlaps(*near.player)))
            covered += NEAR_THE_STEP;
        for (const MustShow& shown : near.mustShow) {
            if (covered >= least || covered > bound) return NONE;
            covered += Overlap(box, shown.box) * shown.weight;
        }
        if (near.arrow) covered += Overlap(box, *near.arrow) * READ;
        return covered;
    };
    // Where it stands, it stays while its words lie clear of the step, the player, the joystick and the hand on it, the
    // HUD and, once the view has settled, all that a player reads or watches: the open floor and the marks on it do not
    // move it, nor, while the view moves on, what passes under it, which reads through it faded. Moved for each, it
    // hopped about as the chef walked.
    const bool hasSettled = Settled(*camera);
    // Whether its words there lie over something that counts for more than that.
    const auto coversAbove = [&](Vec2 at, float weight) {
        const Rect words = boxAround(at, -MARGIN);
        return std::ranges::any_of(
            mustShow, [&](const MustShow& shown) { return shown.weight > weight && Overlap(words, shown.box) > 0; });
    };
    // Whether, standing there, it must move on: it lies over the step or what the arrow names, the player, that
    // joystick or the hand on it, the arrow or the HUD's buttons, or beyond the top bar, the foot or the sides of the
    // screen.
    const auto mustLeave = [&](Vec2 at, const std::optional<Rect>& joystick, const std::optional<Rect>& itsHand) {
        const Rect box = boxAround(at, 0), words = boxAround(at, -MARGIN);
        // Longer words that came in place of shorter ones aside would reach past the screen's side.
        return words.y < foot || words.Max().y > topBar || words.x < 0 || words.Max().x > camera->PixelSize().x ||
               std::ranges::any_of(step, [&](Vec2 point) { return box.Contains(point); }) || overWhatIsNamed(at, 0) ||
               (player && box.Overlaps(*player)) || (joystick && box.Overlaps(*joystick)) ||
               (itsHand && box.Overlaps(*itsHand)) || (arrowBox && words.Overlaps(*arrowBox)) ||
               coversAbove(at, HUD / 2);
    };
    // Its two places, high and low in the middle, the low one above where the thumb steers: it keeps to them, so that
    // the eye finds it at one or the other, and stands elsewhere only where the step, the player, the thumb or the HUD
    // take both. Sent wherever covered least, it stood high, low left, low right and halfway up by turns.
    Vec2 low(_home.x, places.at(2));
    while (thumb && low.y < highY && (boxAround(low, 0).Overlaps(*thumb) || boxAround(low, 0).Overlaps(*thumbsHand)))
        low.y += tall / 4;
    const std::array<Vec2, 2> slots{_home, low};
    const bool isInASlot = std::ranges::any_of(slots, [&](Vec2 slot) { return Distance(slot, here) < 0.5f; });
    const bool coversWhatMustShow = coversAbove(here, MARK);
    const bool mustMove = mustLeave(here, stick, hand);
    if (!mustMove && (!hasSettled || (isInASlot && !coversWhatMustShow)))
        return label->SetAlpha(coversWhatMustShow ? FADED_ALPHA : 1);
    // Of the two that are open, the one that covers less, keeping clear of the step and the player by a gap.
    const Near all{mustShow, step, player, thumb, thumbsHand, arrowBox};
    std::optional<Vec2> slot;
    float slotCovers = NONE;
    for (const Vec2& each : slots)
        if (!mustLeave(each, thumb, thumbsHand))
            if (const float covered = coverAt(each, all, NONE, NONE); covered < slotCovers)
                slot = each, slotCovers = covered;
    // Where it must move, or, settled, covers what a player reads or watches or stands elsewhere, it goes to one that
    // covers none of that and keeps its gap. Where none does, settled elsewhere over nothing, it stays.
    const bool isSlotClear = slot && slotCovers < NEAR_THE_STEP && !coversAbove(*slot, MARK);
    // While the view moves on, sent off by the step, it goes to one of them that is open, faded where it covers what a
    // player reads or watches: sent to wherever covered least, it went from one odd place to the next all along a
    // walk.
    if (isSlotClear || (mustMove && !hasSettled && slot)) {
        label->SetAlpha(isSlotClear || !coversAbove(*slot, MARK) ? 1 : FADED_ALPHA);
        return rect->SetAnchoredPosition(*slot);
    }
    if (!mustMove && !coversWhatMustShow) return label->SetAlpha(1);
    // The place that covers least, the best of those that cover as little; low where each covers the step. It
    // lies over the joystick, or under the hand that holds it, only where every other place covers the step. What it
    // covers where it stands bounds the rest, so that the others are passed over sooner; and at each height only what
    // reaches that height is weighed, as the rest adds nought. Once a place covers nought, none after it can cover
    // less.
    const float bound =
        isInBand ? coverAt(here, {mustShow, step, player, thumb, thumbsHand, arrowBox}, NONE, NONE) : NONE;
    Vec2 best = placeAt(std::min<int>(2, std::ssize(places) - 1), 0);
    float least = bound;
    if (least < NONE) best = here;
    std::vector<MustShow>& shownAtHeight = weighed.shownAtHeight;
    std::vector<Vec2>& stepAtHeight = weighed.stepAtHeight;
    for (int place = 0; place < std::ssize(places) && least > 0; ++place) {
        // A pixel more than any of its boxes reaches, wherever it stands across.
        const Rect band = boxAround(placeAt(place, 0), steady + STEP_GAP * pixels + 1);
        const auto reaches = [&](const std::optional<Rect>& box) {
            return box && box->y < band.y + band.height && box->y + box->height > band.y ? box : std::nullopt;
        };
        shownAtHeight.clear();
        for (const MustShow& shown : mustShow)
            if (reaches(shown.box)) shownAtHeight.push_back(shown);
        stepAtHeight.clear();
        for (const Vec2& point : step)
            if (point.y >= band.y && point.y < band.y + band.height) stepAtHeight.push_back(point);
        const Near near{shownAtHeight,  stepAtHeight,        reaches(player),
                        reaches(thumb), reaches(thumbsHand), reaches(arrowBox)};
        for (int across = 0; across < std::ssize(ACROSS) && least > 0; ++across)
            if (const float covered = coverAt(placeAt(place, across), near, least, bound); covered < least)
                least = covered, best = placeAt(place, across);
    }
    // Where every place lies over the HUD's buttons or the joystick, as with a column of offers beside the right-hand
    // one and the joystick held, none is found. It stands elsewhere only where that is clear of what a player reads or
    // watches, or covers far less of it than where it stands, else it stays, or, sent off by the step, stands in the
    // one of its two places that is open: sent wherever covered least, it stood at a dozen places in a few minutes.
    const Rect words = boxAround(best, -MARGIN);
    const bool isFound = least < NONE && !(stick && words.Overlaps(*stick)) && !coversAbove(best, HUD / 2);
    if (!isFound || (coversAbove(best, MARK) && !(least * CLEARLY_LESS < bound))) {
        if (!mustMove) return label->SetAlpha(FADED_ALPHA);
        if (slot) {
            best = *slot;
        } else if (!isFound) {
            // It waits unseen until there is room, as under a popup.
            return label->gameObject->SetActive(false);
        }
    }
    // Where even that lies over something that a player reads or watches, more than a mark, it fades, so that what is
    // under it reads through it, as the pointer does: it lay over the till, the cashier and the queue where every
    // place covered one of them.
    label->SetAlpha(coversAbove(best, MARK) ? FADED_ALPHA : 1);
    rect->SetAnchoredPosition(best);
}

bool GuideText::Settled(const Camera& camera) {
    const Vec3 view = camera.transform->Position();
    if (Distance(view, _viewWas) > SETTLED_WITHIN) _settledFor = 0;
    _viewWas = view;
    _settledFor += Time::Delta();
    return _settledFor >= SETTLED_SECONDS;
}

bool GuideText::HasMoved() const { return _fullWidth > 0 && Distance(RectOf(*this)->AnchoredPosition(), _home) > 0.5f; }

Rect GuideText::WordsOnScreen() const {
    const Ref<RectTransform> rect = RectOf(*this);
    HudClearance::ScreenBox box;
    for (const Vec3& corner : rect->WorldCorners()) box.Add(corner);
    const Vec2 centre = (box.low + box.high) / 2.0f;
    const Vec2 share = glm::min(Vec2(1), Vec2(_wordsWidth, _wordsHeight) / glm::max(rect->Size(), Vec2(1e-3f)));
    const Vec2 half = (box.high - box.low) * share / 2.0f;
    return Rect::FromMinMax(centre - half, centre + half);
}

void GuideText::FitTheWords() {
    // Fitted again whenever its words are written anew: a change of language writes them in their place, with no new
    // step, and fitted to the English the French ran onto a fourth line and shrank.
    if (std::exchange(_fittedWrite, label->WriteCount()) == label->WriteCount()) return;
    const Ref<RectTransform> rect = RectOf(*this);
    const Fitted fitted = MeasureTheWords(rect->Size().x);
    if (std::abs(rect->Size().y - fitted.height) > 0.5f) rect->SetSize(AXIS_Y, fitted.height);
    _wordsWidth = fitted.width;
    _wordsHeight = fitted.lines;
}

GuideText::Fitted GuideText::MeasureTheWords(float width) {
    // Measured once for each text, its figures aside, as long as it is, at its width, and remembered: measured for
    // each text, as a price that counts down as he pays, they made the guide's frames allocate a seventh more. The
    // words themselves count, as a step's words in another language take other lines.
    uint64_t key = 14695981039346656037u;
    const auto mix = [&key](uint64_t value) { key = (key ^ value) * 1099511628211u; };
    for (const unsigned char c : label->Text())
        if (c < '0' || c > '9') mix(c);
    mix(label->Text().size());
    mix(std::bit_cast<uint32_t>(width));
    if (const auto known = std::ranges::find(_fitted, key, &Fitted::key); known != _fitted.end()) return *known;
    const float lines = label->PreferredHeight();
    const Fitted fitted{key, glm::max(_leastHeight, lines), glm::min(width, label->PreferredWidth()), lines};
    _fitted.at(_nextFitted) = fitted;
    _nextFitted = (_nextFitted + 1) % std::ssize(_fitted);
    return fitted;
}

void GuideText::Places(std::vector<float>& places) const {
    const Ref<RectTransform> rect = RectOf(*this);
    const float height = rect->ParentRect()->Size().y, line = rect->Size().y;
    const float low = -height * lowShare;
    places.assign({highY, highY - line, low, low + line});
}
