#pragma once

#include "engine/core/date_time.h"

namespace TimeUtil {

// Logs an error and gives the earliest date for a text that is not exactly in the format.
DateTime ParseDateTime(std::string_view text, std::string_view format = "yyyy/MM/dd/HH/mm");

}  // namespace TimeUtil
