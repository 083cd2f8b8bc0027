// Every place that works out a column, a tab stop, a width or a cut counts characters as a reader
// sees them: an emoji, or a letter with its combining accent, takes one, as an ASCII letter does.
// Each place meets the same two-character pieces and must put the same column at the same place.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "asmwindows/format_code.h"
#include "asmwindows/outside_assembler.h"
#include "codegen/asm_output.h"
#include "debugging/breakpoints_listing.h"
#include "foundation/source_quote.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/message_box_text.h"
#include "foundation/windows/word_wrap.h"
#include "services/print_text.h"
#include "services/tests/fake_printer.h"

namespace corvanta {

namespace {

QString repeated(int times, const QString& piece) {
  QString out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Each call returns a fresh set, so a place can override single options without changing what the
// next place starts from.
FormatOptions format_defaults() {
  FormatOptions options{};
  for (int i = 0; i < kFormatOptionCount; ++i) options[i] = format_option_infos()[i].default_value;
  return options;
}

// What a place makes of a text built from the piece, and what it should make.
struct Outcome {
  QString made;
  QString expected;
};

using Place = std::function<Outcome(const QString& piece)>;

// The list is built on the first call and kept, so an index taken while the rows are made still
// names the same place when the test runs. A new place needs only an entry here.
const std::vector<std::pair<const char*, Place>>& places() {
  static const std::vector<std::pair<const char*, Place>> all = {
      {"Format Code: Label Width",
       [](const QString& piece) {
         FormatOptions options = format_defaults();
         // With no label tabs the width of 10 alone sets the column: "ab:" takes 3 characters and
         // 7 spaces follow. "nop" and 17 more spaces then bring the comment to column 30.
         options[kLabelTabs] = 0;
         options[kLabelWidth] = 10;
         return Outcome{format_asm_code(piece + ": nop ;c", options),
                        piece + ":" + QString(7, ' ') + "nop" + QString(17, ' ') + ";  c"};
       }},
      {"Format Code: Comment Start Column after the arguments",
       [](const QString& piece) {
         // With the tab reaching column 8, db and the quoted piece take 7 more characters, and 15
         // spaces lead to column 30. Counting UTF-16 units would give the emoji one space fewer.
         return Outcome{format_asm_code(" db '" + piece + "' ;c", format_defaults()),
                        "\tdb '" + piece + "'" + QString(15, ' ') + ";  c"};
       }},
      {"Print: tab stops",
       [](const QString& piece) {
         FakePrinter printer;
         // The semicolon, the space and the piece fill 4 columns, so the tab becomes 4 spaces, up
         // to column 8.
         const std::vector<LaidOutPage> pages = layout_pages(printer, PrintRunSettings{}, "t", "; " + piece + "\tx");
         return Outcome{pages.at(0).lines.at(3).text, "; " + piece + "    x"};
       }},
      {"Breakpoints Manager: tab stops",
       [](const QString& piece) {
         BreakpointsListing listing;
         listing.load_listing_text(("; " + piece + "\tx").toStdString());
         // A line the listing does not have becomes an empty string, which fails the comparison.
         return Outcome{QString::fromStdString(listing.line(1).value_or("")), "; " + piece + "    x"};
       }},
      {"error message quote",
       [](const QString& piece) {
         // 150 pieces are 300 characters; the quote keeps 200 of them, which is 100 pieces, and
         // adds the dots.
         return Outcome{QString::fromStdString(quote_source(repeated(150, piece).toStdString())),
                        repeated(100, piece) + "..."};
       }},
      {"compiler report cells",
       [](const QString& piece) {
         const auto cell = [](const QString& text, int32_t width) {
           return QString::fromStdString(pad_cell(text.toStdString(), width));
         };
         // Three pieces are 6 characters, padded to 10; eight are 16, cut to 10, which is 5
         // pieces. A space and a bar close either cell.
         return Outcome{cell(repeated(3, piece), 10) + cell(repeated(8, piece), 10),
                        repeated(3, piece) + "     |" + repeated(5, piece) + " |"};
       }},
      {"message box: a long message",
       [](const QString& piece) {
         // 12000 characters go in and 10000 are shown, so the notice must count 2000 left out, in
         // characters too.
         return Outcome{message_box_text(repeated(6000, piece)),
                        repeated(5000, piece) +
                            "...\r\n\r\n(The message is too long to show in full: 2000 more characters are left out.)"};
       }},
      {"message box: a long word broken",
       [](const QString& piece) {
         // The underscore is the 55th character, and the 20 after it go to the second line.
         return Outcome{wrap_long_words(repeated(27, piece) + "_" + repeated(10, piece)),
                        repeated(27, piece) + "_\r\n" + repeated(10, piece)};
       }},
      {"outside assembler: 80 characters of path",
       [](const QString& piece) {
         // The slash, 74 characters of pieces and "x.asm" make exactly 80, for which the problem
         // text must be empty; one letter more must be refused.
         const QString name = repeated(37, piece);
         return Outcome{outside_assembler_name_problem("/", name + "x.asm") + "|" +
                            (outside_assembler_name_problem("/", name + "xy.asm").isEmpty() ? "taken" : "refused"),
                        "|refused"};
       }},
      {"entry bound",
       [](const QString& piece) {
         QLineEdit entry;
         bound_entry(&entry, nullptr, 10);
         // The first paste fills the entry to its 10 characters, so the second must add nothing.
         for (const QString& pasted : {repeated(5, piece), piece}) {
           QApplication::clipboard()->setText(pasted);
           QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
         }
         return Outcome{entry.text(), repeated(5, piece)};
       }},
  };
  return all;
}

}  // namespace

class CharacterColumnsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPlaceCountsCharacters_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("piece");
    // Each piece is two characters, but the last two take three UTF-16 units and still more UTF-8
    // bytes, so a place that counts units or bytes gives a different result from the ASCII row.
    const std::pair<const char*, QString> pieces[] = {
        {"ASCII", "ab"},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80") + "a"},
        {"letter and accent", QString::fromUtf8("e\xCC\x81") + "e"},
    };
    for (size_t p = 0; p < places().size(); ++p) {
      for (const auto& [kind, piece] : pieces)
        QTest::addRow("%s, %s", places()[p].first, kind) << static_cast<int>(p) << piece;
    }
  }

  void everyPlaceCountsCharacters() {
    QFETCH(int, place);
    QFETCH(QString, piece);
    const Outcome outcome = places()[static_cast<size_t>(place)].second(piece);
    QCOMPARE(outcome.made, outcome.expected);
  }
};

}  // namespace corvanta

// The main function made here creates the application object that the clipboard and the line edit
// need.
QTEST_MAIN(corvanta::CharacterColumnsTest)
#include "character_columns_test.moc"
