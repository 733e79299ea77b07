/*
 * Turns UTF-8 markup into UTF-16 text plus, for each code unit, the index of its style. The Parser
 * walks the bytes once with a current style: a tag it accepts updates that style and adds it to
 * the list, and all else, broken or unknown tags included, is appended as text under the newest
 * style. For a plain "a" followed by a bold "b" in tags, the styles are plain, bold, plain and
 * styleAt is 0, 1.
 */
#include "engine/text/markup.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/core/format.h"

namespace {

constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;
constexpr float LARGEST_SIZE = 4096;

char32_t NextCharacter(std::string_view text, size_t& position) {
    UChar32 character;
    // Malformed bytes come out as U+FFFD and still move the position on, so the loops that call
    // this come to an end.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, text.size(), character);
    return static_cast<char32_t>(character);
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    Parser(std::string_view markup, float fontSize) : _markup(markup), _fontSize(fontSize) {
        // No more characters than bytes, nor more styles than tags: the text grows once, however long it is.
        _result.text.reserve(markup.size());
        _result.styleAt.reserve(markup.size());
        _result.styles.reserve(1 + std::ranges::count(markup, '<'));
        _style.size = fontSize;
        _result.styles.push_back(_style);
    }

    StyledText Run(bool readTags) && {
        // A bracket that starts no valid tag is appended like any other character, and reading
        // goes on right after it.
        while (_position < _markup.size())
            if (!readTags || !ReadTag()) Append(NextCharacter(_markup, _position));
        if (_style.link != MarkupStyle::NONE) EndLink();
        return std::move(_result);
    }

private:
    struct OpenTag {
        std::string_view name;
        MarkupStyle before;
    };

    void Append(char32_t character) {
        if (U_IS_BMP(character)) {
            _result.text += static_cast<char16_t>(character);
        } else {
            _result.text += {U16_LEAD(character), U16_TRAIL(character)};
        }
        // resize fills only the new entries: two for a character outside the BMP, such as U+1F600,
        // whose surrogates share a style.
        _result.styleAt.resize(_result.text.size(), static_cast<int>(_result.styles.size()) - 1);
    }

    bool ReadTag() {
        if (_markup[_position] != '<') return false;
        const size_t end = _markup.find_first_of("<>", _position + 1);
        // Another opening bracket before the closing one means that this one was plain text; the
        // later one gets its own try.
        if (end == std::string_view::npos || _markup[end] != '>') return false;

        const std::string_view tag = _markup.substr(_position + 1, end - _position - 1);
        // Without an equals sign this is the tag's length, which makes the whole tag the name and
        // leaves the value empty.
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string_view value = Unquoted(tag.substr(std::min(equals + 1, tag.size())));
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag.substr(0, equals), value, end + 1))) return false;
        _result.styles.push_back(_style);
        // Moved only now, because EndLink, reached through Close, takes _position for the start of
        // the closing tag.
        _position = end + 1;
        return true;
    }

    bool Open(std::string_view name, std::string_view value, size_t after) {
        if (name == "sprite") return AppendSprite(value);
        // Taken before any change, for Close to restore from. The branches that return false leave
        // _style as it was, so a refused tag has no effect on the text after it.
        const MarkupStyle before = _style;
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (!color) return false;
            _style.color = color;
        } else if (name == "size") {
            if (!SetSize(value)) return false;
        } else if (name == "link" && !value.empty() && _style.link == MarkupStyle::NONE) {
            _style.link = static_cast<int>(_result.links.size());
            _result.links.push_back({std::string(value), ""});
            _linkStart = after;
        } else if (bool MarkupStyle::* flag = Flag(name); flag && value.empty()) {
            _style.*flag = true;
        } else {
            return false;
        }
        _open.push_back({name, before});
        return true;
    }

    // Tags of different kinds may overlap, so closing one restores only what it had set.
    bool Close(std::string_view name) {
        // Searched from the back, so the innermost open tag of that name is the one closed.
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (tag == _open.rend()) return false;
        if (name == "color") _style.color = tag->before.color;
        if (name == "size") _style.size = tag->before.size;
        if (name == "link") EndLink();
        if (bool MarkupStyle::* flag = Flag(name)) _style.*flag = tag->before.*flag;
        _open.erase(std::next(tag).base());
        return true;
    }

    static bool MarkupStyle::* Flag(std::string_view name) {
        if (name == "b") return &MarkupStyle::bold;
        if (name == "u") return &MarkupStyle::underline;
        return name == "s" ? &MarkupStyle::strike : nullptr;
    }

    bool SetSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = ParseFloat(value.substr(0, value.size() - percent));
        // Written so that NaN would fail too. The limit is on the number as typed, before a
        // percentage is applied.
        if (!number || !(*number > 0 && *number <= LARGEST_SIZE)) return false;
        // A percentage is of the base size, not of an enclosing tag's: 50% at font size 32 is 16
        // at any depth.
        _style.size = percent ? _fontSize * *number / 100 : *number;
        return true;
    }

    bool AppendSprite(std::string_view value) {
        const std::optional<int> index = ParseInt(value);
        if (!index || *index < 0) return false;
        // The sprite gets a style entry of its own while _style stays as it is. ReadTag then adds
        // _style again, so the text that follows does not count as the sprite.
        _result.styles.emplace_back(_style).sprite = *index;
        Append(OBJECT_REPLACEMENT);
        return true;
    }

    void EndLink() {
        // Only one link can be open at a time, so it is the last one. Its words are cut from the
        // markup itself, with the tags inside the link still in them.
        _result.links.back().words = _markup.substr(_linkStart, _position - _linkStart);
        _style.link = MarkupStyle::NONE;
    }

    std::string_view _markup;
    float _fontSize;
    size_t _position = 0;
    size_t _linkStart = 0;
    MarkupStyle _style;
    std::vector<OpenTag> _open;
    StyledText _result;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup, float fontSize, bool readTags) {
    return Parser(markup, fontSize).Run(readTags);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t position = 0; position < text.size();) characters += NextCharacter(text, position);
    return characters;
}
