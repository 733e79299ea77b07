// A tutorial's hand on a button with words on it, in every shape of window: a person taps where the fingertip is, and
// reads the button and what stands round it, titles and countdowns, past the hand.
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_tutorial.h"
#include "features/events/roulette/roulette_view.h"
#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/draw_tutorial.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/assets/object_util.h"
#include "framework/gameplay/popup_helper.h"
#include "support/play.h"
#include "support/reward_track.h"
#include "support/saves.h"
#include "support/staff_cards.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/locale/font_manager.h"
#include "world/upgrades/upgrade_pad.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

// The outline of the hand's picture, finger first, in its 64 units from its top left; and its cuff.
constexpr std::array<Vec2, 21> HAND_OUTLINE{
    {{21, 9},        {22.5f, 5.5f},  {26, 4},        {29.5f, 5.5f}, {31, 9},     {31, 25},    {35, 22.5f},
     {39.5f, 26.5f}, {43.5f, 24.5f}, {47.5f, 28.5f}, {51, 27},      {55, 30.5f}, {55, 42},    {53.5f, 49},
     {50, 54},       {26, 54},       {17, 47},       {10, 37},      {12, 31.5f}, {17, 31.5f}, {21, 36}}};
constexpr Rect CUFF{23, 52, 30, 9};
// Where a person's tap lands: just under the end of the finger.
constexpr Vec2 TAP{26, 8};

