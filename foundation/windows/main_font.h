// The user's main font ("Main Font", default "Tahoma", drawn with the desktop's font when not
// installed) for a window and for its controls drawn in the standard design font or, when the
// window first takes it, in the window's own font; a listing's or a table's font of its own
// stays. Such a control is marked (property "tag" = 1) so that a later change of the main font
// finds it again, also where it was given a font of its own size.
#pragma once

#include <QWidget>

namespace corvanta {

void apply_main_font(QWidget* window);

// The warning of Change Main Font, naming the default and the present main font as drawn here.
QString main_font_warning();

}  // namespace corvanta
