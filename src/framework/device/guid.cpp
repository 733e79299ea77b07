/*
 * Builds a random version 4 UUID: x becomes a hex digit, y one of 8, 9, a or b.
 */
#include "framework/device/guid.h"

#include <random>

std::string NewGuid() {
    std::random_device entropy;
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return text;
}
