// The balloons that hang over the world, however far their target lies from the middle of the screen.
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "game/session/wallet_set.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/clear_of_the_arrow.h"
#include "ui/hud/world/clear_of_the_marks.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/following_balloons.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/follow_target.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_pad.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"

namespace {

// Portrait at 9:16, 3:4 and 9:21.
constexpr glm::ivec2 SHAPES[] = {{720, 1280}, {960, 1280}, {720, 1680}};

// Where targets lie, from the bottom left of the screen: off every edge, in a corner, and just inside one.
constexpr Vec2 TARGETS[] = {{-3, 0.5f}, {0.5f, 2}, {1.6f, -0.8f}, {0.01f, 0.99f}, {0.98f, 0.5f}};

// The part of the screen, in pixels, that an object's pictures and texts cover, shown or hidden.
std::pair<Vec2, Vec2> ScreenCover(const GameObject& object) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    const auto add = [&](const Vec3& corner) {
        const Vec2 point = camera->WorldToScreenPoint(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (const Ref<SpriteRenderer>& picture : object.GetComponentsInChildren<SpriteRenderer>()) {
        const Vec3 across = picture->transform->Right() * picture->size.x * picture->transform->LossyScale().x / 2.0f;
        const Vec3 up = picture->transform->Up() * picture->size.y * picture->transform->LossyScale().y / 2.0f;
        for (const Vec3& corner : {-across - up, -across + up, across - up, across + up})
            add(picture->transform->Position() + corner);
    }
    for (const Ref<Canvas>& canvas : object.GetComponentsInChildren<Canvas>()) {
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) add(corner);
    }
    return {low, high};
}
class WorldBalloons : public Play, public testing::WithParamInterface<glm::ivec2> {
protected:
    WorldBalloons() { game.PlayShippedStaff(); }

    void SetUp() override {
        game.screenSize = GetParam();
        game.Launch(saves::OpenForBusiness());
        AwaitLoaded();
        target = GameObject::Create("Target")->transform;
    }

    static std::pair<Vec2, Vec2> Covered(const GameObject& object) { return ScreenCover(object); }
    static std::pair<Vec2, Vec2> Covered(const FollowingBalloon& balloon) { return Covered(*balloon.gameObject); }

    // Shows the first two buttons of each side column, and gives back where the shown buttons are on screen.
    std::vector<Rect> ShowSideButtons() {
        const auto inColumn = [](const HudButton& button, const Ref<Transform>& column) {
            return button.transform->Parent() == column || button.transform->Parent()->Parent() == column;
        };
        for (const Ref<Transform>& column : {Hud().Icons().grid->transform, Hud().rightButtons->transform}) {
            int shown = 0;
            for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>(true)) {
                if (inColumn(*button, column) && shown++ < 2) button->Show(false);
            }
        }
        game.Step(2);
        std::vector<Rect> buttons;
        for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>()) {
            const auto corners = RectOf(button)->WorldCorners();
            buttons.push_back(Rect::FromMinMax(glm::min(Vec2(corners[0]), Vec2(corners[2])),
                                               glm::max(Vec2(corners[0]), Vec2(corners[2]))));
        }
        EXPECT_GE(buttons.size(), 4u);
        return buttons;
    }

    static bool ClearOf(const std::vector<Rect>& buttons, std::pair<Vec2, Vec2> box) {
        const Rect covered = Rect::FromMinMax(box.first, box.second);
        return std::ranges::none_of(buttons, [&](const Rect& button) { return button.Overlaps(covered); });
    }

    void PutTargetAt(Vec2 viewport) {
        target->SetPosition(Camera::Main()->ViewportToWorldPoint(Vec3(viewport, 30)));
        game.Step();
    }

    void ExpectWholeOnScreen(const FollowingBalloon& balloon) {
        const Vec2 screen = Screen::Size();
        for (const Vec2& viewport : TARGETS) {
            PutTargetAt(viewport);
            const auto [low, high] = Covered(balloon);
            // Rounded to the pixel above the banner's line.
            const float banner = HudClearance::BannerLine(screen);
            EXPECT_TRUE(low.x > 0 && (banner > 0 ? low.y > banner - 0.5f : low.y > 0) &&
                        glm::all(glm::lessThan(high, screen)))
                << balloon.gameObject->Name() << " over " << viewport.x << "," << viewport.y << " covers " << low.x
                << "," << low.y << " to " << high.x << "," << high.y;
        }
        // Where there is room, it hangs straight over its target.
        PutTargetAt({0.5f, 0.5f});
        EXPECT_LT(Distance(balloon.transform->Position(), target->Position() + balloon.followTarget->offsetPosition),
                  0.01f);
    }

    // Finds one of the labels that the scene holds, active or not.
    static Ref<HiddenUnderTheHud> FindLabel(const std::function<bool(const HiddenUnderTheHud&)>& is) {
        const auto labels = FindObjectsOfType<HiddenUnderTheHud>(true);
        const auto found =
            std::ranges::find_if(labels, [&](const Ref<HiddenUnderTheHud>& label) { return is(*label); });
        return found == labels.end() ? nullptr : *found;
    }

    // A pad, put up for sale here.
    static Ref<HiddenUnderTheHud> PadOnSale() {
        const Ref<HiddenUnderTheHud> pad = FindLabel([](const HiddenUnderTheHud& label) {
            return label.GetComponent<PadFace>() && label.GetComponentInParent<PayArea>(true);
        });
        if (pad)
            for (Ref<Transform> place = pad->transform; place; place = place->Parent())
                place->gameObject->SetActive(true);
        return pad;
    }

    // Moves what holds a label so that the label's box, in its own place, reaches `reach` pixels past the button's
    // inner rim, level with the button's middle.
    void ReachInto(const Ref<Transform>& holder, const HiddenUnderTheHud& label, const Rect& button, float reach) {
        for (int pass = 0; pass < 3; ++pass) {
            auto [low, high] = Covered(*label.gameObject);
            low -= label.Slide();
            high -= label.Slide();
            const bool left = button.Center().x < Screen::Size().x / 2;
            const Vec2 move{left ? button.Max().x - reach - low.x : button.x + reach - high.x,
                            button.Center().y - (low.y + high.y) / 2};
            const Ref<Camera> camera = Camera::Main();
            const Vec3 place = camera->WorldToScreenPoint(holder->Position());
            holder->SetPosition(camera->ScreenToWorldPoint(place + Vec3(move, 0)));
            game.Step();
        }
    }

    Ref<Transform> target;
};

