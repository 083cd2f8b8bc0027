// The date and time the run's files (the simulation log, the port log) stamp their lines with:
// the user's regional short date and time, as the C library's locale gives them (the
// application takes it from the environment at start).
#pragma once

#include <ctime>
#include <string>

namespace corvanta {

// "12/15/26 09:25:18" in the C locale, "15.12.2026 09:25:18" in German.
std::string date_time_text(const std::tm& local);

// date_time_text of the present local time.
std::string date_time_text_now();

}  // namespace corvanta
