// Printing a plain text under a title: tabs expanded to every 8th character, words wrapped to
// the width between the margins, a header "Page n" + 10 blanks + title on every page, a page
// range, and one job per copy. Each copy is laid out in full so page numbers and breaks do
// not depend on the range; only the pages in the range are painted.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "printer_surface.h"

namespace corvanta {

class SettingsStore;

// The run's copy of the stored page range and margins, clamped: margins 0..40 mm, first page
// 1..10000, last page 0 (all) read as 10000 and never below the first page.
struct PrintRunSettings {
  int32_t print_margin_h = 10;
  int32_t print_margin_v = 10;
  int32_t print_first_page = 1;
  int32_t print_last_page = 10000;
};

PrintRunSettings read_print_run_settings(SettingsStore& store);

struct PrintedLine {
  double y_mm;
  QString text;
};

struct LaidOutPage {
  int32_t number;
  std::vector<PrintedLine> lines;
};

enum class PrintOutcome {
  printed,
  nothing_in_range,  // the range starts after the last page: no job was opened
  no_room,           // the margins leave no room for a line; nothing was printed
  printer_failed,
};

inline constexpr const char* kNoRoomMessage = "The margins leave no room for text on this page.";

enum class PrintStage { laying_out, painting };
// Told as a print goes: the lines of the text laid out so far, every so many, then each page
// painted of the pages to paint, copies counted.
using PrintSteps = std::function<void(PrintStage stage, int64_t done, int64_t total)>;

// The pages of one copy up to the last page of the range; empty when the margins leave no
// room for text. Lines of pages before the range are laid out too.
std::vector<LaidOutPage> layout_pages(const PrinterSurface& printer, const PrintRunSettings& settings,
                                      const QString& title, const QString& text, const PrintSteps& steps = {});

// The printer's copies (at least 1) become separate jobs; its own count is set to 1.
PrintOutcome print_text(PrinterSurface& printer, const PrintRunSettings& settings, const QString& title,
                        const QString& text, const PrintSteps& steps = {});

}  // namespace corvanta
