// A check box must be seen before it is ticked: the style's indicator border is drawn from the
// window colour and nearly vanishes on a dark theme's fill. The application style draws it at
// 3:1 or better against the indicator's fill, the least a control's outline needs.
#pragma once

namespace corvanta {

// The contrast a control's outline needs against what it stands on.
inline constexpr double outline_contrast = 3.0;

// Makes the application draw with Fusion, its check box borders readable. Call before the
// application palette is set: setting a style resets it.
void use_readable_check_boxes();

}  // namespace corvanta
