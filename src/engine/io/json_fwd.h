#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/io/json_object.h"

// A JSON value whose objects keep their keys in the order of insertion. Headers include this file; sources, json.h.
using Json = nlohmann::basic_json<JsonObject>;
