// Enumerations that know their names:
//
//     NAMED_ENUM(Door, Unknown = -1, Shut, Open = 10);
//
// declares `enum class Door : int` at namespace scope. Values are decimal literals or left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                                                  \
    enum class Name : int { __VA_ARGS__ };                                                     \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name, bool ignoreCase) const;
    std::string NameOf(int value) const;

private:
    std::vector<Member> _members;
};

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// The number as text for a value that has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(ToInt(value));
}

// Lets Format show the name.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumName(value);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumTable::Member* member = EnumTable::Of<E>().Find(name, ignoreCase);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTable::Of<E>().Find(ToInt(value)) != nullptr;
}

// In the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}
