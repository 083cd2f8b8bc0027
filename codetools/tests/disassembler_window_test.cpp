// The Disassembler window driven as a user drives it, with the file dialogs answered by the
// test: loads at offsets and from Intel HEX files, listings saved as source that our assembler
// turns back into the loaded bytes, the names a listing is saved under, and a failed save.
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>

#include "assembler/assembler.h"
#include "codetools/disassembler_window.h"
#include "fake_disassembler_host.h"
#include "foundation/intel_hex_checksum.h"
#include "foundation/number_texts.h"
#include "foundation/windows/tests/close_during_command.h"
#include "foundation/windows/tests/dialog_answers.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "services/tests/pdf_probe.h"

namespace corvanta {

class DisassemblerWindowTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  FakeDisassemblerHost host_;
  std::shared_ptr<QStringList> shown_ = std::make_shared<QStringList>();
  QStringList chosen_;
  QStringList dialog_folders_;  // the folder each file dialog opened in

  QString file(const QString& name) const { return settings_.path(name); }

  static std::string program_bytes(uint32_t seed, size_t size) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

  QString write(const QString& name, const std::string& bytes) const {
    std::ofstream(file(name).toStdString(), std::ios::binary) << bytes;
    return file(name);
  }

  // A window whose file dialogs answer with the queued paths, in order.
  DisassemblerWindow* open_window() {
    auto* window = new DisassemblerWindow(host_);
    window->choose_file = [this](QWidget*, const DisassemblerDialog& dialog) {
      dialog_folders_ << dialog.folder;
      return FileDialogAnswer{chosen_.isEmpty() ? QString() : chosen_.takeFirst(), 1};
    };
    window->Form_Load();
    return window;
  }

  // Collects what is painted of a widget while the collector lives.
  struct PaintedRegion : QObject {
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    QRegion region;
  };

  // Where the empty viewer draws this hint: wrapped from its top left inside the document margin.
  static QRect hint_rect(const QPlainTextEdit& viewer, const QString& hint) {
    const int margin = static_cast<int>(viewer.document()->documentMargin());
    const QRect room = viewer.viewport()->rect().adjusted(margin, margin, 0, 0);
    return viewer.fontMetrics().boundingRect(room, Qt::AlignTop | Qt::TextWordWrap, hint) & viewer.viewport()->rect();
  }

  void answer(QStringList answers) { answer_dialogs(shown_, std::move(answers)); }

  // Assembles the saved source and compares every address with the expected image, where
  // unwritten cells (skipped zero ranges) count as zero.
  static void expect_assembles_to(const QString& source, const std::vector<uint8_t>& expected) {
    MemoryAssemblerHost host;
    const std::filesystem::path path = source.toStdString();
    host.text_settings["Last Path 2"] = path.parent_path().string() + "/";
    host.text_settings["Generate HEX File Also"] = "OFF";
    Assembler assembler(host);
    int32_t mode = kQuietMode;
    assembler.assemble_file(path.filename().string(), mode);
    QCOMPARE(mode, 0);
    const CodeImage& code = assembler.asm_code_image;
    for (int32_t a = 0; a < 0x10000; ++a) {
      const int32_t got = code.written[a] ? code.bytes[a] : 0;
      if (got != expected[a])
        QFAIL(qPrintable(QStringLiteral("address %1: %2 instead of %3").arg(a, 4, 16).arg(got).arg(expected[a])));
    }
  }

  // Data records of each block at its address, then the end record.
  static std::string hex_file(const std::vector<std::pair<std::string, int32_t>>& blocks) {
    std::string text;
    for (const auto& [bytes, at] : blocks) {
      for (size_t i = 0; i < bytes.size(); i += 16) {
        const std::string chunk = bytes.substr(i, 16);
        std::string record = hex2(static_cast<uint32_t>(chunk.size())) + hex4(static_cast<uint32_t>(at + i)) + "00";
        for (char byte : chunk) record += hex2(static_cast<uint8_t>(byte));
        text += ":" + record + intel_hex_checksum(record) + "\r\n";
      }
    }
    return text + ":00000001FF\r\n";
  }

 private slots:
  void init() {
    settings_.reset();
    window_registry().clear();
    settings_.store().save_setting(QStringLiteral("Listing Without Opcodes"), QStringLiteral("ON"));
    host_ = FakeDisassemblerHost{};
    host_.folder = file(QString()) + QLatin1Char('/');
    shown_->clear();
    chosen_.clear();
    dialog_folders_.clear();
  }