bool InOutline(Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = HAND_OUTLINE.size() - 1; i < HAND_OUTLINE.size(); j = i++) {
        const Vec2 a = HAND_OUTLINE[i], b = HAND_OUTLINE[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside || CUFF.Contains(point);
}

// Where the letters of a label are drawn, a box for each line: the lines in the label's middle, as wide as they run,
// each from a descender's depth under its baseline to a capital's height above it.
std::vector<Rect> Letters(TextLabel& label) {
    const Rect area = label.GetRect()->LocalRect();
    const float size = label.ShownFontSize(), line = 1.2f * size;
    const int lines = std::max(1, label.LineCount());
    const float width = lines > 1 ? area.width : std::min(area.width, label.PreferredWidth() * size / label.FontSize());
    const Vec2 corner = area.Center() - Vec2(width, static_cast<float>(lines) * line) / 2.0f;
    std::vector<Rect> boxes;
    for (int k = 0; k < lines; ++k) {
        const float baseline = corner.y + static_cast<float>(k) * line + 0.25f * size;
        boxes.push_back(
            Rect::FromMinMax({corner.x, baseline - 0.15f * size}, {corner.x + width, baseline + 0.7f * size}));
    }
    return boxes;
}

// What shows of `box`, on the screen, past the masks round `rect`, as a scrolled list's.
Rect PastMasks(const RectTransform& rect, Rect box) {
    for (Ref<Transform> holder = rect.Parent(); holder; holder = holder->Parent())
        if (const Ref<RectTransform> clip = RectOf(*holder); clip && clip->parts.mask) {
            const Rect window = OnScreen(clip->gameObject);
            box = Rect::FromMinMax(glm::max(box.Min(), window.Min()),
                                   glm::max(glm::min(box.Max(), window.Max()), glm::max(box.Min(), window.Min())));
        }
    return box;
}

// In the units of a label's own space: the least room between the hand and the words on the button that it points at.
constexpr float OWN_LETTERS_ROOM = 12;

// A point of the hand's picture on the screen, raised or pressed.
Vec2 HandPoint(const RectTransform& hand, Vec2 drawn, bool pressed) {
    const float scale = pressed ? TutorialView::PRESSED_HAND_SCALE : 1.0f;
    const Vec2 share = 0.5f + (Vec2(drawn.x / 64, 1 - drawn.y / 64) - 0.5f) * scale;
    return hand.LocalToScreen(hand.LocalRect().Min() + share * hand.LocalRect().Size());
}

// Words on the screen: a label that shows, over the world rather than in it.
bool IsRead(const TextLabel& label) {
    const Ref<Canvas> canvas = label.GetRect()->EnclosingCanvas();
    return label.IsEnabled() && !label.Text().empty() && canvas && canvas->IsShown() &&
           canvas->RootCanvas()->renderMode != RenderMode::World && label.EffectiveAlpha() >= 0.1f;
}

// Whether a button, or what holds a label, is the first thing under its middle past the lead's own overlay: not one of
// the HUD's, say, behind a screen that fills the window.
bool IsOnTop(const RectTransform& control, const Transform& lead) {
    std::vector<PointerHit> hits;
    EventSystem::RaycastAll(OnScreen(control.gameObject).Center(), hits);
    for (const PointerHit& hit : hits)
        if (hit.gameObject && !hit.gameObject->transform->IsChildOf(lead))
            return hit.gameObject->transform->IsChildOf(control) || control.IsChildOf(*hit.gameObject->transform);
    return true;
}

// Points inside the hand's outline, in its picture's units.
std::vector<Vec2> DrawnPoints() {
    std::vector<Vec2> drawn;
    for (float y = 2; y < 63; y += 1.5f)
        for (float x = 8; x < 57; x += 1.5f)
            if (InOutline({x, y})) drawn.push_back({x, y});
    return drawn;
}

// The lead whose hand shows, once the hand has come to rest beside a control that popped in; empty when none shows.
Ref<TutorialView> TheLeadAtRest(GameDriver& game) {
    const auto lead = [] {
        for (const Ref<TutorialView>& view : FindObjectsOfType<TutorialView>())
            if (view->gameObject->ActiveInHierarchy() && view->handsRect->gameObject->ActiveInHierarchy()) return view;
        return Ref<TutorialView>();
    };
    if (!game.Eventually([&] { return static_cast<bool>(lead()); }, 5)) return {};
    game.RunFor(1.5f);
    return lead();
}

// What is wrong with the hand on `button`: a fingertip, raised or pressed, that misses the button or lands near its
// edge, or a letter under the hand, on the button or beside it.
std::vector<std::string> HandFaults(const TutorialView& lead, const RectTransform& button) {
    std::vector<std::string> faults;
    const RectTransform& hand = *lead.handsRect;
    if (!hand.gameObject->ActiveInHierarchy()) return {"the hand is not shown"};
    const Rect area = OnScreen(button.gameObject);
    const float margin = 0.1f * std::min(area.width, area.height);
    const Rect inside = Rect::FromMinMax(area.Min() + margin, area.Max() - margin);
    for (const bool pressed : {false, true}) {
        const Vec2 tip = HandPoint(hand, TAP, pressed);
        if (!inside.Contains(tip))
            faults.push_back(Format(
                "the {0} fingertip at ({1:.0f}, {2:.0f}) is not well inside the button's {3:.0f} to "
                "{4:.0f} across and {5:.0f} to {6:.0f} up",
                pressed ? "pressed" : "raised", tip.x, tip.y, area.Min().x, area.Max().x, area.Min().y, area.Max().y));
    }
    const std::vector<Vec2> drawn = DrawnPoints();
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        if (!IsRead(*label) || label == lead.captionText) continue;
        const RectTransform& rect = *label->GetRect();
        if (!rect.IsChildOf(button) && !IsOnTop(rect, *lead.transform)) continue;
        bool covered = false;
        // The button's own words keep some room round them: the rims drawn round the hand and round the letters would
        // meet without it, the hand seeming to lie on the first letter.
        const float room = rect.IsChildOf(button) ? OWN_LETTERS_ROOM : 0;
        for (const Rect& box : Letters(*label)) {
            const Vec2 a = rect.LocalToScreen(box.Min() - room), b = rect.LocalToScreen(box.Max() + room);
            const Rect letter = PastMasks(rect, Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
            for (const bool pressed : {false, true})
                covered = covered || std::ranges::any_of(drawn, [&](Vec2 point) {
                              return letter.Contains(HandPoint(hand, point, pressed));
                          });
        }
        if (covered) faults.push_back("the hand covers \"" + label->Text() + "\"");
    }
    // A side button beside it, as the next in a column, whose icon a player looks for.
    for (const Ref<HudButton>& other : FindObjectsOfType<HudButton>()) {
        if (!other->button || !other->gameObject->ActiveInHierarchy()) continue;
        const RectTransform& rect = *RectOf(*other->button->gameObject);
        if (rect.IsChildOf(button) || button.IsChildOf(rect) || !IsOnTop(rect, *lead.transform)) continue;
        const Rect face = OnScreen(other->button->gameObject);
        // Its middle, the icon: grazing its rim is no harm.
        const Rect middle = Rect::FromMinMax(face.Min() + face.Size() * 0.25f, face.Max() - face.Size() * 0.25f);
        bool covered = false;
        for (const bool pressed : {false, true})
            covered = covered || std::ranges::any_of(drawn, [&](Vec2 point) {
                          return middle.Contains(HandPoint(hand, point, pressed));
                      });
        if (covered)
            faults.push_back(
                Format("the hand covers the button {0}/{1}", rect.Parent() ? rect.Parent()->Name() : "", rect.Name()));
    }
    return faults;
}

// What the lead's line covers of the side buttons: their faces and the words under them, as a countdown.
std::vector<std::string> CaptionFaults(const TutorialView& lead) {
    if (!lead.caption || !lead.caption->gameObject->ActiveInHierarchy()) return {};
    const Rect line = OnScreen(lead.caption->gameObject);
    std::vector<std::string> faults;
    for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>()) {
        if (!button->button || !button->gameObject->ActiveInHierarchy()) continue;
        bool covered = line.Overlaps(OnScreen(button->button->gameObject));
        for (const Ref<TextLabel>& label : button->GetComponentsInChildren<TextLabel>())
            for (const Rect& box : IsRead(*label) ? Letters(*label) : std::vector<Rect>{}) {
                const Vec2 a = label->GetRect()->LocalToScreen(box.Min()),
                           b = label->GetRect()->LocalToScreen(box.Max());
                covered = covered || line.Overlaps(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
            }
        if (covered) faults.push_back("the line covers the side button " + button->gameObject->Name());
    }
    // And what shows of a list's reward cards past the list's mask.
    for (const Ref<BattlePathButtonView>& card : FindObjectsOfType<BattlePathButtonView>()) {
        if (!card->gameObject->ActiveInHierarchy()) continue;
        const Rect shown = PastMasks(*RectOf(*card->transform), OnScreen(card->gameObject));
        if (shown.width > 0 && shown.height > 0 && line.Overlaps(shown))
            faults.push_back(Format("the line covers a reward card at {0},{1}", RoundToInt(shown.Center().x),
                                    RoundToInt(shown.Center().y)));
    }
    return faults;
}

// Brings a tutorial to the step whose hand points at a button with words on it, and gives that button.
using ToTheButton = Ref<RectTransform> (*)(GameDriver&);

// The staff screen of a restaurant that has its staff office, whose store shows its pack round the draw's buttons and
// the HUD's side buttons behind it.
Ref<RectTransform> TheDrawsStore(GameDriver& game) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::Draw));
    game.RunUntil([] { return Common::Helper::ShowEnable(); });
    Hud().Screens().StaffUIOpenNoTransition(true);
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Draw); }, 10);
    return RectOf(*Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF)->ObjStoreButton());
}

