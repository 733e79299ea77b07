// Lets the content check see whether a template filled a component's links. In the class's public part:
//
//     LINKS(animator, light, seats)          // Refs, resources, templates, and lists of them
//     LINKS_WITH(Area, priceText)            // after the links of a base class
//
// A link that may stay empty is left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#define LINKS(...) \
    void CheckLinks(LinkCheck& check) const override { check.Require(#__VA_ARGS__, __VA_ARGS__); }

#define LINKS_WITH(Base, ...)                          \
    void CheckLinks(LinkCheck& check) const override { \
        Base::CheckLinks(check);                       \
        check.Require(#__VA_ARGS__, __VA_ARGS__);      \
    }

class LinkCheck {
public:
    std::vector<std::string> unfilled;

    template <class... Links>
    void Require(std::string_view names, const Links&... links) {
        (Note(names, IsFilled(links)), ...);
    }

private:
    template <class Link>
    static bool IsFilled(const Link& link) {
        if constexpr (requires { link.begin(); }) {
            for (const auto& entry : link)
                if (!IsFilled(entry)) return false;
            return link.begin() != link.end();
        } else if constexpr (!std::is_enum_v<Link> && requires { static_cast<bool>(link); }) {
            return static_cast<bool>(link);
        } else {
            return true;
        }
    }

    // Takes the next name off the list.
    void Note(std::string_view& names, bool filled);
};