// Above the banner too, while it shows: they went under it.
TEST_P(WorldBalloons, StayWholeOnScreenWhereverTheirTargetIs) {
    for (const bool banner : {false, true}) {
        SCOPED_TRACE(banner ? "with the banner" : "without the banner");
        if (banner) ASSERT_GT(ShowTheBanner(game), 0);
        Balloons().expandConditionBalloonView->Open(false, target, Game().StageId(), Zone::Zone_2);
        ExpectWholeOnScreen(*Balloons().expandConditionBalloonView);
        Balloons().expandConditionBalloonView->Close();

        Balloons().zoneUnlockBalloonView->Open(target, 3);
        ExpectWholeOnScreen(*Balloons().zoneUnlockBalloonView);
    }
}

// A sign over a machine passes under the star bar and the counters as the camera moves on, and not a sliver of it shows
// beneath them.
TEST_P(WorldBalloons, SignsHideUnderTheTopBarOnly) {
    const auto signs = FindObjectsOfType<HiddenUnderTheHud>(true);
    const auto standing = std::ranges::find_if(signs, [](const Ref<HiddenUnderTheHud>& sign) {
        return sign->transform->Parent()->gameObject->ActiveInHierarchy() && !sign->GetComponent<PadFace>() &&
               sign->GetComponentInChildren<Canvas>(true);
    });
    ASSERT_NE(standing, signs.end());
    const Ref<HiddenUnderTheHud> sign = *standing;
    sign->gameObject->SetActive(true);
    const Ref<Transform> station = sign->transform->Parent();
    const auto moveTo = [&](Vec2 viewport) {
        const Vec3 place = Camera::Main()->ViewportToWorldPoint(Vec3(viewport, 30));
        station->SetPosition(station->Position() + place - sign->transform->Position());
        game.Step();
    };
    moveTo({0.5f, 0.97f});
    EXPECT_TRUE(sign->IsHidden());
    moveTo({0.5f, 0.5f});
    EXPECT_FALSE(sign->IsHidden());
}

