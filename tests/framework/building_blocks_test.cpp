/*
 * Drives small framework parts through their public calls and checks results, order and logged
 * errors. Most tests use the engine fixture, where Spawn creates objects, Step and RunFor move
 * time on, and TakeErrors counts the errors a failing call was meant to log. Effects that come
 * later, such as destruction or a country answer, are checked after stepping.
 */
#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "framework/collections/custom_queue.h"
#include "framework/collections/ordered_map.h"
#include "framework/collections/serializable_dictionary.h"
#include "framework/device/country_util.h"
#include "framework/device/save_data_snapshot_data.h"
#include "framework/lifetime/mono_singleton.h"
#include "framework/log/log_class_printer.h"
#include "framework/pools/object_pool.h"
#include "framework/routines/pass_flag.h"
#include "framework/routines/yielders.h"
#include "framework/states/simple_state_machine.h"
#include "framework/states/state_machine.h"
#include "framework/values/big_integer_util.h"
#include "framework/values/buffered_value.h"
#include "framework/values/enum_util.h"
#include "framework/values/math_util.h"
#include "framework/values/observable.h"
#include "framework/values/time_util.h"
#include "support/engine/engine_test.h"
#include "support/engine/growth.h"

using testing::ElementsAre;

namespace {

using BuildingBlocks = EngineTest;

TEST_F(BuildingBlocks, PrintersTagTheirLinesAndObeyTheirSwitches) {
    LogClassPrinter printer("Shop", "2266bb");
    const FuncLogPrinter open = printer.GetFuncPrinter("Open");
    open.Call("Load", "slowly");
    printer.enableLogTypes = LogClassPrinter::ELogType::Begin;
    open.Begin();
    EXPECT_EQ(log.Count("[Varnholt.Shop.Open] CALL | Load | slowly"), 1);
    EXPECT_EQ(log.Count("BEGIN"), 0);

    EXPECT_EQ(TimeUtil::ParseDateTime("2026/05/01/09/30"), DateTime(2026, 5, 1, 9, 30));
    EXPECT_EQ(TimeUtil::ParseDateTime("2026-05-01"), DateTime::MinValue());
    EXPECT_EQ(log.TakeErrors("[Varnholt.TimeUtil.ParseDateTime] 2026-05-01"), 1);
}

TEST_F(BuildingBlocks, ASingletonIsFoundAgainAfterItsObjectIsDestroyed) {
    struct Manager : MonoSingleton<Manager> {};
    EXPECT_FALSE(Manager::Instance());
    const Ref<Manager> first = Spawn<Manager>(), second = Spawn<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    Destroy(first->gameObject);
    Step();
    EXPECT_EQ(Manager::Instance(), second);
}

TEST_F(BuildingBlocks, APoolReusesGrowsAndIgnoresASecondReturn) {
    struct Row : Component, IPoolObject {
        int returns = 0;
        void OnReturn() override { ++returns; }
    };
    Resources::AddTemplate("Row", [this](Ref<Transform> parent) { return Spawn<Row>("Row", parent)->gameObject; });
    // The pool starts with one row. Get hands it out still inactive, Get(false) then finds none
    // free and may not grow, and the plain Get grows the pool to two.
    ObjectPool<Row> pool("Row", nullptr, 1);

    const Ref<Row> row = pool.Get();
    EXPECT_FALSE(row->gameObject->ActiveSelf());
    EXPECT_FALSE(pool.Get(false));
    EXPECT_TRUE(pool.Get());
    // The first Return goes through the row's own link to its pool. The second must notice that
    // the row is already back, or returns would reach 3.
    row->ownPool->Return(row);
    pool.Return(row);
    EXPECT_EQ(row->returns, 2) << "once when prepared, once when returned";

    // Of the two rows, one is idle and one is still out. Shrinking to 1 must destroy the idle one,
    // whose Ref is false after the step, and keep the other.
    pool.Resize(1);
    Step();
    EXPECT_FALSE(row);
    EXPECT_EQ(pool.Count(), 1);
}

TEST(StateMachines, OnlyAChangeLeavesTheStateBefore) {
    struct Noting final : State<std::string> {
        void Enter(std::string& trace) const override { trace += "("; }
        void Excute(std::string& trace) const override { trace += "."; }
        void Exit(std::string& trace) const override { trace += ")"; }
    } a, b;
    std::string trace;
    StateMachine<std::string> machine(trace);
    machine.Update();
    machine.SetCurrentState(a);
    machine.SetCurrentState(b);
    machine.Update();
    machine.ChangeState(b);
    // Update without a state adds nothing. Setting a and then b gives two '(' with no ')' between,
    // Update adds '.', and ChangeState from b to itself adds ')('. So a change to the current
    // state still leaves and enters it, and makes it the previous one.
    EXPECT_EQ(trace, "((.)(");
    EXPECT_EQ(machine.GetPrevState(), &b);
}

TEST_F(BuildingBlocks, AKeyedMachineKeepsItsStateWhenAChangeFails) {
    struct Passing : SimpleFSM::SimpleState<int> {
        int key;
        explicit Passing(int key) : key(key) {}
        int StateKey() const override { return key; }
        // Each update asks for the next key: 1 moves to 2, and 2 then asks for 3, which is not in
        // the set and must leave the machine at 2.
        void Update() override { ChangeState(key + 1); }
    };
    SimpleFSM::SimpleStateMachine<int> machine;
    SimpleFSM::SimpleStateMachine<int>::StateSet states;
    for (int key : {1, 2}) states[key] = std::make_unique<Passing>(key);
    machine.Init(std::move(states), Spawn());
    machine.ChangeState(1);
    machine.Update();
    machine.Update();
    EXPECT_EQ(machine.CurrentStateKey(), 2);
    EXPECT_EQ(log.TakeErrors("변경할 상태: 3"), 1);
}

TEST_F(BuildingBlocks, CollectionsKeepTheirOrder) {
    CustomQueue<int> queue;
    EXPECT_EQ(queue.Peek(), 0);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    queue.EnqueueRange(std::vector{1, 2, 3});
    queue.EnqueueFront(2);
    // The queue now reads 2, 1, 2, 3. Remove takes out just the first 2, which leaves 1, 2, 3
    // before the last is taken from the back.
    queue.Remove(2);
    EXPECT_EQ(queue.DequeueBack(), 3);
    EXPECT_THAT(std::vector(queue.begin(), queue.end()), ElementsAre(1, 2));

    SerializableDictionary<char, int> map;
    map.keys = {'b', 'a', 'b'};
    map.values = {1, 2, 3};
    map.OnAfterDeserialize();
    // A repeated key keeps its first place and takes its last value: b stays ahead of a but holds
    // 3.
    EXPECT_THAT(map.Values(), ElementsAre(3, 2));
    map.values.pop_back();
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(log.TakeErrors("keys(3) != values(2)"), 1);
}

// A map filled from a file of many keys must not look each one up by walking all that came before.
TEST(OrderedMaps, AreFilledInTimeInProportionToTheirSizeAndKeepTheirOrder) {
    const auto fill = [](OrderedMap<std::string, int>& map, int keys) {
        for (int key = 0; key < keys; ++key) map[std::to_string(key)] = key;
    };
    EXPECT_LT(Growth(
                  [&](int keys) {
                      OrderedMap<std::string, int> map;
                      fill(map, keys);
                  },
                  25'000),
              30);

    constexpr int KEYS = 200'000;
    OrderedMap<std::string, int> map;
    fill(map, KEYS);

    EXPECT_EQ(map.Count(), KEYS);
    EXPECT_EQ(map.At("123456"), 123'456);
    EXPECT_TRUE(map.Remove("5"));
    EXPECT_FALSE(map.ContainsKey("5"));
    // Removing an entry near the front must not upset the lookup of those behind it. Adding the
    // key again puts it at the end, not in its old place.
    EXPECT_EQ(map.At("6"), 6);
    map.Add("5", -5);
    EXPECT_EQ(std::prev(map.end())->second, -5);
    EXPECT_EQ(map.begin()->first, "0");
    map.Clear();
    EXPECT_FALSE(map.ContainsKey("6"));
}

TEST_F(BuildingBlocks, ValuesAnnounceOnlyRealChanges) {
    Observable<int> value;
    std::vector<std::pair<int, int>> heard;
    value.SetValue(3);
    // With true, the listener is called at once with the earlier and the present value, here 0 and
    // 3. The second SetValue(3) changes nothing and stays unheard.
    value.OnValueChanged.AddListener({Spawn(), [&](int before, int now) { heard.emplace_back(before, now); }}, true);
    value.SetValue(3);
    value.SetValue(5);
    EXPECT_THAT(heard, ElementsAre(std::pair(0, 3), std::pair(3, 5)));

    BufferedValue<int> buffered(1);
    buffered.SetValue(buffered.Confirm());
    EXPECT_EQ(buffered.ToString(), "1, False");
}

TEST_F(BuildingBlocks, WaitsEndAtOnceWhenTheyCanAndOtherwiseTimeOut) {
    const Ref<Component> host = Spawn();
    // A false handle means that the routine finished inside StartRoutine, without waiting for a
    // frame.
    EXPECT_FALSE(host->StartRoutine(Yielders::WaitUntil([] { return true; })));
    EXPECT_FALSE(host->StartRoutine(Yielders::WaitForSecondsRealtime(0)));
    PassFlag flag;
    host->StartRoutine(flag.Wait(1));
    RunFor(0.9f);
    EXPECT_EQ(flag.Result(), PassFlag::EResult::None);
    RunFor(0.2f);
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Timeout);
}

TEST_F(BuildingBlocks, NumbersWrapAndTakeLetterUnits) {
    EXPECT_EQ(MathUtil::Repeat(-1, 3), 2);
    // With true the count turns back at the end instead of starting again: 4 is one past 3 and so
    // becomes 2.
    EXPECT_EQ(MathUtil::Repeat(4, 3, true), 2);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 5), 1);

