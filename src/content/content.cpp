/*
 * Gathers the registration calls of the content areas into a single function. Control runs
 * straight down the list, with no condition and no result to check, so an exception from one call
 * keeps those after it from running. A new area needs its header included here and its call added
 * below; without the call, its content stays unknown to the run.
 */
#include "content/content.h"

#include "content/analytics_settings.h"
#include "content/kit/ui/skin.h"
#include "content/map/world_map.h"
#include "content/models/drawing_gallery.h"
#include "content/models/model_gallery.h"
#include "content/pictures/catalogue.h"
#include "content/pictures/picture_gallery.h"
#include "content/pictures/storages.h"
#include "content/scenes/scenes.h"
#include "content/sound/sounds.h"
#include "content/stages/stages.h"
#include "content/table_assets.h"
#include "content/text/fonts.h"
#include "content/text/image_text.h"
#include "content/text/text_gallery.h"
#include "content/views/ad_views.h"
#include "content/views/devtools/devtools_views.h"
#include "content/views/events/delivery.h"
#include "content/views/events/event_views.h"
#include "content/views/events/real_event.h"
#include "content/views/hud/hud.h"
#include "content/views/kit_samples.h"
#include "content/views/notices.h"
#include "content/views/progression.h"
#include "content/views/shop_views.h"
#include "content/views/skin/skin_views.h"
#include "content/views/social/social_views.h"
#include "content/views/staff/draw_set.h"
#include "content/views/staff/staff_room_views.h"
#include "content/views/staff/staff_views.h"
#include "content/views/store_sheet.h"
#include "content/views/widgets.h"
#include "content/world/ad_objects.h"
#include "content/world/balloons.h"
#include "content/world/customers.h"
#include "content/world/phone_orders.h"
#include "content/world/player.h"
#include "content/world/stations.h"
#include "content/world/workers.h"
#include "content/world/zones.h"

// Registering is separate from building, so a builder may ask for something registered further
// down, provided that nothing is requested before this function returns. The registrations belong
// to the current run, so another run needs its own call.
void RegisterContent() {
    // One line for each area of content.
    RegisterDrawingGallery();
    RegisterTableAssets();
    RegisterSounds();
    RegisterPictures();
    RegisterStorages();
    // The gallery appends its entries as they are added, so wherever calls in this list add some,
    // their order here is also the order in which Gallery::Entries gives them.
    RegisterModelGallery();
    RegisterPictureGallery();
    RegisterFonts();
    RegisterImageText();
    RegisterTextGallery();
    ui::RegisterSkin();
    RegisterKitSamples();
    RegisterHud();
    RegisterStoreSheet();
    RegisterShopViews();
    RegisterNotices();
    RegisterSocialViews();
    RegisterDevtoolsViews();
    RegisterAdContent();
    RegisterStationContent();
    RegisterCustomerContent();
    RegisterCustomerGallery();
    RegisterPhoneOrderContent();
    RegisterWorkerGallery();
    RegisterStaffBodies();
    RegisterStaffViews();
    RegisterSkinViews();
    RegisterZoneContent();
    RegisterPlayerContent();
    RegisterAdObjects();
    RegisterProgressionViews();
    RegisterDeliveryViews();
    RegisterStaffRoomViews();
    RegisterDrawSet();
    RegisterDrawGallery();
    RegisterRealEventViews();
    RegisterSalesChallengeViews();
    RegisterRouletteViews();
    RegisterWidgets();
    RegisterWidgetGallery();
    RegisterBalloonGallery();
    // This hands over a builder only; the settings object is made when its path is asked for.
    RegisterAnalyticsSettings();
    RegisterStages();
    RegisterWorldMap();
    RegisterScenes();
}
