// The user's main font ("Main Font", default "Tahoma", drawn with the desktop's font when not
// installed) for a window and for the controls that carry the standard design font. Such a control is marked (property
// "tag" = 1) so that a later change of the main font finds it again.
#pragma once

#include <QWidget>

namespace corvanta {

void apply_main_font(QWidget* window);

// The warning of Change Main Font, naming the default and the present main font as drawn here.
QString main_font_warning();

}  // namespace corvanta
