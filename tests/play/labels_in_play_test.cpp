// The labels that stand up over the world near the chef, as a player meets them while he plays a stage: the arrow that
// offers a facility another style, the count of what he carries, his "MAX" and the balloons over people. None of them
// lies over a pad's price, nor over another of them, for longer than it takes to glide clear or fade.
#include <map>

#include "content/world/player.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/upgrades/change_type.h"
#include "world/workers/worker.h"

namespace {

constexpr int PLENTY = 100'000'000;
// Of play, in the game's own seconds.
constexpr float STRETCH_SECONDS = 240;
// How long a label may lie over another while it glides clear of it.
constexpr float GLIDE_SECONDS = 0.5f;
// How far a label must lie over another for the reader to lose a figure or a letter, in pixels each way.
constexpr float OVERLAP = 3;

struct Case {
    int stageId;
    glm::ivec2 shape;
};

void PrintTo(const Case& what, std::ostream* out) {
    *out << "stage " << what.stageId << " at " << what.shape.x << "x" << what.shape.y;
}

Rect BoxOf(const std::vector<Ref<Graphic>>& drawn) {
    const Camera& camera = *Camera::Main();
    HudClearance::ScreenBox box;
    for (const Ref<Graphic>& graphic : drawn) {
        if (!graphic->IsActiveAndEnabled()) continue;
        for (const Vec3& corner : graphic->GetRect()->WorldCorners()) box.Add(camera.WorldToScreenPoint(corner));
    }
    return box.ToRect();
}

// Whether the chef's count reads: shown, and not faded where it gives way to another label.
bool CountReads() {
    const Player& chef = CurPlayer();
    return chef.carriedCount->gameObject->ActiveInHierarchy() &&
           chef.carriedCount->GetComponentInChildren<ClearOfThePlayer>()->Alpha() > 0.5f;
}

// How far the bottom of the chef's count stands over the top of his hat on the screen, in heights of the count.
float CountOverHisHat(const Rect& count) {
    return (count.y - ClearOfThePlayer::PlayerOnScreen(*Camera::Main()).Max().y) / count.height;
}

bool Meet(const Rect& a, const Rect& b) {
    if (a.width <= 0 || b.width <= 0) return false;
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x - low.x > OVERLAP && high.y - low.y > OVERLAP;
}

// How many pixels of the chef's count change the screen, a channel by more than a reader tells apart: those that
// differ with it from the screen without it just before and just after, where those two are alike, for the world
// goes on moving under it.
int CountSeen(GameDriver& game) {
    constexpr int TOLD_APART = 12;
    const Ref<TextLabel> text = CurPlayer().carriedCountText;
    const auto picture = [&](bool drawn) {
        text->SetEnabled(drawn);
        game.Step();
        return Screen::Capture();
    };
    const Bitmap before = picture(false), drawn = picture(true), after = picture(false);
    text->SetEnabled(true);
    const auto differs = [](const Bitmap& a, const Bitmap& b, int x, int y) {
        const Color32 p = a.At(x, y), q = b.At(x, y);
        return std::abs(p.r - q.r) > TOLD_APART || std::abs(p.g - q.g) > TOLD_APART || std::abs(p.b - q.b) > TOLD_APART;
    };
    const Rect box = BoxOf({Ref<Graphic>(text)});
    int seen = 0;
    for (int y = std::max(FloorToInt(box.y), 0); y < std::min(CeilToInt(box.Max().y), drawn.Height()); ++y)
        for (int x = std::max(FloorToInt(box.x), 0); x < std::min(CeilToInt(box.Max().x), drawn.Width()); ++x)
            seen += !differs(before, after, x, y) && differs(drawn, before, x, y) && differs(drawn, after, x, y);
    return seen;
}

class LabelsInPlay : public Play, public testing::WithParamInterface<Case> {};

TEST_P(LabelsInPlay, KeepOffThePricesAndEachOther) {
    const Case& what = GetParam();
    game.screenSize = what.shape;
    game.frameSeconds = 1 / 30.f;
    game.Launch(saves::StepsDone(0).OnStage(what.stageId).WithMoney(PLENTY));
    Bot bot(game);

    // How long each kind of meeting has lasted, and the longest of each.
    std::map<std::string, float> lasting, longest;
    int arrowsSeen = 0;
    game.afterFrame = [&] {
        std::map<std::string, bool> met;
        const bool isSteady = Singletons::followCamera() && !GameCamera().IsFocusing() && !GameCamera().IsLerp();
        const Ref<Camera> camera = Camera::Main();
        if (isSteady && camera && Game().curPlayer) {
            std::vector<Rect> prices;
            for (const auto& [face, slides] : HiddenUnderTheHud::EachOnScreen(*camera))
                if (slides) prices.push_back(face);
            std::vector<Rect> arrows;
            for (const Ref<ChangeTypeUI>& arrow : FindObjectsOfType<ChangeTypeUI>())
                arrows.push_back(BoxOf(arrow->arrowUI->gameObject->GetComponentsInChildren<Graphic>()));
            arrowsSeen += !arrows.empty();
            const Player& chef = CurPlayer();
            // Faded where it gives way, it no longer reads as a figure of what it gives way to.
            const Rect count = CountReads() ? BoxOf({Ref<Graphic>(chef.carriedCountText)}) : Rect{};
            const Ref<GameObject>& max = Game().playerMaxObject;
            // Faded beside another label, it no longer reads as a word over it.
            const bool maxReads =
                max && max->ActiveInHierarchy() && max->GetComponent<ClearOfThePlayer>()->Alpha() > 0.5f;
            const Rect his = maxReads ? BoxOf(max->GetComponentsInChildren<Graphic>()) : Rect{};
            for (const Rect& price : prices) {
                met["his count over a price"] |= Meet(count, price);
                for (const Rect& arrow : arrows) met["the style arrow over a price"] |= Meet(arrow, price);
            }
            // The balloons over guests and workers, and the signs over facilities, once they read.
            std::vector<Rect> balloons;
            for (const Ref<ClearOfThePlayer>& balloon : FindObjectsOfType<ClearOfThePlayer>())
                if (balloon->fadesOverThePlayer && balloon->fadesOverWhatHeReads && balloon->Alpha() > 0.5f)
                    balloons.push_back(balloon->OnScreen(*camera));
            for (const Rect& arrow : arrows) {
                met["his count over the style arrow"] |= Meet(count, arrow);
                met["his MAX over the style arrow"] |= Meet(his, arrow);
                for (const Rect& balloon : balloons) met["a balloon over the style arrow"] |= Meet(balloon, arrow);
            }
        }
        for (const auto& [kind, now] : met) {
            float& lasted = lasting[kind];
            lasted = now ? lasted + game.frameSeconds : 0;
            longest[kind] = std::max(longest[kind], lasted);
        }
    };
    bot.PlayFor(STRETCH_SECONDS);
    game.afterFrame = {};

    EXPECT_GT(arrowsSeen, 0) << "no style arrow showed in the stretch";
    for (const auto& [kind, seconds] : longest) EXPECT_LE(seconds, GLIDE_SECONDS) << kind;
}

// Wherever the chef stands below a machine's style arrow on the screen with his hands full, his count stays just over
// his head and gives way where it meets the arrow or the words under it, and his "MAX" lies clear of them: his count
// once read "Chang4style" there, and once lifted clear of it, it hung far over him, where it read as nobody's. Over the
// words it is not seen at all: faded as far as they were over him, it still read "Chang2style".
TEST_F(Play, TheChefsCountStaysOverHisHeadAndGivesWayToTheStyleArrow) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    game.RunFor(1);
    CurPlayer().thisAgent->SetEnabled(false);
    const Ref<CoffeeMachine> machine = game.Find<CoffeeMachine>();
    const Ref<ChangeTypeUI> arrow = machine->GetComponentInChildren<ChangeTypeUI>(true);
    while (CurPlayer().ItemCount() < CurPlayer().MaxCount()) CurPlayer().CreateItem(machine->ingredientType);
    const Vec3 nearer = -glm::normalize(WithY(Camera::Main()->transform->Forward(), 0));
    const Vec3 under = WithY(arrow->transform->Position(), CurPlayer().transform->Position().y);
    int met = 0;
    for (float off = 0.5f; off <= 4; off += 0.5f) {
        CurPlayer().transform->SetPosition(under + nearer * off);
        arrow->gameObject->SetActive(true);
        game.RunFor(1);
        const Rect drawn = BoxOf(arrow->arrowUI->gameObject->GetComponentsInChildren<Graphic>());
        const Rect count = BoxOf({Ref<Graphic>(CurPlayer().carriedCountText)});
        ASSERT_GT(count.width, 0) << "nothing is counted";
        const float over = CountOverHisHat(count);
        EXPECT_TRUE(over > -1 && over < 1)
            << "his count stands " << over << " of its heights over his hat, " << off << " m nearer the camera";
        if (Meet(count, drawn)) {
            ++met;
            EXPECT_FALSE(CountReads()) << "his count reads over the arrow, " << off << " m nearer the camera";
            EXPECT_LT(CountSeen(game), 10) << "pixels of his count over the arrow, " << off << " m nearer the camera";
        }
        const Ref<GameObject>& max = Game().playerMaxObject;
        if (max->GetComponent<ClearOfThePlayer>()->Alpha() > 0.5f)
            EXPECT_FALSE(Meet(BoxOf(max->GetComponentsInChildren<Graphic>()), drawn))
                << "his MAX, " << off << " m nearer the camera";
    }
    EXPECT_GT(met, 0) << "his count never came to the arrow";
}

