/*
 * Drives interface widgets through simulated time and checks what a player would see or touch:
 * text, alpha, active flags and the target of a press. Widgets placed under the shared holder are
 * built while it is inactive, then Open switches it on and the test advances time with RunFor or
 * Step before reading them. Callbacks made by Note append to one string, so a single comparison
 * covers which callbacks ran, in what order and how often. Many waits stop just short of or just
 * past a change, so altering a widget's timing can break them.
 */
#include "content/views/widgets.h"
#include "content/content.h"
#include "content/world/balloons.h"
#include "engine/render/screen.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "support/engine/engine_test.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "ui/hud/widgets/stage_progress_ui.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/vip_balloon.h"
#include "ui/kit/currency/currency_hud.h"
#include "ui/kit/links/safe_open_url.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "ui/kit/views/fitters.h"
#include "ui/kit/views/show_hide_director.h"

namespace {

using namespace ui;

class Widgets : public EngineTest {
protected:
    Widgets() {
        InstallDesktopPlatform({});
        RegisterContent();
        // The holder stays off while a test builds its widgets, which leaves room to set fields
        // such as limits, durations or targets before Open makes them active.
        holder->SetActive(false);
        screen = ScreenCanvas(holder, "Screen");
    }

    void Open() {
        holder->SetActive(true);
        Step(2);
    }

    // Writes its name into `heard` when it is called.
    Callback<> Note(std::string name) {
        // The name is captured by value because the callback may run long after Note has returned.
        // The semicolon keeps repeated calls apart, so a callback that ran twice reads
        // "done;done;".
        return {holder, [this, name] { heard += name + ";"; }};
    }

