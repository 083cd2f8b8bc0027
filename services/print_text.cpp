/*
 * Wraps a text into pages of positioned lines and paints the wanted ones on a printer. print_text
 * asks layout_pages for one copy, which a short-lived PageLayout builds line by line; the same
 * pages are then painted once per copy. Layout only measures through the printer and opens no job,
 * so a range without pages or margins without room are found before anything is painted. Both
 * phases report through the optional steps callback.
 */
#include "print_text.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "foundation/character_cut.h"
#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// Lengths are compared in whole millimetres, halves to the even neighbour.
int32_t to_mm(double length) { return static_cast<int32_t>(std::nearbyint(length)); }

// How many lines are laid out between two steps told.
constexpr qsizetype kLinesAStep = 1024;

// Stops the layout of a copy whose margins cannot hold a line: the next page would only
// repeat the header.
struct NoRoom {};

// Serves a single run, which moves pages_ out, and keeps references to the printer and settings,
// which must outlive it. Control goes round: put_line starts a page on overflow, and a page's
// header is itself written through put_line.
class PageLayout {
 public:
  PageLayout(const PrinterSurface& printer, const PrintRunSettings& settings, const QString& title)
      : printer_(printer), settings_(settings), title_(title) {
    line_width_ = to_mm(printer.printable_width_mm() - 2.0 * settings_.print_margin_h);
    // y_ starts at the top margin, so only the bottom one is taken off here: 297 mm with a margin
    // of 10 gives 287, the lowest place a line's top may have.
    page_bottom_ = to_mm(printer.printable_height_mm() - settings_.print_margin_v);
  }

  std::vector<LaidOutPage> run(const QStringList& lines, const PrintSteps& steps) {
    // Past this check the width is at least 1 mm, so a word that reaches it has a width above zero
    // to divide by when it is cut.
    if (line_width_ < 1) return {};
    try {
      start_first_page();
      for (qsizetype i = 0; i < lines.size() && !finished_; ++i) {
        if (steps && i % kLinesAStep == 0) steps(PrintStage::laying_out, i, lines.size());
        put_wrapped_line(lines[i], true);
      }
    } catch (const NoRoom&) {
      return {};
    }
    return std::move(pages_);
  }

 private:
  void start_first_page() {
    page_number_ = 1;
    pages_.push_back({page_number_, {}});
    put_page_header();
  }

  void put_page_header() {
    y_ = settings_.print_margin_v;
    page_has_body_ = false;
    put_wrapped_line("Page " + QString::number(page_number_) + QString(10, ' ') + title_, false);
    put_line(QString(), false);
    put_line(QString(), false);
  }

  void next_page() {
    // A header that overflows its own page gets here with page_has_body_ still false, so the throw
    // also stops put_page_header from calling itself page after page.
    if (!page_has_body_) throw NoRoom{};
    if (page_number_ >= settings_.print_last_page) {
      finished_ = true;  // past the range nothing more reaches paper
      return;
    }
    ++page_number_;
    pages_.push_back({page_number_, {}});
    put_page_header();
  }

  void put_line(const QString& line, bool body) {
    if (finished_) return;
    if (y_ > page_bottom_) {
      next_page();
      if (finished_) return;
    }
    pages_.back().lines.push_back({y_, line});
    y_ += printer_.line_height_mm();
    if (body) page_has_body_ = true;
  }

