#pragma once

#include "engine/scene/component.h"

// The common base of the utility kit's components.
using BehaviourBase = Component;
