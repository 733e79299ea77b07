/*
 * Splits the names that LINKS turned into text, noting those whose links are empty.
 */
#include "engine/scene/links.h"

void LinkCheck::Note(std::string_view& names, bool filled) {
    const std::string_view name = names.substr(0, names.find(','));
    if (!filled) unfilled.emplace_back(name);
    // From "animator, light" this leaves "light"; after the last name the minimum leaves an empty
    // view.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
}
