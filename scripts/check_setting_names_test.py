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
inline constexpr Setting find_x = bounded_number("Find Replace X*", 0, -100, 100);
inline constexpr Setting find_x_limit = number_as_stored("Find Replace X Limit", 0);
inline constexpr std::array catalogue{&halt_stops, &slow_delay, &find_x, &find_x_limit};
}
'''

TREE = {
    "run/settings_catalogue.h": CATALOGUE,
    "run/options.cpp": '// "HALT Stops Simulation New" in a comment is no spelling\n'
                       "int halt() { return store.get_setting_num(run_settings::halt_stops); }\n"
                       'const char* caption = "Halt Stops Simulation New";\n',  # a caption, not the name
    "run/find_panel.cpp": "SettingKey x() { return SettingKey::member(run_settings::find_x, name + suffix); }\n",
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
        self.write("mainwindow/misc.cpp", 'const char* limit = "Find Replace X Limit";\n'
                   'const char* mode = "Find Replace X - Compiler";\n'
                   'const char* message = "Find Replace X holds %1.";\n')  # a message, not a name
        self.write("debugging/settings_catalogue.h",
                   "// The settings of debugging.\n#pragma once\nnamespace corvanta::debug_settings {\n"
                   'inline constexpr Setting tips = on_off_setting("Tips", 1);\n'
                   'inline constexpr Setting slow_delay = number_as_stored("simulation rate slow delay", 1);\n'
                   "inline constexpr std::array catalogue{&tips};\n}\n")
        found = "\n".join(self.faults())  # new files count before they are added to git
        self.assertIn('mainwindow/menus.cpp:1: the setting name "Simulation Rate Slow Delay" is spelled here', found)
        self.assertIn("mainwindow/options.cpp:1: a setting named by a string", found)
        self.assertIn('run/settings_catalogue.h:6: the setting "Simulation Rate Slow Delay" has an entry already at '
                      "debugging/settings_catalogue.h:5", found)
        self.assertIn("debugging/settings_catalogue.h:1: the entry slow_delay is missing", found)
        self.assertIn('mainwindow/misc.cpp:1: the setting name "Find Replace X Limit" is spelled here', found)
        self.assertIn('mainwindow/misc.cpp:2: the setting name "Find Replace X - Compiler" is spelled here and in its '
                      "entry at run/settings_catalogue.h:7", found)
        self.assertEqual(len(self.faults()), 6, found)

    def test_a_subkey_named_by_a_string_is_found(self):
        self.write("run/notice.cpp",
                   'void told(const QString& path) { store.save_subkey_setting(QStringLiteral("Told Files"), path, "1"); }\n'
                   'bool known(const QString& path) { return !store.find_subkey_setting("Told Files", path).isEmpty(); }\n'
                   "QString module(const QString& name) { return store.find_subkey_setting(told_subkey, name); }\n")
        subkey_fault = "a subkey named by a string: take it from its catalogue entry (subkey_of)"
        self.assertEqual(self.faults(), [f"run/notice.cpp:1: {subkey_fault}", f"run/notice.cpp:2: {subkey_fault}"])

    def test_a_catalogue_left_out_of_the_list_of_every_catalogue_is_found(self):
        self.write("mainwindow/tests/program_settings.h", '#include "run/settings_catalogue.h"\nadd(run_settings::catalogue);\n')
        self.assertEqual(self.faults(), [])
        self.write("debugging/settings_catalogue.h", "// The settings of debugging.\nnamespace corvanta::debug_settings {\n"
                   'inline constexpr Setting tips = on_off_setting("Tips", 1);\n'
                   "inline constexpr std::array catalogue{&tips};\n}\n")
        self.assertEqual(self.faults(), ["debugging/settings_catalogue.h:1: the catalogue is missing from "
                                         "mainwindow/tests/program_settings.h, which the tests of every setting read"])
        self.assertEqual(self.run_script(Path(check_setting_names.__file__)).returncode, 1)


if __name__ == "__main__":
    unittest.main()
