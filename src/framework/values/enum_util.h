#pragma once

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

// Random members of an enumeration. When there is none to give, these log an error and give E{}.
namespace EnumUtil {

template <NamedEnum E>
E GetRandomValueWithIgnoreValues(const std::vector<E>& ignored) {
    std::vector<E> allowed = EnumValues<E>();
    std::erase_if(allowed, [&](E value) { return std::ranges::count(ignored, value) > 0; });
    if (!allowed.empty()) return Random::Pick(allowed);
    Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + TypeName(typeid(E)));
    return {};
}

template <NamedEnum E>
E GetRandomValueWithIgnoreValue(E ignored) {
    return GetRandomValueWithIgnoreValues<E>({ignored});
}

template <NamedEnum E>
E GetRandomValue() {
    return GetRandomValueWithIgnoreValues<E>({});
}

}  // namespace EnumUtil
