// The live events' first-time leads, followed as a person would: where the hand points is what gets tapped.
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "statics/events/sales_challenge_tables.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"

namespace {

using enum ETutorialType;

EventButtons& Buttons() { return Hud().Events(); }
SalesChallengeManager& Sales() { return *SalesChallengeManager::Instance(); }

bool IsOnOverlay(const Ref<Transform>& element) {
    return element && element->Parent() && element->Parent()->GetComponent<TutorialView>();
}

// Whether the first thing that a tap on the middle of `element` meets is the dim of a lead, which shows it as not to be
// pressed, rather than the element itself.
bool IsUnderALeadsDim(const Ref<GameObject>& element) {
    std::vector<PointerHit> hits;
    EventSystem::RaycastAll(OnScreen(element).Center(), hits);
    if (hits.empty() || !hits.front().graphic) return false;
    const Ref<Transform> top = hits.front().graphic->transform;
    return !top->IsChildOf(*element->transform) && top->GetComponentInParent<TutorialView>();
}

// On screen, whichever way the element is turned.
float RightEdge(const Ref<RectTransform>& element) {
    const Rect& area = element->LocalRect();
    return std::max(element->LocalToScreen(area.Min()).x, element->LocalToScreen(area.Max()).x);
}

// The texts under `root` that show and that `cover` lies over, leaving out those under `except`.
std::vector<std::string> CoveredTexts(const GameObject& root, const Rect& cover, const Ref<Transform>& except = {}) {
    std::vector<std::string> covered;
    for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
        if (!label->gameObject->ActiveInHierarchy() || label->Text().empty()) continue;
        if (except && label->transform->IsChildOf(*except)) continue;
        if (cover.Overlaps(OnScreen(label->gameObject))) covered.push_back(label->Text());
    }
    return covered;
}

// The lead's hand once it has come to rest at a HUD button, which it must not hide the title or rank of.
void ExpectTheHandLeavesTheButtonsTextsInSight(GameDriver& game, const Ref<HudButton>& button) {
    game.RunFor(1.2f);
    const Ref<TutorialView> lead = button->transform->Parent()->GetComponent<TutorialView>();
    ASSERT_TRUE(lead);
    EXPECT_EQ(TextsUnderTheHand(*lead, *button->gameObject), std::vector<std::string>{});
    EXPECT_TRUE(OnScreen(button->button->gameObject).Contains(*game.TutorialTap())) << "the finger touches the icon";
}

// Where a control stands among its siblings, to see that a tutorial puts it back in its place.
struct Place {
    Ref<Transform> parent;
    int index = -1;

    explicit Place(const Ref<Transform>& element) : parent(element->Parent()), index(element->SiblingIndex()) {}
    bool IsHeldBy(const Ref<Transform>& element) const {
        return element->Parent() == parent && element->SiblingIndex() == index;
    }
};

class EventTutorials : public Play {
protected:
    // A first stage ready for the events, on which only `unseen` is still to be shown.
    void Begin(ETutorialType unseen) {
        game.Launch([unseen] {
            saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(100).WithTutorial(unseen)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
    }

    // A lead comes by itself, two minutes of play after whatever came so before it.
    void AwaitStep(ETutorialType type) {
        game.RunUntil([type] { return TutorialManager::IsPlayingType(type); },
                      PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 30);
    }

    // A challenge under way, its screen closed, that has yet to reach its first gauge reward.
    void StartTheChallenge() {
        game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown() && Common::Helper::ShowEnable(); });
        game.Tap(Buttons().salesChallengeButton->button);
        game.RunUntil([] { return Sales().ActivePopup() && !Sales().Popup()->IsAnimation(); });
        game.Tap("SalesChallengeView/Start");
        game.RunFor(1.5f);
        game.Tap("SalesChallengeView/Close");
        game.RunUntil([] { return !Sales().ActivePopup(); });
    }

    static void ReachTheFirstGaugeReward() {
        const auto* first = Statics::SalesChallengeGaugeRewardData::GetNextData(Sales().Type(), 1);
        ASSERT_TRUE(first);
        Sales().RankInfoCtrl().ChangeScore(first->score);
    }

