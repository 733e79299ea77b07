// The delivery screen: a road that winds up the screen past a bubble for each reward, and the van that drives it.
#include "content/views/events/delivery.h"

#include <algorithm>

#include "content/gallery.h"
#include "content/kit/pictures.h"
#include "content/kit/sprites.h"
#include "content/models/cars.h"
#include "content/models/items/currency.h"
#include "content/views/hud/hud.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "devtools/prepared_save.h"
#include "engine/scene/resources.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/events/delivery/delivery_tutorial.h"
#include "features/events/delivery/delivery_view.h"
#include "features/progression/tutorial_manager.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/store/data_base.h"
#include "ui/hud/areas/event_buttons.h"

using namespace ui;

namespace {

// The road swings between two lanes, climbing a stretch for each reward.
constexpr float LANE_X = 92, STRETCH = 290, ROAD_START = 430, ROAD_END_MARGIN = 260, ROAD_WIDTH = 74;
// A bubble's inner edge lies at 232 - 94 = 138 from the middle, and the kerb's outer edge at 92 +
// 37 + 8 = 137, so the two just miss each other. A change to the lane, the road's width or the
// bubble's size has to keep that order.
constexpr float BUBBLE_X = 232, BUBBLE_SIZE = 188;
constexpr float VAN_SIZE = 132;
constexpr int LEAST_BUBBLES = 8;
constexpr Color GRASS = Color::Hex(0x9EDC72), ROAD = Color::Hex(0x7D6F9C), KERB = Color::Hex(0xFFF1D0),
                SKY = Color::Hex(0x7FD3F7);

// Both lists run upwards from the start. The goals are the start, one stop for each reward, then
// the exit; the corners hold those same points with the bends between them, so goals[n] equals
// corners[3 * n]. Heights are measured from the bottom of the scrolled content.
struct Road {
    std::vector<Vec2> corners, goals;
    float height = 0;
};

// The count is the size of the largest reward group, so the road is long enough for whichever
// group is in play. Rows with groups 1, 1, 1, 2, 2 give 3, which is then raised to 8; an empty
// table also gives 8.
int BubbleCount() {
    std::vector<int> groups;
    for (const auto* row : Statics::DataBase::GetValues<Statics::DeliveryRewardData>()) groups.push_back(row->group);
    int most = 0;
    for (const int group : groups) most = std::max(most, static_cast<int>(std::ranges::count(groups, group)));
    return std::max(most, LEAST_BUBBLES);
}

// Even goals lie in the left lane and odd ones in the right, so the start, goal 0, is on the left
// and the first reward on the right.
float LaneOf(int goal) { return goal % 2 == 0 ? -LANE_X : LANE_X; }

// From the start below the first bubble, past each reward, to the exit above the last.
Road PlanRoad(int rewards) {
    Road road;
    // Two more goals than rewards, for the start and the exit: eight rewards make goals 0 to 9.
    for (int goal = 0; goal < rewards + 2; ++goal) {
        const Vec2 point{LaneOf(goal), ROAD_START + goal * STRETCH};
        // Neighbouring goals are in opposite lanes, so the road climbs half a stretch, crosses
        // over and climbs the other half. From (-92, 430) to goal 1 at (92, 720) it turns at
        // height 575, through (-92, 575) and (92, 575). The start has nothing before it and adds
        // no bend.
        if (goal > 0) {
            const float turn = point.y - STRETCH / 2;
            road.corners.push_back({LaneOf(goal - 1), turn});
            road.corners.push_back({point.x, turn});
        }
        road.corners.push_back(point);
        road.goals.push_back(point);
    }
    // With eight rewards the exit is at 430 + 9 * 290 = 3040, which makes the content 3300 high.
    road.height = road.goals.back().y + ROAD_END_MARGIN;
    return road;
}

// Kerbs and surface are laid in two passes. In a single pass the kerb of each segment would be
// laid over the end of the road before it and draw a line across every bend.
void PaveRoad(Parent content, const Road& road) {
    constexpr float DASH = 26, DASH_GAP = 22;
    for (size_t index = 0; index + 1 < road.corners.size(); ++index) {
        const Vec2 from = road.corners[index], to = road.corners[index + 1];
        const Vec2 middle = (from + to) / 2.f, span = glm::abs(to - from);
        Plate(content, KERB, ROAD_WIDTH / 2 + 8)
            .Named("Kerb")
            .Size(span.x + ROAD_WIDTH + 16, span.y + ROAD_WIDTH + 16)
            .At(Align::Bottom, middle.x, middle.y);
    }
    for (size_t index = 0; index + 1 < road.corners.size(); ++index) {
        const Vec2 from = road.corners[index], to = road.corners[index + 1];
        // Segments run straight up or straight across, so one part of the span is zero. Adding the
        // road's width to both parts gives a plate that reaches half a width past each corner, and
        // neighbours overlap there without a notch: the crossing at 575 has a span of (184, 0) and
        // gets a plate of 258 by 74.
        const Vec2 middle = (from + to) / 2.f, span = glm::abs(to - from);
        Plate(content, ROAD, ROAD_WIDTH / 2)
            .Named("Road")
            .Size(span.x + ROAD_WIDTH, span.y + ROAD_WIDTH)
            .At(Align::Bottom, middle.x, middle.y);
        const float length = std::max(span.x, span.y);
        // Dashes are spaced 48 apart and keep at least 26 clear of the segment's end, so none
        // lands in a bend. A crossing of 184 gets them at 26, 74 and 122; a climb of 145 gets only
        // the first two.
        for (float along = DASH; along + DASH < length; along += DASH + DASH_GAP) {
            const Vec2 dash = from + (to - from) * (along / length);
            // The dash's long side follows the direction of travel.
            const bool across = span.x > span.y;
            Plate(content, KERB, 3)
                .Named("Dash")
                .Size(across ? DASH : 8, across ? 8 : DASH)
                .At(Align::Bottom, dash.x, dash.y);
        }
    }
}

// The bubble goes on the outer side of its goal's lane, level with the goal. The parts fall into
// two groups, Idle and Done, which the bubble component gets as separate handles along with the
// pieces inside them.
Ref<RewardBubbleUI> BuildBubble(Parent content, Vec2 goal, bool mirrored) {
    const float side = goal.x < 0 ? -1 : 1;
    const auto root = Box(content, "Bubble").Size(BUBBLE_SIZE, BUBBLE_SIZE).At(Align::Bottom, side * BUBBLE_X, goal.y);
    const Ref<RewardBubbleUI> bubble = root.Add<RewardBubbleUI>();

    const auto idle = Box(root, "Idle").Stretch();
    // The flip turns everything inside Idle, offsets included. That is why the tail's offset takes
    // the mirroring into account: on the left side it comes to -(-1) * -1 * 92 = -92, which the
    // flip shows as +92, towards the road.
    if (mirrored) idle.rect->SetLocalScale({-1, 1, 1});
    bubble->RTF_Idle = idle;
    bubble->RTF_Effect = Rays(idle, BUBBLE_SIZE * 1.5f).Named("Effect").At(0, 0);
    bubble->RTF_IdleBubble = Plate(idle, WHITE, BUBBLE_SIZE / 2).Named("IdleBubble").Stretch();
    // The tail points at the road.
    Plate(bubble->RTF_IdleBubble, WHITE, 6)
        .Size(40, 40)
        .Turned(45)
        .At(Align::Center, -side * (mirrored ? -1 : 1) * 92, -40);
    bubble->RTF_Twinkle = Icon(idle, "Glow", 60).Named("Twinkle").At(Align::TopRight, -30, -26);
    const auto amount = Row(idle, 4).Named("ItemText").On("Pill", Shade(ORANGE, 0.1f)).Pad({14, 4, 16, 4});
    amount.At(Align::Bottom, 0, -6);
    bubble->RTF_ItemText = amount;
    // The amount reads the right way round on a mirrored bubble.
    if (mirrored) amount.rect->SetLocalScale({-1, 1, 1});
    bubble->IMG_ItemText = Icon(amount, "", 32);
    bubble->TMP_ItemText = Label(amount, "", CAPTION.Sized(30));

    // The reward's picture hangs on the root and not in Idle, so the mirroring does not turn it
    // over, and hiding either group leaves it in place.
    bubble->IMG_Item = Icon(root, "", 128).Named("Item").At(0, 12);

    const auto done = Box(root, "Done").Stretch();
    bubble->RTF_Done = done;
    bubble->RTF_DoneBubble = Plate(done, Highlight(GREEN, 0.35f), 44).Named("DoneBubble").Size(120, 90).At(0, 0);
    bubble->IMG_Check = Icon(done, "Check", 72).Named("Check").Tinted(Shade(GREEN, 0.35f)).At(0, 0);
    bubble->RTF_ImpactEffect = Rays(done, BUBBLE_SIZE * 1.2f, WHITE).Named("Impact").At(0, 0).Hidden();
    return bubble;
}

// The van starts on goal 0, below the first bubble. It gets the corners as its path and the goals
// as its stops; each goal is also a corner, so a drive along the path passes exactly through every
// stop.
Ref<DeliveryBoy> BuildVan(Parent content, const Road& road) {
    const auto root = Box(content, "Van").Size(VAN_SIZE, VAN_SIZE).At(Align::Bottom, road.goals[0].x, road.goals[0].y);
    const Ref<DeliveryBoy> van = root.Add<DeliveryBoy>();
    van->_pathes = road.corners;
    van->_goals = road.goals;
    // Each direction has its own picture, all stretched over the same root, with an empty box to
    // mark its exhaust. The exhaust is on the side away from the travel: the van that drives left
    // has it at x = 48, the one that drives right at -48.
    const auto figure = [&](std::string_view sprite, Vec2 exhaust) {
        const auto picture = Icon(root, sprite, VAN_SIZE).Stretch();
        return std::pair{picture.rect, Box(picture, "Exhaust").Size(0, 0).At(exhaust.x, exhaust.y).rect};
    };
    std::tie(van->RTF_Left, van->RTF_LeftSmoke) = figure("Delivery/Van/Left", {48, -30});
    std::tie(van->RTF_Right, van->RTF_RightSmoke) = figure("Delivery/Van/Right", {-48, -30});
    std::tie(van->RTF_UpLeft, van->RTF_UpLeftSmoke) = figure("Delivery/Van/UpLeft", {30, -46});
    std::tie(van->RTF_UpRight, van->RTF_UpRightSmoke) = figure("Delivery/Van/UpRight", {-30, -46});
    // There is one cloud of smoke for all four pictures. It is a child of the root, so hiding a
    // picture does not hide the smoke with it.
    const auto smoke = Box(root, "Smoke").Size(0, 0);
    for (const Vec2& puff : {Vec2(0, 0), Vec2(-16, -8), Vec2(-30, 4)})
        Plate(smoke, Color::Hex(0xF4F0FF, 0.85f), 14).Size(28, 28).At(puff.x, puff.y);
    van->RTF_Smoke = smoke;
    return van;
}

void BuildButtons(Parent screen, DeliveryView& view) {
    const auto block = Row(screen, 24).Named("Buttons");
    block.Pin(Align::Bottom, 0, 0).Pivot(Align::Bottom);
    // This sets the final height: Pin has just put the row at zero, so the call has to come after
    // it.
    block.rect->SetAnchoredPosition({0, 193});
    view.RTF_Buttons = block;

    const auto ad = AdButton(block, "Free").Size(280, 110);
    view.BTN_AD = view.Bind(ad);

    const auto buyAll = Column(block, 4).Named("BuyAll");
    // Narrower than the button, so that the bonus tag on its corner leaves it whole.
    Label(buyAll, Key("DELIVERY_INAPP_DESC"), CAPTION.Sized(26)).Width(220);
    const auto purchase = PushButton(buyAll, "Btn_Green2").Named("Purchase").Size(280, 110);
    view.BTN_Purchase = view.Bind(purchase);
    // The price, the check and the clock all sit on the same button and none is hidden here; the
    // view gets a handle to each, to show the one that fits.
    view.TMP_ProductPrice = Label(purchase, "", NUMBER.Sized(40));
    const auto purchased = Icon(purchase, "Check", 64).Named("Purchased");
    view.RTF_Purchased = purchased;
    const auto waiting = Icon(purchase, "Clock", 56).Named("Waiting");
    view.RTF_Waiting = waiting;
    // The tag hangs from a box of no size at the button's right edge, so its own width does not
    // push the button's contents aside.
    const auto bonus = Row(Box(purchase).Size(0, 0).At(Align::Right, -4, 28), 0)
                           .Named("Bonus")
                           .On("Pill", RED)
                           .Pad({14, 2, 14, 4})
                           .Turned(-10);
    view.RTF_Bonus = bonus;
    view.TMP_Bonus = Label(bonus, "200%", CAPTION.Sized(26));
}

// Builds the whole screen from one planned road: the content's height, the paving, the bubbles and
// the van's route all come from it, so they cannot drift apart. The canvas is returned hidden, as
// a template that is shown on opening.
Ref<GameObject> BuildDeliveryView(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "DeliveryView", HudOrder::SCREENS);
    const Ref<DeliveryView> view = canvas.Add<DeliveryView>();
    Plate(canvas, SKY, 0).Named("Sky").Stretch().Solid();
    const auto screen = SafePanel(canvas);

