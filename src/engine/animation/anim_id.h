#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name of an animator state, parameter or event, reduced to a number. Converts from text wherever one is wanted.
class AnimId {
public:
    constexpr AnimId() = default;
    constexpr AnimId(std::string_view name) : _hash(FNV_BASIS) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * FNV_PRIME;
    }
    constexpr AnimId(const char* name) : AnimId(std::string_view(name)) {}
    AnimId(const std::string& name) : AnimId(std::string_view(name)) {}

    constexpr explicit operator bool() const { return _hash != 0; }
    constexpr bool operator==(const AnimId&) const = default;

private:
    static constexpr uint32_t FNV_BASIS = 2166136261u;
    static constexpr uint32_t FNV_PRIME = 16777619u;

    uint32_t _hash = 0;
};
