// The tags of a label's text.
#include "engine/text/markup.h"
#include "fuzz_target.h"

namespace {

void Markup(std::string_view input) {
    const StyledText styled = ParseMarkup(input, 24);
    // Each element of the text has one index into the styles, so the lengths must agree.
    if (styled.styleAt.size() != styled.text.size()) Fuzz::Fault("a character without a style");
    for (const int style : styled.styleAt) {
        if (style < 0 || style >= static_cast<int>(styled.styles.size())) Fuzz::Fault("a style out of range");
    }
    // The result is dropped: this call need only return.
    ParseMarkup(input, 24, false);
}

}  // namespace

FUZZ_TARGET("markup", Markup)
