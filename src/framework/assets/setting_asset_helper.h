#pragma once

#include "engine/core/log.h"

namespace SettingAssetHelper {

// Where the settings asset of a type is kept, such as "Varnholt/BuildSetting".
template <class T>
std::string GetDefaultResourcePath() {
    const std::string name = TypeName(typeid(T));
    const size_t scope = name.rfind(':');
    return "Varnholt/" + (scope == std::string::npos ? name : name.substr(scope + 1));
}

}  // namespace SettingAssetHelper
