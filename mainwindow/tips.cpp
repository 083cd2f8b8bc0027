/*
 * Supplies the texts of the tips sequence and the test that decides when a timer tick may start
 * it. The welcome and farewell are plain literals, while the tips pair each text with the Options
 * item it offers, if it offers one. Nothing is shown or stored here: the caller passes in the
 * counters and works through the list.
 */
#include "tips.h"

namespace corvanta {

const char* const tips_welcome =
    "Welcome to Quillmoor software!\r\n\r\nA short list of useful tips will be shown to you...\r\n\r\n(This series "
    "of messages will appear only once...)\r\n";
const char* const tips_farewell =
    "Tips can be displayed again with the Show Tips command available from the Help menu...\r\n";

// The list is built on the first call and then lives until the program ends, so the returned
// reference can be kept. The numbering "1/4" to "4/4" is part of the texts, so adding a tip means
// changing them along with the array size.
const std::array<Tip, 4>& tips() {
  static const std::array<Tip, 4> all = {{
      {QStringLiteral("Tip 1/4\r\n\r\nThe easiest way to explore the features of the application is to follow the "
                      "'Getting Started' page of the Help Topics, in the Help menu. Please be sure to take a look "
                      "at least.\r\n"),
       nullptr},
      {QStringLiteral("Tip 2/4\r\n\r\nBy using the Change Color Theme command from the Options menu, a dialog with "
                      "the rich list of available fancy color themes will be opened, and you will be able to "
                      "customize the visual appearance of the application.\r\n\r\nWould you like to take a look?\r\n"),
       &OptionsItems::color_theme},
      {QStringLiteral("Tip 3/4\r\n\r\nBy using the Shortcuts Panel Configuration command from the Options menu, an "
                      "interface for turning on and customizing the fancy-looking shortcuts panel on the main IDE "
                      "window will be opened, for an easy access to the most frequently used menu commands.\r\nThe "
                      "panel can contain up to three lines of menu item shortcuts. All main IDE window menu items "
                      "are available to be placed on the panel.\r\n\r\nWould you like to take a look now?\r\nIf "
                      "not, please be sure to remember this feature because it is very useful...\r\n"),
       &OptionsItems::shortcuts},
      {QStringLiteral("Tip 4/4\r\n\r\nPay attention to the Resize Windows command available in the Options menu. It "
                      "is a good way to further personalize your application experience.\r\n"),
       nullptr},
  }};
  return all;
}

// Both counts are compared with >=, so the answer stays true on later ticks while the setting is
// 0. For example (0, 2, 4) is false and (0, 2, 5) is true.
bool tips_due(int32_t tips_setting, int32_t app_start_count, int32_t ticks) {
  return tips_setting == 0 && app_start_count >= 2 && ticks >= 5;
}

}  // namespace corvanta
