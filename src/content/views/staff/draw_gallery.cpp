/*
 * Adds gallery entries that stop the staff draw's cinematic at chosen moments. Every entry starts
 * through Cinematic, which marks the drawn staff as owned, starts the manager and lets the opening
 * second pass. The entry then runs on for a fixed time or moves the direction along by hand.
 */
#include "content/gallery.h"
#include "content/views/staff/draw_set.h"
#include "engine/ui/controls/button.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/staff/staff_room_tables.h"
#include "ui/hud/popup_view.h"

namespace {

// The first staff of each grade.
constexpr int NORMAL = 1, MAGIC = 1001, EPIC = 2001, LEGEND = 3001;

// Owned, with the copies of this draw counted in.
void Own(const std::vector<int>& ids) {
    // Experience is read afresh for each id, so an id listed twice counts as two copies: from 0 it
    // goes to 2. The loaded staff data itself is changed.
    for (const int id : ids) {
        StaffInst& staff = *Statics::StaffData::Insts().At(id);
        staff.Load(staff.Level(), staff.Exp() + 1, true, StaffInst::NOWHERE, StaffInst::NOWHERE);
    }
}

Ref<DrawDirection> Cinematic(GalleryRun& run, const std::vector<int>& ids) {
    constexpr float FADE_SECONDS = 1;
    // Ownership comes before the show, so that the cinematic starts with the copies counted.
    Own(ids);
    const Ref<DrawDirectionManager> manager = DrawDirectionManager::Instance();
    manager->Init({}, {});
    manager->Show(ids, EDrawPlaceType::Store, false);
    run.RunFor(FADE_SECONDS);
    return manager->direction;
}

// Each step of a draw of five whose best is a legend, and the card of a single draw of each grade.
void AddCinematic() {
    const std::vector<int> five{NORMAL, NORMAL + 1, EPIC, MAGIC, LEGEND};
    Gallery::AddView("staff/draw_file", [five](GalleryRun& run) {
        Cinematic(run, five);
        run.RunFor(1);
    }).InGame();
    Gallery::AddView("staff/draw_touch", [five](GalleryRun& run) {
        Cinematic(run, five);
        run.RunFor(2.5f);
    }).InGame();
    Gallery::AddView("staff/draw_entrance", [five](GalleryRun& run) {
        const Ref<DrawDirection> direction = Cinematic(run, five);
        run.RunFor(2.5f);
        direction->ThirdDirection();
        run.RunFor(4);
    }).InGame();
    Gallery::AddView("staff/draw_lineup", [five](GalleryRun& run) {
        const Ref<DrawDirection> direction = Cinematic(run, five);
        run.RunFor(2.5f);
        direction->ThirdDirection();
        // The length of the walk-in is not fixed here: the entry waits for the skip button to go,
        // with 40 as the limit, then lets the line-up settle.
        run.RunUntil([direction] { return !direction->view->IsSkipShown(); }, 40);
        run.RunFor(1.5f);
    }).InGame();
    for (const auto& [name, id] : {std::pair{"normal", NORMAL}, {"magic", MAGIC}, {"epic", EPIC}, {"legend", LEGEND}}) {
        Gallery::AddView(std::string("staff/card_") + name, [id](GalleryRun& run) {
            const Ref<DrawDirection> direction = Cinematic(run, {id});
            // Pressing skip leads to the card without playing the entrance.
            direction->view->OnButtonDown(direction->view->BTN_Skip);
            run.RunFor(1);
        }).InGame();
    }
}

}  // namespace

void RegisterDrawGallery() { AddCinematic(); }
