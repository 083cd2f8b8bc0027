/*
 * Shows a help document as a list of its rows beside its styled text, the two joined by line
 * numbers: list row r belongs to text block row_lines[r]. show_document loads a file into
 * help_document_, fills the list from it and has style_text build the pane. Clicks, the HTML copy,
 * printing and font changes then work from that same document, so list and text must be rebuilt
 * whenever it is replaced. Hiding subtopics hides table rows without removing them, which keeps
 * the row numbers equal to the document's. An event filter handles the splitter bar, the focus and
 * the wheel.
 */
#include "help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/text_contrast.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "help_folders.h"
#include "help_html_export.h"
#include "print_command.h"
#include "rich_text_rtf.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

constexpr ToolWindow kWindow = ToolWindow::help_viewer;
// Taken at 15 twips to a pixel: 4000 / 15 is 266.7, rounded to 267.
constexpr int kMinWidth = 267;   // 4000 twips
constexpr int kMinHeight = 200;  // 3000 twips
constexpr int kEdge = 3;         // 45 twips around the list, the bar and the pane
constexpr int kBarWidth = 3;
constexpr double kListFontSize = 8;

// The list's share of the inner width in ten-thousandths, held between a fifth and four fifths.
// The held value is also written back, so a stored 9500 becomes 8000 in the store too.
int32_t line_position(SettingsStore& store) {
  const int32_t p = std::clamp(store.get_setting_num(services_settings::help_line_position), 2000, 8000);
  store.save_setting_num(services_settings::help_line_position, p);
  return p;
}

// The styles' colours, darkened where needed to read on the pane's white.
QColor on_white(QRgb colour) { return QColor::fromRgb(readable_on(colour & 0xFFFFFF, 0xFFFFFF)); }

// style_text merges this format into the text, so only the properties set here change. The size
// and, outside code lines, the font family stay those of the document's default font; the default
// case changes nothing.
QTextCharFormat style_format(int32_t style) {
  QTextCharFormat format;
  switch (style) {
    case kStyleTopic:
      format.setForeground(on_white(0x0000C8));
      format.setFontWeight(QFont::Bold);
      format.setFontUnderline(true);
      break;
    case kStyleSubtopic: format.setForeground(on_white(0x0000E6)); break;
    case kStyleCode:
      format.setForeground(on_white(0x0096C8));
      format.setFontFamilies({installed_family(QStringLiteral("Lucida Console"), FontRole::monospace)});
      break;
    case kStyleNote: format.setForeground(on_white(0x009600)); break;
    case kStyleTerm:
      format.setForeground(on_white(0x6400C8));
      format.setFontUnderline(true);
      break;
    default: break;
  }
  return format;
}

}  // namespace

HelpViewer::HelpViewer(SettingsStore& store, const QString& help_folder, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), help_folder_(help_folder) {
  const SettingsBatch batch(store_);  // its place, layout and on-top state: one write of the file
  setObjectName(QLatin1String(kStoredName));
  // Closing the window also destroys it, and the QPointer in help_viewer() then turns null, so
  // that the next call makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Viewer"));
  resize(760, 520);
  setMinimumSize(kMinWidth, kMinHeight);

  Grid1 = new QTableWidget(0, 1, this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->hide();
  // Lowers the smallest row height allowed, so that rows can be as low as the font's height plus 4
  // set further down.
  Grid1->verticalHeader()->setMinimumSectionSize(1);
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setShowGrid(false);
  Grid1->setWordWrap(false);
  Grid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Tab and Ctrl+Tab go on to the text; the arrow keys move through the rows.
  Grid1->setTabKeyNavigation(false);
  Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Needed beside currentCellChanged: a click on the row that is already current changes no cell,
  // yet should bring its text back into view.
  connect(Grid1, &QTableWidget::cellClicked, this, [this] { Grid1_Click(); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { Grid1_DblClick(); });
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this] {
    update_tool_tip();
    // The text follows the highlight the user moves with the keys.
    if (Grid1->hasFocus()) Grid1_Click();
  });
  // menu2 has no menu yet at this point. The lambda reads the member only when the request comes,
  // after build_menus has filled it; the same goes for menu1 below.
  connect(Grid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu2->popup(Grid1->viewport()->mapToGlobal(at)); });

  Text1 = new QTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Text1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Text1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu1->popup(Text1->viewport()->mapToGlobal(at)); });
  QTextOption option = Text1->document()->defaultTextOption();
  QList<QTextOption::Tab> tabs;
  // Twips again: 400 gives a stop at 26.7 pixels, 1200 one at 80. style_text copies the option
  // from the shown document to the next, so the stops set here last.
  for (int twips : {400, 600, 800, 1000, 1200}) tabs << QTextOption::Tab(twips / 15.0, QTextOption::LeftTab);
  option.setTabs(tabs);
  Text1->document()->setDefaultTextOption(option);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAutoFillBackground(true);
  Label1->setCursor(Qt::SplitHCursor);

  // The menu entry is how the user changes it; the box carries the state.
  Check1 = new QCheckBox(QStringLiteral("Always On Top"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->hide();

  // Widgets and their viewports are both watched, because keys and focus reach the list or text
  // itself, while the wheel and the entering mouse reach its viewport.
  for (QObject* watched :
       {static_cast<QObject*>(Grid1), static_cast<QObject*>(Text1), static_cast<QObject*>(Grid1->viewport()),
        static_cast<QObject*>(Text1->viewport()), static_cast<QObject*>(Label1)})
    watched->installEventFilter(this);
  build_menus();

  apply_main_font(this);
  // Rows as high as their text, not the style's roomy default.
  Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 4);
  settheme();
  restore_window_place(this, kWindow, true);
  window_registry().opened(kWindow, this);
  show();
  Grid1->setFocus();
  // Set by hand, since setFocus brings its FocusIn event only once the window is active.
  active_pane = 2;
  Check1->setChecked(stored_on_top(kWindow));
  // Nothing is connected to the box's signals, so its handler has to be called after each
  // setChecked.
  Check1_Click();
}