// Wherever the chef stands with the count of what he carries at the height of a pad's price on the screen, the count
// stays over his head and gives way within half its height either side of the price's line: just after "360" a count
// of 6 read "360 6".
TEST_F(Play, TheChefsCountReadsApartFromAPadsPrice) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    game.RunFor(1);
    CurPlayer().thisAgent->SetEnabled(false);
    const Ref<CoffeeMachine> machine = game.Find<CoffeeMachine>();
    for (int i = 0; i < 3; ++i) CurPlayer().CreateItem(machine->ingredientType);
    const Camera& camera = *Camera::Main();
    const Vec3 nearer = -glm::normalize(WithY(camera.transform->Forward(), 0));
    const Vec3 across = glm::normalize(WithY(camera.transform->Right(), 0));
    const auto pads = FindObjectsOfType<HiddenUnderTheHud>();
    const auto pad = std::ranges::find_if(pads, [](const auto& face) { return face->slides && !face->IsHidden(); });
    ASSERT_NE(pad, pads.end()) << "no pad's price shows";
    const Vec3 face = WithY((*pad)->transform->Position(), CurPlayer().transform->Position().y);
    int beside = 0;
    // Nearer the camera by about as much as his figure hides of the floor behind him, on either side of the price.
    for (float off = 1.5f; off <= 3.5f; off += 0.25f)
        for (float side = -2.5f; side <= 2.5f; side += 0.25f) {
            CurPlayer().transform->SetPosition(face + nearer * off + across * side);
            game.RunFor(0.3f);
            const Rect price = (*pad)->OnScreen(camera), count = BoxOf({Ref<Graphic>(CurPlayer().carriedCountText)});
            ASSERT_GT(count.width, 0);
            const float sameLine = std::min(price.Max().y, count.Max().y) - std::max(price.y, count.y);
            if (sameLine <= count.height / 2) continue;
            ++beside;
            const float gap = std::max(price.x - count.Max().x, count.x - price.Max().x);
            if (gap < count.height / 2)
                EXPECT_FALSE(CountReads())
                    << "his count reads with the price, " << off << " m nearer and " << side << " m across";
            const float over = CountOverHisHat(count);
            EXPECT_TRUE(over > -1 && over < 1)
                << "his count stands " << over << " of its heights over his hat, " << off << " m nearer";
        }
    EXPECT_GT(beside, 0) << "his count never came to the price's line";
}

