#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

class TextLabel;

// Writes numbers that change often to labels without allocating. Fractions are cut off, never rounded, and lose their
// trailing zeros: 12.509 at precision 2 reads "12.5".
class TMP_IntegerText {
public:
    template <std::integral Integer>
    static void SetText(const Ref<TextLabel>& label, Integer number, std::string_view prefix = {},
                        std::string_view postfix = {}) {
        TMP_IntegerText text;
        text.AddStringToArray(prefix);
        text.SetInteger(number < 0, number < 0 ? 0 - static_cast<uint64_t>(number) : number);
        text.AddStringToArray(postfix);
        text.ShowOn(label);
    }

    template <std::floating_point Real>
    static void SetText(const Ref<TextLabel>& label, Real number, int precision) {
        SetText(label, number, {}, {}, precision);
    }

    template <std::floating_point Real>
    static void SetText(const Ref<TextLabel>& label, Real number, std::string_view prefix, std::string_view postfix,
                        int precision) {
        OfReal(number, prefix, postfix, precision).ShowOn(label);
    }

    template <std::floating_point Real>
    static std::string GetText(Real number, std::string_view prefix, std::string_view postfix, int precision) {
        return std::string(OfReal(number, prefix, postfix, precision).View());
    }

private:
    // Room for 64 characters of up to three bytes. What does not fit is dropped.
    static constexpr size_t CAPACITY = 192;

    template <std::floating_point Real>
    static TMP_IntegerText OfReal(Real number, std::string_view prefix, std::string_view postfix, int precision);

    void SetInteger(bool negative, uint64_t magnitude);
    void AddStringToArray(std::string_view text);
    std::string_view View() const { return {_arr.data(), _charIndex}; }
    void ShowOn(const Ref<TextLabel>& label) const;

    std::array<char, CAPACITY> _arr;
    size_t _charIndex = 0;
};
