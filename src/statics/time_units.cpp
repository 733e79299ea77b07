/*
 * Gives the short unit marks and the worded durations in the app's language. The marks are kept
 * for the run and looked up again only when needed, while the worded texts are asked for on each
 * call.
 */
#include "statics/time_units.h"

#include <array>

#include "app/app.h"
#include "engine/core/runtime.h"
#include "statics/locale.h"
#include "statics/store/data_base.h"

namespace Statics {
namespace {

// Both arrays follow the order of TimeUnit, whose value is the index into the marks.
constexpr std::array<std::string_view, 4> KEYS{"TIME_MARK_DAY", "TIME_MARK_HOUR", "TIME_MARK_MINUTE",
                                               "TIME_MARK_SECOND"};
constexpr std::array<std::string_view, 4> ENGLISH{"d", "h", "m", "s"};

// Read again when the language changes, and until the texts have loaded.
struct Marks {
    SystemLanguage language = SystemLanguage::Unknown;
    bool isRead = false;
    std::array<std::string, 4> texts;
};

const Marks& CurrentMarks() {
    Marks& marks = PerRun<Marks>();
    const SystemLanguage language = App::Language();
    if (marks.isRead && marks.language == language) return marks;
    marks.language = language;
    marks.isRead = true;
    // isRead ends true only if all four rows were found. With one missing, its English letter
    // stands in and the next call reads all four again.
    for (size_t unit = 0; unit < KEYS.size(); ++unit) {
        const Locale* row = DataBase::Get<Locale>(KEYS[unit]);
        marks.isRead = marks.isRead && row;
        marks.texts[unit] = row ? row->TextIn(language) : std::string(ENGLISH[unit]);
    }
    return marks;
}

}  // namespace

// The view points into the kept marks, so it can go stale once a later call reads them again.
std::string_view UnitMark(TimeUnit unit) { return CurrentMarks().texts[static_cast<size_t>(unit)]; }

std::string MinutesText(float minutes) { return ExtensionMethod::Locale("DURATION_MINUTES", minutes); }

// Only exactly 1 takes the singular; 0 and 1.5 take DURATION_DAYS.
std::string DaysText(float days) { return ExtensionMethod::Locale(days == 1 ? "DURATION_DAY" : "DURATION_DAYS", days); }

}  // namespace Statics