    // The lead that points at the challenge's button, with nothing else on the screen but it, stays hidden while an
    // offer or a popup stands over it, and then comes back with a hand that works.
    void ExpectTheLeadToWaitFor(EPopupView offer, const char* closePath) {
        PopupView& host = Hud().Popups();
        const Ref<Transform> button = Buttons().salesChallengeButton->transform;
        ASSERT_TRUE(host.IsActiveType(offer));
        EXPECT_FALSE(game.Eventually([&] { return game.TutorialTap().has_value() || IsOnOverlay(button); }, 3))
            << "the lead showed over the offer";
        game.Tap(closePath);
        // By itself, a while of play after screens that came as the player's tap landed: the challenge's that he
        // opened, or what came as he closed the offer.
        game.RunUntil([&] { return game.TutorialTap().has_value() && IsOnOverlay(button); },
                      PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN + 5);

        host.Open(EPopupView::NOADS, 0, true);
        game.Step(2);
        EXPECT_FALSE(game.TutorialTap().has_value()) << "the lead stayed over a popup opened after it";
        game.Tap("NOADS/Close");
        game.RunUntil([&] { return game.TutorialTap().has_value(); }, 5);
        game.TapTheTutorialHand();
        game.RunUntil([] { return Sales().ActivePopup(); }, 5);
    }
};

// The pads on screen whose tile or price `cover` lies over, by name.
std::vector<std::string> CoveredPads(GameDriver& game, const Rect& cover) {
    std::vector<std::string> covered;
    const Camera& camera = *Camera::Main();
    for (const Ref<PayArea>& pad : game.FindAll<PayArea>()) {
        if (!pad->gameObject->ActiveInHierarchy()) continue;
        const Ref<MarkOnTheFloor> tile = pad->GetComponentInChildren<MarkOnTheFloor>();
        const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
        const Ref<HiddenUnderTheHud> price = face ? face->GetComponent<HiddenUnderTheHud>() : Ref<HiddenUnderTheHud>();
        const Rect written = price ? price->OnScreen(camera) : Rect{};
        if ((tile && cover.Overlaps(tile->OnScreen(camera))) || (written.width > 0 && cover.Overlaps(written)))
            covered.push_back(pad->Name());
    }
    return covered;
}

// On Café Lavande, where the counter's pad lies below the chef in the middle of the screen, the lead's words at the
// challenge's button stand clear of every pad's tile and price: they hid the counter's price.
TEST_F(EventTutorials, TheChallengesLeadLeavesThePadsAndTheirPricesInSight) {
    // The door, the first table and the coffee machine stand; the counter is the next to buy. The stage's first steps
    // are over, or the lead, which comes by itself, would wait for its first sale.
    constexpr int CAFE_LAVANDE = 4, COUNTER_ON_SALE = 3;
    game.Launch(saves::StepsDone(COUNTER_ON_SALE)
                    .OnStage(CAFE_LAVANDE)
                    .WithoutGuide()
                    .WithJewels(100)
                    .WithTutorial(SalesChallenge));
    AwaitStep(SalesChallenge);
    const Ref<Transform> button = Buttons().salesChallengeButton->transform;
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    game.RunFor(1.2f);
    const Ref<TutorialView> lead = button->Parent()->GetComponent<TutorialView>();
    ASSERT_TRUE(lead->caption->gameObject->ActiveInHierarchy());
    const Rect caption = OnScreen(lead->caption->gameObject);
    ASSERT_FALSE(CoveredPads(game, Rect::FromMinMax({0, 0}, Camera::Main()->PixelSize())).empty());
    EXPECT_EQ(CoveredPads(game, caption), std::vector<std::string>{});
    EXPECT_FALSE(caption.Overlaps(OnScreen(lead->handsRect->gameObject)));
}

