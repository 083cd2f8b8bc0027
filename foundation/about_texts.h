// Texts about the program and the simulated machine: the About text and the clock frequency.
#pragma once

#include <QString>

namespace corvanta {

// The clock frequency in MHz with up to seven significant digits, at least one decimal and
// no exponent: 4 -> "4.0MHz", 3.5 -> "3.5MHz", 0.01 -> "0.01MHz".
QString clock_mhz_text(float clock_mhz);

// The text of the About box, lines ending in CR LF.
QString about_text();

}  // namespace corvanta
