#include "features/progression/tutorial_manager.h"

#include <optional>
#include <set>
#include <utility>

#include "app/app.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/real_event_screens.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/counter_tutorial.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorials/battle_path_tutorial.h"
#include "features/progression/tutorials/world_map_tutorial.h"
#include "features/staff/screens/draw_tutorial.h"
#include "features/staff/staff_room/staff_room_tutorial.h"
#include "framework/log/debug_logger.h"
#include "game/map/world_map_manager.h"
#include "game/singletons.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/screen/joystick.h"
#include "world/upgrades/upgrade_object_view.h"

namespace TutorialManager {
namespace {

struct Waiting {
    ETutorialType type;
    // A step of it has been shown.
    bool isPlaying = false;
    // It was asked for by a screen of its own feature, which it leads through.
    bool isFromOwnScreen = false;
    // It answers what the player has just done, until its first step shows or he takes the controls again.
    bool isAnAnswer = false;
};

// Those with no rule of their own: a name, the completion key, the overlay and, for a stepped one, its index. Each is
// enabled once its feature registers the overlay.
constexpr std::array<std::pair<ETutorialType, ITutorial::Spec>, 7> PLAIN{{
    {ETutorialType::WorldMap, {"WorldMapTutorial", WorldMapTutorialView::KEY, WorldMapTutorialView::PREFAB_PATH}},
    {ETutorialType::RollingOffer,
     {"RollingOfferTutorial", "rollingoffer_t_c_k", "UI/Tutorial/RollingOfferTutorialView"}},
    {ETutorialType::Roulette, {"RouletteTutorial", "roulette_t_c_k", "UI/Tutorial/RouletteTutorialView"}},
    {ETutorialType::SkinRoom, {"SkinRoomTutorial", "skinroom_t_c_k", "UI/Tutorial/SkinRoomTutorialView"}},
    {ETutorialType::Delivery, {"DeliveryTutorial", "delivery_t_c_k", "UI/Tutorial/DeliveryTutorialView"}},
    {ETutorialType::SalesChallenge,
     {"SalesChallengeTutorial", "saleschallenge_t_c_k", "UI/Tutorial/SalesChallengeTutorialView", "SalesTutorial"}},
    {ETutorialType::SalesChallengeGaugeReward,
     {"SalesChallengeGaugeRewardTutorial", "saleschallengegaugereward_t_c_k",
      "UI/Tutorial/SalesChallengeGaugeRewardTutorialView", "SalesGaugeRewardTutorial"}},
}};

struct State : Object {
    State() {
        tutorials[ETutorialType::BattlePath] = std::make_unique<BattlePathTutorial>();
        tutorials[ETutorialType::Counter] = std::make_unique<CounterTutorial>();
        tutorials[ETutorialType::Draw] = std::make_unique<DrawTutorial>();
        tutorials[ETutorialType::StaffRoom] = std::make_unique<StaffRoomTutorial>();
        for (const auto& [type, spec] : PLAIN) tutorials[type] = std::make_unique<ITutorial>(spec);
    }

