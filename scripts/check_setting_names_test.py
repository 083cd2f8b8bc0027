#!/usr/bin/env python3
"""The setting-name check over a small tree: each way a name escapes its catalogue, and what passes."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_setting_names  # noqa: E402
from tree_check_support import GitTreeTestCase  # noqa: E402

CATALOGUE = '''// The settings of a run.
#pragma once
#include "foundation/setting.h"
namespace corvanta::run_settings {
inline constexpr Setting halt_stops = on_off_setting("HALT Stops Simulation New", 1);
inline constexpr Setting slow_delay = number_as_stored("Simulation Rate Slow Delay", 140);
inline constexpr std::array catalogue{&halt_stops, &slow_delay};
}
'''

TREE = {
    "run/settings_catalogue.h": CATALOGUE,
    "run/options.cpp": '// "HALT Stops Simulation New" in a comment is no spelling\n'
                       "int halt() { return store.get_setting_num(run_settings::halt_stops); }\n",
    "run/tests/options_test.cpp": 'store.save_setting_num("HALT Stops Simulation New", 0);\n',
}


class CheckSettingNamesTest(GitTreeTestCase):
    TREE = TREE

    def faults(self):
        return sorted(check_setting_names.faults(self.root, set()))

    def test_a_tree_that_names_every_setting_by_its_entry_passes(self):
        self.assertEqual(self.faults(), [])
        self.assertEqual(self.run_script(Path(check_setting_names.__file__)).returncode, 0)

    def test_each_escape_of_a_name_is_found_where_it_is(self):
        self.write("mainwindow/menus.cpp", 'const char* name = "Simulation Rate Slow Delay";\n')
        self.write("mainwindow/options.cpp", 'int x = store.get_setting_num(QStringLiteral("Show Tips"), 1);\n')
        self.write("debugging/settings_catalogue.h", CATALOGUE.replace("run_settings", "debug_settings")
                   .replace('"Simulation Rate Slow Delay"', '"simulation rate slow delay"')
                   .replace("&slow_delay}", "}").replace("halt_stops", "tips").replace('"HALT Stops Simulation New"',
                                                                                       '"Tips"'))
        found = "\n".join(self.faults())  # new files count before they are added to git
        self.assertIn('mainwindow/menus.cpp:1: the setting name "simulation rate slow delay" is spelled here', found)
        self.assertIn("mainwindow/options.cpp:1: a setting named by a string", found)
        self.assertIn('run/settings_catalogue.h:6: the setting "Simulation Rate Slow Delay" has an entry already at '
                      "debugging/settings_catalogue.h:6", found)
        self.assertIn("debugging/settings_catalogue.h:1: the entry slow_delay is missing", found)
        # The second entry's own name is a second spelling too.
        self.assertIn('run/settings_catalogue.h:6: the setting name "simulation rate slow delay" is spelled here', found)
        self.assertEqual(len(self.faults()), 5, found)
        self.assertEqual(self.run_script(Path(check_setting_names.__file__)).returncode, 1)


if __name__ == "__main__":
    unittest.main()