// A lead hides while a popup stands over it; one hidden before its hand came to rest turns the hand once it shows
// again.
TEST_F(EventTutorials, AHandHiddenBeforeItCameToRestStillTurnsInsideTheScreen) {
    Begin(Roulette);
    const Ref<Transform> button = Buttons().rouletteButton->transform;
    game.RunUntil([&] { return Buttons().rouletteButton->IsShown(); }, 5);
    AwaitStep(Roulette);
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    const Ref<TutorialView> lead = button->Parent()->GetComponent<TutorialView>();
    lead->gameObject->SetActive(false);
    game.RunFor(1.2f);
    lead->gameObject->SetActive(true);
    game.RunFor(1.2f);
    EXPECT_LE(RightEdge(lead->handsRect), RightEdge(lead->viewRect)) << "the whole hand shows beside the button";
}

TEST_F(EventTutorials, TheWheelsLeadGoesFromItsButtonToTheSpinAndPutsTheButtonBack) {
    Begin(Roulette);
    const Ref<Transform> button = Buttons().rouletteButton->transform;
    const Place home(button);
    game.RunUntil([&] { return Buttons().rouletteButton->IsShown(); }, 5);
    std::vector<Ref<RectTransform>> sides;
    for (Transform* side : home.parent->Children())
        if (side != button.Get() && side->gameObject->ActiveSelf()) sides.push_back(RectOf(*side->gameObject));
    const auto sidePlaces = [&] {
        std::vector<Vec2> places;
        for (const Ref<RectTransform>& side : sides) places.push_back(side->ScreenCenter());
        return places;
    };
    // The others glide to their cells as it comes.
    game.RunFor(SideColumnGrid::GLIDE_SECONDS + 0.1f);
    const std::vector<Vec2> before = sidePlaces();
    const Ref<RectTransform> rect = RectOf(*button->gameObject);
    const Vec2 cell = rect->ScreenCenter();
    const Vec3 size = rect->LocalScale();
    AwaitStep(Roulette);
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    game.RunFor(0.2f);
    EXPECT_EQ(sidePlaces(), before) << "the buttons beside it keep their places while it is lifted";
    game.RunFor(1);
    const Ref<TutorialView> lead = button->Parent()->GetComponent<TutorialView>();
    EXPECT_LE(RightEdge(lead->handsRect), RightEdge(lead->viewRect)) << "the whole hand shows beside the button";

    game.TapTheTutorialHand();
    game.RunUntil([] { return RouletteManager::Instance().View()->IsShown(); }, 5);
    EXPECT_TRUE(home.IsHeldBy(button)) << "the button goes back to its place in the column";
    // Put back while the wheel holds the column, with the finger that tapped it resting over it: in its own cell, at
    // its own size, not beside the column over the floor until the pointer moves on.
    game.Step(2);
    EXPECT_EQ(rect->ScreenCenter(), cell) << "the button stands out of its cell";
    EXPECT_EQ(rect->LocalScale(), size);
    // The whole wheel shows while the hand points at the spin, and the screen stays until it is made: its close, which
    // looked as if it worked, shows under the dim, which takes the tap.
    game.RunFor(1);
    const Ref<RoulettePanel> panel = RouletteManager::Instance().View()->Panel(ERouletteType::Normal);
    EXPECT_TRUE(IsUnderALeadsDim(panel->btnClose->gameObject)) << "the close looks as if it worked";
    EXPECT_FALSE(IsUnderALeadsDim(panel->board->gameObject)) << "the wheel lies under the dim";
    EXPECT_FALSE(IsUnderALeadsDim(panel->btnSpin->gameObject)) << "the spin lies under the dim";

    game.TapTheTutorialHand();
    EXPECT_TRUE(RouletteManager::Instance().View()->IsBusy()) << "the hand points at the spin";
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(Roulette); }, 5);
    EXPECT_FALSE(TutorialManager::IsPlaying());
}

