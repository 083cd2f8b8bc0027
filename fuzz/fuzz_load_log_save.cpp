// Save Log File of the maker's panel, the input as the text typed into its log box (its line
// breaks saved as CR LF, as the panel saves them). The saved file holds that text in UTF-8,
// ended by one CR LF.
#include <QFile>
#include <QString>
#include <cstdint>

#include "fuzz_input.h"
#include "fuzz_work_folder.h"
#include "services/load_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const auto typed = FuzzInput(data, size).rest();
  const QString text = QString::fromUtf8(typed).replace(u'\n', QStringLiteral("\r\n"));
  const QString folder = QString::fromStdString((fuzz_work_folder("load_log_save") / "#load_logs").string());
  const LoadLogSave saved = save_load_log(folder, QStringLiteral("_asm_log.txt"), text);
  fuzz_check(saved.ok && saved.error.isEmpty());
  QFile file(saved.path);
  fuzz_check(file.open(QIODevice::ReadOnly));
  const QString expected = (text.endsWith(QStringLiteral("\r\n")) ? text.chopped(2) : text) + QStringLiteral("\r\n");
  fuzz_check(file.readAll() == expected.toUtf8());
  return 0;
}
