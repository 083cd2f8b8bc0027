// Every text the program draws reads at 4.5:1 or better on its background, in every theme:
// the main window, every tool window and the dialogs, walked control by control with the
// colours actually set on them, enabled and disabled, and every caption as painted against the
// face it stands on. Every check box's indicator border, as the application style paints it
// unticked, stands out 3:1 from the indicator's fill, and the focus on a check box, a radio
// button and a push button shows 3:1 from the control's own background in a light and a dark
// theme. The focus frame of every kind of control, on a window and on a panel, and of the
// windows' controls painted in colours of their own, is at least two pixels wide and stands 3:1
// from the surface around the control and from the control's own face, in every theme, as
// painted.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <tuple>

#include "asmwindows/source_editor_window.h"
#include "foundation/settings_store.h"
#include "foundation/text_contrast.h"
#include "foundation/windows/application_style.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "services/color_theme.h"
#include "services/theme_table.h"

#include "caption_pictures.h"
#include "every_window_open.h"

namespace corvanta {

namespace {

struct Colours {
  QColor text, background;
};

// The colour behind a control that does not fill its own background: the nearest container
// that does (or the window).
QColor background_behind(const QWidget* widget, QPalette::ColorGroup group) {
  for (const QWidget* at = widget; at; at = at->parentWidget()) {
    if (at->autoFillBackground() || at->isWindow() || at->styleSheet().contains(QLatin1String("background")))
      return at->palette().color(group, at->backgroundRole());
  }
  return widget->palette().color(group, QPalette::Window);
}

// The text and background colours a control of this kind is drawn with.
std::optional<Colours> drawn_colours(const QWidget* w, QPalette::ColorGroup g) {
  const QPalette& p = w->palette();
  if (w->inherits("QsciScintillaBase")) return std::nullopt;  // the editor settings colour it
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return label->text().isEmpty()
               ? std::nullopt
               : std::optional<Colours>({p.color(g, QPalette::WindowText), background_behind(w, g)});
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
      qobject_cast<const QTabBar*>(w))
    return Colours{p.color(g, QPalette::WindowText), background_behind(w, g)};
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    if (combo->isEditable()) return Colours{p.color(g, QPalette::Text), p.color(g, QPalette::Base)};
    return Colours{p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
  }
  if (qobject_cast<const QMenuBar*>(w)) return Colours{p.color(g, QPalette::ButtonText), background_behind(w, g)};
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text().isEmpty()
               ? std::nullopt
               : std::optional<Colours>({p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)});
  if (qobject_cast<const QHeaderView*>(w))
    return Colours{p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QAbstractScrollArea*>(w))
    return Colours{p.color(g, QPalette::Text), p.color(g, QPalette::Base)};
  return std::nullopt;
}

// "Form2/lab_range (enabled): 1.9" for each text below the minimum.
QStringList unreadable_texts(QWidget* window) {
  QStringList found;
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  controls.prepend(window);
  for (QWidget* w : controls) {
    if (!w->isVisibleTo(window) && w != window) continue;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
      const std::optional<Colours> colours = drawn_colours(w, group);
      if (!colours) continue;
      const double ratio = contrast_ratio(colours->text.rgb(), colours->background.rgb());
      if (ratio >= readable_contrast) continue;
      found << QStringLiteral("%1/%2 %3 (%4): %5 on %6, %7")
                   .arg(window->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                        group == QPalette::Disabled ? QStringLiteral("disabled") : QStringLiteral("enabled"),
                        colours->text.name(), colours->background.name())
                   .arg(ratio, 0, 'f', 2);
    }
  }
  return found;
}

// "Form2/Check1 (disabled): 1.12" for each check box whose unticked indicator, as its style
// paints it, has a border below 3:1 against its fill.
QStringList faint_check_boxes(QWidget* window) {
  QStringList found;
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
    if (!box->isVisibleTo(window)) continue;
    QStyleOptionButton option;
    option.initFrom(box);
    option.state = (option.state & ~QStyle::State_On & ~QStyle::State_HasFocus) | QStyle::State_Off;
    const int size = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
    option.rect = QRect(0, 0, size, size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(background_behind(box, option.palette.currentColorGroup()));
    QPainter painter(&image);
    box->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, box);
    painter.end();
    const double ratio =
        contrast_ratio(image.pixel(0, size / 2) & 0xFFFFFF, image.pixel(size / 2, size / 2) & 0xFFFFFF);
    if (ratio < outline_contrast)
      found << QStringLiteral("%1/%2 (%3): %4")
                   .arg(window->objectName(), box->objectName(),
                        box->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                   .arg(ratio, 0, 'f', 2);
  }
  return found;
}

