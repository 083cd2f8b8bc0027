// The system report sent with a bug report: every setting and copies of the program, BASIC
// and assembler files used last, with the files each of them includes (one level).
#pragma once

#include <QString>

namespace corvanta {

// A line of 60 asterisks, the report's separator.
QString report_separator();

// The file's text: UTF-8, or the Western Windows code page when the bytes are not UTF-8.
QString read_report_file(const QString& path);

struct SystemReportInputs {
  QString product_name;
  QString app_version;
  QString settings_dump;  // one line per setting: index TAB name TAB value CR LF
  QString hex_file;       // "Auto Start Hex File": the program last loaded (.hex or .obj)
  QString bas_file;       // "Auto Start Bas File"
  QString asm_file;       // "Auto Start Asm File"
};

// Lines end in CR LF. Missing files give no section; for an .obj program its .hex stands in,
// and the .bas beside the program is added unless it is the BASIC file used last.
QString build_system_report(const SystemReportInputs& inputs);

}  // namespace corvanta
