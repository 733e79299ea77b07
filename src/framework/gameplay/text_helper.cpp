/*
 * Turns numbers, time spans, locale keys and colour codes into what a label shows. Counts pass
 * through Shorten and then TMP_IntegerText, whether they are set on a label or returned. The
 * timers build on each other, from days down to seconds, and share one rule for spans under a
 * minute. Lookups that fail fall back to something visible: the key itself or white.
 */
#include "framework/gameplay/text_helper.h"

#include <algorithm>

#include "app/app.h"
#include "engine/ui/text_label.h"
#include "statics/locale.h"
#include "statics/store/data_base.h"
#include "statics/time_units.h"
#include "ui/kit/integer_text.h"

namespace Common::Helper {
namespace {

constexpr int COUNT_DECIMALS = 2;

struct ShortCount {
    float value;
    std::string_view suffix;
};

// The limits are tested in rising order on the unrounded count: 1,500,000 passes the first two and
// gives 1.5 with "M". From 1e9 up the suffix stays "B", and a negative count keeps its full value
// without one.
ShortCount Shorten(float count) {
    if (count < 1e3f) return {count, ""};
    if (count < 1e6f) return {count * 1e-3f, "K"};
    if (count < 1e9f) return {count * 1e-6f, "M"};
    return {count * 1e-9f, "B"};
}

// Compares the whole span, not its minutes part, so one hour exactly is not under a minute. A
// negative span is.
bool IsUnderAMinute(TimeSpan span) { return span.Ticks() < TimeSpan::TICKS_PER_MINUTE; }

using enum Statics::TimeUnit;
using Statics::UnitMark;

// A countdown that has run out shows 0 seconds rather than a negative number.
std::string SecondsText(TimeSpan span) { return Format("{0}{1}", std::max(span.Seconds(), 0), UnitMark(Second)); }

}  // namespace

void SetCountTextValue(float count, const Ref<TextLabel>& label, std::string_view prefix) {
    if (!label) return;
    const auto [value, suffix] = Shorten(count);
    TMP_IntegerText::SetText(label, value, prefix, suffix, COUNT_DECIMALS);
}

std::string GetCountTextValue(float count, std::string_view prefix) {
    const auto [value, suffix] = Shorten(count);
    return TMP_IntegerText::GetText(value, prefix, suffix, COUNT_DECIMALS);
}

void SetCountText(int64_t count, const Ref<TextLabel>& label, std::string_view prefix) {
    SetCountTextValue(static_cast<float>(count), label, prefix);
}

std::string GetCountText(float count, std::string_view prefix) { return GetCountTextValue(count, prefix); }

std::string GetTimer(TimeSpan span) {
    if (IsUnderAMinute(span)) return SecondsText(span);
    return Format("{0}{1} {2}{3} {4}{5}", span.Days(), UnitMark(Day), span.Hours(), UnitMark(Hour), span.Minutes(),
                  UnitMark(Minute));
}

std::string GetTimerShowDigit(TimeSpan span) {
    if (span.Days() > 0) return GetTimer(span) + " ";
    // The whole span is passed on, so the minutes stay even at zero: 1 hour and 5 seconds gives
    // "1h 0m 5s".
    if (span.Hours() > 0) return Format("{0}{1} {2}", span.Hours(), UnitMark(Hour), GetTimerShowMinute(span));
    return GetTimerShowMinute(span);
}

std::string GetTimerShowMinute(TimeSpan span) {
    if (IsUnderAMinute(span)) return SecondsText(span);
    return Format("{0}{1} {2}{3}", span.Minutes(), UnitMark(Minute), span.Seconds(), UnitMark(Second));
}

std::string GetNumberSuffix(int number) {
    // The tens digit decides first: 112 % 100 / 10 is 1, giving "112th", while 121 gives 2 and
    // goes on to its last digit for "121st".
    const bool isTeen = number % 100 / 10 == 1;
    switch (isTeen ? 0 : number % 10) {
        case 1: return Format("{0}st", number);
        case 2: return Format("{0}nd", number);
        case 3: return Format("{0}rd", number);
        default: return Format("{0}th", number);
    }
}

float GetOffsetSkinData(ESkinAbilityType type) {
    switch (type) {
        case ESkinAbilityType::PlayerSpeedUp:
        case ESkinAbilityType::StaffSpeedUp: return OFFSET_MULTIPLE_VALUE;
        case ESkinAbilityType::MachineSpeedUp: return OFFSET_PERCENT_VALUE;
        default: return 1;
    }
}

std::string GetOffsetSkinData(float value, ESkinAbilityType type) {
    const float scale = GetOffsetSkinData(type);
    if (scale == 1) return Format("+{0}", value);
    // Rounds to a tenth after scaling: a machine value of 0.256 becomes 256, then 25.6, shown as
    // "+25.6%".
    const float toOneDecimal = static_cast<float>(RoundToInt(value * scale * 10)) * 0.1f;
    return Format(type == ESkinAbilityType::MachineSpeedUp ? "+{0}%" : "+{0}", toOneDecimal);
}

std::string GetLanguageLocale(std::string_view key) { return GetLanguageLocale(key, App::Language()); }

std::string GetLanguageLocale(std::string_view key, SystemLanguage language) {
    const auto row = Statics::DataBase::Get<Statics::Locale>(key);
    std::string text = row ? row->TextIn(language) : "";
    // A missing row and an empty translation end the same way.
    return text.empty() ? std::string(key) : text;
}

Color HexColor(std::string_view code) { return Color::Parse(code).value_or(Color::WHITE); }

Color HexColor(std::string_view code, float alpha) {
    const std::optional<Color> color = Color::Parse(code);
    // The alpha applies just to a code that was read; the white fallback ignores it.
    return color ? color->WithAlpha(alpha) : Color::WHITE;
}

// The label must exist and have a font, as neither is checked here. An empty text gives false.
bool TMPSquareExist(const Ref<TextLabel>& label) {
    const FontHandle font = label->Font();
    return !std::ranges::all_of(DecodeUtf8(label->Text()), [&](char32_t c) { return font->HasCharacter(c); });
}

}  // namespace Common::Helper
