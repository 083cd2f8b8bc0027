// The Help menu's three documents open in the one help viewer.
#include <QAction>
#include <array>
#include <utility>

#include "main_window.h"
#include "services/help_viewer.h"

namespace corvanta {

// Pairs each Help item with a HelpViewer member function and enables it, so that a click opens
// that document in the viewer help_viewer() returns.
void MainWindow::connect_help_commands() {
  const HelpItems& items = menus_.help;
  const std::array<std::pair<QAction*, void (HelpViewer::*)()>, 3> documents = {{
      {items.help_topics, &HelpViewer::showhelptopics},
      {items.basic_reference_manual, &HelpViewer::showbasiccompilerreferencemanual},
      {items.external_modules_manual, &HelpViewer::showexternalmodulesmanual},
  }};
  for (const auto& [item, show] : documents) {
    item->setEnabled(true);
    // The viewer is fetched at the click; the member pointer is copied, since the array is local.
    connect(item, &QAction::triggered, this, [show = show] { (help_viewer()->*show)(); });
  }
}

}  // namespace corvanta