    const int bubbles = BubbleCount();
    const Road road = PlanRoad(bubbles);
    const auto area = Make<ScrollRect>(screen, "Scroll").Stretch({0, 150, 0, 0});
    const auto viewport = Make<RectMask>(area, "Viewport").Stretch().Solid();
    const auto content = Plate(viewport, GRASS, 0).Named("Content");
    // Anchored across the viewport's top edge, the content takes the viewport's width, so the size
    // delta needs only the height; zero in x means exactly as wide as the viewport.
    content.rect->SetAnchors({0, 1}, {1, 1});
    content.Pivot(Align::Top);
    content.rect->SetSizeDelta({0, road.height});
    area->viewport = viewport;
    area->content = content;
    area->horizontal = false;
    area->movementType = ScrollMovement::Clamped;
    view->_scrollRect = area;

    PaveRoad(content, road);
    // Beside the road's start, clear of the buy-all button's caption below it.
    Icon(content, "Icon/Shop", 150).Named("Depot").At(Align::Bottom, road.goals.front().x + 150, ROAD_START);
    Icon(content, "Icon/Gift", 170).Named("Goal").At(Align::Bottom, road.goals.back().x - 150, road.goals.back().y);
    // Goal 0 is the start, so bubble `index` belongs to goal `index + 1`. Odd indices fall on even
    // goals, in the left lane, and those are the mirrored bubbles.
    for (int index = 0; index < bubbles; ++index)
        view->_rewardBubbles.push_back(BuildBubble(content, road.goals[index + 1], index % 2 == 1));
    // The van is built after the road and the bubbles, so that it is drawn over them.
    view->_deliveryBoy = BuildVan(content, road);