void HelpViewer::build_menus() {
  menu1 = new QMenu(this);
  menucopy = menu1->addAction(QStringLiteral("Copy"), this, &HelpViewer::menucopy_Click);
  menucopyrtf = menu1->addAction(QStringLiteral("Copy RTF"), this, &HelpViewer::menucopyrtf_Click);
  menucopyhtml = menu1->addAction(QStringLiteral("Copy HTML"), this, [this] { exporthtml(false); });
  menucopyhtmlbodyonly = menu1->addAction(QStringLiteral("Copy HTML (body only)"), this, [this] { exporthtml(true); });
  menuprint = menu1->addAction(QStringLiteral("Print"), this, &HelpViewer::menuprint_Click);
  menufontincrease = menu1->addAction(QStringLiteral("Font Increase"), this, [this] { change_font_size(1); });
  menufontdecrease = menu1->addAction(QStringLiteral("Font Decrease"), this, [this] { change_font_size(-1); });
  menufontreset = menu1->addAction(QStringLiteral("Font Reset"), this, [this] { change_font_size(0); });
  menualwaysontop = menu1->addAction(QStringLiteral("Always On Top"), this, [this] {
    Check1->setChecked(!Check1->isChecked());
    Check1_Click();
  });
  menualwaysontop->setCheckable(true);

  menu2 = new QMenu(this);
  menushowall = menu2->addAction(QStringLiteral("Show All Subtopics"), this, &HelpViewer::menushowall_Click);
  menuhideall = menu2->addAction(QStringLiteral("Hide All Subtopics"), this, &HelpViewer::menuhideall_Click);
}

// The list and the text keep their own white: the text styles' colours are drawn on it.
void HelpViewer::settheme() {
  paint_background(this, 0);
  paint_background(Label1, 1);
  for (QWidget* pane : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Text1)})
    paint_fixed_colors(pane, Qt::white, Qt::black);
}

// The box decides: the menu entry's tick is set from it, which also settles the toggle a checkable
// action makes by itself when triggered.
void HelpViewer::Check1_Click() {
  on_top_box_clicked(this, kWindow, Check1->isChecked());
  menualwaysontop->setChecked(Check1->isChecked());
}

void HelpViewer::showhelptopics() { show_document(kHelpTopics); }
void HelpViewer::showbasiccompilerreferencemanual() { show_document(kBasicManual); }
void HelpViewer::showexternalmodulesmanual() { show_document(kModulesManual); }