  void twoBinariesAtOffsetsSaveAsSourceThatAssemblesBack() {
    const std::string low = program_bytes(1, 700);
    const std::string high = program_bytes(2, 900);
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("low.obj"), low) << write(QStringLiteral("high.rom"), high);
    answer({QStringLiteral("0")});
    window->menuload_Click();
    answer({QStringLiteral("8000")});
    window->menuload_Click();
    QCOMPARE(window->image().disasm_size, 0x8000 + 900);
    QCOMPARE(window->disasm_load_offset, 0x8000);
    window->menudisassemble_Click();
    QVERIFY(!window->RichTextBox1->toPlainText().isEmpty());
    QVERIFY(window->Frame1->isHidden());
    QVERIFY(window->menu1->isEnabled());
    chosen_ << file(QStringLiteral("both"));
    window->menusave_Click();
    std::vector<uint8_t> expected(0x10000);
    std::copy(low.begin(), low.end(), expected.begin());
    std::copy(high.begin(), high.end(), expected.begin() + 0x8000);
    expect_assembles_to(file(QStringLiteral("both.asm")), expected);
  }

  void printIsTitledWithTheLoadedFilesName() {
    if (!pdf_tools_installed()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("low.obj"), program_bytes(1, 64));
    answer({QStringLiteral("0")});
    window->menuload_Click();
    window->menudisassemble_Click();
    const QString pdf = file(QStringLiteral("listing.pdf"));
    answer_print_dialog_with_pdf(pdf);
    window->menuprint->trigger();
    print_context().show_print_dialog = nullptr;
    QVERIFY(QRegularExpression(QStringLiteral("Page 1 +low\\.obj")).match(pdf_text(pdf)).hasMatch());
  }

  void hexFileAndDisassembleFromAddressAssembleBack() {
    const std::string low = program_bytes(3, 500);
    const std::string high = program_bytes(4, 600);
    const QString hex = write(QStringLiteral("prog.hex"), hex_file({{low, 0x0100}, {high, 0x9000}}));
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << hex;
    window->menuopen_Click();
    QCOMPARE(window->Label1->text(), hex);
    QCOMPARE(settings_.store().get_setting_num(QStringLiteral("File Load Filter Index"), 0), 2);
    std::vector<uint8_t> whole(0x10000);
    std::copy(low.begin(), low.end(), whole.begin() + 0x0100);
    std::copy(high.begin(), high.end(), whole.begin() + 0x9000);
    window->menudisassemble_Click();
    chosen_ << file(QStringLiteral("whole.ASM"));
    window->menusave_Click();
    expect_assembles_to(file(QStringLiteral("whole.asm")), whole);

    answer({QStringLiteral("9000")});
    window->menudisassembleadr_Click();
    QCOMPARE(window->disasm_start_address, 0x9000);
    chosen_ << file(QStringLiteral("upper"));
    window->menusave_Click();
    std::vector<uint8_t> upper(0x10000);
    std::copy(high.begin(), high.end(), upper.begin() + 0x9000);
    expect_assembles_to(file(QStringLiteral("upper.asm")), upper);
  }

  // The close button while the listing is built, which lets events run: the window used to be
  // deleted under the listing (a crash); it closes once the listing is done.
  void aCloseWhileTheListingIsBuiltWaitsForIt() {
    DisassemblerWindow* window = open_window();
    window->show();
    chosen_ << write(QStringLiteral("p.obj"), program_bytes(6, 256));
    window->menuopen_Click();
    const CloseDuringCommand close = close_during_command(
        window, [window] { window->menudisassemble2->trigger(); },
        [window] { return !window->RichTextBox1->toPlainText().isEmpty(); });
    QVERIFY(close.came_during);
    QVERIFY(close.done_then_closed);
    QVERIFY(close.deleted);
  }

  void listingNamesAndTheOverwriteQuestion() {
    settings_.store().save_setting(QStringLiteral("Listing Without Opcodes"), QStringLiteral("OFF"));
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("p.obj"), program_bytes(5, 64));
    window->menuopen_Click();
    window->menudisassemble_Click();
    const QString listing = window->RichTextBox1->toPlainText();
    for (const auto& [chosen, saved] : {std::pair{"listing.LST", "listing.lst"}, {"prog.txt", "prog.txt.lst"}}) {
      chosen_ << file(QString::fromLatin1(chosen));
      window->menusave_Click();
      QFile written(file(QString::fromLatin1(saved)));
      QVERIFY2(written.open(QIODevice::ReadOnly), saved);
      QCOMPARE(QString::fromLatin1(written.readAll()),
               QString(listing).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    }
    chosen_ << file(QStringLiteral(".x"));
    window->menusave_Click();
    QVERIFY(!QFile::exists(file(QStringLiteral(".x.lst"))) && !QFile::exists(file(QStringLiteral(".lst"))));
    // A refused name still moves the next dialog to its folder, but not the saved setting.
    const QString saved_folder = host_.saved_folder;
    chosen_ << file(QStringLiteral("elsewhere/.x")) << QString();
    window->menusave_Click();
    window->menusave_Click();
    QCOMPARE(dialog_folders_.last(), file(QStringLiteral("elsewhere")) + QLatin1Char('/'));
    QCOMPARE(host_.saved_folder, saved_folder);
    // "No" keeps the old file as it was.
    write(QStringLiteral("kept.lst"), "old");
    chosen_ << file(QStringLiteral("kept.lst"));
    answer({QStringLiteral("no")});
    window->menusave_Click();
    QCOMPARE(shown_->value(0), QStringLiteral("Do you want to overwrite existing file ") +
                                   file(QStringLiteral("kept.lst")) + QStringLiteral("?"));
    QFile kept(file(QStringLiteral("kept.lst")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
  }

  void aFailedSaveIsReportedAndSavesNothing() {
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("p.obj"), program_bytes(6, 64));
    window->menuopen_Click();
    window->menudisassemble_Click();
    chosen_ << file(QStringLiteral("missing-folder/out"));
    answer({QStringLiteral("ok")});
    window->menusave_Click();
    QCOMPARE(shown_->size(), 1);
    QVERIFY(shown_->front().contains(QStringLiteral("could not be written")));
    QVERIFY(!QFile::exists(file(QStringLiteral("missing-folder/out.asm"))));
  }

  // A long path shows as its last 55 characters, whole ones: an emoji is shown or left out whole.
  void aLongPathShowsItsLastWholeCharacters() {
    std::unique_ptr<DisassemblerWindow> window(open_window());
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const auto& [name, shown] : {std::pair{smile + QString(50, u'a') + ".obj", smile + QString(50, u'a') + ".obj"},
                                      {smile + QString(51, u'a') + ".obj", QString(51, u'a') + ".obj"}}) {
      chosen_ << write(name, program_bytes(9, 16));
      window->menuopen_Click();
      QCOMPARE(window->Label1a->text(), QStringLiteral("... ") + shown);
    }
  }

  void refusedLoadsChangeNothing() {
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("base.obj"), program_bytes(7, 16));
    window->menuopen_Click();
    chosen_ << write(QStringLiteral("big.rom"), program_bytes(8, 4097));
    answer({QStringLiteral("F000"), QStringLiteral("ok")});
    window->menuload_Click();
    QCOMPARE(shown_->value(1), QStringLiteral("The selected file can not fit in 64K memory with the selected offset."));
    QCOMPARE(window->image().disasm_size, 16);
    QCOMPARE(window->Label1->text(), file(QStringLiteral("base.obj")));
    chosen_ << file(QStringLiteral("big.rom"));
    answer({QStringLiteral("XYZ")});
    window->menuload_Click();
    QCOMPARE(window->disasm_load_offset, 0xF000);
    QCOMPARE(window->image().disasm_size, 16);
  }

  // The empty listing says what to do first, naming the window's own commands as its menus show
  // them: to load a program only while none is loaded.
  void anEmptyListingSaysWhatToDoFirst() {
    std::unique_ptr<DisassemblerWindow> window(open_window());
    QVERIFY(window->RichTextBox1->toPlainText().isEmpty());
    const auto hint = [&window] { return window->RichTextBox1->placeholderText(); };
    const QString load_first = hint();
    for (QAction* command : {window->menuopen, window->menuautoload, window->menudisassemble})
      QVERIFY2(load_first.contains(command->text().remove(u'&')), qPrintable(command->text()));
    chosen_ << write(QStringLiteral("low.obj"), program_bytes(1, 64));
    answer({QStringLiteral("0")});
    window->menuload_Click();
    QVERIFY(window->RichTextBox1->toPlainText().isEmpty());
    QVERIFY2(!hint().contains(QStringLiteral("Load")), qPrintable(hint()));
    QVERIFY(hint().contains(window->menudisassemble->text().remove(u'&')));
    window->menuclear_Click();
    QCOMPARE(hint(), load_first);
  }

  void aChangedHintIsPaintedWhole_data() {
    QTest::addColumn<bool>("clear_memory");
    QTest::addRow("Load Program") << false;
    QTest::addRow("Clear Memory") << true;
  }

  // The hint changes while the listing stays empty: every pixel of the old hint and of the new
  // one is painted again, so no line of the old one stays under a shorter new one and no line
  // of a longer new one is left out.
  void aChangedHintIsPaintedWhole() {
    QFETCH(bool, clear_memory);
    std::unique_ptr<DisassemblerWindow> window(open_window());
    QPlainTextEdit* viewer = window->RichTextBox1;
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    chosen_ << write(QStringLiteral("small.obj"), program_bytes(3, 12));
    if (clear_memory) window->menuopen_Click();
    QCoreApplication::processEvents();
    const QString old_hint = viewer->placeholderText();
    PaintedRegion painted(viewer->viewport());
    if (clear_memory) {
      window->menuclear_Click();
    } else {
      window->menuopen_Click();
    }
    QCoreApplication::processEvents();
    QVERIFY(viewer->toPlainText().isEmpty());
    QVERIFY(viewer->placeholderText() != old_hint);
    const QString load_first = clear_memory ? viewer->placeholderText() : old_hint;
    QVERIFY(hint_rect(*viewer, load_first).height() > viewer->fontMetrics().lineSpacing());  // wrapped
    for (const QString& hint : {old_hint, viewer->placeholderText()}) {
      const QRect drawn = hint_rect(*viewer, hint);
      QVERIFY2((QRegion(drawn) - painted.region).isEmpty(), qPrintable(hint));
    }
  }

  // The listing is where the keys go: the window opens with it focused and framed, Tab stays
  // on it (the window's one stop), and the keys move a caret through it to its last line.
  void theListingTakesTheFocusAndTheKeys() {
    std::unique_ptr<DisassemblerWindow> window(open_window());
    chosen_ << write(QStringLiteral("prog.obj"), program_bytes(5, 2000));
    answer({QStringLiteral("0")});
    window->menuload_Click();
    window->menudisassemble_Click();
    QPlainTextEdit* listing = window->RichTextBox1;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), listing);
    QVERIFY(shows_its_focus(listing));
    QCOMPARE(tab_stops(), QList<QWidget*>{listing});
    QTest::keyClick(listing, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(listing->textCursor().blockNumber(), listing->blockCount() - 1);
    QVERIFY(listing->verticalScrollBar()->value() > 0);
  }

  void openingStartsFromAnEmptyBufferAndAutoLoadsTheSimulatorsProgram() {
    {
      std::unique_ptr<DisassemblerWindow> first(open_window());
      chosen_ << write(QStringLiteral("junk.obj"), std::string(32, '\x77'));
      answer({QStringLiteral("0")});
      first->menuload_Click();
    }
    settings_.store().save_setting_num(QStringLiteral("Disassembler Auto Load"), 0);
    std::unique_ptr<DisassemblerWindow> second(open_window());
    QCOMPARE(second->image().disasm_size, 0);
    QCOMPARE(second->image().disasm_memory[0], uint8_t{0});
    second->menudisassemble_Click();
    QVERIFY(second->RichTextBox1->toPlainText().isEmpty());
    second.reset();

    settings_.store().save_setting_num(QStringLiteral("Disassembler Auto Load"), 1);
    host_.program = write(QStringLiteral("auto.HEX"), hex_file({{"\x3E\x01", 0x4000}}));
    std::unique_ptr<DisassemblerWindow> third(open_window());
    QCOMPARE(third->Label1->text(), host_.program);
    QCOMPARE(third->image().disasm_size, 0x4002);
    QCOMPARE(third->image().disasm_memory[0x4000], uint8_t{0x3E});
    QCOMPARE(settings_.store().get_setting_num(QStringLiteral("File Load Filter Index"), 0), 2);
    QVERIFY(third->RichTextBox1->toPlainText().isEmpty());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::DisassemblerWindowTest)
#include "disassembler_window_test.moc"
