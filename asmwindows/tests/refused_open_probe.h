// File, Open in a quick editor of files it refuses (one over the size limit, one with a line
// over the limit, a named pipe, a missing one), from an empty untitled tab and from a tab
// holding a file, each followed by Save: every tab, caption and file name stays as it was, and
// the refused file keeps its bytes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "asmwindows/quick_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/input_file.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"

namespace corvanta {

struct RefusedOpenFile {
  const char* what;
  std::function<void(const QByteArray& path)> make;  // "" for a file that is not there
  std::function<bool(const QByteArray& path)> kept;  // the file is as made
};

inline const std::vector<RefusedOpenFile>& refused_open_files() {
  static const off_t too_large = static_cast<off_t>(source_file_limit) + 1;
  static const std::vector<RefusedOpenFile> files = {
      {"over the limit",
       [](const QByteArray& path) {
         QFile(path).open(QIODevice::WriteOnly);
         QVERIFY(::truncate(path, too_large) == 0);  // sparse: no disk space taken
       },
       [](const QByteArray& path) {
         struct stat status {};
         return ::stat(path, &status) == 0 && status.st_size == too_large;
       }},
      {"named pipe", [](const QByteArray& path) { ::mkfifo(path, 0600); },
       [](const QByteArray& path) {
         struct stat status {};
         return ::lstat(path, &status) == 0 && S_ISFIFO(status.st_mode);
       }},
      {"line over the limit",
       [](const QByteArray& path) {
         QFile file(path);
         QVERIFY(file.open(QIODevice::WriteOnly));
         file.write(";" + QByteArray(static_cast<qsizetype>(line_length_limit), 'x') + "\r\n");
       },
       [](const QByteArray& path) { return QFileInfo(path).size() == static_cast<qint64>(line_length_limit) + 3; }},
      {"missing", [](const QByteArray&) {}, [](const QByteArray& path) { return !QFile::exists(path); }},
  };
  return files;
}

// Every message box answered with OK until the test ends; the texts are kept in `shown`.
inline void answer_every_message(const std::shared_ptr<QStringList>& shown) {
  when_modal_shows([shown](QWidget* dialog) {
    if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) {
      *shown << box->txt_title->toPlainText();
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    }
    answer_every_message(shown);
  });
}

// What the user sees of the tabs: each name with its folder, the current one and the caption.
inline QStringList tab_strip(const QuickEditor& form) {
  QStringList strip{form.windowTitle(), QString::number(form.current_tab)};
  for (int32_t i = 1; i <= form.tabs.count(); ++i)
    strip << form.tabs.tab(i).path() + " " + form.tablab_name[i - 1]->text();
  return strip;
}

// `kept_file` is a file of the editor's kind, opened in the second round so that the refused
// file needs a tab of its own.
inline void check_refused_opens(QuickEditor& form, const QString& folder, const QString& kept_file) {
  const auto shown = std::make_shared<QStringList>();
  answer_every_message(shown);
  form.choose_save_path = [](const QString&, const QString&) { return QString(); };  // Save As: Cancel
  for (const bool with_file : {false, true}) {
    if (with_file) form.prikazifajl(kept_file, 0, 0);
    const QByteArray kept_bytes = form.QuillmoorSci1->text().toUtf8();
    for (const RefusedOpenFile& file : refused_open_files()) {
      for (QAction* open : {form.menuopen, form.menuopenansi}) {
        const QString what = QString("%1, %2, %3").arg(file.what, open->text(), with_file ? "a file open" : "untitled");
        const QString path = folder + "/refused" + QFileInfo(kept_file).suffix().prepend('.');
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        file.make(name);
        const QStringList before = tab_strip(form);
        const qsizetype messages = shown->size();
        form.choose_open_path = [path](const QString&, const QString&) { return path; };
        open->trigger();
        QVERIFY2(shown->size() > messages && shown->last().startsWith("The file could not be opened:"),
                 qPrintable(what));
        QCOMPARE(tab_strip(form), before);
        QCOMPARE(form.QuillmoorSci1->text().toUtf8(), kept_bytes);
        form.menusave->trigger();
        QVERIFY2(file.kept(name), qPrintable(what));
      }
    }
  }
}

}  // namespace corvanta
