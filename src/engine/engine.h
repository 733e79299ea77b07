// The core and the object model in one include.
#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
