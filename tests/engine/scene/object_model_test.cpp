/*
 * Checks the object model frame by frame: hook order, delayed destruction, transforms, scene
 * loads, links, events, delayed calls and coroutines. Recorders append "name.hook" lines to one
 * journal per run, which a test empties whenever it compares, so each comparison covers only what
 * happened since the last one. Nothing advances by itself: a test makes its changes, calls Step or
 * RunFor to let frames pass, and then looks. The coroutine tests use a counter and a trace string
 * in place of the journal.
 */
#include <gmock/gmock.h>

#include "support/engine/engine_test.h"

using testing::ElementsAre;

namespace {

// A type of its own, so that PerRun keeps it apart from any other vector of strings.
struct Journal : std::vector<std::string> {};

// The exchange hands over the lines and leaves an empty journal behind, so a call whose result is
// dropped serves to forget earlier hooks.
std::vector<std::string> TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }

// Each hook is noted before its callback runs, so the line is there even when the callback throws
// or hides the object.
struct Recorder : Component {
    std::function<void()> onAwake, onUpdate;

    void Note(const char* hook) { PerRun<Journal>().push_back(Name() + "." + hook); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Lamp : Component {
    Ref<GameObject> bulb;
    std::vector<Ref<GameObject>> spares;
    Template shade;
    LINKS(bulb, spares, shade)
};

class Objects : public EngineTest {
protected:
    void SetUp() override {
        Resources::AddTemplate("Pair", [this](Ref<Transform> parent) {
            const Ref<Recorder> top = Spawn<Recorder>("top", parent);
            Spawn<Recorder>("child", top->transform);
            return top->gameObject;
        });
    }
};

TEST_F(Objects, HooksRunParentsFirstAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<GameObject> top = Template("Pair").Instantiate();
    // Instantiate runs these hooks before it returns. Each object gets Awake and OnEnable together
    // before its child's turn, while Start waits for a frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("top.Awake", "top.OnEnable", "child.Awake", "child.OnEnable"));

    const Ref<GameObject> copy = top;
    Destroy(top);
    // A second request for the same object must not run its hooks twice.
    Destroy(top);
    EXPECT_TRUE(top);
    Step();

    // The doomed pair still gets Start and Update in this frame. Both OnDisable calls then come
    // before the first OnDestroy.
    EXPECT_THAT(TakeJournal(), ElementsAre("top.Start", "child.Start", "top.Update", "child.Update", "top.OnDisable",
                                           "child.OnDisable", "top.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(top);
    // A dead reference tests false but keeps its identity: it equals its copies, and differs from
    // an object made afterwards even if that one reuses the storage.
    EXPECT_EQ(top, copy);
    EXPECT_NE(top, GameObject::Create("takes the freed cell"));
    EXPECT_THROW(top->Name(), std::logic_error);
}

TEST_F(Objects, AnObjectThatHidesItselfInAwakeLeavesItsChildrenAsleep) {
    // Build leaves the pair inactive with no hook run yet, which gives time to set onAwake before
    // SetActive(true) triggers it.
    const Ref<GameObject> top = Template("Pair").Build();
    top->GetComponent<Recorder>()->onAwake = [&] { top->SetActive(false); };
    top->SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("top.Awake"));
}

TEST_F(Objects, TogglingNeverDoublesUpdatesAndAThrowSparesTheOthers) {
    const Ref<Recorder> first = Spawn<Recorder>("first"), second = Spawn<Recorder>("second");
    // Using an empty reference throws, so first fails in each of its updates.
    first->onUpdate = [] { Ref<GameObject>()->Name(); };
    // Switching off and on with no frame between must not enter second in the update list twice;
    // the middle round lets one frame pass while it is off.
    for (int frames : {0, 1, 0}) {
        second->SetEnabled(false);
        Step(frames);
        second->SetEnabled(true);
    }
    Step();
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("first.Update", "second.Update"));
    // One frame in the loop and two afterwards make three throws, and first stays in the update
    // list after each of them.
    EXPECT_EQ(log.TakeErrors("Recorder on first"), 3);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    const Ref<Transform> parent = Spawn()->transform, child = Spawn()->transform;
    parent->SetLocalPose({1, 0, 0}, Euler(0, 90, 0), Vec3(2));
    child->SetPosition({1, 0, -4});
    child->SetParent(parent);
    // The child is (0, 0, -4) away from the parent. Undoing the 90 degree yaw gives (4, 0, 0), and
    // dividing by the scale of 2 gives (2, 0, 0). Likewise its world scale of 1 becomes 1 / 2 =
    // 0.5.
    EXPECT_LT(Distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));

    parent->SetPosition({0, 5, 0});
    EXPECT_LT(Distance(child->Position(), Vec3(0, 5, -4)), 1e-5f);
    // A parent cannot move below its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Objects, AWorldRotationOrScaleOnceReadFollowsEveryAncestorThatChangesOrIsLeft) {
    const Ref<Transform> top = Spawn()->transform, middle = Spawn()->transform, child = Spawn()->transform;
    middle->SetParent(top);
    child->SetParent(middle);
    child->SetLocalRotation(Euler(0, 30, 0));
    child->SetLocalScale(2);
    // Reading the pose between the changes matters: a world value kept from an earlier read would
    // show up here as stale.
    const auto facing = [&](float yaw) { return Distance(child->Forward(), Euler(0, yaw, 0) * Vec::FORWARD); };
    EXPECT_LT(facing(30), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(2));
    top->SetLocalRotation(Euler(0, 90, 0));
    top->SetLocalScale({1, 3, 1});
    // The yaws add up to 90 + 0 + 30 = 120, and the scales multiply per axis: (1, 3, 1) * 1 * 2 =
    // (2, 6, 2).
    EXPECT_LT(facing(120), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(2, 6, 2));
    middle->SetLocalRotation(Euler(0, -60, 0));
    middle->SetLocalScale(0.5f);
    // Now 90 - 60 + 30 = 60, and (1, 3, 1) * 0.5 * 2 = (1, 3, 1).
    EXPECT_LT(facing(60), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(1, 3, 1));
    // With false the local pose is kept instead of the world pose, so the child is left with -60 +
    // 30 = -30 and 0.5 * 2 = 1. What top does from here on must not reach it.
    middle->SetParent({}, false);
    EXPECT_LT(facing(-30), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(1));
    top->SetLocalRotation(Euler(0, 0, 0));
    top->SetLocalScale(4);
    EXPECT_LT(facing(-30), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(1));
}

TEST_F(Objects, WhatLiesBelowCountsAsChangedUpToTheRootAndNowhereElse) {
    const Ref<Transform> top = Spawn()->transform, aside = Spawn()->transform;
    const Ref<Transform> middle = Spawn("middle", top)->transform, leaf = Spawn("leaf", middle)->transform;
    const Ref<Transform> moved = Spawn()->transform;
    // The order counts, as each change builds on those before: "new" becomes leaf's child 0 and
    // moved its child 1, the swap and the release need both, and the last entry destroys "new",
    // alone again at index 0.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a child made", [&] { Spawn("new", leaf); }},
        {"a component added", [&] { leaf->gameObject->AddComponent<Recorder>(); }},
        {"a child taken in", [&] { moved->SetParent(leaf); }},
        {"the children put in another order", [&] { leaf->GetChild(1)->SetAsFirstSibling(); }},
        {"a child let go", [&] { moved->SetParent({}); }},
        {"a component gone",
         [&] {
             Destroy(leaf->GetComponent<Recorder>());
             // Destruction takes effect at the end of a frame, so the count is compared after one.
             Step();
         }},
        {"a child gone",
         [&] {
             Destroy(leaf->GetChild(0)->gameObject);
             Step();
         }},
    };
    for (const auto& [change, make] : changes) {
        const uint64_t before[] = {top->ChangesBelow(), middle->ChangesBelow(), leaf->ChangesBelow()};
        const uint64_t elsewhere = aside->ChangesBelow();
        make();
        EXPECT_GT(top->ChangesBelow(), before[0]) << change;
        EXPECT_GT(middle->ChangesBelow(), before[1]) << change;
        EXPECT_GT(leaf->ChangesBelow(), before[2]) << change;
        EXPECT_EQ(aside->ChangesBelow(), elsewhere) << change;
    }
    // Moving, showing and hiding change nothing of what is there.
    const uint64_t before = top->ChangesBelow();
    leaf->SetLocalPosition({1, 2, 3});
    middle->gameObject->SetActive(false);
    middle->gameObject->SetActive(true);
    EXPECT_EQ(top->ChangesBelow(), before);
}

