// A table in the form that the table server sends, given to the row class that the first byte picks.
#include "fuzz_target.h"
#include "statics/store/parser.h"

namespace {

void Table(std::string_view input) {
    if (input.empty()) return;
    const auto& routes = Statics::Parser::Routes();
    const Statics::Parser::Route& route = routes[static_cast<unsigned char>(input[0]) % routes.size()];
    input.remove_prefix(1);
    const Fuzz::FreshRun run;
    try {
        route.parse(input);
    } catch (const std::exception&) {
        // A table that cannot be read is reported, and the recovery takes over.
    }
}

}  // namespace

FUZZ_TARGET("tables", Table)
