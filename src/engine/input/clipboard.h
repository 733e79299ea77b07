#pragma once

#include <string>

namespace Clipboard {

// Does nothing without a window.
void SetText(const std::string& text);

}  // namespace Clipboard