// The first stage's staff office as the player builds it, the staff screen that it opens with its store's button in
// the row under the figures and the staff cards below.
Ref<RectTransform> TheDrawsStoreAsTheOfficeIsBuilt(GameDriver& game) {
    constexpr int STAFF_OFFICE_ON_SALE = 7;
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(STAFF_OFFICE_ON_SALE).WithMoney(1000).WithTutorial(ETutorialType::Draw));
    game.RunFor(2);
    game.StandOn(game.Find<HRUpgradeAreaOpenArea>());
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Draw); }, 20);
    return RectOf(*Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF)->ObjStoreButton());
}

Ref<RectTransform> TheFreeDraw(GameDriver& game) {
    TheDrawsStore(game);
    game.RunFor(1);
    game.Tap(Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF)->BtnDraw());
    game.RunUntil(DrawStore::IsDrawStoreOpen);
    return RectOf(*Singletons::Slot<DrawView>()->ConditionalAdView()->BTN_AD);
}

Ref<RectTransform> TheFirstRewardsGet(GameDriver& game) {
    reward_track::LevelUpIntoTheTutorial(game);
    reward_track::Open(game);
    return RectOf(*reward_track::Rung(game, EBattlePathType::Free, 0)->BTN_Get);
}

Ref<RectTransform> TheWheelsSpin(GameDriver& game) {
    game.Launch(
        saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(100).WithTutorial(ETutorialType::Roulette));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 30);
    game.TapTheTutorialHand();
    game.RunUntil([] { return RouletteManager::Instance().View() && RouletteManager::Instance().View()->IsShown(); },
                  5);
    return RectOf(*RouletteManager::Instance().View()->Panel(ERouletteType::Normal)->btnSpin);
}

