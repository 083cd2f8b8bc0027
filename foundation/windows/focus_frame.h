// The keyboard focus made visible, one mark for every control that takes the focus: while the
// control has it, a frame two pixels wide is drawn over its edge. The application style sets it
// on every button, check box, radio button, text box, drop-down list, spin box, list, table and
// text pane (application_style.h), whose style's own marks a theme swallows; windows set it on
// the controls the style knows nothing of: labels used as buttons, rows painted by hand, list
// scroll bars and sliders. The frame starts from the highlight colour and stands 3:1 both from
// the surface around the control and from the faces the control paints along the frame (read
// from its pixels, so an editor's paper, rows in colours of their own and a scroll bar as the
// style draws it count as they are seen): one colour moved just far enough towards black or
// white where one serves both, otherwise an outer ring readable on the surface and an inner one
// readable on the faces.
#pragma once

class QLabel;
class QWidget;

namespace corvanta {

// The frame's width. A label that shows the frame keeps its text clear of it: it takes this
// margin above and below its text and a pixel more at either end once it is first shown, and
// grows by that much in a layout; one placed by hand narrower than that grows about its
// alignment, within its parent.
inline constexpr int focus_frame_width = 2;

// The width a label that shows the frame needs for its caption in its font as it is now.
int framed_caption_width(const QLabel* label);

// A text pane (a scroll area) has the frame drawn over its own edge and round its text.
void show_focus_frame(QWidget* control);

}  // namespace corvanta
