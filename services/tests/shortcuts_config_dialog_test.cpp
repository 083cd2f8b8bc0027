// Shortcuts Panel Configuration: the pending-action state machine, the 95 % rule, the list's
// wheel clamp and keys, a command placed from the keyboard, the Tab order and its focus marks,
// and the compaction on closing.
#include <QScrollBar>
#include <QTest>

#include "foundation/settings_store.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "services/shortcut_panel.h"
#include "services/shortcuts_config_dialog.h"

namespace corvanta {

class ShortcutsConfigDialogTest : public QObject {
  Q_OBJECT

 private:
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  ShortcutPanelState state_;
  int main_layouts_ = 0;

  std::unique_ptr<ShortcutsConfigDialog> open() {
    return std::make_unique<ShortcutsConfigDialog>(state_, store(), [this] { ++main_layouts_; });
  }
  void store_slots(int line, std::initializer_list<int32_t> commands) {
    int slot = 0;
    for (int32_t c : commands)
      store().save_setting_num(QStringLiteral("Shortcut Frame Line%1 %2").arg(line).arg(slot++), c);
  }
  int32_t stored(int line, int slot) {
    return store().get_setting_num(QStringLiteral("Shortcut Frame Line%1 %2").arg(line).arg(slot), -1);
  }
  // Presses Tab until `control` has the focus; false when it is no Tab stop.
  static bool tab_to(QWidget* control) {
    for (int presses = 0; presses < 100 && QApplication::focusWidget() != control; ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == control;
  }
  std::unique_ptr<ShortcutsConfigDialog> open_active() {
    auto form = open();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
  }

 private slots:
  void init() {
    settings_.reset();
    state_ = ShortcutPanelState{};
    main_layouts_ = 0;
  }

  void addingPickingDeletingAndCancelling() {
    auto form = open();
    QCOMPARE(form->config_item_count, 59);
    form->lab_line1shortcut->clicked();
    QCOMPARE(form->lab_status->text(), QStringLiteral("Shortcuts panel line not available..."));
    QCOMPARE(form->config_pending_action, 0);
    QVERIFY(!form->shortframe->isVisibleTo(form.get()));
    QCOMPARE(form->shortframe->height(), 0);

    form->lab_lines[1]->clicked();
    QCOMPARE(form->lab_status->text(), QStringLiteral("Shortcuts panel with 1 line selected..."));

    form->lab_line1shortcut->clicked();
    QCOMPARE(form->config_pending_action, 1);
    QCOMPARE(form->lab_status->text(),
             QStringLiteral("Select menu item shortcut from the list for line 1! Or click here to cancel action..."));
    form->lab_sel[3]->clicked();  // command 4, "Start"
    form->lab_sel[3]->clicked();  // the same command twice
    QCOMPARE(form->config_pending_action, 1);
    QCOMPARE(stored(1, 0), 4);
    QCOMPARE(stored(1, 1), 4);
    QCOMPARE(form->shortframe->shortlin[0][1]->text(), QStringLiteral("Start"));
    QVERIFY(form->shortframe->shortlin[0][2]->isVisibleTo(form.get()));  // an empty slot of a shown line

    form->lab_sel[1]->clicked();  // command 2 into slot 2
    form->lab_deleteshortcut->clicked();
    QCOMPARE(form->config_pending_action, 4);
    emit form->shortframe->button_clicked(0, 0);
    QCOMPARE(form->config_pending_action, 4);
    QCOMPARE(stored(1, 0), 4);  // the rest closed up
    QCOMPARE(stored(1, 1), 2);
    QCOMPARE(stored(1, 2), 0);

    form->lab_status->clicked();
    QCOMPARE(form->config_pending_action, 0);
    QCOMPARE(form->lab_status->text(), QString());
    emit form->shortframe->button_clicked(0, 0);
    QCOMPARE(stored(1, 0), 4);  // no action pending: nothing deleted

    form->lab_line2shortcut->clicked();
    QCOMPARE(form->lab_status->text(), QStringLiteral("Shortcuts panel line not available..."));
    form->lab_deleteall->clicked();
    QCOMPARE(stored(1, 0), 0);
    QCOMPARE(store().get_setting_num(QStringLiteral("Shortcut Frame Lines"), -1), 1);
  }

  // The controls and the window's height move by the preview's own height: with the panel off
  // "Add Line 1 Shortcut" stands at its design place, with n lines just below the preview. The
  // status line shows its texts whole, and a command just put on the panel shows selected in the
  // list until the action ends.
  void controlsFollowThePreviewTheStatusFitsAndTheChoiceShows() {
    auto form = open();
    const int off_height = form->height();
    const QRect two_lines_off = form->lab_lines[2]->geometry();
    QCOMPARE(form->lab_line1shortcut->y(), twips_to_pixels(120));
    const auto status_fits = [&form] {
      return form->lab_status->heightForWidth(form->lab_status->width()) <= form->lab_status->height();
    };
    for (int lines : {1, 3, 0, 2}) {
      form->lab_lines[lines]->clicked();
      const int preview = lines == 0 ? 0 : form->shortframe->height();
      QCOMPARE(form->lab_line1shortcut->y(), twips_to_pixels(120) + preview);
      QCOMPARE(form->lab_lines[2]->geometry(), two_lines_off.translated(0, preview));
      QCOMPARE(form->height(), off_height + preview);
      QVERIFY(status_fits());
    }
    form->lab_line1shortcut->clicked();
    QVERIFY(status_fits());
    form->lab_sel[3]->clicked();  // command 4
    const QColor plain(Qt::white);
    QVERIFY(form->lab_sel[3]->palette().color(QPalette::Window) != plain);
    QCOMPARE(form->lab_sel[4]->palette().color(QPalette::Window), plain);
    form->lab_status->clicked();  // the action ends
    QCOMPARE(form->lab_sel[3]->palette().color(QPalette::Window), plain);
  }

  void theNinetyFivePercentRule() {
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), 1);
    auto form = open();
    form->skrol_sel->setValue(44);  // "Change Offset Address For OBJ Files Loading"
    form->lab_line1shortcut->clicked();
    int added = 0;
    while (form->config_pending_action == 1 && added < 9) {
      const double before = double(state_.shortcut_line_extent[0]) / state_.shortcut_frame_width;
      QVERIFY(before <= 0.95);
      form->lab_sel[0]->clicked();
      ++added;
    }
    QVERIFY(added < 9);
    QCOMPARE(form->lab_status->text(), QStringLiteral("Shortcuts panel line 1 too long..."));
    QVERIFY(double(state_.shortcut_line_extent[0]) / state_.shortcut_frame_width > 0.95);
    QCOMPARE(stored(1, added - 1), 44);
    QCOMPARE(stored(1, added), 0);
  }