    // Each letter step is a factor of 1000, and three figures are shown. A to Z reach 1000 to the
    // 26th, so 1 with 81 zeros, 1000 to the 27th, is the first to need AA. These numbers fit in
    // three figures, which lets the text be parsed back without loss.
    const std::pair<std::string, std::string> cases[] = {{"999", "999"},
                                                         {"1000", "1.00A"},
                                                         {"12300", "12.3A"},
                                                         {"123000", "123A"},
                                                         {"1" + std::string(81, '0'), "1.00AA"}};
    for (const auto& [digits, text] : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(digits), text);
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), digits);
    }
    for (const char* bad : {"A1", "1234A", "1,2", "."}) EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(bad), "0") << bad;
}

TEST_F(BuildingBlocks, ACountryLookupThatFailsAnswersUnknown) {
    using CountryUtil::ECountry;
    EXPECT_EQ(CountryUtil::ParseCountryCode("gr"), ECountry::Greece);
    EXPECT_EQ(CountryUtil::ParseCountryCode("XX"), ECountry::Unknown);

    std::vector<ECountry> answers;
    CountryUtil::TryGetCurrentCountry("", {Spawn(), [&](ECountry country) { answers.push_back(country); }});
    Step(3);
    EXPECT_THAT(answers, ElementsAre(ECountry::Unknown));
    EXPECT_EQ(log.TakeErrors("IP 정보 조회 실패"), 1);

    std::vector<ECountry> allButOne = EnumValues<ECountry>();
    // With all values but one ignored, the random choice has a single possible result.
    std::erase(allButOne, ECountry::Kenya);
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues(allButOne), ECountry::Kenya);
}

TEST_F(BuildingBlocks, ASnapshotRecordSurvivesJson) {
    const SaveDataSnapshotData made = SaveDataSnapshotData::Create("Before the update", "0001");
    const SaveDataSnapshotData read = SaveDataSnapshotData::FromJson(made.ToJson());
    EXPECT_EQ(read.CreatedDate(), DateTime::Now());
    EXPECT_EQ(read.uniqueId, made.uniqueId);
    EXPECT_EQ(SaveDataSnapshotData().CreatedDate(), DateTime::MinValue());
}

}  // namespace
