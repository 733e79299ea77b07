/*
 * Checks the text forms that engine values are written in and read back from: format strings,
 * numbers, dates, JSON, and Base64 over UTF-16. The tests compare with exact text or send a value
 * out and back. Input that cannot be read gives an empty result, a fallback or an exception,
 * depending on the function. The Calendar tests run on the fixture's clock, so the machine's own
 * time does not matter.
 */
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "support/engine/engine_test.h"
#include "support/engine/growth.h"

NAMED_ENUM(Topping, Cheese, Bacon);

TEST(Format, WritesValuesInTheirStyles) {
    // Rounding goes by the shortest decimal form, half away from zero: 2.675f is held as slightly
    // less than 2.675, yet F2 gives 2.68. A result that rounds to zero drops its minus. A
    // placeholder without an argument, such as {1} beside a single value, stays in the text as
    // written.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1:00}:{0:00} {2} {3}", 7, 123, true, Topping::Bacon), "123:07 True Bacon"},
        {Format("{0} {1} {2} {3}", 0.1f * 3, 1e7f, 0.00001, INT64_MIN), "0.3 1E+07 1E-05 -9223372036854775808"},
        {Format("{0:F2} {1:F0} {2:F1} {3:F2}", 2.675f, 0.5, 99.96, -0.001), "2.68 1 100.0 0.00"},
        {Format("+{0:.##} {1:0.##} {2:0.0#} {3:0%}", 0.5f, 3.0, 1.005, 0.256), "+.5 3 1.01 26%"},
        {Format("{0:N0} {1:#,##0} {2:D3} {3:X2} {4:x}", -1234567, 999, -5, 10, -1), "-1,234,567 999 -005 0A ffffffff"},
        {Format("[{0,4}][{0,-4}]", "ab"), "[  ab][ab  ]"},
        {Format("{{{0}}} {1} {x} {", 1), "{1} {1} {x} {"},
        {Format("{0:yyyy-MM-dd} {1:mm\\:ss}", DateTime(2024, 2, 29), TimeSpan::FromSeconds(125)), "2024-02-29 02:05"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    for (const char* text : {"", "1.0", "1,000", "+-1", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.UnixSeconds(), 1709211909);
    // 2025 has no 29 February, so the day is drawn back to the 28th. A shift beyond the calendar
    // stops at its first or last moment instead of throwing.
    EXPECT_EQ(leapDay.AddYears(1).ToString(), "02/28/2025 13:05:09");
    EXPECT_EQ(leapDay.AddDays(1e300).ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(leapDay.AddMonths(INT_MIN).ToString(DateTime::STORED_STYLE), "0001/01/01 00:00:00");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    // From midnight on the 27th to 13:05:09 on the 29th is 2 days 13:05:09; the one minus in front
    // covers days and time alike.
    const TimeSpan back = DateTime(2024, 2, 27) - leapDay;
    EXPECT_EQ(back.ToString(), "-2.13:05:09");
    EXPECT_EQ(TimeSpan::Parse(back.ToString()), back);
}

TEST(DateTime, ReadsEveryFormThatTheGameWrites) {
    // Half past midnight and noon are where a 12-hour style could go wrong: 0:30 is written as
    // 12:30 and needs its AM to be read back.
    for (const DateTime date : {DateTime(2024, 5, 1, 0, 30, 7), DateTime(2024, 12, 11, 12, 0, 0), DateTime()}) {
        for (const char* style : {"", "o", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "M/d/yyyy h:mm:ss tt"}) {
            EXPECT_EQ(DateTime::Parse(date.ToString(style)), date) << style;
            EXPECT_EQ(DateTime::ParseExact(date.ToString(style), style), date) << style;
        }
    }
    for (const char* text : {"", "soon", "2024/13/01", "2023-02-29", "0000/01/01", "2024/05/01 24:00", "2024/05/01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_FALSE(DateTime::ParseExact("2024/5/01/18/30", "yyyy/MM/dd/HH/mm"));
}

using Calendar = EngineTest;

TEST_F(Calendar, FollowsTheRunsClockAndZone) {
    // Three and a half hours west of UTC, so noon UTC is 08:30 here. 21:00 at +09:00 is the same
    // moment.
    clock->SetUtcOffsetSeconds(-(3 * 3600 + 1800));
    EXPECT_EQ(DateTime::UtcNow().ToString("o"), "2026-03-04T12:00:00.0000000Z");
    EXPECT_EQ(DateTime::Now().ToString("o"), "2026-03-04T08:30:00.0000000-03:30");
    EXPECT_EQ(DateTime::Parse("2026-03-04T21:00:00+09:00"), DateTime::Now());
    EXPECT_EQ(DateTime::Parse("2026-03-04T12:00:00Z")->ToUniversalTime(), DateTime::UtcNow());
}

// A system clock set far ahead or far back must give a date near it, or the calendar's end, never a wrapped one.
TEST_F(Calendar, ASystemClockOutOfRangeGivesItsDateOrTheCalendarsEnd) {
    // 400'000'000'000 seconds still fit in 64 bits as microseconds and only pass the calendar's
    // end, while the limits of a 64-bit time_t would overflow in the conversion itself if it did
    // not stop short.
    const std::pair<std::timespec, std::string_view> cases[] = {
        {{10'413'792'000, 0}, "2300/01/01 00:00:00"},  // past the year 2262
        {{-62'135'596'800 + 86'400, 0}, "0001/01/02 00:00:00"},
        {{-62'135'596'800 - 86'400, 0}, "0001/01/01 00:00:00"},
        {{400'000'000'000, 0}, "9999/12/31 23:59:59"},
        {{std::numeric_limits<std::time_t>::max(), 999'999'999}, "9999/12/31 23:59:59"},
        {{std::numeric_limits<std::time_t>::min(), 0}, "0001/01/01 00:00:00"},
    };
    for (const auto& [system, date] : cases) {
        clock->SetUtcMicroseconds(SystemClock::MicrosecondsOf(system));
        EXPECT_EQ(DateTime::UtcNow().ToString(DateTime::STORED_STYLE), date);
    }
}

TEST(Json, ReadsWrongTypesAndExtremeNumbersWithoutHarm) {
    const Json document = *ParseJson(R"({"huge":1e300,"text":"42","half":2.5,"list":[1,{},"3"],"flag":"True"})");
    // The fallback's type picks the type that is read. A number too large for it stops at its
    // maximum, and a value that cannot be converted, like the list below, gives the fallback.
    EXPECT_EQ(JsonGet(document, "huge", 0), INT_MAX);
    EXPECT_EQ(JsonGet(document, "huge", 0.f), std::numeric_limits<float>::max());
    EXPECT_EQ(JsonGet(document, "text", 0), 42);
    EXPECT_EQ(JsonGet(document, "half", 0), 2);
    EXPECT_EQ(JsonGet(document, "list", 7), 7);
    EXPECT_EQ(JsonGet<std::vector<int>>(document, "list"), (std::vector{1, 0, 3}));
    EXPECT_TRUE(JsonGet(document, "flag", false));
    EXPECT_EQ(JsonGet(JsonMember(document, "half"), "deeper", 9), 9);

    // The brackets balance, so the depth alone gets this refused.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // Widened to a double, 0.1f would print as 0.10000000149011612. The byte FF is not valid UTF-8
    // and becomes U+FFFD, and b stays ahead of a because members keep the order in which they were
    // given.
    EXPECT_EQ(JsonText({{"b", JsonFloat(0.1f)}, {"a", "\xFF"}}), "{\"b\":0.1,\"a\":\"\uFFFD\"}");
}

// A hostile file may hold a great many keys; a lookup that walks them all would make reading it quadratic.
TEST(Json, AnObjectOfManyKeysIsReadInTimeInProportionToItsSize) {
    const auto text = [](int keys) {
        std::string text = "{";
        for (int key = 0; key < keys; ++key) text += Format(R"("k{0}":{0},)", key);
        return text + R"("k7":"again"})";
    };
    EXPECT_LT(Growth([&](int keys) { ParseJson(text(keys)).value(); }, 25'000), 30);

    constexpr int KEYS = 200'000;
    const Json document = ParseJson(text(KEYS)).value();

    // The repeated k7 replaces the value and adds no member.
    EXPECT_EQ(document.size(), KEYS);
    EXPECT_EQ(document.begin().key(), "k0");
    EXPECT_EQ(JsonMember(document, "k7"), "again");
    EXPECT_EQ(JsonGet(document, "k199999", 0), 199'999);

    Json edited = document;
    // Members after k5 must still be found by name once it is gone; set again, it counts as new
    // and goes to the end.
    EXPECT_EQ(edited.erase("k5"), 1);
    edited["k5"] = 5;
    EXPECT_EQ(std::prev(edited.end()).key(), "k5");
    EXPECT_EQ(JsonGet(edited, "k6", 0), 6);
}

// A map that was moved from is empty and may be filled again, as far as it once was: it must find what it is given.
TEST(Json, AnObjectMovedFromFindsWhatItIsFilledWithAgain) {
    Json::object_t members;
    const auto fill = [&] {
        for (int key = 0; key < 32; ++key) members[Format("k{0}", key)] = key;
    };
    fill();
    const Json moved(std::move(members));
    fill();
    // k0 is present by now: a lookup that missed it would add a 33rd member.
    members["k0"] = "again";
    EXPECT_EQ(members.size(), 32u);
    EXPECT_EQ(members.at("k0"), "again");
    EXPECT_EQ(moved.size(), 32u);
}

TEST(Encoding, CarriesAnyTextThroughBase64OfUtf16) {
    using namespace Encoding;
    // A Latin letter takes two bytes in UTF-16, so one, two and three of them cover each padding
    // of Base64: one =, two and none.
    for (const char* text : {"", "a", "ab", "abc", "햄버거 🍔"}) {
        EXPECT_EQ(FromUtf16LittleEndian(FromBase64(ToBase64(ToUtf16LittleEndian(text)))), text);
    }
    for (const char* text : {"YQ", "Y Q=", "YQ=A", "Y===", "YQ*="}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}
