// saves::FirstTableOnOffer() and the other prepared saves that GameDriver::Launch takes. The gallery shares them.
#pragma once

#include "devtools/prepared_save.h"