    std::map<ETutorialType, std::unique_ptr<ITutorial>> tutorials;
    std::vector<Waiting> queue;
    // The steps asked for and not shown yet.
    std::map<ETutorialType, int> pendingSteps;
    // How often each has left the line: a step asked for before that is not shown.
    std::map<ETutorialType, int> departures;
    bool isPlaying = false;
    bool isWatching = false;
    // The lead over the world that the player walked on under without touching it: it stands aside and holds nothing
    // back, as if none played, until it comes again in a turn of its own, or at once on its own screen.
    ETutorialType walkedAway = ETutorialType::Total;
    // The leads that came again once after he walked away from them, which wait for his own screen from then on.
    std::set<ETutorialType> cameAgain;
    // Of game time: when the last tutorial ended.
    std::optional<double> lastEnd;
    Ref<UpdateTransparentPartShader> focusDimed;
};

State& Tutorials() { return PerRun<State>(); }

// How often the player has walked on under a lead over the world, kept through a relaunch: forgotten as the game
// closed, a lead that he had walked away from twice came again seven seconds after the game opened, and again at each
// relaunch.
int WalkedAwayTimes(ETutorialType type) { return Preferences::GetInt(WalkedAwayKey(type)); }

// A lead that came over the world and was walked away from has had its turn, and one that came again and was walked
// away from once more has had both: after a relaunch the first comes by itself once more, though only after the
// player's first walk, as a new start is his; the second waits for a screen of its own.
constexpr int TURNS_OVER_THE_WORLD = 2;
bool MayComeOverTheWorld(ETutorialType type) {
    const int times = WalkedAwayTimes(type);
    return times < TURNS_OVER_THE_WORLD && (times == 0 || PlayerAttention::PlayOwedAfterTheLaunch() == 0) &&
           PlayerAttention::MayOpenByItself();
}

ITutorial* Find(ETutorialType type) {
    const auto found = Tutorials().tutorials.find(type);
    return found == Tutorials().tutorials.end() ? nullptr : found->second.get();
}

Waiting& Enqueue(ETutorialType type) {
    std::vector<Waiting>& queue = Tutorials().queue;
    const auto found = std::ranges::find(queue, type, &Waiting::type);
    return found == queue.end() ? queue.emplace_back(Waiting{type}) : *found;
}

Waiting* Queued(ETutorialType type) {
    std::vector<Waiting>& queue = Tutorials().queue;
    const auto found = std::ranges::find(queue, type, &Waiting::type);
    return found == queue.end() ? nullptr : &*found;
}

void Dequeue(ETutorialType type) {
    std::erase_if(Tutorials().queue, [type](const Waiting& waiting) { return waiting.type == type; });
}

bool IsScreenFree() {
    // A step waits out a scene without the game, such as a developer's.
    if (!Singletons::gameManager() || !Singletons::directionManager() || !Singletons::uiManager()) return false;
    return StarLevelManager::GetReservedViewCount() <= 1 && !Singletons::directionManager()->IsDirecting();
}

// The screens of a tutorial's own feature, which its steps lie over and lead through.
bool IsOwnScreen(ETutorialType type, EPopupView kind) {
    using enum ETutorialType;
    switch (kind) {
        case EPopupView::STAFF: return type == Draw;
        case EPopupView::STAFF_ROOM: return type == StaffRoom;
        case EPopupView::SKINROOM: return type == SkinRoom;
        case EPopupView::ROLLING_OFFER: return type == RollingOffer;
        case EPopupView::ROULETTE: return type == Roulette;
        case EPopupView::DELIVERY: return type == Delivery;
        case EPopupView::SALES_CHALLENGE: return type == SalesChallenge || type == SalesChallengeGaugeReward;
        default: return false;
    }
}

bool IsOwnScreen(ETutorialType type, EContents contents) {
    using enum ETutorialType;
    switch (contents) {
        case EContents::StaffInventory: return type == Draw || type == StaffRoom;
        case EContents::DrawStore:
        case EContents::StaffDraw: return type == Draw;
        case EContents::SkinShop: return type == SkinRoom;
        case EContents::WorldMap: return type == WorldMap;
        case EContents::RollingOffer: return type == RollingOffer;
        default: return false;
    }
}

// Its screens are made only once the event has begun.
bool IsRealEventScreenShown() {
    return RealEventManager::IsInit() &&
           std::ranges::any_of(FindObjectsOfType<RealEventView>(), [](const Ref<RealEventView>& view) {
               return view->IsShown() && !view.As<RealEventButtonView>();
           });
}

// A tutorial never stands over the screen of another feature, a popup, an offer or the settings, whichever came first:
// it begins only once they have closed, and steps aside while one stands over it.
bool IsAnotherScreenUp(ETutorialType type) {
    UIManager& hud = Hud();
    if (hud.IsSettingOpen() || hud.offlineRewardUI->ActiveSelf() || StarLevelManager::IsOpenView()) return true;
    if (std::ranges::any_of(hud.Popups().ActiveKinds(), [type](EPopupView kind) { return !IsOwnScreen(type, kind); }))
        return true;
    // The one that shows; those under it come back only after it.
    if (const auto& contents = ContentsStack::Entries(); !contents.empty() && !IsOwnScreen(type, contents.back()))
        return true;
    if (type != ETutorialType::Counter && hud.upgradeObjectView && hud.upgradeObjectView->panel->ActiveSelf())
        return true;
    if (type != ETutorialType::BattlePath &&
        (BattlePathHelper::IsOpenMainView() || BattlePathHelper::IsOpenPopupView()))
        return true;
    const Ref<WorldMapManager>& map = Singletons::worldMapManager();
    if (type != ETutorialType::WorldMap && map && map->worldMap->ActiveSelf()) return true;
    return IsRealEventScreenShown();
}

// The screens of their own that are not popups: the counter's grade choice, the reward track and the map.
bool IsOwnViewUp(ETutorialType type) {
    switch (type) {
        case ETutorialType::Counter: {
            const Ref<UpgradeObjectView>& sheet = Hud().upgradeObjectView;
            return sheet && sheet->panel->ActiveSelf();
        }
        case ETutorialType::BattlePath:
            return BattlePathHelper::IsOpenMainView() || BattlePathHelper::IsOpenPopupView();
        case ETutorialType::WorldMap: {
            const Ref<WorldMapManager>& map = Singletons::worldMapManager();
            return map && map->worldMap->ActiveSelf();
        }
        default: return false;
    }
}

bool IsOwnScreenUp(ETutorialType type) {
    if (!Singletons::uiManager()) return false;
    return IsOwnViewUp(type) ||
           std::ranges::any_of(Hud().Popups().ActiveKinds(),
                               [type](EPopupView kind) { return IsOwnScreen(type, kind); }) ||
           std::ranges::any_of(ContentsStack::Entries(),
                               [type](EContents contents) { return IsOwnScreen(type, contents); });
}

// Another's step is on the screen, which one of this one would stand over.
bool IsAnotherPlaying(ETutorialType type) {
    const ETutorialType playing = GetPlayingType();
    return playing != ETutorialType::Total && playing != type;
}

bool IsCovered(ETutorialType type) { return Singletons::uiManager() && IsAnotherScreenUp(type); }

// Whether one that stands aside may come back now: on a screen of its own, which the player has gone back to, at once;
// over the world, where it would come back by itself under his next walk, once he has left the controls alone, as a
// screen that comes by itself does. It has had its turn, but takes another, so that what comes by itself next waits
// two minutes after it.
bool MayComeBack(ETutorialType type) {
    return !IsCovered(type) && (IsOwnScreenUp(type) || PlayerAttention::HasLeftTheControls());
}

// A lead over the world that the player walks on under, untouched, stands aside at once, as any screen that came by
// itself goes (`PlayerAttention::AnswerAWalkThrough`): standing whole again as he let go, it hid where he had
// walked. So that it neither comes back after every walk nor holds back every other screen, it gives the next turn to
// another that waits, comes again once, by itself in a turn of its own, unless it tells only of the moment, and after
// that only on its own screen. True while it stands aside so.
bool IsWalkedAwayFrom(ETutorialType playing, ITutorial& tutorial, bool beganToSteer) {
    State& state = Tutorials();
    if (state.walkedAway == playing) {
        const bool mayComeAgain =
            !state.cameAgain.contains(playing) && !IsCovered(playing) && PlayerAttention::MayComeAgainByItself();
        if (!IsOwnScreenUp(playing) && !mayComeAgain) return true;
        if (!IsOwnScreenUp(playing)) {
            state.cameAgain.insert(playing);
            PlayerAttention::OpensByItself(Format("{0}'s lead, again", EnumName(playing)));
        }
        state.walkedAway = ETutorialType::Total;
        tutorial.StandAside(false);
        return false;
    }
    if (!beganToSteer || tutorial.IsAside() || IsOwnScreenUp(playing)) return false;
    state.walkedAway = playing;
    const int times = WalkedAwayTimes(playing) + 1;
    Preferences::SetInt(WalkedAwayKey(playing), times);
    if (!tutorial.ComesAgainByItself() || times >= TURNS_OVER_THE_WORLD) state.cameAgain.insert(playing);
    tutorial.StandAside(true);
    PlayerAttention::GiveTheNextTurnAway();
    return true;
}

// Hidden while another screen stands over it, and back as it was once that closes.
Routine StandAsideWhileCovered() {
    Tutorials().isWatching = true;
    ETutorialType shown = ETutorialType::Total;
    bool wasSteering = false;
    while (Tutorials().isPlaying) {
        const ETutorialType playing = GetPlayingType();
        if (playing != shown && shown != ETutorialType::Total) Find(shown)->StandAside(false);
        shown = playing;
        const bool isSteering = PlayerAttention::IsSteeringThrough(), beganToSteer = isSteering && !wasSteering;
        wasSteering = isSteering;
        // Its rule lapsed under it, as when the player went to another stage, where what it points at leads nowhere:
        // it gives way, and the screen it would have held stays the player's.
        if (ITutorial* tutorial = Find(playing);
            tutorial && !tutorial->IsCompleteTutorial() && !tutorial->IsEnableTutorial()) {
            Clear(playing);
            shown = ETutorialType::Total;
            continue;
        }
        if (ITutorial* tutorial = Find(playing); tutorial && IsWalkedAwayFrom(playing, *tutorial, beganToSteer)) {
            co_await NextFrame();
            continue;
        }
        if (ITutorial* tutorial = Find(playing)) {
            // One that has come again after he walked away from it, and that then stood aside for another screen,
            // has had its turns over the world: it waits for its own screen, as if he had walked away once more.
            // Back at the next pause, the wheel's came a third time 25 s after the second.
            if (tutorial->IsAside() && !IsCovered(playing) && !IsOwnScreenUp(playing) &&
                Tutorials().cameAgain.contains(playing)) {
                Tutorials().walkedAway = playing;
                co_await NextFrame();
                continue;
            }
            const bool comesBack = tutorial->IsAside() && MayComeBack(playing);
            if (comesBack && !IsOwnScreenUp(playing))
                PlayerAttention::OpensByItself(Format("{0}'s lead, back", EnumName(playing)));
            tutorial->StandAside(tutorial->IsAside() ? !comesBack : IsCovered(playing));
        }
        co_await NextFrame();
    }
    if (ITutorial* tutorial = Find(shown)) tutorial->StandAside(false);
    Tutorials().walkedAway = ETutorialType::Total;
    Tutorials().isWatching = false;
}

void StartNext();

Routine ShowStep(ETutorialType type, int stepNumber) {
    ++Tutorials().pendingSteps[type];
    const int departures = Tutorials().departures[type];
    co_await NextFrame();
    // A tutorial begins only on a screen of its own, and after the one in front; the steps of one under way go on
    // behind whatever came since. One that leads from the world comes by itself, after some play; a later step over
    // the world, where the last one left the player to walk, comes by itself too, once he has left the controls alone,
    // though with no spacing after the lead's own first step.
    const auto isAnAnswer = [type] {
        Waiting* waiting = Queued(type);
        if (waiting && (PlayerAttention::IsAFingerOnTheScreen() || Stick().IsHeld())) waiting->isAnAnswer = false;
        return waiting && waiting->isAnAnswer;
    };
    const auto mayBegin = [type, isAnAnswer] {
        return !IsAnotherScreenUp(type) && !IsAnotherPlaying(type) &&
               (IsOwnScreenUp(type) || isAnAnswer() || MayComeOverTheWorld(type));
    };
    const auto mayGoOn = [type] { return IsOwnScreenUp(type) || PlayerAttention::HasLeftTheControls(); };
    while (!IsScreenFree() || !(IsPlayingType(type) ? mayGoOn() : mayBegin())) co_await NextFrame();
    // It left the line meanwhile, which let go of the step.
    if (Tutorials().departures[type] != departures) co_return;
    --Tutorials().pendingSteps[type];
    if (IsCompleteTutorial(type)) co_return;
    // Its rule lapsed while it waited, as when the player went to another stage: it leaves the line, and begins only
    // when it is asked for again where it holds.
    if (!IsPlayingType(type) && !Find(type)->IsEnableTutorial()) {
        Dequeue(type);
        StartNext();
        co_return;
    }

    // A lead that begins over the world, and not on a screen that the player opened nor as the answer to what he has
    // just done, came by itself, and so does a later step of it there, though it takes no turn of the spacing.
    const bool answers = !IsPlayingType(type) && std::exchange(Enqueue(type).isAnAnswer, false);
    if (answers && !IsOwnScreenUp(type)) {
        PlayerAttention::AnswersHisStep(Format("{0}'s lead, as the answer", EnumName(type)));
    } else if (!IsOwnScreenUp(type)) {
        if (!IsPlayingType(type))
            PlayerAttention::OpensByItself(Format("{0}'s lead", EnumName(type)));
        else
            PlayerAttention::LeadsByItself(Format("{0}'s lead, step {1}", EnumName(type), stepNumber));
    }
    Tutorials().isPlaying = Enqueue(type).isPlaying = true;
    ITutorial& tutorial = *Find(type);
    // With nothing on the screen to end it, it would hold popups and the camera back for good.
    if (!tutorial.Play(stepNumber, {Tutorials(), [type] { Close(type); }})) {
        Clear(type);
        co_return;
    }
    if (IsCovered(type)) tutorial.StandAside(true);
    if (!Tutorials().isWatching) App::Coroutine(StandAsideWhileCovered());
}

// One asked for on a screen of its own, whose starter asks only as that screen opens, begins once the one in front has
// ended, while that screen stands; once it has closed, the tutorial leaves the line, and the screen asks for it at its
// next opening. One asked for by a button or a moment of play keeps its place until its starter asks again, which it
// does only while what the tutorial points at still shows.
void StartNext() {
    std::vector<Waiting>& queue = Tutorials().queue;
    while (!queue.empty()) {
        const Waiting next = queue.front();
        if (next.isPlaying || Tutorials().pendingSteps[next.type] > 0) return;
        if (IsCompleteTutorial(next.type) || (next.isFromOwnScreen && !IsOwnScreenUp(next.type))) {
            Dequeue(next.type);
            continue;
        }
        if (next.isFromOwnScreen) Play(next.type, 0);
        return;
    }
}

// While a screen that the last one led to still stands, the pause after it has not begun.
Routine HoldThePauseWhileCovered() {
    const auto isCovered = [] {
        return Singletons::followCamera() && Singletons::transitionManager() && !PlayerAttention::IsFree();
    };
    while (isCovered()) {
        Tutorials().lastEnd = Time::Now();
        co_await NextFrame();
    }
}

}  // namespace

std::string_view CompletionKey(ETutorialType type) {
    switch (type) {
        case ETutorialType::BattlePath: return BattlePathTutorial::KEY;
        case ETutorialType::Counter: return CounterTutorial::KEY;
        case ETutorialType::Draw: return DrawTutorial::KEY;
        case ETutorialType::StaffRoom: return StaffRoomTutorial::KEY;
        default: break;
    }
    const auto found = std::ranges::find(PLAIN, type, &std::pair<ETutorialType, ITutorial::Spec>::first);
    return found == PLAIN.end() ? std::string_view{} : found->second.key;
}

std::string WalkedAwayKey(ETutorialType type) { return Format("tutorial_walked_away_{0}", EnumName(type)); }

bool IsEnableTutorial(ETutorialType type) { return Find(type) && Find(type)->IsEnableTutorial(); }

bool IsCompleteTutorial(ETutorialType type) { return !Find(type) || Find(type)->IsCompleteTutorial(); }

void SetCompleteTutorial(ETutorialType type, bool isComplete) {
    if (ITutorial* tutorial = Find(type)) tutorial->SetCompleteTutorial(isComplete);
}

bool IsFirstTime(ETutorialType type) { return Find(type) && Find(type)->IsFirstTime(); }

int GetIndex(ETutorialType type) { return Find(type) ? Find(type)->GetIndex() : 0; }

void SetIndex(ETutorialType type, int index) {
    if (ITutorial* tutorial = Find(type)) tutorial->SetIndex(index);
}

bool Start(ETutorialType type) {
    if (IsCompleteTutorial(type)) return false;
    std::vector<Waiting>& queue = Tutorials().queue;
    Waiting& waiting = Enqueue(type);
    // Its first step is on its way already.
    if (!waiting.isPlaying && Tutorials().pendingSteps[type] > 0) return queue.front().type == type;
    // Under way, as a lead that a sale asks for again while it stands: it goes on from the step that shows. Begun
    // again, it would wait for the player to have had some play, which the lead that stands over the world never lets
    // him have, and the control that it points at would stay shut to him.
    if (waiting.isPlaying) return true;
    waiting.isFromOwnScreen = IsOwnScreenUp(type);
    if (queue.front().type != type) {
        // The one in front waits for this one's screen to close, which this one is there to lead through: it would
        // never begin. This one goes first.
        if (queue.front().isPlaying || !waiting.isFromOwnScreen) return false;
        const auto found = std::ranges::find(queue, type, &Waiting::type);
        std::rotate(queue.begin(), found, found + 1);
    }
    Play(type, 0);
    return true;
}

bool StartLead(ETutorialType type) {
    if (IsCompleteTutorial(type)) return false;
    const std::optional<double>& lastEnd = Tutorials().lastEnd;
    if (!IsOwnScreenUp(type) && lastEnd && Time::Now() - *lastEnd < PAUSE_BETWEEN_LEADS) {
        Enqueue(type);
        return false;
    }
    return Start(type);
}

bool TryStart(ETutorialType type) {
    const bool started = Start(type);
    if (!started) Dequeue(type);
    return started;
}

bool TryStartAsAnAnswer(ETutorialType type) {
    if (IsCompleteTutorial(type) || IsPlayingType(type)) return TryStart(type);
    Enqueue(type).isAnAnswer = true;
    return TryStart(type);
}

void Play(ETutorialType type, int stepNumber) {
    if (!IsCompleteTutorial(type)) App::Coroutine(ShowStep(type, stepNumber));
}

void Close(ETutorialType type) {
    if (ITutorial* tutorial = Find(type)) tutorial->End();
    SetCompleteTutorial(type, true);
    Dequeue(type);
    Tutorials().isPlaying = false;
    Tutorials().lastEnd = Time::Now();
    App::Coroutine(HoldThePauseWhileCovered());
    StartNext();
}

void Clear(ETutorialType type) {
    if (IsCompleteTutorial(type)) return;
    Find(type)->Clear();
    SetIndex(type, 0);
    Dequeue(type);
    Tutorials().isPlaying = false;
    StartNext();
}

void LeaveLine(ETutorialType type) {
    const auto found = std::ranges::find(Tutorials().queue, type, &Waiting::type);
    if (found == Tutorials().queue.end() || found->isPlaying) return;
    ++Tutorials().departures[type];
    Tutorials().pendingSteps[type] = 0;
    Clear(type);
}

bool IsPlaying() { return Tutorials().isPlaying && Tutorials().walkedAway == ETutorialType::Total; }

bool IsPlayingType(ETutorialType type) {
    return std::ranges::any_of(Tutorials().queue,
                               [type](const Waiting& waiting) { return waiting.type == type && waiting.isPlaying; });
}

bool IsPlayingType(std::initializer_list<ETutorialType> types) {
    return std::ranges::any_of(types, [](ETutorialType type) { return IsPlayingType(type); });
}

ETutorialType GetPlayingType() {
    const auto found = std::ranges::find_if(Tutorials().queue, &Waiting::isPlaying);
    return found == Tutorials().queue.end() ? ETutorialType::Total : found->type;
}

int WaitingCount() {
    return static_cast<int>(Tutorials().queue.size()) - (Tutorials().walkedAway != ETutorialType::Total);
}

Ref<UpdateTransparentPartShader> FocusDimed() {
    Ref<UpdateTransparentPartShader>& overlay = Tutorials().focusDimed;
    if (overlay) return overlay;
    if (!Template(UpdateTransparentPartShader::PATH)) {
        DebugLogger::LogError(
            "[TutorialManager - CreateView] _focusDimed를 가져오지 못했습니다. PATH UI/FocusDimed를 다시 "
            "확인해주세요.");
        return {};
    }
    overlay = Template(UpdateTransparentPartShader::PATH).Instantiate<UpdateTransparentPartShader>();
    DontDestroyOnLoad(overlay->gameObject);
    overlay->Hide();
    return overlay;
}

}  // namespace TutorialManager