// The counters under the top right corner grow a box for each currency that the player comes to hold, the third
// reaching below the top bar: a sign whose top reaches a little under the lowest box that shows hides, whichever that
// is, and one as high beside the counters shows.
TEST_P(WorldBalloons, SignsHideUnderEveryCounterThatShows) {
    const Ref<HiddenUnderTheHud> sign = FindLabel([](const HiddenUnderTheHud& label) {
        return label.Name() == "MaxSign" && label.transform->Parent()->gameObject->ActiveInHierarchy();
    });
    ASSERT_TRUE(sign);
    sign->gameObject->SetActive(true);
    const Ref<Camera> camera = Camera::Main();
    // Moves the sign's station so that the middle of the sign's top edge comes to that point of the screen.
    const auto topAt = [&](Vec2 point) {
        const Ref<Transform> station = sign->transform->Parent();
        for (int pass = 0; pass < 2; ++pass) {
            const auto [low, high] = Covered(*sign->gameObject);
            const Vec2 move = point - Vec2((low.x + high.x) / 2, high.y);
            station->SetPosition(
                camera->ScreenToWorldPoint(camera->WorldToScreenPoint(station->Position()) + Vec3(move, 0)));
            game.Step();
        }
        return sign->IsHidden();
    };
    const Vec2 screen = Screen::Size();
    const float into = 4 * HudClearance::Scale(screen);
    const CurrencyView& counters = *Hud().Counters().currencyView;
    struct Box {
        std::string_view name;
        ECurrencyUIType type;
        std::function<void()> earn;
        // What shows once the player holds some, where the box's place is kept from the start.
        Ref<GameObject> plate;
    };
    const Box boxes[] = {
        {"money", ECurrencyUIType::Money, [] {}, counters.Counter(ECurrencyUIType::Money)->gameObject},
        {"jewel", ECurrencyUIType::Jewel, [] { Game().Wallets().SetJewel(3); }, Hud().jewelBox},
        {"token", ECurrencyUIType::Token, [] { Game().Wallets().SetToken(1); }, Hud().tokenBox},
    };
    for (const auto& [name, type, earn, plate] : boxes) {
        earn();
        game.Step(2);
        ASSERT_TRUE(plate->ActiveInHierarchy()) << "the " << name << " counter does not show";
        const Ref<RectTransform> counter = counters.Counter(type);
        HudClearance::ScreenBox box;
        for (const Vec3& corner : counter->WorldCorners()) box.Add(corner);
        EXPECT_FALSE(topAt(screen / 2.0f));
        EXPECT_TRUE(topAt({(box.low.x + box.high.x) / 2, box.low.y + into}))
            << "a sign shows under the " << name << " counter, whose foot is " << screen.y - box.low.y
            << " pixels below the top";
        // Far enough below the counter for a hidden label to show again.
        const float below = box.low.y - 3 * into;
        if (below < HudClearance::TopBarLine(screen))
            EXPECT_FALSE(topAt({screen.x * 0.4f, below})) << "a sign beside the " << name << " counter hides";
    }
}

// Beside a side button, over it and past it, a balloon keeps clear of the button, and as its target slides along a
// column and past its foot, the balloon glides without a jump.
TEST_P(WorldBalloons, KeepClearOfTheSideButtonsAndGlidePastThem) {
    const std::vector<Rect> buttons = ShowSideButtons();
    const Vec2 screen = Screen::Size();
    Balloons().expandConditionBalloonView->Open(false, target, Game().StageId(), Zone::Zone_2);
    Balloons().zoneUnlockBalloonView->Open(target, 3);
    const FollowingBalloon* const balloons[] = {&*Balloons().expandConditionBalloonView,
                                                &*Balloons().zoneUnlockBalloonView};
    for (const FollowingBalloon* balloon : balloons) {
        for (const Rect& button : buttons) {
            const bool left = button.Center().x < screen.x / 2;
            const float outside = left ? -0.5f : 1.5f, rim = left ? 0 : 1;
            // Over the button, at the screen's edge beside it, off the screen past it, and where its lower rim is.
            for (const Vec2& viewport :
                 {button.Center() / screen, Vec2(rim, button.Center().y / screen.y),
                  Vec2(outside, button.Center().y / screen.y), Vec2(button.Center().x, button.y) / screen}) {
                PutTargetAt(viewport);
                const auto covered = Covered(*balloon);
                EXPECT_TRUE(ClearOf(buttons, covered))
                    << balloon->Name() << " over " << viewport.x << "," << viewport.y << " covers " << covered.first.x
                    << "," << covered.first.y << " to " << covered.second.x << "," << covered.second.y;
                EXPECT_TRUE(glm::all(glm::greaterThan(covered.first, Vec2(0))) &&
                            glm::all(glm::lessThan(covered.second, screen)));
            }
        }
    }
    // Down the left edge from the top to the middle, a step of a hundredth of the height at a time.
    const FollowingBalloon& balloon = *Balloons().zoneUnlockBalloonView;
    const Rect& column = buttons.front();
    PutTargetAt({column.Center().x / screen.x, 0.95f});
    Vec2 last = Covered(balloon).first;
    for (float y = 0.95f; y > 0.4f; y -= 0.01f) {
        PutTargetAt({column.Center().x / screen.x, y});
        const Vec2 now = Covered(balloon).first;
        EXPECT_LT(Distance(now, last), 0.03f * screen.y) << "at " << y;
        last = now;
    }
}