Ref<RectTransform> TheFreeHire(GameDriver& game) {
    game.SetRemoteConfig(R"({"AB_DRAW": "2"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); }, 30);
    game.TapTheTutorialHand();
    game.RunUntil([] {
        return StaffRoomManager::StaffRoom()->gameObject->ActiveSelf() &&
               !Singletons::transitionManager()->IsTransitioning();
    });
    return RectOf(*StaffRoomManager::StaffRoom()->FirstStaffForm()->unlockFreeButton);
}

// The staff room's button in the inner column of the right side, the map's button under it.
Ref<RectTransform> TheStaffRoomsButton(GameDriver& game) {
    game.SetRemoteConfig(R"({"AB_DRAW": "2"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); }, 30);
    return RectOf(*Hud().Screens().hrRoomButton->button);
}

// After the free draw's show, the drawn staff's card with its wide place button along its foot.
Ref<RectTransform> TheSeatingsPlace(GameDriver& game) {
    TheDrawsStore(game);
    return RectOf(*staff_cards::AwaitTheLeadAtTheNewestCard(game, game.Find<DrawTutorialView>())->_btnEquip);
}

// The first of the three cards of the counter's first upgrade, its picture over a few lines that say what the type
// does, in a language whose lines run long or short.
Ref<RectTransform> TheCountersCard(GameDriver& game, SystemLanguage language) {
    game.Launch(saves::StepsDone(9).WithoutGuide().WithMoney(100'000));
    FontManager::Instance().ChangeLanguage(language);
    game.RunFor(0.5f);
    for (const Ref<UpgradePad>& pad : game.FindAll<UpgradePad>())
        if (pad->Kind() == EUpgradeObjectView::COUNTER) game.StandOn(pad);
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Counter); }, 10);
    return RectOf(*game.FindByPath("Type0/Preview/Card"));
}

Ref<RectTransform> TheCountersCardInEnglish(GameDriver& game) { return TheCountersCard(game, SystemLanguage::English); }

Ref<RectTransform> TheCountersCardInGerman(GameDriver& game) { return TheCountersCard(game, SystemLanguage::German); }

// After the first hire the store's close button, at the screen's right edge beside the pack's title.
Ref<RectTransform> TheStoresCloseAfterTheHire(GameDriver& game) {
    const Ref<RectTransform> draw = TheFreeDraw(game);
    game.RunFor(1);
    game.Tap(draw);
    game.RunUntil(StaffManager::IsDrawDirecting);
    AwaitTheLeadAtTheStoresClose(game);
    return RectOf(*StoreView::BtnDrawStoreClose());
}

// The offer's gift in the side column, its countdown under it and other features' buttons round it.
Ref<RectTransform> TheOffersButton(GameDriver& game) {
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::RollingOffer));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::RollingOffer); }, 20);
    return RectOf(*Hud().RollingOffer().button->button);
}

