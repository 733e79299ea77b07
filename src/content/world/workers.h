#pragma once

#include "engine/core/ref.h"
#include "statics/vocabulary/zone.h"

class Cleaner;
class Stage;
class Staff;
class Transform;
class Worker;

// Hidden until it is hired, in its stage's first uniform. `person` varies who is in it.
Ref<Worker> BuildWorker(const Ref<Transform>& parent, int stageId, int person);

// A member of staff's body, hidden, which takes its look from the staff that it is given. Also the template of the
// staff pool.
Ref<Staff> BuildStaff(const Ref<Transform>& parent);

// Fills the stage's lists with a body for everyone whom the zone can hire, 2.4 x 0.8 around the place. The first
// zone's also holds the workers that come with a decoration, an outfit or a purchase.
void AddCrew(Stage& stage, const Ref<Transform>& place, int stageId, Zone zone);

// The robot on its round pad, 1.4 across, both under one hidden object.
Ref<Cleaner> BuildCleaner(const Ref<Transform>& parent);

void RegisterWorkerGallery();
void RegisterStaffBodies();
