// Window scaling: a window and its controls grow by one factor from their design geometry,
// which is kept in the settings store under "<window>\<control><index>_<what>" in twips and
// whole points. The first scaling records the design geometry, so scaling twice, or back to
// 1.0, always lands on the same geometry. A window's name is its objectName ("Form08"); a
// member of a control array carries its index in the dynamic property "index".
#pragma once

#include <QWidget>
#include <vector>

#include "window_table.h"

class QLabel;

namespace corvanta {

struct ScaleFactors {
  float scale_x = 1.0f;        // the Resize Windows tool
  float scale_1 = 1.0f;        // the main window
  float scale_2 = 1.0f;        // the memory-editor group and value dialogs
  float scale_3 = 1.0f;        // dialogs and info messages
  float applied_scale = 1.0f;  // the factor of the last apply_scaling, after the screen limit
};

ScaleFactors& scale_factors();

// Reads "Scale X", "Scale 1", "Scale 2" and "Scale 3" (percentages, default 100).
void init_scaling(ScaleFactors& factors = scale_factors());

// The controls that scale with their window, in their order: named widgets, containers
// searched too; Qt's own inner widgets, menus and status bars are left out.
std::vector<QWidget*> scaled_controls(QWidget* window);

// "sld_form" with index 2 gives "sld_form2".
QString control_key(const QWidget* control);
bool control_has_index(const QWidget* control);
bool control_has_font_size(const QWidget* control);

// Stores the present geometry as design geometry where none is stored yet.
void record_design_geometry(QWidget* window);
// Stores the present geometry as design geometry, replacing what is stored.
void rewrite_design_geometry(QWidget* window);
// The main window's stored name, the settings subkey of its place and size.
inline constexpr const char* kMainWindowName = stored_name_of(ToolWindow::main_window);

// Scales the window from its design geometry; the screen limit spares the main window.
void apply_scaling(QWidget* window, float s, int mode, ScaleFactors& factors = scale_factors());

// The screen scale of a window's screen, or of the primary screen (dots per inch / 96).
double dpi_factor_of(const QWidget* window);

// Places a control by its design geometry in twips.
void place_in_twips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);
// Widens a control placed by design geometry until its caption reads whole in the font in use
// (our fonts run wider than the ones the design widths were taken for), keeping it inside its
// window when the window's size is already set.
void widen_to_caption(QWidget* control);

// Lays a row of labels used as buttons out from the first one's left edge: each as wide as its
// caption needs inside the focus frame (focus_frame.h), at least as designed, with the designed
// gap between them where the row has room up to `right` and less where it has not.
void place_caption_row(const QList<QLabel*>& row, int right);

// The load sequence of a scaled window: read the factors, record the design geometry, scale
// by the window's group factor unless it is exactly 1, then give it the main font.
void scale_on_load(QWidget* window, float ScaleFactors::*group, int mode, ScaleFactors& factors = scale_factors());

}  // namespace corvanta
