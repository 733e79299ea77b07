#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/gallery.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "real_event_server/stand_in_server.h"
#include "statics/locale.h"
#include "statics/store/data_base.h"
#include "support/game_driver.h"
#include "ui/kit/locale/font_manager.h"

namespace {

using enum SystemLanguage;

constexpr SystemLanguage OFFERED[] = {
    English, Korean,     Japanese, ChineseSimplified, ChineseTraditional, German,  French,
    Spanish, Portuguese, Italian,  Turkish,           Indonesian,         Russian, Thai,
    Arabic};

// 9:16, where each view is set up, then 3:4 and 9:21, to which the window is resized.
constexpr glm::ivec2 PHONE{540, 960};
constexpr glm::ivec2 SHAPES[] = {PHONE, {720, 960}, {411, 960}};
constexpr float RESIZE_SETTLE_SECONDS = 0.2f;
// The views are shared out among this many tests, which run side by side.
constexpr int SHARDS = 8;

// The gallery's views of the phone's shape. The developer's tools speak English only.
bool IsPlayersView(const GalleryEntry& entry) {
    return !entry.model && entry.shots.front().size == PHONE && !entry.name.starts_with("devtools/");
}

std::vector<GalleryEntry> PlayersViews() {
    GameDriver game;
    game.LaunchWithoutScene();
    std::vector<GalleryEntry> views;
    for (const GalleryEntry& entry : Gallery::Entries())
        if (IsPlayersView(entry)) views.push_back(entry);
    return views;
}

// Each visible label, with its text.
std::vector<Ref<TextLabel>> VisibleLabels(GameDriver& game) {
    std::vector<Ref<TextLabel>> labels;
    for (const Ref<TextLabel>& label : game.FindAll<TextLabel>()) {
        const Ref<Canvas> canvas = label->GetRect()->EnclosingCanvas();
        if (label->IsEnabled() && canvas && canvas->IsShown() && label->EffectiveAlpha() >= 0.05f)
            labels.push_back(label);
    }
    return labels;
}

// The rows of the texts, by their English words, for the texts that read otherwise in some language.
std::map<std::string, std::vector<const Statics::Locale*>> RowsByEnglish() {
    std::map<std::string, std::vector<const Statics::Locale*>> rows;
    for (const Statics::Locale* row : Statics::DataBase::GetValues<Statics::Locale>(Statics::TYPE_BY::KEY))
        rows[row->TextIn(English)].push_back(row);
    return rows;
}

// Every view that the gallery shows, set up as the gallery does from a first start of its own, then read in each
// language in turn, as a player who changes the language sees it. The first start takes a language of its own for
// each view, so that every language is also met at a first start. A view is laid out once for all the languages: a
// launch costs far more than a change of language.
class Translations : public testing::TestWithParam<int> {
protected:
    void Show(const GalleryEntry& listed, SystemLanguage first) {
        game.emplace();
        game->screenSize = PHONE;
        game->desktop.deviceFacts->language = first;
        drawServer.reset();
        if (listed.drawServerSeason > 0) drawServer.emplace(StandInServer::AtSeason(listed.drawServerSeason));
        if (listed.needsGame) {
            const std::string config = listed.RemoteValues(drawServer ? drawServer->Address() : "");
            if (!config.empty()) game->SetRemoteConfig(config);
            game->Launch(listed.beforeLaunch);
            game->RunFor(3);
        } else {
            game->LaunchWithoutScene();
        }
        // The first start takes the device's language.
        ASSERT_EQ(FontManager::Instance().CurrentLanguage(), first);
        GalleryRun run([this] { game->Step(); });
        std::ranges::find(Gallery::Entries(), listed.name, &GalleryEntry::name)->arrange(run);
        game->RunFor(listed.settleSeconds);
    }

    // Each visible text that is still its key.
    std::vector<std::string> RawKeys() {
        std::vector<std::string> keys;
        for (const Ref<TextLabel>& label : VisibleLabels(*game)) {
            const auto* row = Statics::DataBase::Get<Statics::Locale>(std::string_view(label->Text()));
            // A key that reads as its own English text, as "Max" does, may as well be a staff member's name.
            if (row && row->TextIn(English) != label->Text())
                keys.push_back(label->gameObject->Path() + ": " + label->Text());
        }
        return keys;
    }

    // Whether a visible text still reads as English where the language has words of its own: a text written once, as
    // a letter's, or a name that is also a word. Such a view is read at a first start in each language instead.
    bool KeepsEnglish(SystemLanguage language) {
        if (language == English) return false;
        return std::ranges::any_of(VisibleLabels(*game), [&](const Ref<TextLabel>& label) {
            const auto english = rowsByEnglish.find(label->Text());
            // Words that mean one thing in English may read as any of their meanings.
            return english != rowsByEnglish.end() &&
                   std::ranges::none_of(english->second, [&](const Statics::Locale* meaning) {
                       return meaning->TextIn(language) == label->Text();
                   });
        });
    }

    void ExpectFitted() {
        EXPECT_THAT(game->TextFaults(), testing::IsEmpty());
        EXPECT_THAT(RawKeys(), testing::IsEmpty());
        EXPECT_EQ(game->log.Count("Not Found : "), 0);
    }

    // In each shape, as the window is resized.
    void ExpectFittedInEachShape(const std::function<void()>& check) {
        for (const glm::ivec2& shape : SHAPES) {
            SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
            if (shape != PHONE) {
                Screen::SetSystemSize(shape.x, shape.y);
                game->RunFor(RESIZE_SETTLE_SECONDS);
            }
            check();
        }
    }

    // Read in each language in turn; false where a text kept its English.
    bool ExpectFittedInEachLanguage() {
        bool followed = true;
        ExpectFittedInEachShape([&] {
            for (const SystemLanguage language : OFFERED) {
                SCOPED_TRACE(EnumName(language));
                FontManager::Instance().ChangeLanguage(language);
                game->Step(2);
                if (KeepsEnglish(language)) followed = false;
                ExpectFitted();
            }
        });
        return followed;
    }

    // Outlives the game that plays against it.
    std::optional<StandInServer> drawServer;
    std::optional<GameDriver> game;
    std::map<std::string, std::vector<const Statics::Locale*>> rowsByEnglish;
};

TEST_P(Translations, EveryViewFitsItsTextsWithTheirGlyphs) {
    const std::vector<GalleryEntry> views = PlayersViews();
    for (int index = GetParam(); index < std::ssize(views); index += SHARDS) {
        const GalleryEntry& view = views[index];
        SCOPED_TRACE(view.name);
        const SystemLanguage first = OFFERED[index % std::size(OFFERED)];
        try {
            Show(view, first);
            if (HasFatalFailure()) return;
            rowsByEnglish = RowsByEnglish();
            ExpectFitted();
            if (ExpectFittedInEachLanguage()) continue;
            for (const SystemLanguage language : OFFERED) {
                if (language == first) continue;
                SCOPED_TRACE(fmt::format("from a first start in {}", EnumName(language)));
                Show(view, language);
                if (HasFatalFailure()) return;
                ExpectFittedInEachShape([&] { ExpectFitted(); });
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, Translations, testing::Range(0, SHARDS),
                         [](const auto& info) { return fmt::format("Shard{}", info.param); });

}  // namespace