    const auto top = Column(screen, 6).Named("Top").On("Panel").Pad({24, 14, 24, 18});
    top.Pin(Align::Top, 0, -14).Pivot(Align::Top);
    Label(top, Key("DELIVERY_TITLE"), TITLE.In(Shade(ORANGE, 0.1f)).Sized(50)).Named("Title");
    Label(top, Key("DELIVERY_DESC"), BODY);
    const auto timer = Row(top, 8).Named("Timer").On("Pill", Shade(PURPLE, 0.3f)).Pad({16, 4, 20, 6});
    Icon(timer, "Clock", 36);
    view->TMP_Timer = Label(timer, "", CAPTION.Sized(28));
    view->BTN_Close = view->Bind(CloseButton(screen).At(Align::TopRight, -52, -56));

    const auto fanfare = Box(screen, "Fanfare").Size(0, 0).At(0, 120);
    Rays(fanfare, 620).At(0, 0);
    Label(fanfare, Key("DELIVERY_COMPLETE"), TITLE.Sized(60)).At(0, 0);
    view->RTF_Fanfare = fanfare;
    BuildButtons(screen, *view);
    return canvas.Hidden();
}

// The van faces +z; seen from these angles it drives right, left, up the screen to the left and to the right.
void AddVanPictures() {
    // A car with a gift box on its roof, lifted by the car's height. The picture builders capture
    // this by value, so they hold no reference to a local that is gone once the function returns.
    const auto van = [] { return Model{DriveCarModel(3), GiftBox(RED, YELLOW).Scaled(0.7f).Up(CAR_SIZE.y)}; };
    AddSprite("Delivery/Van/Right", [van] { return ModelIcon(van, 24, 90); });
    AddSprite("Delivery/Van/Left", [van] { return ModelIcon(van, 24, -90); });
    AddSprite("Delivery/Van/UpRight", [van] { return ModelIcon(van, 24, 150); });
    AddSprite("Delivery/Van/UpLeft", [van] { return ModelIcon(van, 24, -150); });
}