  void wheelScrollsTwoRowsWithinTheList() {
    auto form = open();
    form->skrol_sel->setValue(58);
    form->MouseWheel(0, -120, 0, 0);
    QCOMPARE(form->skrol_sel->value(), 59);
    QCOMPARE(form->lab_sel[0]->text(), QStringLiteral("Help - About Corvanta"));
    QCOMPARE(form->lab_sel[1]->text(), QString());
    form->skrol_sel->setValue(2);
    form->MouseWheel(0, 120, 0, 0);
    QCOMPARE(form->skrol_sel->value(), 1);
    form->MouseWheel(0, -120, 0, 0);
    QCOMPARE(form->skrol_sel->value(), 3);
    form->lab_line1shortcut->clicked();
    form->lab_sel[11]->clicked();  // nothing pending: nothing happens
    QCOMPARE(stored(1, 0), 0);
  }

  // The list keys page the list alike from a row and from the scroll bar, one row, a page of
  // five or to either end, and the focused row shows the command now under it. A row leaves a
  // key with Shift or Ctrl to the window.
  void listKeysPageTheListFromARowAndFromTheBar() {
    auto form = open_active();
    QVERIFY(form);
    struct Case {
      int from;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int to;
    };
    const Case cases[] = {
        {1, Qt::Key_Down, Qt::NoModifier, 2},       {10, Qt::Key_Up, Qt::NoModifier, 9},
        {1, Qt::Key_Up, Qt::NoModifier, 1},         {1, Qt::Key_PageDown, Qt::NoModifier, 6},
        {57, Qt::Key_PageDown, Qt::NoModifier, 59}, {59, Qt::Key_PageUp, Qt::NoModifier, 54},
        {3, Qt::Key_PageUp, Qt::NoModifier, 1},     {7, Qt::Key_End, Qt::NoModifier, 59},
        {40, Qt::Key_Home, Qt::NoModifier, 1},      {5, Qt::Key_Down, Qt::KeypadModifier, 6},
    };
    const Case row_only_cases[] = {{5, Qt::Key_Down, Qt::ShiftModifier, 5}, {5, Qt::Key_End, Qt::ControlModifier, 5}};
    const auto check = [&form](QWidget* focused, const Case& c) {
      form->skrol_sel->setValue(c.from);
      focused->setFocus();
      QTest::keyClick(focused, c.key, c.modifiers);
      const QByteArray trace = focused->objectName().toLatin1() + " from " + QByteArray::number(c.from) + " key " +
                               QByteArray::number(c.key, 16) + " modifiers " + QByteArray::number(c.modifiers, 16);
      QVERIFY2(form->skrol_sel->value() == c.to, trace.constData());
      QVERIFY2(form->lab_sel[2]->text() == form->config_items.value(c.to + 2), trace.constData());
      QVERIFY2(QApplication::focusWidget() == focused, trace.constData());
    };
    for (QWidget* focused : {static_cast<QWidget*>(form->lab_sel[2]), static_cast<QWidget*>(form->skrol_sel)})
      for (const Case& c : cases) check(focused, c);
    for (const Case& c : row_only_cases) check(form->lab_sel[2], c);
  }

