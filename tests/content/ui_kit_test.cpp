/*
 * Plays samples of the interface kit in a driven game and checks them as a player meets them. Each
 * test has the fixture launch a sceneless game, arrange one named sample and let it settle, then
 * taps, drags or types and reads the widgets back. Tap refuses a covered target while TapAt
 * presses a bare point, and the dropdown test relies on that difference.
 */
#include "content/gallery.h"
#include "content/kit/ui.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "support/play.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class UiKit : public Play {
protected:
    // Plays the gallery's sample of that name.
    void Show(const std::string& name) {
        game.LaunchWithoutScene();
        GalleryRun run([this] { game.Step(); });
        std::ranges::find(Gallery::Entries(), "kit/" + name, &GalleryEntry::name)->arrange(run);
        game.RunFor(0.5f);
    }
};

TEST_F(UiKit, PopupsFitEveryScreenShape) {
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {720, 960}, {411, 960}}) {
        for (const char* sample : {"reward", "settings", "list"}) {
            SCOPED_TRACE(testing::Message() << sample << " at " << size.x);
            // Set before Show, whose launch lays the sample out in this size.
            game.screenSize = size;
            Show(sample);
            EXPECT_THAT(game.TextFaults(), IsEmpty());
            EXPECT_TRUE(game.CanTap("Window/Close"));
            for (const Vec3& corner : RectOf(game.FindByPath("Window"))->WorldCorners())
                EXPECT_TRUE(Screen::SafeArea().Contains(Vec2(corner)));
        }
    }
}

TEST_F(UiKit, APopupFullOfRowsIsPaintedInAFewBatches) {
    Show("settings");
    SpriteAtlas atlas;
    DrawList list(atlas);
    list.BeginScreen(Screen::Size());
    game.Find<Canvas>()->Draw(list, nullptr);
    // The lower bound keeps a draw that painted nothing from passing.
    EXPECT_THAT(list.Batches().size(), testing::AllOf(testing::Gt(0u), testing::Le(4u)));
}

TEST_F(UiKit, ADropdownCoversTheScreenUntilARowOrAnythingElseIsTapped) {
    Show("settings");
    const Ref<Dropdown> dropdown = game.Find<Dropdown>();
    const Ref<Toggle> sound = game.Find<Toggle>();
    std::vector<int> choices;
    dropdown->onValueChanged.Add(dropdown, [&](int index) { choices.push_back(index); });

    game.Tap(dropdown);
    EXPECT_THAT([&] { game.Tap(sound); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by")));
    // The same spot pressed blindly closes the list and goes no further, so the sound stays on.
    game.TapAt(RectOf(sound)->ScreenCenter());
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_TRUE(sound->IsOn());

    game.Tap(dropdown);
    const Ref<Toggle> lastRow = dropdown->GetComponentsInChildren<Toggle>().back();
    EXPECT_FALSE(game.CanTap(lastRow));
    game.Tap(lastRow);
    // A single entry also proves that closing the list from outside reported no choice.
    EXPECT_EQ(choices, std::vector{7});
    EXPECT_EQ(dropdown->captionText->Text(), dropdown->Options().back());

    game.Tap(sound);
    EXPECT_FALSE(sound->IsOn());
}

TEST_F(UiKit, ATextFieldEditsWholeCharactersAndKeepsTheKeysFromWalking) {
    Show("settings");
    const Ref<InputField> field = game.Find<InputField>();
    field->characterLimit = 4;
    std::string submitted;
    field->onSubmit.Add(field, [&](const std::string& text) { submitted = text; });

    game.Type("unheard");
    game.Tap(field);
    // The line break is dropped and the limit counts characters, not bytes: four fit, in seven
    // bytes of UTF-8, and the d is refused.
    game.Type("a한\nбcd");
    EXPECT_EQ(field->Text(), "a한бc");
    EXPECT_FALSE(game.Shows("Name your restaurant"));

    // The caret steps back before the c, so Backspace takes the б and the é lands in its place.
    game.PressKey(Key::Left);
    game.PressKey(Key::Backspace);
    game.Type("é");
    // W is held down, not pressed, so that it can move the player once Enter ends the editing.
    InputFeed::KeyDown(Key::W);
    game.Step();
    EXPECT_EQ(Input::MoveAxes(), Vec2(0));
    game.PressKey(Key::Enter);
    EXPECT_EQ(submitted, "a한éc");
    EXPECT_EQ(Input::MoveAxes(), Vec2(0, 1));
}

TEST_F(UiKit, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    Show("settings");
    const Ref<Slider> slider = game.Find<Slider>();
    const Vec2 middle = RectOf(slider)->ScreenCenter();

    game.TapAt(middle);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
    game.Drag(middle, {middle.x + 400, 10});
    EXPECT_EQ(slider->Value(), 1);
    // NaN compares false with both ends, so a plain clamp would let it through.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

}  // namespace
