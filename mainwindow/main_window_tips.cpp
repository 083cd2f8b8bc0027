// The tips: once at the second start by the tips timer, and from Help - Show Tips.
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/termination.h"
#include "main_window.h"
#include "settings_catalogue.h"
#include "tips.h"

namespace corvanta {
void MainWindow::show_tips() {
  for (const Tip& tip : tips()) {
    if (!tip.offered_item) {
      my_msgbox(tip.text, 0, product_caption());
      continue;
    }
    if (my_msgbox(tip.text, 4, product_caption()) == 6) (menus_.options.*tip.offered_item)->trigger();
  }
}

void MainWindow::tipstimer_Timer() {
  // Nothing of the start's comes up in the exit, nor writes the settings apart from it.
  if (main_window_closing == 1) return;
  ++tips_timer_ticks;
  if (tips_due(SettingsStore::instance().get_setting_num(main_window_settings::tips_shown), app_state().app_start_count,
               tips_timer_ticks)) {
    tips_at_start_call_.post();
  } else if (tips_timer_ticks >= 5) {
    tipstimer_.stop();
    tips_timer_ticks = 0;
  }
}

void MainWindow::show_tips_at_start() {
  // A close or a termination request that came since the tick shows nothing and leaves the tips
  // due: the timer ticks on, so an exit called off still has them.
  if (main_window_closing == 1 || termination_requested()) return;
  tipstimer_.stop();
  tips_timer_ticks = 0;
  SettingsStore::instance().save_setting_num(main_window_settings::tips_shown, 1);
  my_msgbox(QString::fromLatin1(tips_welcome), 0, product_caption());
  show_tips();
  my_msgbox(QString::fromLatin1(tips_farewell), 0, product_caption());
}

}  // namespace corvanta