void HelpViewer::show_document(const HelpFileKind& kind) {
  show_raised(this);
  const QString pattern = QString::fromLatin1(kind.pattern);
  // The manuals are a few hundred KB; anything past this is not one of them.
  constexpr size_t kHelpFileLimit = size_t{16} << 20;
  const QString path = find_help_file(help_folder_, pattern);
  // No match in the help folder is treated as an unreadable file, so both give the "not found"
  // message; other faults show the reader's own text. All this comes before any change to the
  // caption, the list or the text, so a failed load leaves the shown document whole.
  const InputFile file =
      path.isEmpty() ? InputFile{.fault = InputFileFault::unreadable} : read_input_file(path, kHelpFileLimit);
  if (!file.ok()) {
    // The caption stays, so the shown document keeps its own name.
    my_msgbox(file.fault == InputFileFault::unreadable ? "Help file not found: " + pattern
                                                       : QString::fromLocal8Bit(file.message),
              16, QString());
    return;
  }
  setWindowTitle(QString::fromLatin1(kind.caption));
  // The folder names are replaced before the text is parsed, so the list, the pane and the copies
  // made from the document agree on them.
  help_document_ = load_help_text(
      with_folders_in_use(QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())),
                          app_state().data_folder, store_.file_path(), QDir::homePath()));
  // Both calls read help_document_ and so must follow the load. For a moment the new list stands
  // beside the old text; fill_list blocks the table's signals, so no row change scrolls that text
  // by the new line numbers.
  menushowall_Click();
  style_text();
  // Set only after a successful load, as focuskeyword relies on it to know that the shown document
  // is the manual it can search.
  document_kind = kind.kind;
}

void HelpViewer::fill_list(bool subtopics_shown) {
  // A list filled anew leaves the text where it is.
  const QSignalBlocker quiet(Grid1);
  const HelpDocument& d = help_document_;
  Grid1->setRowCount(d.row_count());
  for (int r = 0; r < d.row_count(); ++r) {
    auto* item = new QTableWidgetItem(d.row_titles[r]);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The table takes ownership of the item and deletes the one that was in the cell.
    Grid1->setItem(r, 0, item);
    // Set both ways for each row: one hidden earlier, by the menu or a double click, would
    // otherwise stay hidden when all are to be shown.
    Grid1->setRowHidden(r, !subtopics_shown && d.row_kinds[r] == kRowSubtopic);
  }
  if (d.row_count() > 0) Grid1->setCurrentCell(0, 0);
}

void HelpViewer::menushowall_Click() {
  // Only the size is the list's own: the family follows the main font.
  QFont sized;
  sized.setPointSizeF(kListFontSize * dpi_factor_of(this));
  Grid1->setFont(sized);
  // Measured from the font just set, so this has to come after setFont.
  Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 4);
  fill_list(true);
  // fill_list keeps the table's signals quiet, so the change of current row does not renew the tip
  // by itself.
  update_tool_tip();
}

void HelpViewer::menuhideall_Click() { fill_list(false); }

void HelpViewer::update_tool_tip() {
  const QTableWidgetItem* item = Grid1->currentItem();
  Grid1->setToolTip(item ? clean_row_title(item->text()) : QString());
}

