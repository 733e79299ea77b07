/*
 * Declares builders for furniture and fittings; most take a Style, the crates take nothing, and
 * the planter also takes a colour.
 */
#pragma once

#include "content/models/facilities/style.h"

// What makes a restaurant look lived in.

Model PlanterModel(Style style, Color bloom);
Model FridgeModel(Style style);
Model SinkModel(Style style);
Model ShelvesModel(Style style);
Model WorktopModel(Style style);
Model CratesModel();
Model JukeboxModel(Style style);
Model CouchModel(Style style);
Model RugModel(Style style);
Model MenuBoardModel(Style style);
