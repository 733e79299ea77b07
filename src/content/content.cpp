#include "content/content.h"

#include "content/kit/ui/skin.h"
#include "content/models/drawing_gallery.h"
#include "content/scenes/scenes.h"
#include "content/sound/sounds.h"
#include "content/text/fonts.h"
#include "content/text/image_text.h"
#include "content/text/text_gallery.h"
#include "content/views/kit_samples.h"

void RegisterContent() {
    // One line for each area of content.
    RegisterDrawingGallery();
    RegisterSounds();
    RegisterFonts();
    RegisterImageText();
    RegisterTextGallery();
    ui::RegisterSkin();
    RegisterKitSamples();
    RegisterScenes();
}
