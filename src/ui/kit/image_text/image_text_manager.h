#pragma once

#include "ui/kit/image_text/image_text_pool.h"

// The glyph pools that all printers share. It has none when the settings give each printer its own.
class ImageTextManager : public ImageTextPoolTable {
public:
    static ImageTextManager& Instance();

    // The next use of Instance builds the pools anew.
    void Release();

private:
    void Init();

    Ref<GameObject> _root;
};