// The contrast a label's text has as painted: its background is the colour most of its pixels
// have, its text the pixel that stands out most from that (a glyph's stem, drawn in full).
double painted_contrast(QWidget* label) {
  const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) std::tie(background, most) = std::pair(it.key(), it.value());
  double best = 1.0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, contrast_ratio(it.key(), background));
  return best;
}

// How a caption reads as painted: drawn without antialiasing, so that each of its pixels has the
// colour it is drawn in, the least contrast of one against the face the control paints there
// without it; 21 when it changes none.
double caption_contrast(QWidget* control) {
  const CaptionPictures pictures = caption_pictures(control, CaptionEdges::aliased);
  double least = 21.0;
  for (int y = 0; y < pictures.with.height(); ++y)
    for (int x = 0; x < pictures.with.width(); ++x)
      if (pictures.with.pixel(x, y) != pictures.without.pixel(x, y))
        least = std::min(least,
                         contrast_ratio(pictures.with.pixel(x, y) & 0xFFFFFF, pictures.without.pixel(x, y) & 0xFFFFFF));
  return least;
}

// The contrast of what a control gains with the focus, as painted: the colour most of the
// changed pixels take, against the colour most of the pixels it leaves alone have (the face of
// a button, the window behind a check box). 1 when the focus changes nothing.
double focus_mark_contrast(QWidget* control) {
  const QImage focused = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  control->clearFocus();
  const QImage plain = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> mark;
  QHash<QRgb, int> background;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (focused.pixel(x, y) != plain.pixel(x, y)) ++mark[focused.pixel(x, y) & 0xFFFFFF];
      else ++background[plain.pixel(x, y) & 0xFFFFFF];
    }
  const auto most = [](const QHash<QRgb, int>& counts) {
    return std::max_element(counts.cbegin(), counts.cend(), [](int a, int b) { return a < b; }).key();
  };
  return mark.isEmpty() ? 1.0 : contrast_ratio(most(mark), most(background));
}

// How the focus frame of a control reads, as painted across the middle of its top edge: the
// pixels the focus changes from the edge inwards are the frame; the pixel above it is the
// surface around the control, the first one below it that the focus leaves (nearly) alone its
// face.
struct FrameReading {
  int width = 0;
  double against_surface = 1.0, against_face = 1.0;
};

FrameReading read_focus_frame(QWidget* control) {
  QWidget* window = control->window();
  const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(0, -1, 0, 0);
  // A theme is picked in a modal dialog: the window's control takes the focus again after it.
  control->clearFocus();
  control->setFocus(Qt::TabFocusReason);
  const QImage focused = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  control->clearFocus();
  const QImage plain = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  const int x = focused.width() / 2;
  const auto pixel = [x](const QImage& image, int y) { return image.pixel(x, y) & 0xFFFFFF; };
  FrameReading reading;
  int y = 1;
  // Past the least width a frame needs, a pixel barely changed is not the frame: a focused list
  // draws its current row in a gradient a shade off the plain one.
  const auto in_frame = [&](int at) {
    return pixel(focused, at) != pixel(plain, at) &&
           (at <= 2 || contrast_ratio(pixel(focused, at), pixel(plain, at)) >= 1.1);
  };
  while (y < focused.height() && in_frame(y)) ++y;
  reading.width = y - 1;
  if (reading.width == 0 || y == focused.height()) return reading;
  reading.against_surface = contrast_ratio(pixel(focused, 1), pixel(focused, 0));
  reading.against_face = contrast_ratio(pixel(focused, y - 1), pixel(focused, y));
  return reading;
}