// A lead that the player walks on under stands aside for a while, and the button that it held out stays in its
// cell in the column meanwhile, where it shows and works, and the buttons under it stay where they were, also once he
// walks on: it went with the hidden lead, the ones under it moved up a cell, and it came back last.
TEST_F(EventTutorials, TheWheelsButtonKeepsItsCellAndWorksWhileItsLeadStandsAside) {
    Begin(Roulette);
    const Ref<Transform> button = Buttons().rouletteButton->transform;
    const Place home(button);
    game.RunUntil([&] { return Buttons().rouletteButton->IsShown(); }, 5);
    game.RunFor(SideColumnGrid::GLIDE_SECONDS + 0.1f);
    std::vector<Ref<RectTransform>> column;
    for (Transform* member : home.parent->Children())
        if (member->gameObject->ActiveSelf()) column.push_back(RectOf(*member->gameObject));
    const auto places = [&] {
        std::vector<Vec2> at;
        for (const Ref<RectTransform>& member : column) at.push_back(member->ScreenCenter());
        return at;
    };
    const std::vector<Vec2> before = places();
    AwaitStep(Roulette);
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    const Ref<TutorialView> lead = button->Parent()->GetComponent<TutorialView>();
    for (const Key way : {Key::A, Key::D, Key::A}) {
        game.HoldKey(way, 1);
        game.RunFor(2);
    }
    ASSERT_FALSE(lead->gameObject->ActiveInHierarchy()) << "the lead did not stand aside";
    // The column closes up as the chef walks once it has settled.
    game.RunFor(SideIcons::SETTLE_SECONDS + 0.5f);
    game.HoldKey(Key::D, 1);
    game.RunFor(SideIcons::SETTLE_SECONDS + SideColumnGrid::GLIDE_SECONDS + 0.5f);
    EXPECT_TRUE(home.parent == button->Parent() && button->gameObject->ActiveInHierarchy())
        << "the wheel's button left the column with its lead";
    EXPECT_EQ(places(), before) << "the column's buttons moved";
    EXPECT_FALSE(lead->handsRect->IsChildOf(*button)) << "the lead's hand stayed on the button";
    game.Tap(Buttons().rouletteButton->button);
    EXPECT_TRUE(game.Eventually([] { return RouletteManager::Instance().View()->IsShown(); }, 3));
}

TEST_F(EventTutorials, TheFirstChallengeIsLedToItsStartWithHowToScoreLiftedBesideIt) {
    Begin(SalesChallenge);
    game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown(); });
    const Ref<Transform> button = Buttons().salesChallengeButton->transform;
    const Ref<SalesChallengeView> view = Buttons().salesChallengeView;
    const Place buttonHome(button), startHome(view->RtStartButton());
    std::vector<Place> descriptionHomes;
    for (const Ref<RectTransform>& description : view->trChallengeDesc) descriptionHomes.emplace_back(description);
    AwaitStep(SalesChallenge);
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    ExpectTheHandLeavesTheButtonsTextsInSight(game, Buttons().salesChallengeButton);

    game.TapTheTutorialHand();
    EXPECT_EQ(TutorialManager::GetIndex(SalesChallenge), 1) << "it has begun, and is not started again";
    game.RunUntil([&] { return IsOnOverlay(view->RtStartButton()); }, 5);
    EXPECT_TRUE(buttonHome.IsHeldBy(button));
    for (const Ref<RectTransform>& description : view->trChallengeDesc) EXPECT_TRUE(IsOnOverlay(description));
    // The words cover neither the hand nor anything that the screen says, lifted or not.
    game.RunFor(0.5f);
    const Ref<TutorialView> lead = view->RtStartButton()->Parent()->GetComponent<TutorialView>();
    ASSERT_TRUE(lead->caption->gameObject->ActiveInHierarchy());
    const Rect caption = OnScreen(lead->caption->gameObject);
    EXPECT_FALSE(caption.Overlaps(OnScreen(lead->handsRect->gameObject)));
    EXPECT_EQ(CoveredTexts(*view->gameObject, caption), std::vector<std::string>{});
    EXPECT_EQ(CoveredTexts(*lead->gameObject, caption, lead->caption), std::vector<std::string>{});
    view->OnCloseButton();
    EXPECT_TRUE(Sales().ActivePopup()) << "the screen stays until the start is pressed";

    // The lit button, which the hand's finger touches from below.
    game.Tap(view->RtStartButton());
    EXPECT_EQ(Sales().State(), ESalesChallengeState::Started);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(SalesChallenge); }, 5);
    EXPECT_TRUE(startHome.IsHeldBy(view->RtStartButton()));
    for (size_t i = 0; i < descriptionHomes.size(); ++i)
        EXPECT_TRUE(descriptionHomes[i].IsHeldBy(view->trChallengeDesc[i])) << i;
}

