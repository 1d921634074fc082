// A length as the reports for people write it, metres with feet beside them.
#pragma once
#include <string>

#include "Units.h"

// "1540 m (5052 ft)", four significant digits each.
std::string MetresAndFeet(Metres metres);