TEST_F(Objects, AHeldSceneReplacesAllButPersistentObjectsWhenAllowed) {
    Scenes::Add("Only", [this](Ref<Transform> root) { Spawn<Recorder>("new", root); });
    // The persistent object starts below one that will go, so it must survive the loss of its
    // parent.
    const Ref<Component> leaves = Spawn(), stays = Spawn("stays", leaves->transform);
    DontDestroyOnLoad(stays->gameObject);

    const auto load = Scenes::Load("Only");
    // Holds the load at READY: however many frames pass, the old scene stays until this is set to
    // true.
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_TRUE(leaves);

    load->allowActivation = true;
    Step();
    // The old objects carry no Recorder, so finding one proves that the new scene was built.
    EXPECT_TRUE(load->isDone && stays && !leaves && FindObjectOfType<Recorder>());
}

TEST_F(Objects, UnfilledLinksAreReportedByName) {
    const Ref<Lamp> lamp = Spawn<Lamp>();
    lamp->bulb = lamp->gameObject;
    // One empty entry is enough to report the whole list, and it is reported once.
    lamp->spares = {lamp->gameObject, nullptr};
    // A template link counts as unfilled when no template is registered under its name.
    lamp->shade = "No such template";
    LinkCheck check;
    lamp->CheckLinks(check);
    EXPECT_THAT(check.unfilled, ElementsAre("spares", "shade"));
}

