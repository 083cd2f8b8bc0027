// The product's identity texts: names, window caption and version.
#pragma once

#include <string>

namespace corvanta {

inline const std::string product_name = "Corvanta";

// "Quillmoor " + product_name, unless the name already carries the maker's prefix.
std::string product_full_name();

// Caption of the main window.
std::string main_window_title();

inline const std::string app_version = "14.92";

}  // namespace corvanta
