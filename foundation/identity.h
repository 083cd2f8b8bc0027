// The product's identity texts: names, window caption, version and home page.
#pragma once

#include <string>

namespace corvanta {

inline const std::string product_name = "Corvanta";

// "Quillmoor " + product_name, unless the name already carries the maker's prefix.
std::string product_full_name();

// Caption of the main window.
std::string main_window_title();

inline const std::string app_version = "14.92";

// The maker's home page, shown in the About text.
inline const std::string web_address = "https://www.quillmoor.example/corvanta";

}  // namespace corvanta