TEST_F(Objects, ListenersMayComeAndGoDuringARaiseAndLapseWithTheirOwner) {
    const Ref<Component> a = Spawn(), b = Spawn(), c = Spawn();
    Event<int> event;
    std::string heard;
    // Forty characters are more than the usual in-place string buffers hold, so name has memory of
    // its own. Reading it after Remove(a) works only if the running listener is kept alive until
    // it returns.
    event.Add(a, [&, name = std::string(40, 'a')](int) {
        event.Remove(a);
        event.Remove(b);
        event.Add(c, [&](int) { heard += "c"; });
        heard += name[0];
    });
    event.Add(b, [&](int) { heard += "b"; });
    event.Raise(1);
    event.Raise(2);
    Destroy(c);
    Step();
    event.Raise(3);
    // The first raise gives "a": b is removed before its turn, and c, added during the raise, has
    // to wait. The second gives "c", and the third nothing, as c's owner is gone.
    EXPECT_EQ(heard, "ac");
}

TEST_F(Objects, DelayedCallsFollowScaledTimeAndCanBeCancelledByName) {
    const Ref<Component> owner = Spawn();
    int calls = 0;
    owner->Invoke("kept", 1, [&] { calls += 1; });
    // Adding 1 and 10 tells the calls apart: the sum would be 11 if both ran and 10 if the wrong
    // one was cancelled.
    owner->Invoke("dropped", 1, [&] { calls += 10; });
    owner->CancelInvoke("dropped");
    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(owner->IsInvoking("kept"));
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_EQ(calls, 1);
}

class Routines : public EngineTest {
protected:
    // Ticks once as soon as it is started, before its first wait, and then once per frame.
    Routine Count() {
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        trace += "on ";
        co_await NextFrame();
        trace += "late ";
    }
    Routine Note(std::string word) {
        trace += word;
        co_return;
    }
    // Leaves "after " in the trace only if the wait came to its end. The argument is taken by
    // value, so it lives in the coroutine's own frame across the wait.
    template <class Awaited>
    Routine After(Awaited awaited) {
        co_await awaited;
        trace += "after ";
    }

