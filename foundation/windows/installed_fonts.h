// The font names the settings and window designs carry ("Lucida Console", "Tahoma", "MS Sans
// Serif") come from a desktop where those fonts always exist. This is the one place that turns
// such a name into a family that is installed here: the name itself when it is installed, else
// a fixed-pitch family for code, printing and tables, or the desktop's own font for the rest.
// Settings keep the name the user chose; only what is drawn changes.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace corvanta {

enum class FontRole { monospace, desktop };

// What the font database offers, gathered once so that the choice itself is plain logic.
struct InstalledFonts {
  QStringList families;
  QStringList fixed_pitch;   // the families Qt draws at a fixed pitch
  QString monospace_answer;  // fontconfig's answer for "monospace"
  QString desktop;           // the desktop's general font
};

// The fixed-pitch family to draw code with: fontconfig's "monospace" when Qt draws it at a fixed
// pitch, else the first well-known fixed-pitch family installed, else any fixed-pitch family.
QString monospace_family(const InstalledFonts& fonts);

// The installed family drawn for a font name of the given role.
QString installed_family(const QString& name, FontRole role, const InstalledFonts& fonts);

// The same, asking this machine's font database.
const InstalledFonts& installed_fonts();
QString installed_family(const QString& name, FontRole role);
QFont installed_font(const QString& name, FontRole role, double point_size);
// The font a font dialog starts on for a family. Qt's dialog finds the style by its name; a font
// that names none falls on the first style the family lists, for DejaVu "Oblique", and the dialog
// shows slanted text. So the font carries the name of the face it is drawn with, when that face
// is the upright, normal-weight one it asks for.
QFont font_dialog_start(const QString& family, double point_size);
// Code and tables that no setting gives a font: the monospace family at the desktop's size for
// fixed-pitch text.
QFont code_font();

}  // namespace corvanta