    Ref<GameObject> holder = GameObject::Create("Holder");
    Widget<Canvas> screen;
    std::string heard;
};

// A counter fed by an event that the test raises itself. Its starting value, 5,000,000,001, is
// beyond the 32-bit range, so a narrowing anywhere on the way to the label would change the text.
class Counter : public CurrencyHUDBase_Long {
public:
    explicit Counter(Event<int64_t>& changes) : _changes(changes) {}

private:
    int64_t GetCurrencyValue_FromUserData() override { return 5'000'000'001; }
    void RegistEvent(Callback<int64_t> callback) override { _changes.Add(std::move(callback)); }
    void UnregistEvent() override { _changes.Remove(this); }
    void PlayHaptic() override {}

    Event<int64_t>& _changes;
};

TEST_F(Widgets, AnOrderBalloonListsItsPackagesAndGoesWithAnEmptyOrder) {
    OrderBalloonManager& balloons = *AddBalloonManagers(holder->transform);
    Open();
    // In the first order a package with a count of 0 still gets its line. The second order, made
    // of empty cups and a drink with a count of 0, gives no text at all.
    const OrderBalloonManager::Order order{{ItemType::Package1, 0}, {ItemType::ExpandStagePackage1, 12}};
    EXPECT_EQ(balloons.SetBalloonText(order, true), "<sprite=2> 0\n<sprite=4> 12");
    EXPECT_EQ(balloons.SetBalloonText({{ItemType::EmptyCup, 2}, {ItemType::Zerazo1, 0}}, false), "");

    // The two counts are summed under one sprite, 2 + 3 = 5, and the balloon floats 2.92 above the
    // given point. An empty order for the same index hides it again.
    balloons.SetTakeOutTableOrderBalloon({{ItemType::Zerazo1, 2}, {ItemType::Coke1, 3}}, {1, 0, 2}, 0);
    const OrderBalloon& balloon = balloons.takeOutTableOrderBalloon[0];
    EXPECT_TRUE(balloon.IsShown());
    EXPECT_EQ(balloon.orderText->Text(), "<sprite=4> 5");
    EXPECT_EQ(balloon.orderTransform->Position(), Vec3(1, 2.92f, 2));

    balloons.SetTakeOutTableOrderBalloon({}, {}, 0);
    EXPECT_FALSE(balloon.IsShown());
}

TEST_F(Widgets, OnlyTheFirstVipOfAKindIsGreeted) {
    const Ref<VipBalloon> balloon = BuildVipBalloon(holder->transform, {});
    Open();
    balloon->Init(VipType::Car);
    // The two waits bracket the greeting's length: still up at 4.9 seconds, gone by 5.1.
    RunFor(4.9f);
    EXPECT_TRUE(balloon->gameObject->ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(balloon->gameObject->ActiveSelf());

    // A car has been greeted already, so Init leaves the balloon hidden for it; the first customer
    // is a new kind and brings it up.
    for (const VipType type : {VipType::Car, VipType::Customer}) {
        balloon->Init(type);
        EXPECT_EQ(balloon->gameObject->ActiveSelf(), type == VipType::Customer);
    }
}

TEST_F(Widgets, AGaugeRunsToItsEndOrIsWoundBack) {
    const Ref<ObjectGauge> gauge = BuildObjectGauge(holder->transform, {});
    Open();
    for (const bool fill : {true, false}) {
        heard.clear();
        // The gauge starts at a quarter and covers the rest in one second. Halfway it stands at
        // 0.25 + 0.75 * 0.5 = 0.625, which is 225 out of 360, whichever way it is drawn. The
        // tolerance of 5 absorbs the frame steps.
        gauge->GaugeChange(1, 0.25f, fill, false, true, Note("cancelled"));
        RunFor(0.5f);
        EXPECT_NEAR(gauge->GetGaugeValue(fill), 225, 5);
        // Winding back ends at 0 with the gauge still visible and drops the pending callback,
        // which the later comparison with "done;" alone confirms. A full run hides the gauge
        // instead, so the second pass also checks that GaugeChange shows it again.
        gauge->GaugeCancle(0.2f, fill);
        RunFor(1);
        EXPECT_EQ(gauge->GetGaugeValue(fill), 0);
        EXPECT_TRUE(gauge->gaugeObject->ActiveSelf());

        gauge->GaugeChange(1, 0, fill, false, true, Note("done"));
        RunFor(1.1f);
        EXPECT_EQ(heard, "done;");
        EXPECT_FALSE(gauge->gaugeObject->ActiveSelf());
    }
}

TEST_F(Widgets, TheStarBarMovesWhenTheStarsLandAndKeepsTheNewestValue) {
    const auto bar = BuildStarBar(screen);
    Open();
    bar->Init({});
    bar->Set(false, 0, 10, 120, {}, false);
    // With the last argument true the new value waits for the stars: the old text stands after 1
    // second and the new one after 1.7.
    bar->Set(false, 0, 40, 120, {}, true);
    RunFor(1);
    EXPECT_EQ(bar->TMP_Exp->Text(), "10/120");
    RunFor(0.7f);
    EXPECT_EQ(bar->TMP_Exp->Text(), "40/120");

    bar->Set(false, 0, 50, 120, {}, true);
    // This immediate value overtakes the animated 50. The wait that follows outlasts the flight,
    // so a late landing that wrote "50/120" would be caught. Level 4 is displayed as 5, and 300 of
    // 300 as "Max".
    bar->Set(false, 4, 300, 300, {}, false);
    RunFor(2);
    EXPECT_EQ(bar->TMP_Level->Text() + bar->TMP_Exp->Text(), "5Max");
}

TEST_F(Widgets, TheStageBarShowsForAWhileAfterEachChange) {
    const auto bar = BuildStageBar(screen);
    Open();
    bar->Init();
    // The second change comes 8 seconds after the first and has to restart the countdown, since
    // the bar must still be opaque 8 seconds later. It is gone 11 seconds after the last change.
    // The text rounds 98.5 down to 98.
    for (int change = 0; change < 2; ++change) {
        bar->SetProgress(98.5f, true);
        RunFor(8);
        EXPECT_EQ(bar->progressGroup->alpha, 1);
    }
    EXPECT_EQ(bar->progressText->Text(), "98 / 100");
    RunFor(3);
    EXPECT_EQ(bar->progressGroup->alpha, 0);
}

TEST_F(Widgets, IconsFlyIntoTheirCounterFromAPoolThatHasALimit) {
    const auto target = Box(screen).Pin(Align::TopRight);
    const auto effector = BuildCurrencyEffector(screen, "Fx", "Token", target);
    effector->autoGenerateMaxCount = 40;
    Open();
    int landed = 0;
    effector->OnAbsorbParticle.Add(holder, [&] { ++landed; });

    Vec2 times{0};
    effector->Play(30, {holder, [&](float shortest, float longest) { times = {shortest, longest}; }}, Note("first"));
    // Together the two calls ask for 60 icons but the pool is capped at 40, so 30 fly for the
    // first and 10 for the second. The call after them finds no icon left, yet its callback still
    // runs, ahead of the first one's.
    effector->Play(30);
    effector->Play(1, {}, Note("none"));
    EXPECT_LT(Distance(effector->absorb.centerPoint->ScreenCenter(), target.rect->ScreenCenter()), 0.1f);
    RunFor(1.3f);
    EXPECT_EQ(heard, "none;first;");
    EXPECT_EQ(times, Vec2(0.3f, 0.7f));
    EXPECT_EQ(landed, 40);

    effector->Play(5, {}, Note("cut"));
    RunFor(0.5f);
    // Disabling the effector in mid-flight abandons the icons: none of the five counts as landed,
    // the callback is never run, and every pooled particle is left invisible.
    effector->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(heard, "none;first;");
    EXPECT_EQ(landed, 40);
    for (const auto& particle : effector->Particles()) EXPECT_EQ(particle->group->alpha, 0);
}

TEST_F(Widgets, TheNewestCounterCountsAGainUpAndTheOthersJump) {
    Event<int64_t> changes;
    const auto addCounter = [&] {
        const auto label = Label(screen, "");
        const auto counter = label.Add<Counter>(changes);
        counter->valueTMP = label;
        counter->fx = BuildCurrencyEffector(screen, "Fx", "Token", label.rect);
        return label;
    };
    const auto older = addCounter(), newer = addCounter();
    Open();

    // Both gains arrive before any icon lands. The older counter jumps straight to the latest
    // value, while the newer still shows its starting value 0.3 seconds later.
    changes.Raise(5'000'000'005);
    changes.Raise(5'000'000'011);
    RunFor(0.3f);
    EXPECT_EQ(older->Text(), "5000000011");
    EXPECT_EQ(newer->Text(), "5000000001");

    // A drop cancels the count-up in progress; two seconds on, the text must be 90 and not the
    // earlier gain.
    changes.Raise(90);
    RunFor(2);
    EXPECT_EQ(newer->Text(), "90");
    // The counters hold a reference to `changes`, a local that dies before the fixture's objects
    // do, so they are switched off while the event still exists.
    holder->SetActive(false);
}

TEST_F(Widgets, AnElementIsOccludedOnlyByOpaqueCoverOverAllOfIt) {
    const auto element = Box(screen).At(0, 0);
    const auto over = ScreenCanvas(holder, "Over", 5);
    const auto cover = Picture(over, "").Size(200, 200).At(0, 0).Solid();
    const auto checker = screen.Add<CheckUIOcclusionMultipleCanvases>();
    Open();
    const auto isOccluded = [&] { return checker->IsUIOccluded(element.rect->gameObject); };
    EXPECT_FALSE(isOccluded());

    // Until its canvas is registered the cover is ignored, although it already lies over the
    // element.
    checker->RegisterCanvas(over);
    // Alpha, x offset, sorting order, result. An alpha of 0.9 is enough to hide and 0.89 is not;
    // moving the 200-wide cover by 80 puts its left edge at -20, short of the element's far side;
    // order -1 puts it beneath the screen.
    const std::tuple<float, float, int, bool> cases[] = {
        {0.9f, 0, 5, true}, {0.89f, 0, 5, false}, {1, 80, 5, false}, {1, 0, -1, false}};
    for (const auto& [alpha, x, order, expected] : cases) {
        cover.At(x, 0)->SetAlpha(alpha);
        over->sortingOrder = order;
        EXPECT_EQ(isOccluded(), expected) << alpha << " " << x << " " << order;
    }
}

TEST_F(Widgets, TheFocusOverlayLetsTouchesThroughItsHoleOnly) {
    const auto inside = PushButton(screen).At(140, -300), outside = PushButton(screen).At(0, 0);
    Open();
    const auto reaches = [](const Widget<Button>& button) {
        return EventSystem::PressTargetAt(button.rect->ScreenCenter()) == button->gameObject;
    };
    const auto focus = Template(UpdateTransparentPartShader::PATH).Instantiate<UpdateTransparentPartShader>();
    const Color dim = focus->image->color;
    // A focus requested right after a hide must win, so the wait runs past the end of both tweens
    // before the buttons are tried.
    focus->HideTween(0.2f);
    focus->FocusTween({140, -300}, Vec2(900), Vec2(60), 0.3f);
    RunFor(0.5f);
    EXPECT_TRUE(reaches(inside));
    EXPECT_FALSE(reaches(outside));

    focus->HideTween(0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(reaches(outside));
    // Hiding must not leave the overlay's colour faded, or the next focus would start from the
    // wrong dimness.
    EXPECT_EQ(focus->image->color, dim);
}

TEST_F(Widgets, AToastReplacesTheLastOne) {
    SimpleToastMessage::Show("One", Note("one"));
    RunFor(1);
    // The second toast comes up from alpha 0 and the first one's callback is dropped. It is opaque
    // after 2 seconds and has finished by 2.7, without catching the pointer in between.
    SimpleToastMessage::Show("Two", Note("two"));
    const auto strip = FindObjectOfType<SimpleToastMessageItemView>();
    EXPECT_EQ(strip->canvasGroup->alpha, 0);
    RunFor(2);
    EXPECT_EQ(strip->canvasGroup->alpha, 1);
    EXPECT_FALSE(EventSystem::IsOverInterface(RectOf(strip)->ScreenCenter()));
    RunFor(0.7f);
    EXPECT_EQ(heard, "two;");
}

TEST_F(Widgets, EveryRequestOfTheLoadingCurtainIsAnsweredOnce) {
    using namespace SimpleLoading;
    ShowPartsOfScreen();
    EXPECT_TRUE(EventSystem::IsOverInterface(Screen::Size() / 2.f));
    ShowFullOfScreen(Note("show"));
    // A repeated request while the curtain is closing is answered before the first one.
    ShowFullOfScreen(Note("again"));
    // The partial cover must not appear while the full curtain is in use.
    ShowPartsOfScreen();
    EXPECT_FALSE(IsVisiblePartsOfScreen());
    RunFor(0.1f);
    HideFullOfScreen(Note("hide"));
    EXPECT_EQ(heard, "again;show;");
    RunFor(0.4f);
    EXPECT_EQ(heard, "again;show;hide;");
    EXPECT_FALSE(EventSystem::IsOverInterface(Screen::Size() / 2.f));
}

TEST_F(Widgets, AHideCutsAShowShortAndEndsWithInputOff) {
    const auto box = Box(screen);
    const auto director = box.Add<ShowHideDirector>();
    director->canvasGroupList = {box.Group()};
    director->duration = 0.5f;
    director->controllableInteractable = true;
    Open();
    director->Show(Note("show"));
    RunFor(0.2f);
    director->Hide(Note("hide"));
    // Only the first hide is answered: the show it interrupts loses its callback, and so does a
    // hide requested while one is running.
    director->Hide(Note("again"));
    RunFor(0.6f);
    EXPECT_EQ(heard, "hide;");
    EXPECT_FALSE(box.Group()->blocksRaycasts);
}

TEST_F(Widgets, FittersFollowTheSafeArea) {
    const auto inner = Make<SafeAreaFitter>(screen, "Inner"), notch = Make<SafeAreaFitter>(screen, "Notch");
    notch->isOuter = true;
    notch->type = SafeAreaFitter::Top;
    Open();
    // Only the quarter taken off the top moves the anchors; the inset of 20 leaves them at 0 and
    // 1. The inner fitter ends at 0.75, and the outer one takes the strip from 0.75 to 1.
    Screen::SetSafeInsets(20, 0, 0, Screen::Height() / 4.f);
    Step();
    EXPECT_EQ(Vec4(inner.rect->AnchorMin(), inner.rect->AnchorMax()), Vec4(0, 0, 1, 0.75f));
    EXPECT_EQ(Vec4(notch.rect->AnchorMin(), notch.rect->AnchorMax()), Vec4(0, 0.75f, 1, 1));
}

TEST_F(Widgets, OpeningALinkReportsWhetherItOpened) {
    struct Browser : LinkOpener {
        bool HandOver(const std::string& address) override { return address.ends_with("up"); }
    };
    Platform::Current().linkOpener = std::make_unique<Browser>();
    Open();
    // The stub would accept the last address, as it ends in "up", so its "n" shows that the scheme
    // alone is enough to refuse it.
    for (const char* url : {"https://a.example/up", "https://a.example/down", "file:///up"})
        screen->StartRoutine(SafeOpenURL::Co_Open(url, {holder, [this](bool opened) { heard += opened ? "y" : "n"; }}));
    Step(3);
    EXPECT_EQ(heard, "ynn");
    log.TakeErrors();
}

}  // namespace
