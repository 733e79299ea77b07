/*
 * Puts the desktop store's purchase question on a canvas of its own, with a price, a note and two
 * buttons that call Cancel and Confirm on the StoreSheet component. RegisterStoreSheet files the
 * builder under the component's path, and the gallery view makes its sheet from that same path.
 */
#include "content/views/store_sheet.h"

#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "platform/desktop/store_sheet.h"

using namespace ui;

namespace {

// In front of all that the game shows, the guards of ads and purchases included.
constexpr int SHEET_ORDER = 30'000;

Ref<GameObject> BuildStoreSheet(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "StoreSheet", SHEET_ORDER);
    const Ref<StoreSheet> sheet = canvas.Add<StoreSheet>();
    // No close button, so the question is answered with Cancel or Buy.
    const Popup popup = PopupFrame(canvas, "Sheet", Key("STORE_SHEET_TITLE"), BLUE, {.hasClose = false});
    Showpiece(popup.body, "Icon/Shop", 170);
    sheet->priceText = Label(popup.body, "$4.99", NUMBER.Sized(64));
    Paragraph(popup.body, Key("STORE_SHEET_NOTE"));
    const auto buttons = Row(popup.body, 24);
    OnPress(TextButton(buttons, Key("CANCEL"), "Btn_Orange").Named("Cancel"), *sheet, &StoreSheet::Cancel);
    OnPress(TextButton(buttons, Key("Buy")).Named("Buy"), *sheet, &StoreSheet::Confirm);
    return canvas;
}

}  // namespace

void RegisterStoreSheet() {
    Resources::AddTemplate(StoreSheet::PATH, BuildStoreSheet);
    Gallery::AddView("platform/store_sheet", [](GalleryRun&) { Template(StoreSheet::PATH).Instantiate(); });
}
