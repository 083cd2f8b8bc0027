// Format Code: rewrites assembler source into columns of label, instruction, arguments and
// comment, steered by twelve stored options. Quoted text keeps its characters apart from
// blank runs, which collapse everywhere.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "foundation/setting.h"

namespace corvanta {

class SettingsStore;

enum FormatOption : int {
  kLabelAddColon,
  kLabelTabs,
  kLabelMinSpace,
  kLabelWidth,
  kArgumentTabs,
  kArgumentMinSpace,
  kArgumentWidth,
  kArgumentSpaceAfterComma,
  kCommentSpacesAfterSemicolon,
  kCommentTabs,
  kCommentStartColumn,
  kCommentMinSpace,
  kFormatOptionCount
};

struct FormatOptionInfo {
  const char* caption;
  int32_t default_value;
  int32_t low;
  int32_t high;
  const char* help;
};

const std::array<FormatOptionInfo, kFormatOptionCount>& format_option_infos();

// The option's setting: "Assembler Format Code - " + the caption.
SettingKey format_option_setting(int option);

using FormatOptions = std::array<int32_t, kFormatOptionCount>;

// Missing values are written with their defaults; stored values are used whatever their range.
FormatOptions read_format_options(SettingsStore& store);

// Replaces find by replacement again and again until find no longer occurs.
QString replace_repeated(QString text, const QString& find, const QString& replacement);
// True when ch stands where a quote is open; an apostrophe always quotes here, even after AF.
bool inside_quotes(const QString& text, QChar ch);

// One line, without its line end.
QString format_asm_line(const QString& line, const FormatOptions& options);

}  // namespace corvanta