// A pad's price lies flat under the player's feet: brought in beside a side button, it slides along the floor clear of
// the button and keeps showing whole, and it hides only where it would have to slide further than its own width.
TEST_P(WorldBalloons, PadFacesSlideClearOfTheSideButtons) {
    const std::vector<Rect> buttons = ShowSideButtons();
    const Ref<HiddenUnderTheHud> face = PadOnSale();
    ASSERT_TRUE(face);
    const Ref<Transform> pad = face->transform->Parent();
    const Rect& button = buttons.back();
    const float width = Covered(*face->gameObject).second.x - Covered(*face->gameObject).first.x;
    for (float reach = -100; reach < width / 2; reach += 4) {
        ReachInto(pad, *face, button, reach);
        const auto covered = Covered(*face->gameObject);
        ASSERT_FALSE(face->IsHidden()) << "reaching " << reach << " into the button, its face " << width << " wide";
        EXPECT_TRUE(ClearOf(buttons, covered)) << "reaching " << reach << " into the button";
    }
    ReachInto(pad, *face, button, -100);
    EXPECT_EQ(face->Slide(), Vec2(0)) << "it goes back to its place";

    // A pad with its top third under the top bar: its face comes down to show whole below the bar.
    const Ref<Camera> camera = Camera::Main();
    for (int pass = 0; pass < 3; ++pass) {
        const auto [low, high] = Covered(*face->gameObject);
        const float rise = HudClearance::TopBarLine(Screen::Size()) + (high.y - low.y) / 3 - (high.y - face->Slide().y);
        const Vec3 place = camera->WorldToScreenPoint(pad->Position());
        pad->SetPosition(
            camera->ScreenToWorldPoint(place + Vec3(Screen::Size().x / 2 - (low.x + high.x) / 2, rise, 0)));
        game.Step();
    }
    EXPECT_FALSE(face->IsHidden());
    EXPECT_LT(face->Slide().y, 0);
    EXPECT_FALSE(HudClearance::UnderTheHud(Covered(*face->gameObject).first, Covered(*face->gameObject).second));
    // With its top third under the buttons in the middle below the bar, it comes down below them.
    const Ref<GameObject> topButtons = GameObject::Find("TopButtons");
    ASSERT_TRUE(topButtons);
    topButtons->transform->Children().front()->gameObject->SetActive(true);
    game.Step();
    const Rect top = HudClearance::TopButtons();
    ASSERT_GT(top.width, 0);
    for (int pass = 0; pass < 3; ++pass) {
        const auto [low, high] = Covered(*face->gameObject);
        const Vec2 homeLow = low - face->Slide(), homeHigh = high - face->Slide();
        const Vec2 move{top.Center().x - (homeLow.x + homeHigh.x) / 2, top.y + (high.y - low.y) / 3 - homeHigh.y};
        const Vec3 place = camera->WorldToScreenPoint(pad->Position());
        pad->SetPosition(camera->ScreenToWorldPoint(place + Vec3(move, 0)));
        game.Step();
    }
    EXPECT_FALSE(face->IsHidden());
    EXPECT_FALSE(top.Overlaps(Rect::FromMinMax(Covered(*face->gameObject).first, Covered(*face->gameObject).second)));
    // Far under it, it hides rather than stray from its pad.
    const auto [low, high] = Covered(*face->gameObject);
    pad->SetPosition(
        camera->ScreenToWorldPoint(camera->WorldToScreenPoint(pad->Position()) + Vec3(0, 2 * (high.y - low.y), 0)));
    game.Step();
    EXPECT_TRUE(face->IsHidden());
}

// An order and a sign over a station are labels that stand up in the world: beside a side button they hide whole rather
// than show a sliver, show again once clear, and at the button's rim they do not flicker.
TEST_P(WorldBalloons, LabelsHideWholeBesideTheSideButtonsWithoutFlickering) {
    const std::vector<Rect> buttons = ShowSideButtons();
    // The sign over a station that stands.
    const Ref<HiddenUnderTheHud> sign = FindLabel([](const HiddenUnderTheHud& label) {
        return label.Name() == "MaxSign" && label.transform->Parent()->gameObject->ActiveInHierarchy();
    });
    ASSERT_TRUE(sign);
    sign->gameObject->SetActive(true);
    Balloons().ActiveOrderBalloon(target->Position(), "<sprite=1> 2", 1, ZONE_COUNT - 1);
    const std::pair<std::string_view, Ref<HiddenUnderTheHud>> kinds[] = {
        {"order", Balloons().zoneCustomerOrderBalloon.back().orderTransform->GetComponent<HiddenUnderTheHud>()},
        {"sign", sign},
    };
    const Rect& button = buttons.back();
    for (const auto& [kind, label] : kinds) {
        ASSERT_TRUE(label) << kind;
        const auto reachInto = [&](float reach) {
            ReachInto(label->transform, *label, button, reach);
            return label->IsHidden();
        };
        EXPECT_FALSE(reachInto(-200)) << kind;
        // Brought in a pixel at a time, it hides before a sliver of it goes under the button, and a pixel back does not
        // show it; taken out again, it shows once clear, and a pixel back does not hide it.
        float reach = -100;
        while (!reachInto(reach) && reach < 1) ++reach;
        EXPECT_LT(reach, 1) << kind << " shows a sliver under the button";
        EXPECT_TRUE(reachInto(reach - 1)) << kind << " flickers at the rim";
        EXPECT_TRUE(reachInto(40)) << kind;
        while (reachInto(reach) && reach > -100) --reach;
        EXPECT_GT(reach, -100) << kind << " stays hidden far from the button";
        EXPECT_FALSE(reachInto(reach + 1)) << kind << " flickers at the rim";
    }
}