// A guest's order or a worker's sleepy balloon that lies over a machine's style arrow on the screen fades, and the
// arrow does not: over it, "Change style" read "Chan".
TEST_F(Play, ABalloonOverTheStyleArrowFades) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().WithWorkers(1));
    game.RunFor(1);
    const Ref<CoffeeMachine> machine = game.Find<CoffeeMachine>();
    const Ref<ChangeTypeUI> arrow = machine->GetComponentInChildren<ChangeTypeUI>(true);
    arrow->gameObject->SetActive(true);
    // Well off to the side, so that nothing fades for him.
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(
        WithY(machine->transform->Position() + Camera::Main()->transform->Right() * 5.f, 0));
    const Ref<Worker> worker = game.FindAll<Worker>().at(0);
    worker->SetEnabled(false);
    worker->thisAgent->SetEnabled(false);
    // Where the floor lies under a point `offset` from it that is seen where the arrow is.
    const auto under = [&](Vec3 offset) {
        const Camera& camera = *Camera::Main();
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(arrow->transform->Position()));
        return ray.At((offset.y - ray.origin.y) / ray.direction.y) - offset;
    };
    const int zone = ZONE_COUNT - 1;
    const Ref<GameObject> order = Balloons().zoneCustomerOrderBalloon.at(zone).orderTransform->gameObject;
    const std::pair<std::string_view, std::function<Ref<GameObject>()>> balloons[] = {
        {"an order",
         [&] {
             Balloons().ActiveOrderBalloon({}, "<sprite=1> 2", 1, zone);
             Balloons().ActiveOrderBalloon(under(order->transform->Position()), "<sprite=1> 2", 1, zone);
             return order;
         }},
        {"a sleepy balloon", [&] {
             worker->ShowSleepBalloon(true);
             worker->transform->SetPosition(
                 under(worker->sleepBalloon->transform->Position() - worker->transform->Position()));
             return worker->sleepBalloon;
         }}};
    for (const auto& [what, show] : balloons) {
        const Ref<GameObject> balloon = show();
        game.RunFor(1);
        const Rect box = balloon->GetComponent<ClearOfThePlayer>()->OnScreen(*Camera::Main());
        ASSERT_TRUE(std::ranges::any_of(ChangeTypeUI::AllOnScreen(*Camera::Main()),
                                        [&](const Rect& drawn) { return Meet(box, drawn); }))
            << what << " is not over the arrow";
        EXPECT_LT(balloon->GetComponent<ClearOfThePlayer>()->Alpha(), 0.5f) << what;
        EXPECT_EQ(arrow->GetComponent<ClearOfThePlayer>()->Alpha(), 1) << "under " << what;
        balloon->SetActive(false);
    }
}

