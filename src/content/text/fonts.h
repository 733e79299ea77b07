#pragma once

// The font of each language and the list of languages on offer.
void RegisterFonts();
