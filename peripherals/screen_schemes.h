// The five colour schemes of the text screens (Video Memory Screen, terminals) and their picker.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

namespace corvanta {

struct ScreenScheme {
  const char* name;
  QColor back;
  QColor fore;
};
extern const std::array<ScreenScheme, 5> screen_schemes;

// The option picker: "Please select", the second prompt line and the five names, the current
// scheme preselected; the chosen scheme, or -1 after Cancel.
int32_t pick_screen_scheme(const QString& prompt2, int32_t current);

}  // namespace corvanta
