// The Help menu's three documents open in the one help viewer.
#include <QAction>
#include <QMenu>
#include <array>
#include <utility>

#include "main_window.h"
#include "services/help_viewer.h"

namespace corvanta {

void MainWindow::connect_help_commands() {
  const std::array<std::pair<const char*, void (HelpViewer::*)()>, 3> documents = {{
      {"menuhelptopics", &HelpViewer::showhelptopics},
      {"menubasiccompilerreferencemanual", &HelpViewer::showbasiccompilerreferencemanual},
      {"menuexternalmodulesmanual", &HelpViewer::showexternalmodulesmanual},
  }};
  for (const auto& [name, show] : documents) {
    QAction* item = menus_.top[5]->findChild<QAction*>(QString::fromLatin1(name));
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [show = show] { (help_viewer()->*show)(); });
  }
}

}  // namespace corvanta