// Labels are drawn over everything, so one that lies over the chef on screen fades for him to show through: a guest's
// order before the counter that he stands behind, or the balloon over a guest who sits in front of him. Clear of him,
// or once he is clear of it, it shows whole.
TEST_P(WorldBalloons, ALabelOverTheChefFadesForHimToShowThrough) {
    const Vec3 chef = CurPlayer().transform->Position();
    const Vec3 nearer = -Normalized(WithY(Camera::Main()->transform->Forward(), 0));
    const Vec3 aside = Normalized(WithY(Camera::Main()->transform->Right(), 0));
    const int zone = ZONE_COUNT - 1;
    const OrderBalloon& order = Balloons().zoneCustomerOrderBalloon.at(zone);
    const Ref<Transform> padMarker = GameObject::Create("Pad")->transform;
    const std::pair<std::string_view, std::function<Ref<Transform>(Vec3)>> kinds[] = {
        {"order",
         [&](Vec3 guest) {
             Balloons().ActiveOrderBalloon(guest, "<sprite=1> 2", 1, zone);
             return order.orderTransform;
         }},
        {"no seat",
         [&](Vec3 guest) {
             Balloons().ActiveNoSeatBalloon(guest, zone);
             return Balloons().zoneNoSeatBalloon.at(zone);
         }},
        // It hangs high over the pad that it names, and over the chef who walks up to it.
        {"expansion's terms",
         [&](Vec3 pad) {
             padMarker->SetPosition(pad);
             Balloons().ActiveOpenExpandConditionBalloon(true, padMarker, Game().StageId(), Zone::Zone_1);
             return Balloons().expandConditionBalloonView->transform;
         }},
    };
    for (const auto& [kind, show] : kinds) {
        const Ref<ClearOfThePlayer> label = show(chef + nearer * 1.5f)->GetComponent<ClearOfThePlayer>();
        ASSERT_TRUE(label) << kind;
        game.RunFor(0.5f);
        EXPECT_EQ(label->Alpha(), ClearOfThePlayer::FADED_ALPHA) << kind;
        const Ref<SpriteRenderer> bubble = label->GetComponentInChildren<SpriteRenderer>();
        EXPECT_LT(bubble->color.a, 0.5f) << kind;
        show(chef + aside * 5.0f);
        game.RunFor(0.5f);
        EXPECT_EQ(label->Alpha(), 1) << kind;
        EXPECT_EQ(bubble->color.a, 1) << kind;
    }
    Balloons().ActiveOrderBalloon(chef + nearer * 1.5f, "<sprite=1> 2", 1, zone);
    game.RunFor(0.5f);
    EXPECT_LT(order.orderText->EffectiveAlpha(), 0.5f) << "the order's words fade with it";
}