  // With the keyboard alone: the panel on with one line, "Add Line 1 Shortcut", the last command of
  // the list (a Help command) brought to a row and picked; the scroll bar is a Tab stop as well.
  void aCommandAtTheEndOfTheListIsPlacedWithKeysAlone() {
    auto form = open_active();
    QVERIFY(form);
    const QList<QWidget*> stops = tab_stops();
    QVERIFY(stops.contains(form->skrol_sel));
    for (ClickLabel* row : form->lab_sel) QVERIFY(stops.contains(row));
    QVERIFY(tab_to(form->lab_lines[1]));
    QTest::keyClick(form->lab_lines[1], Qt::Key_Space);
    QVERIFY(tab_to(form->lab_line1shortcut));
    QTest::keyClick(form->lab_line1shortcut, Qt::Key_Return);
    QCOMPARE(form->config_pending_action, 1);
    QVERIFY(tab_to(form->skrol_sel));
    QTest::keyClick(form->skrol_sel, Qt::Key_End);
    QTest::keyClick(form->skrol_sel, Qt::Key_PageUp);  // "Help - ..." commands on the top rows
    QVERIFY(tab_to(form->lab_sel[5]));
    QCOMPARE(form->lab_sel[5]->text(), QStringLiteral("Help - About Corvanta"));
    QTest::keyClick(form->lab_sel[5], Qt::Key_Space);
    QCOMPARE(stored(1, 0), 59);
    QCOMPARE(form->shortframe->shortlin[0][0]->text(), QStringLiteral("About Corvanta"));
  }

  // In reading order: the preview's slots first, line by line, the status line last; every stop
  // shows the focus. A pending action is dropped by Space on the status line or by Escape, and
  // only an Escape with nothing pending closes the window.
  void tabReadsThePreviewFirstAndThePendingActionCanBeDropped() {
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), 3);
    auto form = open_active();
    QVERIFY(form);
    const QList<QWidget*> stops = tab_stops();
    QList<QWidget*> preview;
    for (const auto& line : form->shortframe->shortlin) preview.append(QList<QWidget*>(line.begin(), line.end()));
    QCOMPARE(stops.mid(0, preview.size()), preview);
    QCOMPARE(stops.back(), form->lab_status);
    for (QWidget* stop : stops) {
      stop->setFocus(Qt::TabFocusReason);
      QVERIFY2(shows_its_focus(stop), qPrintable(stop->objectName()));
    }

    const auto arm = [&form] {
      form->lab_deleteshortcut->setFocus(Qt::TabFocusReason);
      QTest::keyClick(form->lab_deleteshortcut, Qt::Key_Space);
      QCOMPARE(form->config_pending_action, 4);
    };
    arm();
    QVERIFY(tab_to(form->lab_status));
    QTest::keyClick(form->lab_status, Qt::Key_Space);
    QCOMPARE(form->config_pending_action, 0);
    QCOMPARE(form->lab_status->text(), QString());
    arm();
    QTest::keyClick(form->lab_deleteshortcut, Qt::Key_Escape);
    QCOMPARE(form->config_pending_action, 0);
    QVERIFY(form->isVisible());
    QTest::keyClick(form->lab_deleteshortcut, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  void closingAndUpdateCloseUpEmptyLines() {
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), 3);
    store_slots(1, {4});
    store_slots(3, {6});
    auto form = open();
    form->lab_update->clicked();
    QCOMPARE(main_layouts_, 1);
    QCOMPARE(store().get_setting_num(QStringLiteral("Shortcut Frame Lines"), -1), 2);
    QCOMPARE(stored(2, 0), 6);
    form->lab_deleteshortcut->clicked();
    emit form->shortframe->button_clicked(0, 0);
    QCOMPARE(store().get_setting_num(QStringLiteral("Shortcut Frame Lines"), -1), 2);  // only closing compacts lines
    form->show();
    form->close();
    QCOMPARE(store().get_setting_num(QStringLiteral("Shortcut Frame Lines"), -1), 1);
    QCOMPARE(stored(1, 0), 6);
    QCOMPARE(stored(2, 0), 0);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ShortcutsConfigDialogTest)
#include "shortcuts_config_dialog_test.moc"
