#pragma once

// How the app is known to the platform.
namespace AppInfo {

inline constexpr char PRODUCT_NAME[] = "Patchora";
inline constexpr char IDENTIFIER[] = "com.varnholt.patchora";
inline constexpr char VERSION[] = PATCHORA_VERSION;

}  // namespace AppInfo
