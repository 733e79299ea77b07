/*
 * Puts text on SDL's clipboard while its video subsystem is running.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

void Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