    int ticks = 0;
    std::string trace;
    Ref<Component> owner = Spawn();
};

TEST_F(Routines, NamedInstancesAddUpAndStopTogether) {
    owner->StartRoutine("Count", Count());
    owner->StartRoutine("Count", Count());
    Step();
    owner->StopRoutine("Count");
    Step();
    // Two ticks at the start and two in the first frame; the second frame adds none, since the one
    // name stopped both.
    EXPECT_EQ(ticks, 4);

    owner->gameObject->SetActive(false);
    // An inactive object refuses the routine with an empty handle and a logged error instead of a
    // throw.
    EXPECT_FALSE(owner->StartRoutine(Count()));
    EXPECT_EQ(log.TakeErrors("inactive"), 1);
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void()> endings[] = {[&] { owner->StopAllRoutines(); },
                                             [&] { owner->gameObject->SetActive(false); },
                                             [&] { Destroy(owner->gameObject); }};
    for (const auto& ending : endings) {
        // A fresh owner for each ending, as hiding or destroying leaves the last one unable to run
        // routines.
        owner = Spawn();
        owner->StartRoutine(After(Do(ending)));
        Step(3);
        // A running coroutine cannot be cut off in mid-step, so "on " still appears. The stop
        // takes hold at the next wait, and neither "late " nor the outer "after " follows.
        EXPECT_EQ(std::exchange(trace, ""), "on ");
    }
}

TEST_F(Routines, AnInlineRoutineCostsNoFrameButEveryWaitCostsOne) {
    owner->StartRoutine(After(Note("inner ")));
    // A Routine awaited directly runs inside its waiter, and with no wait of its own it finishes
    // before StartRoutine returns.
    EXPECT_EQ(std::exchange(trace, ""), "inner after ");

    owner->StartRoutine(After(WaitUntil([] { return true; })));
    owner->StartRoutine(After(WaitForSeconds(0)));
    owner->StartRoutine(After(WaitForEndOfFrame()));
    // Awaiting a handle is different: the routine behind it has already finished, and the waiter
    // still resumes only in the next frame.
    owner->StartRoutine(After(owner->StartRoutine(Note(""))));
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "after after after after ");
}

TEST_F(Routines, AWaiterAndWhatItWaitsForStopApart) {
    const RoutineHandle counting = owner->StartRoutine(Count());
    // Stopping a waiter leaves the routine it waited for running: ticks goes from 1 at the start
    // to 3 after two frames.
    owner->StartRoutine(After(counting)).Stop();
    owner->StartRoutine(After(counting));
    Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(trace, "");
    // A stopped routine counts as over, so its waiter is released in the next frame rather than
    // left hanging.
    counting.Stop();
    Step();
    EXPECT_EQ(trace, "after ");
}

TEST_F(Routines, AThrowEndsOnlyItsOwnRoutine) {
    // The throw passes from Do through the After that awaits it, ending both as one routine with a
    // single logged error.
    owner->StartRoutine("Inner", After(Do([] { throw std::runtime_error("broken"); })));
    owner->StartRoutine(After(WaitWhile([]() -> bool { throw std::runtime_error("broken"); })));
    owner->StartRoutine(Count());
    Step(3);
    EXPECT_EQ(log.TakeErrors("broken"), 2);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(ticks, 4);
}

TEST_F(Routines, OnlyRealTimeWaitsEndWhileTimeStands) {
    Time::SetScale(0);
    owner->StartRoutine(After(WaitForSeconds(0.5f)));
    owner->StartRoutine(After(WaitForFixedUpdate()));
    owner->StartRoutine(After(WaitForSecondsRealtime(0.5f)));
    // With time standing still, only the real-time wait can end. The other two resume once the
    // scale is back at 1.
    RunFor(1);
    EXPECT_EQ(trace, "after ");
    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_EQ(trace, "after after after ");
}

}  // namespace