// Where the camera shows that point of the screen on the floor at that height.
Vec3 FloorUnder(Vec2 point, float height) {
    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

// Labels stand up over the world and are drawn over everything, the faces of pads too. An order over a pad's price,
// where it finds no room to move off it, fades for the price to be read from afar; so does the "MAX" over the chef
// whose hands are full, which hangs high over him and so over a pad that lies beyond him, almost away, since faded as
// far as an order it still lay over the price. Clear of it, each shows whole.
TEST_P(WorldBalloons, ALabelOverAPadsPriceFadesForItToBeRead) {
    const Ref<Camera> camera = Camera::Main();
    CurPlayer().thisAgent->SetEnabled(false);
    // Once the view has come to rest.
    game.RunFor(2);
    const Vec3 chef = CurPlayer().transform->Position();
    const Vec3 aside = Normalized(WithY(camera->transform->Right(), 0));
    // Up the screen from him, well beyond his reach.
    const Ref<HiddenUnderTheHud> face = PadOnSale();
    ASSERT_TRUE(face);
    face->transform->Parent()->SetPosition(chef + Normalized(WithY(camera->transform->Forward(), 0)) * 6.0f);
    game.Step(2);
    ASSERT_GT(face->OnScreen(*camera).width, 0) << "the pad's face does not show";
    const Vec2 price = face->OnScreen(*camera).Center();
    const auto centre = [](const GameObject& object) {
        const auto [low, high] = ScreenCover(object);
        return (low + high) / 2.0f;
    };

    const int zone = ZONE_COUNT - 1;
    const OrderBalloon& order = Balloons().zoneCustomerOrderBalloon.at(zone);
    order.orderTransform->GetComponent<ClearOfTheMarks>()->SetEnabled(false);
    Vec3 guest = chef + aside * 6.0f;
    Balloons().ActiveOrderBalloon(guest, "<sprite=1> 2", 1, zone);
    game.RunFor(0.5f);
    const Ref<ClearOfThePlayer> faded = order.orderTransform->GetComponent<ClearOfThePlayer>();
    ASSERT_EQ(faded->Alpha(), 1) << "the order fades away from the pad";
    for (int pass = 0; pass < 2; ++pass) {
        const Vec2 at = camera->WorldToScreenPoint(guest);
        guest = FloorUnder(at + price - centre(*order.orderTransform->gameObject), guest.y);
        Balloons().ActiveOrderBalloon(guest, "<sprite=1> 2", 1, zone);
        game.Step();
    }
    game.RunFor(0.5f);
    EXPECT_EQ(faded->Alpha(), ClearOfThePlayer::FADED_ALPHA) << "an order over a pad's price";
    Balloons().ActiveOrderBalloon(chef + aside * 6.0f, "<sprite=1> 2", 1, zone);
    game.RunFor(0.5f);
    EXPECT_EQ(faded->Alpha(), 1);

    while (CurPlayer().ItemCount() < CurPlayer().MaxCount()) CurPlayer().CreateItem(ItemType::Zerazo1);
    game.RunFor(0.5f);
    const Ref<GameObject> max = Game().playerMaxObject;
    ASSERT_TRUE(max->ActiveInHierarchy());
    const Ref<ClearOfThePlayer> tag = max->GetComponent<ClearOfThePlayer>();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->Alpha(), 1) << "the MAX fades away from the pad";
    const Vec2 feet = camera->WorldToScreenPoint(CurPlayer().transform->Position());
    CurPlayer().transform->SetPosition(FloorUnder(feet + price - centre(*max), 0));
    game.RunFor(1);
    EXPECT_LT(tag->Alpha(), 0.2f) << "the MAX over a pad's price";
}

// The chef whose hands are full, at a machine that is full, would have two "MAX" side by side over them, saying the
// same: his fades almost away beside the machine's. Away from it, his shows whole.
TEST_P(WorldBalloons, TheChefsMaxFadesBesideAMachinesMax) {
    const Ref<Camera> camera = Camera::Main();
    CurPlayer().thisAgent->SetEnabled(false);
    game.RunFor(2);
    const Ref<GameObject> machines = game.Find<CoffeeMachine>()->maxObject;
    machines->SetActive(true);
    while (CurPlayer().ItemCount() < CurPlayer().MaxCount()) CurPlayer().CreateItem(ItemType::Zerazo1);
    const Vec3 machine = game.Find<CoffeeMachine>()->transform->Position();
    const Vec3 aside = Normalized(WithY(camera->transform->Right(), 0));
    CurPlayer().transform->SetPosition(WithY(machine + aside * 6.0f, 0));
    game.RunFor(1);
    const Ref<GameObject> his = Game().playerMaxObject;
    ASSERT_TRUE(his->ActiveInHierarchy() && machines->ActiveInHierarchy());
    const Ref<ClearOfThePlayer> tag = his->GetComponent<ClearOfThePlayer>();
    EXPECT_EQ(tag->Alpha(), 1) << "the MAX fades away from the machine";

    const auto centre = [](const GameObject& object) {
        const auto [low, high] = ScreenCover(object);
        return (low + high) / 2.0f;
    };
    const auto [low, high] = ScreenCover(*his);
    // Side by side, a little apart.
    const Vec2 beside(high.x - low.x, 0);
    for (int pass = 0; pass < 2; ++pass) {
        const Vec2 feet = camera->WorldToScreenPoint(CurPlayer().transform->Position());
        CurPlayer().transform->SetPosition(FloorUnder(feet + centre(*machines) + beside - centre(*his), 0));
        game.Step();
    }
    game.RunFor(1);
    EXPECT_LT(tag->Alpha(), 0.2f) << "the MAX beside the machine's";
}