// A guest's order balloon beside the chef, as in the queue, gives way to the ring round his feet and to his arms as
// well as to his body: whole at his side, it cut into the ring and into the hand that he held out. Clear of him, it
// stays whole.
TEST_F(Play, ABalloonTouchingTheChefsRingFades) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    game.RunFor(1);
    CurPlayer().thisAgent->SetEnabled(false);
    Singletons::followCamera()->SetEnabled(false);
    const Camera& camera = *Camera::Main();
    const Vec3 nearer = -glm::normalize(WithY(camera.transform->Forward(), 0));
    const Vec3 across = glm::normalize(WithY(camera.transform->Right(), 0));
    const Vec3 guest = WithY(CurPlayer().transform->Position(), 0);
    const int zone = ZONE_COUNT - 1;
    const Ref<ClearOfThePlayer> balloon =
        Balloons().zoneCustomerOrderBalloon.at(zone).orderTransform->GetComponent<ClearOfThePlayer>();
    Balloons().ActiveOrderBalloon(guest, "<sprite=1> 3", 1, zone);
    std::vector<Ref<MeshRenderer>> arms;
    for (const Ref<MeshRenderer>& part : CurPlayer().GetComponentsInChildren<MeshRenderer>())
        if (part->Name().starts_with("Arm")) arms.push_back(part);
    ASSERT_EQ(arms.size(), 2);
    // The ring round his feet and his arms on the screen, as they are drawn.
    const auto reach = [&] {
        const Vec3 feet = CurPlayer().transform->Position();
        HudClearance::ScreenBox box;
        for (const Vec3& edge : {across, -across, nearer, -nearer})
            box.Add(camera.WorldToScreenPoint(feet + edge * FEET_RING_RADIUS));
        for (const Ref<MeshRenderer>& arm : arms) {
            const Bounds bounds = arm->WorldBounds();
            for (int corner = 0; corner < 8; ++corner)
                box.Add(camera.WorldToScreenPoint({corner & 1 ? bounds.max.x : bounds.min.x,
                                                   corner & 2 ? bounds.max.y : bounds.min.y,
                                                   corner & 4 ? bounds.max.z : bounds.min.z}));
        }
        return box.ToRect();
    };
    int besideHim = 0, clear = 0;
    for (float off = -4.f; off <= 2.f; off += 0.25f)
        for (float side = -2.5f; side <= 2.5f; side += 0.1f) {
            CurPlayer().transform->SetPosition(guest + nearer * off + across * side);
            game.RunFor(0.3f);
            const Rect box = balloon->OnScreen(camera), drawn = reach(),
                       body = ClearOfThePlayer::PlayerOnScreen(camera);
            ASSERT_GT(box.width, 0);
            if (box.Overlaps(drawn)) {
                besideHim += !box.Overlaps(body);
                EXPECT_LT(balloon->Alpha(), 0.5f)
                    << "whole over his ring or arm, " << off << " m nearer, " << side << " m across";
            } else if (const Rect near = Rect::FromMinMax(box.Min() - Vec2(box.height), box.Max() + Vec2(box.height));
                       !near.Overlaps(body) && !near.Overlaps(drawn)) {
                ++clear;
                EXPECT_EQ(balloon->Alpha(), 1) << "faded clear of him, " << off << " m nearer, " << side << " m across";
            }
        }
    EXPECT_GT(besideHim, 0) << "the balloon never met his ring or arms beside his body";
    EXPECT_GT(clear, 0) << "the balloon was never clear of him";
}

INSTANTIATE_TEST_SUITE_P(Stages, LabelsInPlay,
                         testing::Values(Case{0, {540, 960}}, Case{0, {1280, 720}}, Case{6, {540, 960}}),
                         [](const auto& info) {
                             return Format("Stage{0}At{1}x{2}", info.param.stageId, info.param.shape.x,
                                           info.param.shape.y);
                         });

}  // namespace