// The delivery's button as it pops in, in the column beside the offer's and the sales challenge's, with the staff
// room's button in the inner column as the game ships.
Ref<RectTransform> TheDeliverysButton(GameDriver& game) {
    game.SetRemoteConfig(R"({"AB_DRAW": "2"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::Delivery));
    // Some seconds into play, with the HUD laid out, as a table brings it.
    game.RunFor(3);
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    // The lead begins at once, before the button has begun to grow.
    EXPECT_TRUE(TutorialManager::Start(ETutorialType::Delivery));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); }, 20);
    return RectOf(*Hud().Events().deliveryButton->button);
}

struct Step {
    const char* name;
    ToTheButton reach;
};

void PrintTo(const std::tuple<Step, glm::ivec2>& tried, std::ostream* out) {
    *out << std::get<0>(tried).name << " at " << std::get<1>(tried).x << "x" << std::get<1>(tried).y;
}

class TutorialHand : public Play, public testing::WithParamInterface<std::tuple<Step, glm::ivec2>> {};

TEST_P(TutorialHand, TheFingertipLandsWellInsideTheButtonThroughItsTapAndTheHandLeavesItsWordsInSight) {
    const auto& [step, window] = GetParam();
    game.screenSize = window;
    const Ref<RectTransform> button = step.reach(game);
    ASSERT_TRUE(button);
    const Ref<TutorialView> lead = TheLeadAtRest(game);
    ASSERT_TRUE(lead) << "the hand shows";
    EXPECT_EQ(HandFaults(*lead, *button), std::vector<std::string>{});
    EXPECT_EQ(CaptionFaults(*lead), std::vector<std::string>{});
    const Rect screen = OnScreen(lead->viewRect->gameObject);
    std::vector<Vec2> rim(HAND_OUTLINE.begin(), HAND_OUTLINE.end());
    rim.insert(rim.end(), {CUFF.Min() + Vec2(0, CUFF.height), CUFF.Max()});
    EXPECT_TRUE(std::ranges::all_of(rim, [&](Vec2 point) {
        return screen.Contains(HandPoint(*lead->handsRect, point, false));
    })) << "the whole hand shows";
}

// Upright at a phone's shape, a tall one's and a tablet's, wide, and tall.
std::string CaseName(const testing::TestParamInfo<std::tuple<Step, glm::ivec2>>& info) {
    const auto& [step, window] = info.param;
    return Format("{0}At{1}x{2}", step.name, window.x, window.y);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorials, TutorialHand,
    testing::Combine(testing::Values(Step{"DrawsStore", TheDrawsStore},
                                     Step{"DrawsStoreAsTheOfficeIsBuilt", TheDrawsStoreAsTheOfficeIsBuilt},
                                     Step{"FreeDraw", TheFreeDraw}, Step{"FirstReward", TheFirstRewardsGet},
                                     Step{"Spin", TheWheelsSpin}, Step{"StaffRoomsButton", TheStaffRoomsButton},
                                     Step{"FreeHire", TheFreeHire},
                                     Step{"StoresCloseAfterTheHire", TheStoresCloseAfterTheHire},
                                     Step{"OffersButton", TheOffersButton}, Step{"DeliverysButton", TheDeliverysButton},
                                     Step{"CountersCard", TheCountersCardInEnglish},
                                     Step{"CountersCardInGerman", TheCountersCardInGerman}),
                     testing::Values(glm::ivec2{540, 960}, glm::ivec2{411, 960}, glm::ivec2{720, 960},
                                     glm::ivec2{1280, 720}, glm::ivec2{720, 1680})),
    CaseName);