// The track with this many rewards claimed, open once the van stands still.
void ShowTrack(GalleryRun& run, int claimed) {
    // The claimed steps are taken before the screen opens, so it opens on a track that already
    // stands there and has no drive to play for each of them.
    DeliveryRewards& track = *DeliveryManager::Data();
    track.CheckedCutscene();
    for (int step = 0; step < claimed; ++step) track.NextStep();
    Hud().Events().DeliveryOpen();
    const Ref<DeliveryView> view = DeliveryManager::View();
    // Both the view and the van have to come to rest, or the picture would catch the van between
    // two stops.
    run.RunUntil([view] { return !view->IsBusy() && !view->_deliveryBoy->IsBusy(); }, 20);
}

void AddGalleryEntries() {
    Gallery::AddView("events/delivery_first", [](GalleryRun& run) { ShowTrack(run, 0); }).InGame(saves::AllBuilt());
    // The last step is read when the entry runs and not when it is registered, so registration
    // needs no event data.
    Gallery::AddView("events/delivery_last", [](GalleryRun& run) {
        ShowTrack(run, DeliveryManager::Data()->Last());
    }).InGame(saves::AllBuilt());
    // This entry leaves out the CheckedCutscene call and runs for a fixed time instead of waiting
    // for rest, so it catches the opening while it plays.
    Gallery::AddView("events/delivery_intro", [](GalleryRun& run) {
        Hud().Events().DeliveryOpen();
        run.RunFor(1.5f);
    }).InGame(saves::AllBuilt());
    // The first time, as the table that brings the count to its threshold pops the button in.
    Gallery::AddView("events/delivery_lead", [](GalleryRun& run) {
        // The button is taken away first, so that its arrival can be played from the start.
        Hud().Events().CloseDeliveryButtonUI();
        Hud().Events().OpenDeliveryButtonUI(true);
        run.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); }, 10);
        run.RunFor(1.5f);
    }).InGame(saves::AllBuilt().WithTutorial(ETutorialType::Delivery));
}

}  // namespace

// The button's picture is one of the van sprites from AddVanPictures, found by its name, so a
// renamed sprite has to be changed here as well as in BuildVan.
void AddDeliveryButton(const HudLayers& hud) {
    EventButtons& area = hud.manager->Events();
    area.deliveryButton = SideButton(hud.rightButtons, "Delivery", "Delivery/Van/Right", "Btn_Orange", true);
    OnPress(area.deliveryButton, area, &EventButtons::DeliveryOpen);
}

void RegisterDeliveryViews() {
    AddVanPictures();
    AddGalleryEntries();
    Resources::AddTemplate(DeliveryManager::VIEW_PATH, BuildDeliveryView);
    AddTutorialOverlay<DeliveryTutorialView>(DeliveryTutorialView::PREFAB_PATH, "DeliveryTutorialView");
}
