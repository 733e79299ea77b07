/*
 * Sets texts on a label under a canvas and compares what it measures with what it paints. The
 * painted width comes from the vertices in a draw list, while a ContentSizeFitter, where a test
 * adds one, resizes the label's rectangle during a Step. A test therefore changes the label, steps
 * if a fitter has to act, and then reads.
 */
#include "engine/ui/text_label.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/engine/engine_test.h"

namespace {

class TextLabelTest : public EngineTest {
protected:
    TextLabelTest() { Step(); }

    // The horizontal extent of what the label paints, glyph margins included.
    float PaintedWidth() {
        constexpr float SIDE = 2000;
        list.BeginScreen(Vec2(SIDE));
        label->Paint(list, {100, 100, rect->Size().x, rect->Size().y}, Color::WHITE);
        // The minimum and maximum of an empty range are undefined, so this has to come first.
        if (list.Vertices().empty()) return 0;
        const auto [left, right] =
            std::ranges::minmax(list.Vertices(), {}, [](const auto& vertex) { return vertex.position.x; });
        // Positions run from -1 to 1 across the SIDE, so a width of 2 is 2000 pixels.
        return (right.position.x - left.position.x) * SIDE / 2;
    }

    Ref<Canvas> canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    Ref<TextLabel> label = GameObject::Create<RectTransform>("Label", canvas->transform)->AddComponent<TextLabel>();
    Ref<RectTransform> rect = label->GetRect();
    SpriteAtlas atlas;
    DrawList list{atlas};
};

TEST_F(TextLabelTest, ThePictureFollowsTextSizeAndRectangle) {
    rect->SetSize({600, 200});
    label->SetText("one two");
    label->SetOutline(Color::BLACK);
    const float wide = PaintedWidth();
    EXPECT_NEAR(wide, label->PreferredWidth(), label->FontSize() / 2);
    EXPECT_EQ(list.Batches().size(), 1u);

    label->SetFontSize(label->FontSize() * 2);
    EXPECT_NEAR(PaintedWidth(), wide * 2, 1);
    rect->SetSize({wide * 1.5f, 200});
    // At twice the size the text needs 2 * wide on one line but gets 1.5, so it has to wrap;
    // without wrapping it runs past the rectangle at full width.
    EXPECT_LT(PaintedWidth(), wide * 1.5f);
    label->SetWrap(false);
    EXPECT_NEAR(PaintedWidth(), wide * 2, 1);
    EXPECT_TRUE(label->Overflows());
    label->SetText("<sprite=3>");
    EXPECT_EQ(PaintedWidth(), 0);
}

TEST_F(TextLabelTest, AFittedLabelGrowsWithItsText) {
    const auto fitter = label->gameObject->AddComponent<ContentSizeFitter>();
    fitter->fitWidth = fitter->fitHeight = true;
    for (const char* text : {"Hi", "A much longer text\nof two lines"}) {
        label->SetText(text);
        Step();
        EXPECT_FLOAT_EQ(rect->Size().x, label->PreferredWidth());
        EXPECT_FALSE(label->Overflows());
    }
    EXPECT_EQ(label->LineCount(), 2);
}

// A label that keeps what it worked out for its earlier texts shows each text as a label that never kept anything
// would: at its own width, painted as it is, and at the settings that it has now.
TEST_F(TextLabelTest, ALabelThatKeepsItsEarlierTextsShowsEachAsItIsNow) {
    const auto fitter = label->gameObject->AddComponent<ContentSizeFitter>();
    fitter->fitWidth = fitter->fitHeight = true;
    label->KeepEarlierTexts(2);
    const Ref<TextLabel> fresh =
        GameObject::Create<RectTransform>("Fresh", canvas->transform)->AddComponent<TextLabel>();
    const auto expectShown = [&](const char* text) {
        SCOPED_TRACE(text);
        label->SetText(text);
        Step();
        // The fresh label has the same size and text and keeps nothing, so its width is the
        // measure for this text.
        fresh->SetFontSize(label->FontSize());
        fresh->SetText(text);
        EXPECT_EQ(label->Text(), text);
        EXPECT_FLOAT_EQ(rect->Size().x, fresh->PreferredWidth());
        EXPECT_NEAR(PaintedWidth(), fresh->PreferredWidth(), label->FontSize() / 2);
    };
    // Back to a kept text, on to a new one that pushes out the oldest, and back to that.
    for (const char* text : {"7", "1234", "7", "55555555", "1234", "7"}) expectShown(text);
    // What was kept at the old size no longer fits, so showing these texts again must work them
    // out anew.
    label->SetFontSize(label->FontSize() * 2);
    for (const char* text : {"55555555", "7"}) expectShown(text);
    label->KeepEarlierTexts(0);
    for (const char* text : {"1234", "7"}) expectShown(text);
}

TEST_F(TextLabelTest, ALinkIsHitOnEachOfItsLinesAndNowhereElse) {
    rect->SetSize({400, 96});
    label->SetFontSize(40);
    label->SetAlignment(Align::TopLeft);
    label->SetText("Read <link=\"terms\">the\nterms</link> now");
    const auto wordsAt = [&](float x, float y) {
        // x counts from the left edge of the rectangle, 400 wide with its origin in the middle.
        // The heights 24 and -24 are the middles of the two halves of 96, one for each line. A
        // miss gives an empty text.
        return label->LinkAt(rect->LocalToScreen({x - 200, y})).value_or(TextLink{}).words;
    };

    EXPECT_EQ(wordsAt(130, 24), "the\nterms");
    EXPECT_EQ(wordsAt(20, -24), "the\nterms");
    EXPECT_EQ(wordsAt(20, 24), "");
    EXPECT_EQ(wordsAt(160, -24), "");
}

}  // namespace