// At 540 x 960 the card stands at the screen's left edge, where the hand's own size would cover the word's first
// letter from every side that stays on the screen.
INSTANTIATE_TEST_SUITE_P(Seating, TutorialHand,
                         testing::Combine(testing::Values(Step{"SeatingsPlace", TheSeatingsPlace}),
                                          testing::Values(glm::ivec2{540, 960}, glm::ivec2{411, 960},
                                                          glm::ivec2{720, 960}, glm::ivec2{1280, 720},
                                                          glm::ivec2{720, 1680})),
                         CaseName);

// Under a lead's dim the player can press only what it holds out: every other control there looks as dead as it is,
// and what it points at takes the tap. The staff screen's blue map button beside "Hire staff" looked lit under the
// draw's lead and did nothing.
void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

class TutorialDim : public Play, public testing::WithParamInterface<Step> {};

TEST_P(TutorialDim, FadesWhatItCoversAndLeavesWhatItPointsAtLiveAndReachable) {
    game.screenSize = {540, 960};
    const Ref<RectTransform> button = GetParam().reach(game);
    ASSERT_TRUE(button);
    const Ref<TutorialView> lead = TheLeadAtRest(game);
    ASSERT_TRUE(lead) << "the hand shows";
    game.RunFor(0.2f);

    const auto topHit = [&](const RectTransform& control) {
        std::vector<PointerHit> hits;
        EventSystem::RaycastAll(OnScreen(control.gameObject).Center(), hits);
        for (const PointerHit& hit : hits)
            if (hit.gameObject && !hit.gameObject->transform->IsChildOf(*lead->handsRect)) return hit.gameObject;
        return Ref<GameObject>();
    };
    const auto looks = [](const Selectable& control) {
        const Ref<Graphic> face = control.targetGraphic ? control.targetGraphic : control.GetComponent<Graphic>();
        return face ? face->EffectiveAlpha() : 1.0f;
    };
    // How much colour a control adds where it is drawn, as a player sees it: what it paints over what lies under it,
    // grey where it adds only light. Faded alone, a blue button beside cream ones still looked lit; its words and
    // outlines add a little.
    constexpr int MOST_COLOUR = 40;
    const Bitmap drawn = Screen::Capture();
    const auto colourful = [&](const Selectable& control) {
        const Ref<CanvasGroup> group = control.GetComponent<CanvasGroup>();
        if (!group) return 255;
        const float alpha = std::exchange(group->alpha, 0.f);
        const Bitmap under = Screen::Capture();
        group->alpha = alpha;
        const Rect box = OnScreen(control.gameObject);
        std::vector<int> added;
        for (int y = std::max(static_cast<int>(box.y), 0); y < std::min(static_cast<int>(box.Max().y), drawn.Height());
             ++y)
            for (int x = std::max(static_cast<int>(box.x), 0);
                 x < std::min(static_cast<int>(box.Max().x), drawn.Width()); ++x) {
                const Color32 a = drawn.At(x, y), b = under.At(x, y);
                const std::array<int, 3> paint{a.r - b.r, a.g - b.g, a.b - b.b};
                added.push_back(std::ranges::max(paint) - std::ranges::min(paint));
            }
        if (added.empty()) return 0;
        // Its face round its words and picture.
        const auto quarter = added.begin() + static_cast<std::ptrdiff_t>(added.size() * 3 / 4);
        std::ranges::nth_element(added, quarter);
        return *quarter;
    };
    std::vector<std::string> lit;
    int covered = 0;
    for (const Ref<Selectable>& control : FindObjectsOfType<Selectable>()) {
        const Ref<GameObject> hit = topHit(*RectOf(*control->gameObject));
        if (!hit || !hit->transform->IsChildOf(*lead->transform) || control->transform->IsChildOf(*lead->transform))
            continue;
        if (hit->GetComponentInParent<Selectable>()) continue;
        ++covered;
        if (looks(*control) > 0.5f || colourful(*control) > MOST_COLOUR) lit.push_back(control->gameObject->Path());
    }
    EXPECT_EQ(lit, std::vector<std::string>{});
    EXPECT_GT(covered, 0) << "the dim covers some control";

    const Ref<Selectable> pointed = button->GetComponentInChildren<Selectable>();
    ASSERT_TRUE(pointed);
    EXPECT_EQ(EventSystem::PressTargetOf(topHit(*button)), EventSystem::PressTargetOf(pointed->gameObject));
    EXPECT_GT(looks(*pointed), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialDim,
                         testing::Values(Step{"DrawsStore", TheDrawsStore}, Step{"FreeDraw", TheFreeDraw},
                                         Step{"FirstReward", TheFirstRewardsGet}, Step{"Spin", TheWheelsSpin},
                                         Step{"DeliverysButton", TheDeliverysButton},
                                         Step{"StaffRoomsButton", TheStaffRoomsButton}, Step{"FreeHire", TheFreeHire},
                                         Step{"StoresCloseAfterTheHire", TheStoresCloseAfterTheHire},
                                         Step{"OffersButton", TheOffersButton}, Step{"SeatingsPlace", TheSeatingsPlace},
                                         Step{"CountersCard", TheCountersCardInEnglish}),
                         [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// What a lead's hand must leave in sight beside what it points at, each named with what the player looks for there, and
// the most of it that the hand may cover.
struct Neighbour {
    std::string name;
    Rect onScreen;
    float most = 0;
};
using Neighbours = std::vector<Neighbour> (*)(const RectTransform& pointedAt);

// The cross on the close button that the finger touches: the finger may cover no more than an end of it.
std::vector<Neighbour> TheCross(const RectTransform&) {
    for (const Ref<Image>& picture : StoreView::BtnDrawStoreClose()->GetComponentsInChildren<Image>())
        if (picture->gameObject->Name() == "Icon")
            return {{"the close button's cross", OnScreen(picture->gameObject), 0.04f}};
    return {};
}

// The face of what the hand points at: the hand lies beside it, its fingertip on the rim, rather than over it. It hid
// the top of a close button's red face down to its cross, and on the staff card's place button the icon and the left
// part of the button before its word, a tenth of it.
std::vector<Neighbour> TheFace(const RectTransform& pointedAt) {
    return {{"its face", OnScreen(pointedAt.gameObject), 0.08f}};
}

struct Sighted {
    const char* name;
    ToTheButton reach;
    Neighbours neighbours;
};

void PrintTo(const std::tuple<Sighted, glm::ivec2>& tried, std::ostream* out) {
    *out << std::get<0>(tried).name << " at " << std::get<1>(tried).x << "x" << std::get<1>(tried).y;
}

class TutorialHandBeside : public Play, public testing::WithParamInterface<std::tuple<Sighted, glm::ivec2>> {};

TEST_P(TutorialHandBeside, LeavesWhatThePlayerLooksForBesideTheControlInSight) {
    const auto& [row, window] = GetParam();
    game.screenSize = window;
    const Ref<RectTransform> pointedAt = row.reach(game);
    ASSERT_TRUE(pointedAt);
    const Ref<TutorialView> lead = TheLeadAtRest(game);
    ASSERT_TRUE(lead) << "the hand shows";
    // Points across each neighbour, found on the hand's picture, raised and pressed.
    const RectTransform& hand = *lead->handsRect;
    const auto isUnderTheHand = [&](Vec2 point, bool pressed) {
        const std::optional<Vec2> local = hand.ScreenToLocal(point);
        if (!local) return false;
        const float scale = pressed ? TutorialView::PRESSED_HAND_SCALE : 1.0f;
        const Vec2 share = 0.5f + ((*local - hand.LocalRect().Min()) / hand.LocalRect().Size() - 0.5f) / scale;
        return InOutline({share.x * 64, (1 - share.y) * 64});
    };
    constexpr int ACROSS = 24;
    std::vector<std::string> covered;
    for (const Neighbour& neighbour : row.neighbours(*pointedAt))
        for (const bool pressed : {false, true}) {
            int under = 0;
            for (int i = 0; i < ACROSS; ++i)
                for (int j = 0; j < ACROSS; ++j)
                    under += isUnderTheHand(
                        neighbour.onScreen.Min() + neighbour.onScreen.Size() * Vec2(i + 0.5f, j + 0.5f) / float(ACROSS),
                        pressed);
            if (static_cast<float>(under) > neighbour.most * ACROSS * ACROSS) {
                covered.push_back(Format("{0}: {1} of {2}", neighbour.name, under, ACROSS * ACROSS));
                break;
            }
        }
    EXPECT_EQ(covered, std::vector<std::string>{});
}

std::string BesideName(const testing::TestParamInfo<std::tuple<Sighted, glm::ivec2>>& info) {
    const auto& [row, window] = info.param;
    return Format("{0}At{1}x{2}", row.name, window.x, window.y);
}

INSTANTIATE_TEST_SUITE_P(
    Leads, TutorialHandBeside,
    testing::Combine(testing::Values(Sighted{"StoresCloseBesideItsCross", TheStoresCloseAfterTheHire, TheCross},
                                     Sighted{"StoresCloseFromItsRim", TheStoresCloseAfterTheHire, TheFace},
                                     Sighted{"SeatingsPlaceFromItsRim", TheSeatingsPlace, TheFace},
                                     Sighted{"CountersCardFromItsRim", TheCountersCardInEnglish, TheFace},
                                     Sighted{"OffersButtonFromItsRim", TheOffersButton, TheFace}),
                     testing::Values(glm::ivec2{540, 960}, glm::ivec2{1280, 720})),
    BesideName);

}  // namespace

namespace {

// A hand turned to reach one step's control, coming from the left, the right or above, stands upright again at the
// next step, and the dim covers the whole overlay again: the last step, which hangs the hand nowhere new, shows it.
class TutorialHandAtTheNextStep : public Play, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialHandAtTheNextStep, StandsUprightUnderADimOverTheWholeOverlay) {
    game.Launch(saves::AllBuilt());
    const Ref<TutorialView> view =
        ObjectUtil::LoadAndInstantiate<TutorialView>(Template(std::string("UI/Tutorial/") + GetParam()));
    ASSERT_TRUE(view);
    view->Init({});
    view->handsRect->SetLocalEulerAngles({0, 0, 90});
    view->backgroundRect->SetOffsetMax({0, -500});
    view->Open(99);
    EXPECT_LT(glm::length(view->handsRect->LocalEulerAngles()), 0.01f);
    EXPECT_EQ(view->backgroundRect->OffsetMax(), Vec2(0));
}

INSTANTIATE_TEST_SUITE_P(Views, TutorialHandAtTheNextStep,
                         testing::Values("BattlePathTutorialView", "DeliveryTutorialView", "RollingOfferTutorialView",
                                         "RouletteTutorialView", "SkinRoomTutorialView", "StaffRoomTutorialView",
                                         "DrawTutorialView", "SalesChallengeTutorialView",
                                         "SalesChallengeGaugeRewardTutorialView", "WorldMapTutorialView"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

namespace {

// A lead given up while it stands aside under another screen leaves what its step held out at home: the wheel's spin,
// held out as the wheel came and put back as the lead stood aside, came up again over the HUD's dim the next time the
// wheel's lead began, far from its wheel.
TEST_F(Play, ATutorialGivenUpWhileAsideHoldsOutNothingOfItsLastStepWhenItBeginsAgain) {
    const Ref<RectTransform> spin = TheWheelsSpin(game);
    const Ref<Transform> home = spin->Parent();
    const Ref<RouletteTutorialView> view = game.Find<RouletteTutorialView>();
    ASSERT_TRUE(view);
    game.RunUntil([&] { return spin->Parent() == view->transform; }, 2);
    ASSERT_EQ(spin->Parent(), view->transform) << "the spin was never held out";
    view->gameObject->SetActive(false);
    view->Clear();
    game.Step();
    view->Open(0);
    game.Step();
    EXPECT_EQ(spin->Parent(), home) << "the spin stands over the dim of the wheel button's lead";
}

}  // namespace
