#include "format_code.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "assembler/line_text.h"
#include "foundation/character_cut.h"
#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {

const std::array<FormatOptionInfo, kFormatOptionCount>& format_option_infos() {
  static const std::array<FormatOptionInfo, kFormatOptionCount> infos = {{
      {"Label Add Colon", 0, 0, 1, "Option to auto-add colon sign to all the labels"},
      {"Label Tabs", 1, 0, 4, "Defines the number of tabs inserted between label and instruction"},
      {"Label Min Space", 0, 0, 8,
       "Used if Label Tabs = 0; Auto set to at least 1; Minimal space between label and "
       "instruction"},
      {"Label Width", 0, 0, 20, "Used if Label Tabs = 0; Defines the width of label field in terms of characters"},
      {"Argument Tabs", 0, 0, 4, "Defines the number of tabs inserted between instruction and argument"},
      {"Argument Min Space", 1, 0, 8,
       "Used if Argument Tabs = 0; Auto set to at least 1; Minimal space between instruction "
       "and argument"},
      {"Argument Width", 0, 0, 8,
       "Used if Argument Tabs = 0; Defines the width of instruction field in terms of "
       "characters"},
      {"Argument Space After Comma", 0, 0, 1,
       "In case of multiple arguments, option to auto-add space after all comma characters"},
      {"Comment Spaces After Semicolon", 2, 0, 8,
       "Defines the number of spaces inserted between semicolon sign and comment text"},
      {"Comment Tabs", 0, 0, 4, "Defines the number of tabs inserted between instruction and comment"},
      {"Comment Start Column", 30, 0, 80,
       "Used if Comment Tabs = 0; Defines the comment position in terms of characters from the "
       "left margin"},
      {"Comment Min Space", 3, 0, 8,
       "Used if Comment Tabs = 0; Auto set to at least 1; Minimal space between instruction and "
       "comment"},
  }};
  return infos;
}

SettingKey format_option_setting(int option) {
  const std::string_view family = asm_window_settings::format_code_option.name;
  const std::string_view beginning = family.substr(0, family.size() - 1);  // without the "*"
  return SettingKey::member(asm_window_settings::format_code_option,
                            std::string(beginning) + format_option_infos()[option].caption);
}

FormatOptions read_format_options(SettingsStore& store) {
  FormatOptions options{};
  for (int i = 0; i < kFormatOptionCount; ++i) {
    options[i] = store.get_setting_num(format_option_setting(i), format_option_infos()[i].default_value);
  }
  return options;
}

QString replace_repeated(QString text, const QString& find, const QString& replacement) {
  while (text.contains(find)) text.replace(find, replacement);
  return text;
}

bool inside_quotes(const QString& text, QChar ch) {
  bool in_double = false, in_single = false;
  for (QChar c : text) {
    if (c == u'"' && !in_single) in_double = !in_double;
    if (c == u'\'' && !in_double) in_single = !in_single;
    if (c == ch && (in_double || in_single)) return true;
  }
  return false;
}

namespace {

// Which characters lie inside a quoted string, by the assembler's own quote rule (the
// apostrophe of AF' opens none). Blanks are hidden from the masking first, so a position
// that comes back blank was quoted.
std::vector<bool> quoted_positions(const QString& line) {
  std::string narrow(line.size(), 'x');
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char16_t c = line[i].unicode();
    narrow[i] = c == u' ' ? '\x01' : c == u'\t' ? '\x02' : c < 0x80 ? static_cast<char>(c) : 'x';
  }
  const std::string masked = mask_quoted(narrow);
  std::vector<bool> quoted(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) quoted[i] = masked[i] == ' ';
  return quoted;
}

qsizetype first_unquoted(const QString& text, QChar ch) {
  const std::vector<bool> quoted = quoted_positions(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == ch && !quoted[i]) return i;
  }
  return -1;
}

// TABs to blanks and runs of blanks to one, outside quoted strings only.
QString squeeze_unquoted(const QString& text) {
  const std::vector<bool> quoted = quoted_positions(text);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (!quoted[i]) {
      if (c == u'\t') c = u' ';
      if (c == u' ' && out.endsWith(u' ')) continue;
    }
    out += c;
  }
  return out;
}