// Where the chef comes up to a full machine, its "MAX" and the arrow that offers another style show over it together,
// and the "MAX" hung over the words under the arrow, which read "C MAX e style". It moves a little way off the arrow
// and its words while the arrow shows, and back once it hides.
TEST_P(WorldBalloons, AMachinesMaxKeepsOffTheArrowThatOffersAnotherStyle) {
    CurPlayer().thisAgent->SetEnabled(false);
    game.RunFor(2);
    const Ref<CoffeeMachine> machine = game.Find<CoffeeMachine>();
    const Ref<GameObject> max = machine->maxObject,
                          arrow = machine->GetComponentInChildren<ChangeTypeUI>(true)->gameObject;
    // What their pictures and words cover on the screen, each as it is drawn.
    const auto drawn = [](const GameObject& object) {
        const Camera& camera = *Camera::Main();
        HudClearance::ScreenBox box;
        for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>())
            for (const Vec3& corner : RectOf(graphic)->WorldCorners()) box.Add(camera.WorldToScreenPoint(corner));
        return box.ToRect();
    };
    // Where it stands from the machine on the screen, as the view may slide meanwhile: nothing comes over the world
    // in the first moments after a launch to hold it still.
    const auto offTheMachine = [&] {
        return drawn(*max).Center() - Vec2(Camera::Main()->WorldToScreenPoint(machine->transform->Position()));
    };
    // It bobs: it is seen again after whole rounds of its bob.
    constexpr float BOB_SECONDS = 1.2f;
    max->SetActive(true);
    game.RunFor(BOB_SECONDS);
    ASSERT_GT(drawn(*max).width, 0);
    const Vec2 alone = offTheMachine();
    arrow->SetActive(true);
    game.RunFor(BOB_SECONDS);
    const Rect moved = drawn(*max), offers = drawn(*arrow);
    ASSERT_GT(offers.width, 0);
    EXPECT_FALSE(moved.Overlaps(offers)) << "the MAX lies over the arrow or its words";
    EXPECT_LT(Distance(offTheMachine(), alone), offers.height) << "the MAX went far from its machine";
    arrow->SetActive(false);
    game.RunFor(BOB_SECONDS);
    EXPECT_LT(Distance(offTheMachine(), alone), 1) << "the MAX stays off its place";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldBalloons, testing::ValuesIn(SHAPES), [](const auto& info) {
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
});

// On a stage seen from the north-west, where the counter faces the camera across its queue.
class LaterStageBalloons : public LaterStagePlay {};

// The order of a guest at the till hangs over the counter and, as the camera looks, over the spot behind it where the
// chef puts the food down. It moves off the spot where it finds room; where it finds none, held here where it hangs,
// it fades once he comes up to that spot, for him to see where to stand, though it lies nowhere over him; from afar it
// shows whole.
TEST_F(LaterStageBalloons, AnOrderOverASpotThatTheChefComesUpToFadesForHimToSeeIt) {
    LaunchOpenForBusinessOn(7);
    Hud().Popups().AllClose();
    game.RunUntil([] { return Balloons().IsActiveCustomerOrderBalloon(0); }, 60);
    const OrderBalloon& order = Balloons().zoneCustomerOrderBalloon.at(0);
    const Ref<ClearOfThePlayer> label = order.orderTransform->GetComponent<ClearOfThePlayer>();
    ASSERT_TRUE(label);
    const Ref<ClearOfTheMarks> offTheMarks = label->GetComponent<ClearOfTheMarks>();
    ASSERT_TRUE(offTheMarks);
    offTheMarks->SetEnabled(false);
    game.Step();
    const Ref<Camera> camera = Camera::Main();
    const auto onScreen = [&](const GameObject& object) {
        const auto [low, high] = ScreenCover(object);
        return Rect::FromMinMax(low, high);
    };
    const auto& marks = PerRun<Roster<MarkOnTheFloor>>().Entries();
    const auto hidden = std::ranges::find_if(marks, [&](const auto& entry) {
        return entry.member->OnScreen(*camera).Overlaps(onScreen(*label->gameObject));
    });
    ASSERT_NE(hidden, marks.end()) << "the order covers no mark on the floor";
    const Vec3 spot = WithY(hidden->member->transform->Position(), 0);

    CurPlayer().thisAgent->SetEnabled(false);
    const Vec3 aside = Normalized(WithY(camera->transform->Right(), 0));
    const auto chefAt = [&](Vec3 feet) {
        CurPlayer().transform->SetPosition(feet);
        game.RunFor(1);
        return label->Alpha();
    };
    EXPECT_EQ(chefAt(spot + aside * 12.0f), 1);
    const float faded = chefAt(spot + aside * (ClearOfThePlayer::MARK_REACH - 0.5f));
    // From his feet to over his hat, as far across as his shoulders.
    HudClearance::ScreenBox chef;
    for (const float up : {0.f, 2.5f})
        for (const float side : {-0.5f, 0.5f})
            chef.Add(camera->WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * up + aside * side));
    ASSERT_FALSE(onScreen(*label->gameObject).Overlaps(Rect::FromMinMax(chef.low, chef.high)))
        << "the chef stands under the order";
    EXPECT_EQ(faded, ClearOfThePlayer::FADED_ALPHA);
    EXPECT_EQ(chefAt(spot + aside * 12.0f), 1);
}

