// The application style: Fusion, with two marks it draws too faintly on a dark theme made
// readable. A check box must be seen before it is ticked: Fusion draws the indicator border from
// the window colour, which nearly vanishes on a dark theme's fill; here it stands 3:1 or better
// against the fill, the least a control's outline needs. And the keyboard focus on every button,
// check box, radio button, text box, drop-down list, spin box, list, table and text pane is the
// program's one focus frame (focus_frame.h) in place of Fusion's tint and outline, which a theme
// swallows. A flat group box is its title alone, with no frame drawn round it.
#pragma once

namespace corvanta {

// The contrast a control's outline needs against what it stands on.
inline constexpr double outline_contrast = 3.0;

// Makes the application draw with this style. Call before the application palette is set:
// setting a style resets it.
void use_application_style();

}  // namespace corvanta
