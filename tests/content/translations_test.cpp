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
constexpr glm::ivec2 OTHER_SHAPES[] = {{720, 960}, {411, 960}};
constexpr float RESIZE_SETTLE_SECONDS = 0.2f;

// The gallery's views of the phone's shape. The developer's tools speak English only.
bool IsPlayersView(const GalleryEntry& entry) {
    return !entry.model && entry.shots.front().size == PHONE && !entry.name.starts_with("devtools/");
}

// Every view that the gallery shows, set up as the gallery does on a device that speaks the language.
class Translations : public testing::TestWithParam<SystemLanguage> {
protected:
    std::vector<std::string> Names() {
        game.emplace();
        game->LaunchWithoutScene();
        std::vector<std::string> names;
        for (const GalleryEntry& entry : Gallery::Entries())
            if (IsPlayersView(entry)) names.push_back(entry.name);
        return names;
    }

    // Each view starts from a first start of its own, as in the gallery.
    void Show(const std::string& name) {
        game.emplace();
        game->screenSize = PHONE;
        game->desktop.deviceFacts->language = GetParam();
        const auto entryNamed = [&] { return *std::ranges::find(Gallery::Entries(), name, &GalleryEntry::name); };
        game->LaunchWithoutScene();
        const GalleryEntry listed = entryNamed();
        drawServer.reset();
        if (listed.drawServerSeason > 0) drawServer.emplace(StandInServer::AtSeason(listed.drawServerSeason));
        if (listed.needsGame) {
            const std::string config = listed.RemoteValues(drawServer ? drawServer->Address() : "");
            if (!config.empty()) game->SetRemoteConfig(config);
            game->Launch(listed.beforeLaunch);
            game->RunFor(3);
        }
        // The first start takes the device's language.
        ASSERT_EQ(FontManager::Instance().CurrentLanguage(), GetParam());
        GalleryRun run([this] { game->Step(); });
        entryNamed().arrange(run);
        game->RunFor(listed.settleSeconds);
    }

    // Each visible text that is still its key.
    std::vector<std::string> RawKeys() {
        std::vector<std::string> keys;
        for (const Ref<TextLabel>& label : game->FindAll<TextLabel>()) {
            const Ref<Canvas> canvas = label->GetRect()->EnclosingCanvas();
            if (!label->IsEnabled() || !canvas || !canvas->IsShown() || label->EffectiveAlpha() < 0.05f) continue;
            const auto* row = Statics::DataBase::Get<Statics::Locale>(std::string_view(label->Text()));
            // A key that reads as its own English text, as "Max" does, may as well be a staff member's name.
            if (row && row->TextIn(English) != label->Text())
                keys.push_back(label->gameObject->Path() + ": " + label->Text());
        }
        return keys;
    }

    // Outlives the game that plays against it.
    std::optional<StandInServer> drawServer;
    std::optional<GameDriver> game;
};

TEST_P(Translations, EveryViewFitsItsTextsWithTheirGlyphs) {
    for (const std::string& name : Names()) {
        SCOPED_TRACE(name);
        try {
            Show(name);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        if (HasFatalFailure()) return;
        EXPECT_THAT(game->TextFaults(), testing::IsEmpty());
        EXPECT_THAT(RawKeys(), testing::IsEmpty());
        EXPECT_EQ(game->log.Count("Not Found : "), 0);
        for (const glm::ivec2& shape : OTHER_SHAPES) {
            SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
            Screen::SetSystemSize(shape.x, shape.y);
            game->RunFor(RESIZE_SETTLE_SECONDS);
            EXPECT_THAT(game->TextFaults(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, testing::ValuesIn(OFFERED),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
