#include "support/engine/engine_test.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/timer_text.h"

namespace {

// Without the texts, in the English marks.
class TimerTextTest : public EngineTest {};

TEST_F(TimerTextTest, WritesEachLayout) {
    const struct {
        TimerText (*write)(double);
        double time;
        std::string_view text;
    } cases[] = {
        {RefreshTimerSecondsUIText, 59.9, "00m 59s"},  {RefreshTimerSecondsUIText, 6000, "100m 00s"},
        {RefreshTimerSecondsUIText, -5, "00m 00s"},    {RefreshGaugeSecondsUIText, 303, "05:03"},
        {RefreshTimerMinutesUIText, 3599, "00h 59m"},  {RefreshGaugeMinutesUIText, 360000, "100:00"},
        {RefreshTimerDayUIText, 0, "0h 00m"},          {RefreshTimerDayUIText, 1439, "23h 59m"},
        {RefreshTimerDayUIText, 14400, "10d 00h 00m"}, {RefreshGaugeDayUIText, 320, "05:20"},
        {RefreshGaugeDayUIText, 4640, "3d 05:20"},     {RefreshGaugeDayUIText, 1439, " 23:59"},
        {RefreshGaugeDayUIText, 0, "00:00"},           {RefreshGaugeDayUIText, 14400, "10d 00:00"},
    };
    for (const auto& [write, time, text] : cases) EXPECT_EQ(std::string_view(write(time)), text);
}

using enum EContents;
using Entries = std::vector<EContents>;

// A full-screen content that pushes and pops as the real ones do.
struct Content : Object {
    explicit Content(EContents kind) : kind(kind) {
        const auto close = [this](EContents, Callback<> done) { return !declines && (Close(), done(), true); };
        const auto reopen = [this](EContents, Callback<> done) {
            if (!declines && !opensLate) Open(), done();
            return !declines;
        };
        ContentsStack::Register(kind, this, {close, reopen});
    }

    void Open() { ContentsStack::Push(kind), isOpen = true; }
    void Close() { isOpen = false, ContentsStack::Pop(kind); }

    EContents kind;
    bool isOpen = false, declines = false, opensLate = false;
};

class ContentsStackTest : public EngineTest {};

TEST_F(ContentsStackTest, AContentMakesRoomAndComesBackOnceEvenWhenItOpensLate) {
    Content map(WorldMap), store(Store);
    map.opensLate = true;
    map.Open();
    store.Open();
    EXPECT_FALSE(map.isOpen);
    EXPECT_EQ(ContentsStack::Entries(), (Entries{WorldMap, Store}));

    store.Close();
    map.Open();
    EXPECT_EQ(ContentsStack::Entries(), Entries{WorldMap});
    map.Close();
    EXPECT_EQ(ContentsStack::Entries(), Entries{});
}

TEST_F(ContentsStackTest, AContentThatDeclinesLosesItsEntryAndBlocksNothing) {
    Content skins(SkinShop), map(WorldMap), store(Store);
    skins.Open();
    map.Open();
    map.declines = true;
    store.Open();

    store.Close();
    EXPECT_TRUE(skins.isOpen);
    EXPECT_EQ(ContentsStack::Entries(), Entries{SkinShop});

    map.Open();
    map.Close();
    skins.Close();
    EXPECT_EQ(ContentsStack::Entries(), Entries{});
}

}  // namespace
