#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "ui/kit/currency/currency_hud.h"

// Apart from its siblings because the number type is slow to compile.
using CurrencyHUDBase_BigInt = CurrencyHUD<boost::multiprecision::cpp_int>;
