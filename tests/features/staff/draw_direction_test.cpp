/*
 * Plays the staff draw's cinematic in a launched game and checks its touch prompt, skip, result
 * card, draw-again buttons and experience gauge. A fixture test launches a save, starts a draw or
 * hands ids straight to the cinematic, waits until input is offered and then taps as a player
 * would. The fixture's accessors reach through live singletons, so they can be used only after
 * Launch. Waits go by conditions where the game has a flag to ask, and by a fixed run where
 * something has to settle. The last test needs no game at all, as it only maps screen shapes to
 * camera offsets.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/cinematic/draw_direction_object_controller.h"
#include "features/staff/cinematic/draw_objects.h"
#include "features/staff/cinematic/resume.h"
#include "features/staff/cinematic/staff_for_draw_direction.h"
#include "features/staff/draw/draw_controller.h"
#include "features/staff/draw/draw_manager.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "statics/staff/staff_collection_tables.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"

namespace {

// The staff room's tests use "2" for the same key and show that under "0" and "1" the staff room
// stays off.
constexpr char DRAWN_STAFF[] = R"({"AB_DRAW": "1"})";

class DrawDirectionPlay : public Play {
protected:
    // Runs before the test's body, and so before its Launch: the game starts with the variant
    // already set.
    void SetUp() override { game.SetRemoteConfig(DRAWN_STAFF); }

    // These accessors dereference without a check and look their object up on each call, so a test
    // never holds one of them across a replay or the end of the cinematic.
    static DrawDirectionManager& Manager() { return *DrawDirectionManager::Instance(); }
    static DrawDirection& Direction() { return *Manager().direction; }
    static DrawDirectionView& View() { return *Direction().view; }
    static ResumeButtonView& Buttons() { return *Direction().resume->buttonView; }
    static ResumeInGameView& Card() { return *Direction().resume->view; }
    static DrawDirectionObjectController& Set() { return *Direction().objects; }
    static DrawController& Draws() { return StaffManager::Draw()->Controller(); }

    // Plays until the touch that brings the staff in is offered.
    void UntilTouch() {
        // The order matters: through the short circuit, the view is reached only once the manager
        // is directing.
        game.RunUntil([] { return Manager().IsDirecting() && View().IsTouchEnabled(); });
    }
    // Waits for the buttons to take touches, not for the card to be seen. After a skip the card is
    // already up while its buttons still refuse them, so a tap sent on sight of the card could be
    // lost.
    void UntilCard() {
        game.RunUntil([] { return Buttons().canvasGroup->blocksRaycasts; });
    }
};

}  // namespace

TEST_F(DrawDirectionPlay, ADrawPlaysItsStepsAndGoesBackToTheGame) {
    game.Launch(saves::AllBuilt());
    StaffManager::Draw(EStaffGradeType::Legend);
    // Taken from the draw itself before anything plays, so that the name on the card can be
    // checked against it later. back() needs a list that is not empty.
    const int id = Draws().SortedNewDrawStaffId().back();
    UntilTouch();
    EXPECT_FALSE(Singletons::followCamera()->camera->IsEnabled()) << "the set's camera takes over";
    // Held from here on, so that the very same canvas can be checked again after the cinematic has
    // given the screen back.
    const Ref<Canvas> edgeArrows = Pools().FamilyOf(PoolFamily::GuideArrowUI).parent->GetComponentInParent<Canvas>();
    EXPECT_FALSE(edgeArrows->IsEnabled()) << "the guide's arrows at the screen's edge hide";
    EXPECT_TRUE(View().IsSkipShown());

    game.Tap(View().BTN_Confirm);
    game.RunUntil([] { return Set().mainStaff->IsArriveAtGoal(); }, 20);
    UntilCard();
    EXPECT_TRUE(Card().gameObject->ActiveSelf());
    EXPECT_EQ(Card().TMP_Name->Text(), Statics::StaffData::Data().At(id)->name);
    EXPECT_FALSE(View().IsSkipShown());
    EXPECT_FALSE(Buttons().BTN_OneDraw->gameObject->ActiveSelf()) << "a bought or forced draw only confirms";
    EXPECT_FALSE(Buttons().BTN_MultiDraw->gameObject->ActiveSelf());

    game.Tap(Buttons().BTN_Confirm);
    game.RunUntil([] { return !Manager().IsDirecting(); });
    // The manager stops directing before the hand-back is checked: the set, the follow camera, the
    // HUD and the edge arrows get this further run to return to their places.
    game.RunFor(1.2f);
    EXPECT_FALSE(Direction().gameObject->ActiveSelf());
    EXPECT_TRUE(Singletons::followCamera()->camera->IsEnabled());
    EXPECT_TRUE(Hud().uiCanvasGroup->blocksRaycasts);
    EXPECT_TRUE(edgeArrows->IsEnabled());
}

// With the banner at the foot of the screen, the buttons under the drawn card stand well clear above it: its "Got it"
// nearly touched it.
TEST_F(DrawDirectionPlay, TheCardsButtonsStandClearAboveTheBanner) {
    game.Launch(saves::AllBuilt());
    // The result is taken as the height of the banner's top. Were it 0, the gap below would be
    // measured from the foot of the screen and the test would prove nothing, so the assertion
    // stops it there.
    const float banner = ShowTheBanner(game);
    ASSERT_GT(banner, 0) << "the banner never shows";
    StaffManager::Draw(EStaffGradeType::Legend);
    UntilTouch();
    game.Tap(View().BTN_Confirm);
    game.RunUntil([] { return Set().mainStaff->IsArriveAtGoal(); }, 20);
    UntilCard();
    const Rect confirm = OnScreen(Buttons().BTN_Confirm->gameObject);
    // The gap runs from the button's lower edge to the banner's top, and the margin is scaled to
    // the current screen, so the check does not depend on one resolution.
    EXPECT_GE(confirm.y - banner, HudClearance::EDGE_MARGIN * HudClearance::Scale(Screen::Size()))
        << "the button stands at " << confirm.y << " with the banner's top at " << banner;
}

// The blinking prompt lies on a dark band over the desk's dark red, where it read as pale pink: the band shows behind
// its words, darkest while they are brightest, and goes with them once the touch has been taken.
TEST_F(DrawDirectionPlay, TheTouchPromptBlinksOnADarkBandThatGoesWithIt) {
    game.Launch(saves::AllBuilt());
    StaffManager::Draw(EStaffGradeType::Legend);
    UntilTouch();
    const Ref<GameObject> band = game.FindByPath("Touch/PromptBand");
    ASSERT_TRUE(band);
    const Ref<Image> backing = band->GetComponent<Image>();
    const Ref<TextLabel> prompt = View().TMP_Touch;
    // Only the middle of the prompt has to lie on the band, which leaves the band free to be
    // larger or smaller than the words.
    EXPECT_TRUE(OnScreen(band).Contains(OnScreen(prompt->gameObject).Center()));
    float brightest = 0;
    // Stepping frame by frame checks that the two stay tied through the whole blink, not only at
    // its ends. A prompt at alpha 0.8 asks for a band at 0.6, give or take 0.02.
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        EXPECT_NEAR(backing->color.a, 0.75f * prompt->color.a, 0.02f);
        brightest = std::max(brightest, backing->color.a);
    }
    // Without this the loop would also pass with both alphas at 0 throughout. The band gets above
    // 0.5 only when the prompt's alpha rises to about two thirds.
    EXPECT_GT(brightest, 0.5f) << "the band never showed";
    // The largest of the three channels is tested, so the band may have a tint but none of its
    // channels may be bright.
    EXPECT_LT(std::max({backing->color.r, backing->color.g, backing->color.b}), 0.35f) << "the band is no dark one";

    game.Tap(View().BTN_Confirm);
    // Two frames are all that the prompt and its band get to vanish, and both must then be at
    // exactly 0, not merely close to it.
    game.Step(2);
    EXPECT_EQ(prompt->color.a, 0);
    EXPECT_EQ(backing->color.a, 0) << "an empty band stays on the desk";
}

TEST_F(DrawDirectionPlay, SkipGoesStraightToTheCardWhichTakesTouchesOnlyAMomentLater) {
    game.Launch(saves::AllBuilt());
    StaffManager::MultiDraw(5);
    // Unlike UntilTouch, this waits only for the skip button, so the skip may come before the
    // touch prompt is offered.
    game.RunUntil([] { return Manager().IsDirecting() && View().IsSkipShown(); });

    game.Tap(View().BTN_Skip);
    // Nothing is run between the tap and these checks. The card is up and its buttons are fully
    // opaque at once, but they must not yet take raycasts.
    EXPECT_TRUE(Card().gameObject->ActiveSelf());
    EXPECT_EQ(Buttons().canvasGroup->alpha, 1);
    EXPECT_FALSE(Buttons().canvasGroup->blocksRaycasts) << "the touch that skipped presses nothing";
    // The small extra carries the clock just past the end of the block, so the check does not fall
    // on the boundary itself.
    game.RunFor(ResumeButtonView::SKIP_BLOCK_TIME + 0.05f);
    EXPECT_TRUE(Buttons().canvasGroup->blocksRaycasts);
    // Skipping must also finish the walk that it cut short: the side staff count as arrived
    // although no touch brought them in.
    for (const Ref<StaffForDrawDirection>& actor : Set().subStaffs) EXPECT_TRUE(actor->IsArriveAtGoal());
    EXPECT_TRUE(Set().confetti->IsEmitting()) << "the last of the five is a legend";

    // The file's ready signal may still come; a touch then changes nothing.
    game.RunFor(2);
    if (View().IsTouchEnabled()) game.Tap(View().BTN_Confirm);
    EXPECT_TRUE(Card().gameObject->ActiveSelf());
}

TEST_F(DrawDirectionPlay, AReplayOfTheSameListBringsItsStaffInAgain) {
    game.Launch(saves::AllBuilt());
    StaffManager::Draw(EStaffGradeType::Normal);
    UntilTouch();
    // A copy, so that the comparison further down still has the list as it was before the replays.
    const std::vector<int> ids = Draws().SortedNewDrawStaffId();
    game.Tap(View().BTN_Skip);

    // A replay hands the set the draw's list again.
    for (int replay = 0; replay < 2; ++replay) Direction().Show(Draws().SortedNewDrawStaffId(), EDrawPlaceType::Store);
    game.RunUntil([] { return View().IsTouchEnabled(); });
    // Had a replay added its ids to those already there instead of replacing them, the count would
    // now exceed the length of the list.
    EXPECT_EQ(Set().DrawCount(), std::ssize(ids));
    // Order counts as well as content: a set that used up or reordered the list it was handed
    // would spoil the next replay.
    EXPECT_EQ(Draws().SortedNewDrawStaffId(), ids) << "the draw's own list is left as it was";
    game.Tap(View().BTN_Confirm);
    game.RunUntil([] { return Set().mainStaff->IsArriveAtGoal(); }, 20);
}

TEST_F(DrawDirectionPlay, DrawingAgainThatFailsLeavesTheCardWithItsButtons) {
    game.Launch(saves::AllBuilt().WithJewels(200));
    // Drawn through the controller with false, which here leaves the draw-again buttons on the
    // card. The draws made through StaffManager::Draw in this suite show a card that only
    // confirms.
    Draws().MultiDraw(false);
    UntilTouch();
    game.Tap(View().BTN_Skip);
    game.RunFor(0.3f);
    ASSERT_TRUE(Buttons().BTN_MultiDraw->gameObject->ActiveSelf()) << "the jewels cover another five";

    // The jewels go after the button has been offered, so the tap meets a draw that can no longer
    // be paid for.
    Game().Wallets().SetJewel(0);
    game.Tap(Buttons().BTN_MultiDraw);
    game.RunFor(1);
    // The player must still have a way out: the cinematic, the card and its confirm button all
    // stay.
    EXPECT_TRUE(Manager().IsDirecting());
    EXPECT_TRUE(Card().gameObject->ActiveSelf());
    EXPECT_TRUE(Buttons().gameObject->ActiveSelf());
    EXPECT_TRUE(Buttons().BTN_Confirm->gameObject->ActiveSelf());
}

TEST_F(DrawDirectionPlay, DrawingAgainReplaysTheSetWithoutLeavingIt) {
    game.Launch(saves::AllBuilt().WithJewels(200));
    Draws().OneDraw(false);
    UntilTouch();
    game.Tap(View().BTN_Skip);
    game.RunFor(0.3f);
    ASSERT_TRUE(Buttons().BTN_OneDraw->gameObject->ActiveSelf());
    // Read after the first draw has been paid, so that the drop below can only come from the
    // second.
    const int jewels = Game().Wallets().Jewel();

    game.Tap(Buttons().BTN_OneDraw);
    game.Step();
    EXPECT_LT(Game().Wallets().Jewel(), jewels);
    // A shown skip button and a hidden card together mean that a new run has begun. The card's
    // going alone could just as well be the cinematic closing.
    game.RunUntil([] { return View().IsSkipShown() && !Card().gameObject->ActiveSelf(); });
    EXPECT_TRUE(Manager().IsDirecting()) << "no fade out between the two";
    EXPECT_TRUE(Direction().gameObject->ActiveSelf());
}

// "Got it" stands in one place whether the card offers to draw again or not, and no paid choice lies where it stood:
// the tap that confirmed one card must not buy on the next.
TEST_F(DrawDirectionPlay, GotItKeepsItsPlaceAndNoPaidChoiceLiesWhereItStood) {
    game.Launch(saves::AllBuilt().WithJewels(200));
    StaffManager::Draw(EStaffGradeType::Legend);
    UntilTouch();
    game.Tap(View().BTN_Skip);
    UntilCard();
    ASSERT_FALSE(Buttons().BTN_OneDraw->gameObject->ActiveSelf());
    // The reference place, taken from a card with no paid buttons, since a draw made this way
    // offers none.
    const Rect alone = OnScreen(Buttons().BTN_Confirm->gameObject);
    game.Tap(Buttons().BTN_Confirm);
    game.RunUntil([] { return !Manager().IsDirecting(); });
    game.RunFor(1.2f);

    Draws().OneDraw(false);
    UntilTouch();
    game.Tap(View().BTN_Skip);
    UntilCard();
    ASSERT_TRUE(Buttons().BTN_OneDraw->gameObject->ActiveSelf());
    EXPECT_EQ(OnScreen(Buttons().BTN_Confirm->gameObject), alone) << "\"Got it\" moved";
    // A hidden button cannot be pressed, so only those on show are held to the rule.
    for (const Ref<Button>& paid : {Buttons().BTN_OneDraw, Buttons().BTN_MultiDraw})
        if (paid->gameObject->ActiveSelf())
            EXPECT_FALSE(OnScreen(paid->gameObject).Overlaps(alone))
                << paid->gameObject->Name() << " lies where it stood";
}

// The jewel on a draw-again button is no price by itself: the button says how many jewels it takes, as the store does.
TEST_F(DrawDirectionPlay, TheDrawAgainButtonsSayWhatTheyCost) {
    game.Launch(saves::AllBuilt().WithJewels(200));
    Draws().OneDraw(false);
    UntilTouch();
    game.Tap(View().BTN_Skip);
    UntilCard();
    ASSERT_TRUE(Buttons().BTN_OneDraw->gameObject->ActiveSelf());

    // Ties each button to its label and draw type so that both go through the same checks.
    const struct {
        Ref<Button> button;
        Ref<TextLabel> cost;
        EDrawType type;
    } prices[] = {{Buttons().BTN_OneDraw, Buttons().TMP_OneDrawCost, EDrawType::One},
                  {Buttons().BTN_MultiDraw, Buttons().TMP_MultiDrawCost, EDrawType::Multi}};
    for (const auto& price : prices) {
        // As a child of its button the label moves and hides with it.
        EXPECT_TRUE(price.cost->transform->IsChildOf(*price.button->transform));
        // The expected text comes from the draw model, so a changed price needs no change here.
        EXPECT_EQ(price.cost->Text(), std::to_string(DrawModel::GetDrawCost(price.type)));
    }
    EXPECT_TRUE(Buttons().TMP_OneDrawCost->gameObject->ActiveInHierarchy());
}

TEST_F(DrawDirectionPlay, TheCardsGaugeRunsFromBeforeTheDrawToAfterIt) {
    game.Launch(saves::AllBuilt());
    const int id = 1;
    StaffInst& staff = *Statics::StaffData::Insts().At(id);
    // Sends ids through the cinematic without making a draw, so the gauge shows what Load put into
    // the record. From the second call on the previous card is still up, which is why the wait
    // asks for it to be gone before skipping.
    const auto show = [&](std::vector<int> ids) {
        Manager().Init({}, {});
        Manager().Show(ids, EDrawPlaceType::Store, false);
        game.RunUntil([] { return View().IsSkipShown() && !Card().gameObject->ActiveSelf(); });
        game.Tap(View().BTN_Skip);
        game.RunFor(0.5f);
    };

    // Its arrow is the staff screen's sign of a staff who can be raised once the gauge is full, and only then.
    const SpritePtr raisable = Resources::Load<Sprite>("Icon/Up");
    // Load counts levels from 0 while the card counts from 1, so level 0 reads "Lv. 1".
    staff.Load(0, 1, true, StaffInst::NOWHERE, StaffInst::NOWHERE);
    show({id});
    EXPECT_EQ(Card().Exp(), 1);
    EXPECT_EQ(Card().TMP_Exp->Text(), "1/" + std::to_string(staff.NeedExp()));
    EXPECT_EQ(Card().TMP_Level->Text(), "Lv. 1");
    // The arrow check needs a staff who is short of the need, and one point is short only if the
    // need is above one.
    ASSERT_GT(staff.NeedExp(), 1);
    EXPECT_NE(Card().arrowRenderer->sprite, raisable) << "a new hire, short of the need";

    // A repeat that reaches the need.
    staff.Load(0, staff.NeedExp(), true, StaffInst::NOWHERE, StaffInst::NOWHERE);
    // Holding exactly the need is already enough to be raised.
    show({id});
    EXPECT_EQ(Card().TMP_Exp->Text(), std::to_string(staff.NeedExp()) + "/" + std::to_string(staff.NeedExp()));
    EXPECT_EQ(Card().arrowRenderer->sprite, raisable) << "a repeat that can be raised";

    // Loaded twice on purpose: the first call puts the record at the top level, so that
    // PrevNeedExp() in the second answers for that level.
    staff.Load(staff.MaxLevel(), 0, true, StaffInst::NOWHERE, StaffInst::NOWHERE);
    staff.Load(staff.MaxLevel(), staff.PrevNeedExp() + 3, true, StaffInst::NOWHERE, StaffInst::NOWHERE);
    show({id, id, id});
    // At the top no further level exists, and -1 stands for the need.
    EXPECT_EQ(Card().NeedExp(), -1);
    EXPECT_EQ(Card().TMP_Level->Text(), "Max");
    EXPECT_THAT(Card().TMP_Exp->Text(), testing::EndsWith("/ Max"));
    EXPECT_EQ(Card().TR_ExpSlider->LocalPosition().x, 0) << "full at the top";

    // However little it holds, the fill starts at its trough's left end and ends where its share does.
    const float length = -ResumeInGameView::GAUGE_MIN_X;
    // For 1 of 2 the scale must be a half and the middle must lie a quarter of the length left of
    // centre: the fill then runs from the left end to the centre. For 0 both ends meet at the
    // left.
    for (const float exp : {0.f, 0.2f, 1.f, 1.9f}) {
        Card().SetGauge(exp, 2);
        const float middle = Card().TR_ExpSlider->LocalPosition().x,
                    half = length / 2 * Card().TR_ExpSlider->LocalScale().x;
        EXPECT_NEAR(middle - half, -length / 2, 0.002f) << exp;
        EXPECT_NEAR(middle + half, -length / 2 + length * exp / 2, 0.002f) << exp;
    }
}

TEST(CamObject, TheRigStandsBackFurtherOnNarrowerScreens) {
    struct Case {
        float aspect;
        Vec3 offset;
    };
    // Aspect is width over height, so 0.5625 is a 9 by 16 screen. The seven rows name seven
    // offsets, and close pairs such as 0.465 and 0.45 must fall on different sides of a step.
    for (const Case& c : {Case{0.5625f, CamObject::BASIC_CAM_POSITION}, Case{0.5f, CamObject::BASIC_CAM_POSITION2},
                          Case{0.465f, CamObject::BASIC_CAM_POSITION3}, Case{0.45f, CamObject::BASIC_CAM_POSITION4},
                          Case{0.42f, CamObject::BASIC_CAM_POSITION5}, Case{0.38f, CamObject::BASIC_CAM_POSITION6},
                          Case{0.3f, CamObject::BASIC_CAM_POSITION7}})
        EXPECT_EQ(CamObject::OffsetFor(c.aspect), c.offset) << c.aspect;
}
