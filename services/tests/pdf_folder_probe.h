// Where the Print dialog's PDF file dialog opens: the next Print dialog is answered with
// "PDF File" and Print, the file dialog that comes up is read and cancelled, and the Print
// dialog cancelled, so nothing is printed.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QTest>

#include "foundation/windows/tests/modal_driver.h"
#include "services/print_context.h"
#include "services/print_dialog.h"

namespace corvanta {

// `folder` receives the file dialog's folder once the print command has run.
inline void read_pdf_folder_of_next_print(QString& folder) {
  when_modal_shows([&folder](QWidget* shown) {
    auto* print = qobject_cast<PrintDialog*>(shown);
    QVERIFY2(print, "the print command showed no Print dialog");
    print->combo_printer->setCurrentText(QString::fromLatin1(kPdfFileEntry));
    when_modal_shows([&folder](QWidget* asked) {
      if (auto* files = qobject_cast<QFileDialog*>(asked)) folder = files->directory().absolutePath();
      asked->close();
    });
    print->Command1_Click();
    print->reject();
  });
}

}  // namespace corvanta