// The arguments with one blank after each comma, or with the blank after each comma taken out.
// Only commas outside quoted text change, by the assembler's quote rule: an argument list may
// pass the quote test of the comma rule, where the apostrophe of AF' opens a quote, and still
// hold a string that opens after AF' (AF'',), whose text is the program's data.
QString with_comma_blanks(const QString& arguments, bool blank_after) {
  if (!arguments.contains(u',')) return arguments;
  const std::vector<bool> quoted = quoted_positions(arguments);
  QString out;
  out.reserve(arguments.size() + arguments.size() / 4);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    out += arguments[i];
    if (arguments[i] != u',' || quoted[i]) continue;
    // The blanks were squeezed already: at most one follows, and it lies outside quotes too.
    if (i + 1 < arguments.size() && arguments[i + 1] == u' ') ++i;
    if (blank_after) out += u' ';
  }
  return out;
}

// Columns are counted in characters as a reader sees them: an emoji or a letter with its accent
// takes one. The count stops past any source's 64 MB, so that three fields and their tabs add up
// within an int.
int width_of(const QString& field) {
  constexpr qsizetype kWidest = qsizetype{1} << 28;
  return static_cast<int>(std::min(character_count(field), kWidest));
}

int next_tab_stop(int column) { return (column / 8 + 1) * 8; }

int advance_tabs(int column, int tabs) {
  for (int i = 0; i < tabs; ++i) column = next_tab_stop(column);
  return column;
}

QString trim_right(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return text.left(end);
}

QString trim_left(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return text.mid(start);
}

}  // namespace

QString format_asm_line(const QString& raw, const FormatOptions& o) {
  QString line = raw;
  QString comment;
  const qsizetype semicolon = first_unquoted(raw, u';');
  if (semicolon >= 0) {
    QString text = raw.mid(semicolon + 1);
    text = replace_repeated(trim_right(text.replace(u'\t', u' ')), "  ", " ");
    comment = ";" + QString(std::max(0, o[kCommentSpacesAfterSemicolon]), u' ') + trim_left(text);
    line = raw.left(semicolon);
  }
  line = squeeze_unquoted(line);
  if (!line.isEmpty() && line.back() == u' ' && !quoted_positions(line).back()) line.chop(1);

  QString label, rest;
  if (!line.startsWith(u' ')) {
    const qsizetype blank = first_unquoted(line, u' ');
    label = blank < 0 ? line : line.left(blank);
    rest = blank < 0 ? QString() : line.mid(blank + 1);
  } else {
    rest = line.mid(1);
  }

  QString instruction = rest, arguments;
  const qsizetype blank = first_unquoted(rest, u' ');
  if (blank >= 0) {
    instruction = rest.left(blank);
    arguments = rest.mid(blank + 1);
    if (!inside_quotes(arguments, u',')) arguments = with_comma_blanks(arguments, o[kArgumentSpaceAfterComma] == 1);
  }

  if (!label.isEmpty() && o[kLabelAddColon] == 1 && !label.endsWith(u':')) label += ':';

  int column = 0;
  if (!instruction.isEmpty() || !comment.isEmpty()) {
    if (o[kLabelTabs] > 0) {
      column = advance_tabs(width_of(label), o[kLabelTabs]);
      label += QString(o[kLabelTabs], u'\t');
    } else {
      const int least = std::max(1, o[kLabelMinSpace]);
      const int pad = std::max(least, o[kLabelWidth] - width_of(label));
      label += QString(pad, u' ');
      column = width_of(label);
    }
  }

  if (!arguments.isEmpty()) {
    if (o[kArgumentTabs] > 0) {
      column = advance_tabs(column + width_of(instruction), o[kArgumentTabs]) + width_of(arguments);
      instruction += QString(o[kArgumentTabs], u'\t') + arguments;
    } else {
      const int least = std::max(1, o[kArgumentMinSpace]);
      const int pad = std::max(least, o[kArgumentWidth] - width_of(instruction));
      instruction += QString(pad, u' ') + arguments;
      column += width_of(instruction);
    }
  } else {
    column += width_of(instruction);
  }

  line = label + instruction;
  if (!comment.isEmpty()) {
    if (o[kCommentTabs] > 0) {
      line += QString(o[kCommentTabs], u'\t') + comment;
    } else {
      const int least = std::max(1, o[kCommentMinSpace]);
      line += QString(std::max(least, o[kCommentStartColumn] - column), u' ') + comment;
    }
  }
  return line;
}

}  // namespace corvanta
