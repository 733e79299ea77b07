#pragma once

// The three looks of picture numbers: their glyph sprites, their cell template and their settings.
void RegisterImageText();
