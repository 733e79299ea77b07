#include "engine/core/enum.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"

namespace {

bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int64_t value = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos) value = std::stoi(std::string(entry.substr(equals + 1)));
        _members.push_back({Trimmed(entry.substr(0, equals)), static_cast<int>(value++)});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members)
        if (ignoreCase ? std::ranges::equal(member.name, name, SameLetter) : member.name == name) return &member;
    return nullptr;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}