// An upgrade's ad spot says what it takes on a tag that stands up beside the pad: a guest's order, or the arrow that
// offers a machine another style, that comes over the tag moves off it, as off a pad's price, so that neither is read
// as the other's.
TEST_F(LaterStageBalloons, WhatStandsOverAnAdSpotsTagMovesOffIt) {
    // In pixels.
    constexpr float INTO_THE_TAG = 8;
    game.Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    AwaitLoaded();
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    pad->ChangeADArea();
    game.RunFor(1);
    Ref<HiddenUnderTheHud> tag;
    for (const Ref<HiddenUnderTheHud>& label : pad->adSpot->GetComponentsInChildren<HiddenUnderTheHud>())
        if (label->saysAPrice) tag = label;
    ASSERT_TRUE(tag);
    // Held still, as the view would slide on.
    GameCamera().SetEnabled(false);
    const Ref<Camera> camera = Camera::Main();
    const Rect price = tag->OnScreen(*camera);
    ASSERT_GT(price.width, 0) << "the ad spot's tag does not show";
    const auto onScreen = [](const GameObject& object) {
        const auto [low, high] = ScreenCover(object);
        return Rect::FromMinMax(low, high);
    };

    // What comes over the tag: what keeps it off, where it is drawn, and what moves it, in its own place, that far on
    // the screen.
    struct Case {
        const char* what;
        Ref<Component> keepsOff;
        std::function<Rect()> drawn;
        std::function<void(Vec2)> moveBy;
    };
    const int zone = 0;
    const OrderBalloon& order = Balloons().zoneCustomerOrderBalloon.at(zone);
    Vec3 guest = WithY(pad->adSpot->transform->Position(), 0);
    const auto hangOver = [&](Vec3 at) {
        guest = at;
        Balloons().ActiveOrderBalloon(guest, "<sprite=1> 2", 1, zone);
    };
    hangOver(guest);
    const Ref<ChangeTypeUI> style = FindObjectOfType<ChangeTypeUI>(true);
    ASSERT_TRUE(style);
    style->gameObject->SetActive(true);
    const Case cases[] = {
        {"a guest's order", order.orderTransform->GetComponent<ClearOfTheMarks>(),
         [&] { return onScreen(*order.orderTransform->gameObject); },
         [&](Vec2 by) { hangOver(FloorUnder(Vec2(camera->WorldToScreenPoint(guest)) + by, guest.y)); }},
        {"the arrow that offers another style", style->GetComponent<ClearOfTheArrow>(),
         [&] {
             // Its button and the words under it, as they are drawn.
             HudClearance::ScreenBox box;
             for (const Ref<Graphic>& graphic : style->GetComponentsInChildren<Graphic>())
                 for (const Vec3& corner : RectOf(graphic)->WorldCorners()) box.Add(camera->WorldToScreenPoint(corner));
             return box.ToRect();
         },
         [&](Vec2 by) {
             const Vec3 at = style->transform->Position();
             style->transform->SetPosition(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(at) + Vec3(by, 0)));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(each.keepsOff);
        each.keepsOff->SetEnabled(false);
        // Its foot a little way down over the tag's top, across its middle.
        for (int pass = 0; pass < 3; ++pass) {
            game.Step();
            const Rect drawn = each.drawn();
            each.moveBy(Vec2(price.Center().x, price.Max().y - INTO_THE_TAG + drawn.height / 2) - drawn.Center());
        }
        game.Step();
        ASSERT_TRUE(each.drawn().Overlaps(tag->OnScreen(*camera)));
        each.keepsOff->SetEnabled(true);
        game.RunFor(1);
        ASSERT_GT(tag->OnScreen(*camera).width, 0) << "the ad spot's tag went";
        EXPECT_FALSE(each.drawn().Overlaps(tag->OnScreen(*camera))) << "it lies over the ad spot's tag";
    }
    GameCamera().SetEnabled(true);
}

}  // namespace
