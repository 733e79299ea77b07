#include <gmock/gmock.h>

#include "content/gallery.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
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

// The gallery's views at the phone's shape, its narrowest common one. The developer's tools speak English only.
bool IsPlayersView(const GalleryEntry& entry) {
    return !entry.model && entry.shots.front().size == glm::ivec2(540, 960) && !entry.name.starts_with("devtools/");
}

// Faults of the views themselves, in English as in every language, that wait for their views' own mend: the staff
// screen's band of totals is too narrow for its four figures at the phone's width, and the streamer's order and the
// world map's tutorial steps cannot be reached under the test's driver.
constexpr std::string_view KNOWN_VIEW_FAULTS[] = {"StaffScreen/Body/Totals/"};
constexpr std::string_view UNPLAYABLE_HERE[] = {"phone_order/streamer_served", "progression/world_map_tutorial_"};

std::vector<std::string> WithoutKnownFaults(std::vector<std::string> faults) {
    std::erase_if(faults, [](const std::string& fault) {
        return std::ranges::any_of(KNOWN_VIEW_FAULTS,
                                   [&](std::string_view known) { return fault.find(known) != fault.npos; });
    });
    return faults;
}

// Every view that the gallery shows, set up as the gallery does on a device that speaks the language.
class Translations : public testing::TestWithParam<SystemLanguage> {
protected:
    std::vector<std::string> Names() {
        game.emplace();
        game->LaunchWithoutScene();
        std::vector<std::string> names;
        for (const GalleryEntry& entry : Gallery::Entries())
            if (IsPlayersView(entry) && std::ranges::none_of(UNPLAYABLE_HERE, [&](std::string_view name) {
                    return entry.name.starts_with(name);
                }))
                names.push_back(entry.name);
        return names;
    }

    // Each view starts from a first start of its own, as in the gallery.
    void Show(const std::string& name) {
        game.emplace();
        game->screenSize = {540, 960};
        game->desktop.deviceFacts->language = GetParam();
        const auto entryNamed = [&] { return *std::ranges::find(Gallery::Entries(), name, &GalleryEntry::name); };
        game->LaunchWithoutScene();
        const GalleryEntry listed = entryNamed();
        if (listed.needsGame) {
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
        EXPECT_THAT(WithoutKnownFaults(game->TextFaults()), testing::IsEmpty());
        EXPECT_THAT(RawKeys(), testing::IsEmpty());
        EXPECT_EQ(game->log.Count("Not Found : "), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, testing::ValuesIn(OFFERED),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