// A window of every kind of control that takes the focus, on the window's own surface and on a
// panel, painted with the current theme as the program's windows paint them: value and text
// fields, lists and labels used as value keys in the field colours, the rest as they come.
class EveryControlKind : public QWidget {
 public:
  EveryControlKind() {
    setObjectName(QStringLiteral("kinds"));
    panel_ = new QWidget(this);
    panel_->setGeometry(0, 300, 640, 160);
    add(this, new QPushButton(QStringLiteral("OFF")), "push button");
    add(this, new QToolButton, "tool button");
    add(this, new QCheckBox(QStringLiteral("Check")), "check box");
    add(this, new QRadioButton(QStringLiteral("Radio")), "radio button");
    add(this, new QLineEdit(QStringLiteral("0000H-FFFFH")), "input field", true);
    add(this, new QComboBox, "combo box");
    auto* editable = new QComboBox;
    editable->setEditable(true);
    add(this, editable, "editable combo box");
    add(this, new QSpinBox, "spin box");
    add(this, new QTableWidget(3, 2), "table", true);
    add(this, new QListWidget, "list", true);
    add(this, new QTreeWidget, "tree", true);
    auto* rows = new QListWidget;
    rows->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    rows->setCurrentRow(0);
    add(this, rows, "list with its current row", true);
    auto* text = new QTextEdit(QStringLiteral("text"));
    text->setReadOnly(true);
    add(this, text, "text view", true);
    add(this, value_key(), "value key", true);
    add(panel_, new QPushButton(QStringLiteral("Focus SP")), "push button on a panel");
    add(panel_, new QCheckBox(QStringLiteral("Check")), "check box on a panel");
    add(panel_, new QLineEdit, "input field on a panel", true);
    add(panel_, new QListWidget, "list on a panel", true);
    add(panel_, value_key(), "register value on a panel", true);
    resize(640, 460);
  }

  void theme() {
    paint_background(this, 0);
    paint_background(panel_, 1);
    for (QWidget* field : fields_) paint_with_theme(field, 7, 8);
  }

  std::vector<std::pair<QString, QWidget*>> controls;

 private:
  static QLabel* value_key() {
    auto* label = new QLabel(QStringLiteral("1234"));
    take_keyboard_clicks(label);
    return label;
  }

  void add(QWidget* on, QWidget* control, const char* kind, bool field = false) {
    const int index = static_cast<int>(std::count_if(
        controls.begin(), controls.end(), [on](const auto& entry) { return entry.second->parentWidget() == on; }));
    control->setParent(on);
    control->setGeometry(10 + (index % 4) * 155, 10 + (index / 4) * 70, 140, 56);
    control->setFocusPolicy(Qt::StrongFocus);
    controls.emplace_back(QString::fromLatin1(kind), control);
    if (field) fields_ << control;
  }

  QWidget* panel_;
  QList<QWidget*> fields_;
};

// A control of a tool window whose faces its palette does not say: painted in colours of its
// own (an editor's paper, the log's rows), or drawn by the style (a scroll bar), or a grid of
// text drawn by hand. Its window opens by a main window item, and a quick editor by the Quick
// Editor item of the window that item opened; "editor N" is the window's Nth editor.
struct FramedControl {
  const char* name;
  ToolWindow window;
  const char* item;
  bool quick_editor;
  const char* control;
};

constexpr FramedControl framed_controls[] = {
    {"assembler source", ToolWindow::assembler, "menuassembler", false, "editor 0"},
    {"assembler listing", ToolWindow::assembler, "menuassembler", false, "editor 1"},
    {"BASIC editor", ToolWindow::basic_compiler, "menucompiler", false, "editor 0"},
    {"Quick Assembler Editor", ToolWindow::quick_assembler_editor, "menuassembler", true, "editor 0"},
    {"Quick Basic Editor", ToolWindow::quick_basic_editor, "menucompiler", true, "editor 0"},
    {"Watch Variables' scroll bar", ToolWindow::watch_variables, "menuwatch", false, "VScroll1"},
    {"Interactive Assembler Editor's scroll bar", ToolWindow::interactive_assembler, "menuinteractive", false,
     "pozicijav"},
    {"Simulation Log Viewer rows", ToolWindow::simulation_log_viewer, "menulogviewer", false, "linija"},
    {"Memory Editor grid", ToolWindow::memory_editor, "menueditor", false, "tabla"},
    {"I/O Ports Editor grid", ToolWindow::io_ports_editor, "menuio", false, "tabla"},
    {"Video Memory Screen grid", ToolWindow::video_memory_screen, "menuvideo", false, "tabla"},
};

