// The head-loss laws the user can choose; the value is the element number of
// the calculation menu item.
#pragma once

namespace korva {

enum class Lei {
  HazenWilliams = 1, // SI Hazen-Williams, exponent 1.85
  Universal = 2,     // Darcy-Weisbach with the Swamee-Jain friction factor, exponent 2
  HazenWilliamsEpanet = 3 // Hazen-Williams in EPANET's constants, exponent 1.852
};

} // namespace korva
