// A player who taps, drags, turns the screen, leaves, changes the date and restarts at random, from saves early, midway
// and late. Any logged error fails it, and the player must always be able to walk again. A failure names its seed.
//
// PATCHORA_RESTLESS_SEED repeats one; PATCHORA_RESTLESS_HOURS sets the simulated time (a few minutes by default).
#include <random>

#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/player.h"

namespace {

constexpr float MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

double FromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

class RestlessPlayer : public Play {
protected:
    RestlessPlayer() { game.frameSeconds = 1 / 20.f; }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    Vec2 AnyPoint() {
        return {Uniform(0, static_cast<float>(Screen::SystemWidth())),
                Uniform(0, static_cast<float>(Screen::SystemHeight()))};
    }

    // One restless thing, and a little play after it.
    void Fidget() {
        const int action = Below(10);
        lastAction = action;
        switch (action) {
            case 0:
            case 1:
            case 2: game.TapAt(AnyPoint()); break;
            case 3: game.Drag(AnyPoint(), AnyPoint(), Uniform(0.05f, 1.5f)); break;
            case 4: {
                static constexpr glm::ivec2 SIZES[] = {{540, 960}, {360, 640}, {1080, 1920}, {960, 540}, {300, 300}};
                const glm::ivec2 size = SIZES[Below(std::size(SIZES))];
                Screen::SetSystemSize(size.x, size.y);
                break;
            }
            case 5: game.StayAway(Uniform(0, 2 * HOUR)); break;
            case 6: game.AdvanceCalendar(Uniform(-3 * DAY, 3 * DAY)); break;
            case 7:
                if (Below(2)) {
                    game.Kill();
                } else {
                    game.Quit();
                }
                game.Clock().Advance(Uniform(0, HOUR));
                game.Launch();
                break;
            default: bot->PlayFor(Uniform(5, 60)); break;
        }
        game.RunFor(Uniform(0, 3));
    }

    // Whatever is open can be closed at no cost, and then the player walks: a popup may come up at any moment, and
    // something may stand in the way on one side, but not on all four.
    void ExpectBackToWalking() {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (game.CanSteer()) {
                const Vec3 start = CurPlayer().transform->Position();
                for (const Key key : {Key::W, Key::D, Key::S, Key::A}) {
                    if (CurPlayer().transform->Position() == start) game.HoldKey(key, 0.5f);
                }
                if (CurPlayer().transform->Position() != start) return;
            }
            bot->Dismiss();
            // The welcome back takes its money for nothing, and the map closes.
            for (const char* way : {"Get", "CloseMap"}) {
                if (const Ref<GameObject> button = game.FindByPath(way); button && game.CanTap(button))
                    game.Tap(button);
            }
            game.RunFor(1);
        }
        std::string tappable;
        for (const Ref<Button>& button : FindObjectsOfType<Button>())
            if (button->Interactable() && game.CanTap(button)) tappable += " " + button->gameObject->Path();
        if (const char* picture = std::getenv("PATCHORA_RESTLESS_PICTURE")) game.Screenshot(picture);
        FAIL() << "the player cannot get back to walking after action " << lastAction << "; it can tap" << tappable;
    }

    int lastAction = -1;
    std::mt19937_64 _random;
    std::optional<Bot> bot;
};

TEST_F(RestlessPlayer, NeverLogsAnErrorAndCanAlwaysWalkAgain) {
    const PreparedSave starts[] = {saves::FirstTableOnOffer(), saves::OpenForBusiness().WithMoney(200),
                                   saves::AllBuilt().OnStage(3).WithMoney(5000).WithJewels(50)};
    const auto seed = static_cast<uint64_t>(FromEnvironment("PATCHORA_RESTLESS_SEED", std::random_device()()));
    const double seconds = FromEnvironment("PATCHORA_RESTLESS_HOURS", 0.05) * HOUR;
    SCOPED_TRACE(testing::Message() << "PATCHORA_RESTLESS_SEED=" << seed);
    _random.seed(seed);
    game.seed = seed;

    double played = 0;
    game.afterFrame = [&] { played += game.frameSeconds; };
    for (int round = 0; played < seconds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        game.Launch(starts[round % std::size(starts)]);
        bot.emplace(game);
        for (int turn = 0; turn < 20; ++turn) {
            Fidget();
            ExpectBackToWalking();
            if (HasFatalFailure()) return;
        }
        bot.reset();
        game.Quit();
    }
    RecordProperty("simulated_hours", std::to_string(played / HOUR));
}

}  // namespace