QWidget* open_framed_window(MainWindow& main_window, const FramedControl& entry) {
  main_window.findChild<QAction*>(QString::fromLatin1(entry.item))->trigger();
  if (entry.quick_editor) {
    auto* owner = qobject_cast<SourceEditorWindow*>(window_registry().window(
        entry.window == ToolWindow::quick_basic_editor ? ToolWindow::basic_compiler : ToolWindow::assembler));
    if (!owner) return nullptr;
    owner->menuanothereditor->trigger();
  }
  return window_registry().window(entry.window);
}

QWidget* framed_control_in(QWidget* window, const QString& control) {
  if (!control.startsWith(QLatin1String("editor "))) return window->findChild<QWidget*>(control);
  QList<QWidget*> editors;
  for (QWidget* pane : window->findChildren<QAbstractScrollArea*>())
    if (pane->inherits("QsciScintillaBase")) editors << pane;
  const qsizetype index = control.mid(7).toInt();
  return index < editors.size() ? editors[index] : nullptr;
}

}  // namespace

class ThemeContrastTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void initTestCase() {
    settings_.reset();
    use_application_style();
    use_readable_application_palette();
  }

  void focusMarkStandsOut_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("opens");  // the menu item of the control's window, "" for the main window
    QTest::addColumn<QString>("control");
    for (const char* theme : {"Original Lite", "Mono Dark"}) {
      const QString name = QString::fromLatin1(theme);
      QTest::addRow("%s: check box", theme) << name << "menueditor"
                                            << "chk_trackrw";
      QTest::addRow("%s: radio button", theme) << name << "menuperipheral"
                                               << "Option1in";
      QTest::addRow("%s: push button", theme) << name << ""
                                              << "Command3";
    }
  }
  void focusMarkStandsOut() {
    QFETCH(QString, theme);
    QFETCH(QString, opens);
    QFETCH(QString, control);
    settings_.store().save_setting(QStringLiteral("Color Theme"), theme);
    load_color_theme(settings_.store());
    MainWindow main_window;
    window_registry().main_window = &main_window;
    main_window.show();
    if (!opens.isEmpty()) main_window.findChild<QAction*>(opens)->trigger();
    QWidget* focused = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!focused && window->isVisible()) focused = window->findChild<QWidget*>(control);
    QVERIFY2(focused, qPrintable(control));
    // Enabled as a loaded program makes RESET, and a device switched on its direction.
    for (QWidget* w = focused; !w->isWindow(); w = w->parentWidget()) w->setEnabled(true);
    focused->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(focused->window()));
    focused->window()->setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab leaves it
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    const double ratio = focus_mark_contrast(focused);
    unload_all_windows();
    QVERIFY2(ratio >= outline_contrast, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
  }

  void everyFocusFrameStandsOutInEveryTheme() {
    EveryControlKind window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab leaves it
    QStringList found;
    for (const ThemeRow& theme : theme_table()) {
      settings_.store().save_setting(QStringLiteral("Color Theme"), QString::fromLatin1(theme.name));
      load_color_theme(settings_.store());
      window.theme();
      for (const auto& [kind, control] : window.controls) {
        const FrameReading frame = read_focus_frame(control);
        if (frame.width >= 2 && frame.against_surface >= outline_contrast && frame.against_face >= outline_contrast)
          continue;
        found << QStringLiteral("%1: %2: %3 px, %4:1 against the surface, %5:1 against the face")
                     .arg(QString::fromLatin1(theme.name), kind)
                     .arg(frame.width)
                     .arg(frame.against_surface, 0, 'f', 2)
                     .arg(frame.against_face, 0, 'f', 2);
      }
    }
    for (const QString& text : found.mid(0, 60)) qWarning().noquote() << text;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 focus frames narrower than 2 px or below %2:1")
                                             .arg(found.size())
                                             .arg(outline_contrast)));
  }

  void everyWindowsOwnFaceTakesTheFrame_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(framed_controls)); ++i) QTest::addRow("%s", framed_controls[i].name) << i;
  }
  void everyWindowsOwnFaceTakesTheFrame() {
    QFETCH(int, index);
    const FramedControl& entry = framed_controls[index];
    MainWindow main_window;
    window_registry().main_window = &main_window;
    main_window.show();
    QWidget* window = open_framed_window(main_window, entry);
    QVERIFY(window);
    QWidget* control = framed_control_in(window, QString::fromLatin1(entry.control));
    QVERIFY2(control, entry.control);
    // Enabled as a list longer than its rows makes a scroll bar.
    for (QWidget* w = control; !w->isWindow(); w = w->parentWidget()) w->setEnabled(true);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab leaves it
    QStringList found;
    for (const ThemeRow& theme : theme_table()) {
      settings_.store().save_setting(QStringLiteral("Color Theme"), QString::fromLatin1(theme.name));
      load_color_theme(settings_.store());
      apply_theme_all_windows(&main_window);
      const FrameReading frame = read_focus_frame(control);
      if (frame.width >= 2 && frame.against_surface >= outline_contrast && frame.against_face >= outline_contrast)
        continue;
      found << QStringLiteral("%1: %2 px, %3:1 against the surface, %4:1 against the face")
                   .arg(QString::fromLatin1(theme.name))
                   .arg(frame.width)
                   .arg(frame.against_surface, 0, 'f', 2)
                   .arg(frame.against_face, 0, 'f', 2);
    }
    unload_all_windows();
    for (const QString& text : found) qWarning().noquote() << text;
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 themes below %2:1").arg(found.size()).arg(outline_contrast)));
  }

  void everyTextReadsInEveryTheme() {
    EveryWindowOpen every(settings_.store());
    QStringList found;
    for (const ThemeRow& theme : theme_table()) {
      every.paint_theme(theme.name);
      for (const QPointer<QWidget>& window : EveryWindowOpen::shown_windows())
        for (const QString& text : window ? unreadable_texts(window) + faint_check_boxes(window) : QStringList())
          found << QString::fromLatin1(theme.name) + QStringLiteral(": ") + text;
    }
    found.removeDuplicates();
    for (const QString& text : found.mid(0, 60)) qWarning().noquote() << text;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts below %2:1 or check boxes below %3:1")
                                             .arg(found.size())
                                             .arg(readable_contrast)
                                             .arg(outline_contrast)));
  }

  // Every caption as painted, against the face it stands on, in every theme: the pixels a
  // caption changes, each against what the control paints there without it.
  void everyCaptionReadsAsPainted() {
    EveryWindowOpen every(settings_.store());
    QStringList found;
    for (const ThemeRow& theme : theme_table()) {
      every.paint_theme(theme.name);
      for (const QPointer<QWidget>& window : EveryWindowOpen::shown_windows())
        for (QWidget* control : window ? window->findChildren<QWidget*>() : QList<QWidget*>()) {
          if (!control->isVisibleTo(window) || !has_caption(control)) continue;
          const double ratio = caption_contrast(control);
          if (ratio >= readable_contrast) continue;
          found << QStringLiteral("%1: %2/%3 %4: %5")
                       .arg(QString::fromLatin1(theme.name), window->objectName(), control->objectName(),
                            QString::fromLatin1(control->metaObject()->className()))
                       .arg(ratio, 0, 'f', 2);
        }
    }
    for (const QString& text : found) qWarning().noquote() << text;
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 captions painted below %2:1").arg(found.size()).arg(readable_contrast)));
  }

  // The main window's register values as they are painted, in every theme: the undocumented
  // flags YF and XF have colours of their own.
  void everyRegisterValueReadsAsPainted() {
    MainWindow main_window;
    main_window.show();
    QStringList found;
    for (const ThemeRow& theme : theme_table()) {
      settings_.store().save_setting(QStringLiteral("Color Theme"), QString::fromLatin1(theme.name));
      load_color_theme(settings_.store());
      apply_theme_all_windows(&main_window);
      for (QLabel* value : main_window.panel().findChildren<QLabel*>()) {
        if (!value->objectName().startsWith(QLatin1Char('q')) || value->text().isEmpty()) continue;
        const double ratio = painted_contrast(value);
        if (ratio < readable_contrast)
          found << QStringLiteral("%1: %2 %3")
                       .arg(QString::fromLatin1(theme.name), value->objectName())
                       .arg(ratio, 0, 'f', 2);
      }
    }
    for (const QString& text : found.mid(0, 40)) qWarning().noquote() << text;
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 values painted below %2:1").arg(found.size()).arg(readable_contrast)));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ThemeContrastTest)
#include "theme_contrast_test.moc"