// The text in the chosen size, each line in its style, is built in a document of its own and
// then shown: the viewer lays it out once, where styling the shown text line by line laid it
// out again and again (most of the time an opening took).
void HelpViewer::style_text() {
  QFont font = Text1->font();
  font.setPointSizeF(store_.get_setting_num(services_settings::help_font_size) * dpi_factor_of(this));
  // Text1 as parent marks the document as made here; the made_here test of the next call looks for
  // just that.
  auto* document = new QTextDocument(Text1);
  document->setDefaultTextOption(Text1->document()->defaultTextOption());
  document->setDefaultFont(font);
  document->setPlainText(help_document_.pane_text());
  QTextCursor cursor(document);
  // Counts on line i of the document being block i of the pane, as Grid1_Click does, so
  // pane_text() has to give one paragraph per line.
  for (int i = 0; i <= help_document_.last_line(); ++i) {
    const int32_t style = help_document_.line_styles[i];
    if (style == kStylePlain) continue;
    const QTextBlock block = document->findBlockByNumber(i);
    cursor.setPosition(block.position());
    // A block's length includes its paragraph separator, hence the - 1. A term line is styled only
    // at its start: if the term takes 12 of 40 characters, the other 28 stay plain.
    const int length = style == kStyleTerm ? int(term_length(help_document_.lines[i])) : block.length() - 1;
    cursor.setPosition(block.position() + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(style_format(style));
    if (style == kStyleCode) {
      QTextBlockFormat indent;
      // Code lines are set in by 200 twips, 13.3 pixels.
      indent.setLeftMargin(200 / 15.0);
      cursor.mergeBlockFormat(indent);
    }
  }
  // The viewer deletes the document it made itself; one made here goes once replaced.
  QTextDocument* shown = Text1->document();
  // Asked before setDocument, which may delete the shown document; its parent could not be read
  // afterwards. The delete in turn waits until Text1 has let go of the old one.
  const bool made_here = shown->parent() == Text1;
  Text1->setDocument(document);
  if (made_here) delete shown;
  // Laid out whole now, not in steps that later events would have to finish.
  document->size();
  Text1->moveCursor(QTextCursor::Start);
}

// Scrolls the text until the row's target line is at the top of the pane. The scroll bar counts
// pixels from the top of the document, as the block's rectangle does. A line near the end gets
// only as far as the bar's maximum allows, and a row or block that does not exist leaves the text
// where it is.
void HelpViewer::Grid1_Click() {
  const int c = Grid1->currentRow();
  if (c < 0 || c >= help_document_.row_count()) return;
  const QTextBlock block = Text1->document()->findBlockByNumber(help_document_.row_lines[c]);
  if (!block.isValid()) return;
  Text1->verticalScrollBar()->setValue(int(Text1->document()->documentLayout()->blockBoundingRect(block).top()));
}

// Folds or unfolds the rows between a topic and the next one: with topics at rows 4 and 8, a
// double click on row 4 toggles rows 5 to 7. Each row is flipped by its own state, so a mixed
// group stays mixed. The last row is left out, as nothing follows it.
void HelpViewer::Grid1_DblClick() {
  const int c = Grid1->currentRow();
  if (c < 0 || c >= help_document_.row_count() - 1 || help_document_.row_kinds[c] != kRowTopic) return;
  for (int r = c + 1; r < help_document_.row_count() && help_document_.row_kinds[r] != kRowTopic; ++r)
    Grid1->setRowHidden(r, !Grid1->isRowHidden(r));
}

// Brings up the row of a keyword, provided that the BASIC manual is shown. keyword_row counts from
// 1 and gives 0 for no match. For r = 12 the current row is index 11 and the list is scrolled to
// index 7, which leaves some rows above it in view; for r = 3 the scroll stops at index 0.
void HelpViewer::focuskeyword(const QString& keyword) {
  if (document_kind != kBasicManual.kind) return;
  const int32_t r = keyword_row(help_document_, keyword);
  if (r == 0) return;
  // The current row first: making it current scrolls it into view, which would move the top.
  Grid1->setCurrentCell(r - 1, 0);
  Grid1->scrollTo(Grid1->model()->index(std::max(r - 5, 0), 0), QAbstractItemView::PositionAtTop);
  // The change of row moves the text only while the list has the focus, so the move is asked for
  // here in any case.
  Grid1_Click();
}

// Moves the list by three rows that are not hidden, whatever the size of delta: only its sign
// counts, zero or more meaning up. With row 10 at the top and rows 11 and 12 hidden, a turn down
// counts 13, 14 and 15 and puts 15 at the top. If fewer than three are left that way, the target
// is the first or the last row. Nothing happens while the text is the active pane.
void HelpViewer::MouseWheel(int32_t, int32_t delta, int32_t, int32_t) {
  if (active_pane != 2 || Grid1->rowCount() == 0) return;
  // rowAt gives -1 where no row lies at that height; the search then starts from row 0.
  const int top = std::max(Grid1->rowAt(0), 0);
  const int step = delta >= 0 ? -1 : 1;
  const int end = delta >= 0 ? 0 : Grid1->rowCount() - 1;
  int target = end;
  int counted = 0;
  for (int r = top + step; r >= 0 && r < Grid1->rowCount(); r += step) {
    if (!Grid1->isRowHidden(r) && ++counted == 3) {
      target = r;
      break;
    }
  }
  Grid1->scrollTo(Grid1->model()->index(target, 0), QAbstractItemView::PositionAtTop);
}

void HelpViewer::menucopy_Click() {
  const QTextCursor cursor = Text1->textCursor();
  QApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText() : Text1->toPlainText());
}

void HelpViewer::menucopyrtf_Click() {
  const QTextCursor cursor = Text1->textCursor();
  const bool part = cursor.hasSelection();
  const int from = part ? cursor.selectionStart() : 0;
  // The count includes the paragraph separator that closes each document: for "abc" it is 4, and
  // the last position is 3.
  const int to = part ? cursor.selectionEnd() : Text1->document()->characterCount() - 1;
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), rich_text_rtf(*Text1->document(), from, to));
  // The plain text goes along for programs that cannot paste RTF. The clipboard takes ownership of
  // the data object.
  data->setText(part ? cursor.selection().toPlainText() : Text1->toPlainText());
  QApplication::clipboard()->setMimeData(data);
}

void HelpViewer::exporthtml(bool body_only) {
  // Covers the whole document even when part of the text is selected, and goes out as plain text,
  // so that pasting gives the markup itself.
  QApplication::clipboard()->setText(help_document_html(help_document_, windowTitle(), product_caption(), body_only));
}

void HelpViewer::menuprint_Click() { print_command(this, windowTitle(), help_document_.shown_text(), store_); }