  void put_wrapped_line(const QString& text, bool body) {
    if (text.isEmpty()) {
      put_line(QString(), body);
      return;
    }
    QString current;
    for (QString word : expand_tabs(text).split(' ')) {
      for (;;) {
        if (finished_) return;
        const int32_t current_width = to_mm(printer_.text_width_mm(current));
        const int32_t word_width = to_mm(printer_.text_width_mm(word));
        if (current.isEmpty() && word_width >= line_width_) {
          // A word wider than the line is cut in proportion, between characters; every cut takes
          // at least one, so even a glyph wider than the line ends.
          const qsizetype k =
              std::max<qsizetype>(1, static_cast<qsizetype>(double(character_count(word)) / word_width * line_width_));
          const QString piece = first_characters(word, k);
          put_line(piece, body);
          // Moves on by the piece's own length, as k counts characters. With 100 equal characters
          // over 250 mm and a 190 mm line, k is 100 / 250 * 190 = 76, and the 24 left go round
          // again as a 60 mm word.
          word = word.mid(piece.size());
          if (word.isEmpty()) break;
          continue;
        }
        if (current_width + word_width < line_width_) {
          if (!current.isEmpty()) current += ' ';
          current += word;
          break;
        }
        // The word is not placed yet: it goes round again against an empty line, where it fits or
        // is cut.
        if (!current.isEmpty()) put_line(current, body);
        current.clear();
      }
    }
    if (!current.isEmpty()) put_line(current, body);
  }

  const PrinterSurface& printer_;
  const PrintRunSettings& settings_;
  QString title_;
  int32_t page_number_ = 0;
  int32_t line_width_ = 0;
  int32_t page_bottom_ = 0;
  double y_ = 0;
  bool page_has_body_ = false;
  bool finished_ = false;
  std::vector<LaidOutPage> pages_;
};

QStringList text_lines(QString text) {
  while (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
  if (text.isEmpty()) return {};
  return text.split(QStringLiteral("\r\n"));
}

}  // namespace

PrintRunSettings read_print_run_settings(SettingsStore& store) {
  PrintRunSettings s;
  s.print_margin_h = std::clamp(store.get_setting_num(services_settings::margin_horizontal), 0, 40);
  s.print_margin_v = std::clamp(store.get_setting_num(services_settings::margin_vertical), 0, 40);
  s.print_first_page = std::clamp(store.get_setting_num(services_settings::first_page), 1, 10000);
  int32_t last = store.get_setting_num(services_settings::last_page);
  if (last == 0) last = 10000;
  // Raised after the clamp: a stored range of 5 to 3 becomes 5 to 5.
  s.print_last_page = std::max(std::clamp(last, 1, 10000), s.print_first_page);
  return s;
}

std::vector<LaidOutPage> layout_pages(const PrinterSurface& printer, const PrintRunSettings& settings,
                                      const QString& title, const QString& text, const PrintSteps& steps) {
  return PageLayout(printer, settings, title).run(text_lines(text), steps);
}

PrintOutcome print_text(PrinterSurface& printer, const PrintRunSettings& settings, const QString& title,
                        const QString& text, const PrintSteps& steps) {
  const int copies = std::max(printer.copies(), 1);
  // The count has to be read before this, or the loop below would see 1.
  printer.set_copies(1);
  const std::vector<LaidOutPage> pages = layout_pages(printer, settings, title, text, steps);
  // Even an empty text yields page 1 with its header, so no pages means no room.
  if (pages.empty()) return PrintOutcome::no_room;
  const auto first = std::find_if(pages.begin(), pages.end(), [&settings](const LaidOutPage& page) {
    return page.number >= settings.print_first_page;
  });
  if (first == pages.end()) return PrintOutcome::nothing_in_range;
  const int64_t to_paint = (pages.end() - first) * int64_t{copies};
  int64_t done = 0;
  for (int copy = 1; copy <= copies; ++copy) {
    if (!printer.begin_job()) return PrintOutcome::printer_failed;
    for (auto page = first; page != pages.end(); ++page) {
      if (page != first) printer.new_page();
      for (const PrintedLine& line : page->lines) printer.draw_line(settings.print_margin_h, line.y_mm, line.text);
      if (steps) steps(PrintStage::painting, ++done, to_paint);
    }
    if (!printer.end_job()) return PrintOutcome::printer_failed;
  }
  return PrintOutcome::printed;
}

}  // namespace corvanta