TEST_F(EventTutorials, AChallengeThatClosesBeforeItsLeadIsFollowedGivesTheLeadBackForTheNext) {
    Begin(SalesChallenge);
    game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown(); });
    const Ref<Transform> button = Buttons().salesChallengeButton->transform;
    const Place home(button);
    AwaitStep(SalesChallenge);
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);

    TimerManager::ForceClose(ETimerType::SalesChallenge);
    game.RunFor(1);
    EXPECT_FALSE(TutorialManager::IsPlayingType(SalesChallenge));
    EXPECT_FALSE(TutorialManager::IsCompleteTutorial(SalesChallenge));
    EXPECT_TRUE(TutorialManager::IsFirstTime(SalesChallenge));
    EXPECT_TRUE(home.IsHeldBy(button));
}

TEST_F(EventTutorials, TheFirstGaugeRewardLeadsFromTheButtonToTheRewardAndPaysIt) {
    Begin(SalesChallengeGaugeReward);
    StartTheChallenge();
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstGaugeReward());
    AwaitStep(SalesChallengeGaugeReward);
    const Ref<Transform> button = Buttons().salesChallengeButton->transform;
    game.RunUntil([&] { return IsOnOverlay(button); }, 5);
    ASSERT_TRUE(Buttons().salesChallengeRankText->gameObject->ActiveInHierarchy());
    ExpectTheHandLeavesTheButtonsTextsInSight(game, Buttons().salesChallengeButton);
    // The restaurant sells on while the hand points at the button, and each sale asks for the lead again.
    Sales().RankInfoCtrl().ChangeScore(1);
    game.RunFor(1);

    game.TapTheTutorialHand();
    const Ref<RectTransform> reward = Sales().Popup()->RtGaugeRewardButton();
    game.RunUntil([&] { return IsOnOverlay(reward); }, 10);
    game.Tap(reward);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(SalesChallengeGaugeReward); }, 5);
    EXPECT_EQ(Sales().GaugeRewardIndex(), 2) << "the reward that the hand showed is paid";
    EXPECT_FALSE(IsOnOverlay(reward));
}

// Offers wait for a lead that shows or is queued; a lead asked for while one stands waits in its turn: for an offer
// that shows in the very frame in which the challenge's lead is asked for, and for one under which the score reaches a
// gauge reward.
TEST_F(EventTutorials, TheChallengesLeadNeverStandsOverAnOfferOrAPopupAndComesBackWhenTheyClose) {
    Begin(SalesChallenge);
    game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown() && Common::Helper::ShowEnable(); });
    Hud().Popups().Open(EPopupView::DRAW_JUNIOR, 0, true);
    ASSERT_TRUE(TutorialManager::Start(SalesChallenge));
    ASSERT_NO_FATAL_FAILURE(ExpectTheLeadToWaitFor(EPopupView::DRAW_JUNIOR, "DRAW_JUNIOR/Close"));
    game.RunUntil([] { return IsOnOverlay(Buttons().salesChallengeView->RtStartButton()); }, 5);
}

TEST_F(EventTutorials, TheGaugeRewardsLeadNeverStandsOverAnOfferOrAPopupAndComesBackWhenTheyClose) {
    Begin(SalesChallengeGaugeReward);
    StartTheChallenge();
    Hud().Popups().Open(EPopupView::PREMIUM, 0, true);
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstGaugeReward());
    ASSERT_NO_FATAL_FAILURE(ExpectTheLeadToWaitFor(EPopupView::PREMIUM, "PREMIUM/Close"));
    const Ref<RectTransform> reward = Sales().Popup()->RtGaugeRewardButton();
    game.RunUntil([&] { return IsOnOverlay(reward); }, 10);
    game.Tap(reward);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(SalesChallengeGaugeReward); }, 5);
}

}  // namespace