// Steps stop at the setting's own bounds, and 0 returns to its default. The size is stored first
// because style_text reads it from the store; the rebuilt text is shown from its start again.
void HelpViewer::change_font_size(int32_t step) {
  const int32_t size = store_.get_setting_num(services_settings::help_font_size);
  const Setting& bounds = services_settings::help_font_size;
  const int32_t next = step > 0   ? std::min(size + 1, bounds.high)
                       : step < 0 ? std::max(size - 1, bounds.low)
                                  : services_settings::help_font_size.number_default;
  store_.save_setting_num(services_settings::help_font_size, next);
  style_text();
}

// Places list, bar and text from the stored share. At a width of 760 and a share of 3000, the
// inner width is 754 and w is 226: the bar sits at 230 to 232, and the text starts at 234, is 523
// wide and ends 3 pixels before the window's edge. While resizing_ is set, mouse moves on the bar
// are ignored, as the bar is itself being moved.
void HelpViewer::layout_window() {
  resizing_ = true;
  const int32_t p = line_position(store_);
  const int inner = height() - 2 * kEdge;
  const int w = int(std::nearbyint((width() - 2 * kEdge) * double(p) / 10000.0));
  Grid1->setGeometry(kEdge, kEdge, w, inner);
  Label1->setGeometry(w + 4, kEdge, kBarWidth, inner);
  Text1->setGeometry(w + 8, kEdge, width() - w - 11, inner);
  resizing_ = false;
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
  // The panes keep their places while the window is minimized.
  if (!isMinimized()) layout_window();
  QWidget::resizeEvent(event);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Label1) {
    // Only the press and the move are mouse events; the bar also gets font and paint events.
    const auto pointer_x = [event] { return static_cast<QMouseEvent*>(event)->position().x(); };
    if (type == QEvent::MouseButtonPress) {
      splitter_dragging_ = true;
      splitter_grab_x_ = int(pointer_x());
    } else if (type == QEvent::MouseMove && splitter_dragging_ && !resizing_) {
      // The pointer's x is relative to the bar, so adding the bar's place and taking off the grab
      // point gives the bar's new left edge. With the bar at 230, grabbed at 1 and the pointer at
      // 41, x is 270, which at a width of 760 is stored as 3553.
      const double x = Label1->x() + pointer_x() - splitter_grab_x_;
      const int32_t p = std::clamp(int32_t(std::nearbyint(x * 10000.0 / width())), 2000, 8000);
      store_.save_setting_num(services_settings::help_line_position, p);
      layout_window();
    } else if (type == QEvent::MouseButtonRelease) {
      splitter_dragging_ = false;
    }
  } else if (watched == Grid1 && type == QEvent::KeyPress && is_press_key(*static_cast<QKeyEvent*>(event))) {
    // Enter and Space bring the highlighted row's text up, as a click does.
    Grid1_Click();
    return true;
  } else if (type == QEvent::FocusIn) {
    active_pane = watched == Grid1 ? 2 : 1;
  } else if (type == QEvent::Enter) {
    // Focus follows the mouse between the two panes.
    if (watched == Grid1->viewport() && active_pane == 1) Grid1->setFocus();
    // active_pane is not set here; it changes with the FocusIn event that setFocus leads to.
    if (watched == Text1->viewport() && active_pane == 2) Text1->setFocus();
  } else if (type == QEvent::Wheel && watched == Grid1->viewport()) {
    // The list scrolls by three shown rows, skipping hidden ones.
    const WheelArguments wheel = wheel_arguments(*static_cast<QWheelEvent*>(event));
    MouseWheel(wheel.keys, wheel.delta, wheel.x, wheel.y);
    // The event ends here, or the table would scroll by its own step as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HelpViewer::changeEvent(QEvent* event) {
  // The wheel hook is held only while this window is the active one, and is given up as soon as
  // another takes over.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) mouse_wheel_hook().hook_mouse_wheel(this);
    else mouse_wheel_hook().unhook_mouse_wheel_of(this);
  }
  QWidget::changeEvent(event);
}

void HelpViewer::closeEvent(QCloseEvent* event) {
  // The place has to be read now: once the close is accepted, the window is deleted.
  save_place_at_close(this, kWindow, true);
  window_registry().closed(kWindow);
  QWidget::closeEvent(event);
}

HelpViewer* help_viewer(bool create) {
  static QPointer<HelpViewer> viewer;
  if (!viewer && create) viewer = new HelpViewer(SettingsStore::instance(), QCoreApplication::applicationDirPath());
  return viewer;
}

}  // namespace corvanta
