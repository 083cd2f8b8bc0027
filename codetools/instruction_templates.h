// The Interactive Assembler Editor's instruction templates: 145 texts in 12 groups, with upper
// case for fixed text and lower case for placeholders, and the placeholder walk that fills them
// one at a time, each from a panel of choices or from the keypad.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

struct TemplateGroup {
  std::string_view name;
  std::vector<std::string_view> templates;  // in display order, three to a line
};

const std::vector<TemplateGroup>& template_groups();

enum class PlaceholderFamily { none, choice, numeric };

// The family of a placeholder; none for one the catalogue does not use.
PlaceholderFamily placeholder_family(std::string_view placeholder);

// The eight choice texts of a choice placeholder, unused ones empty.
std::array<std::string_view, 8> placeholder_choices(std::string_view placeholder);

// The next placeholder left in an instruction: its lower-case letters up to the first comma
// between operands; "" when the instruction is complete.
std::string next_placeholder(std::string_view instruction);

// Every occurrence of what replaced by with.
std::string replace_all(std::string text, std::string_view what, std::string_view with);

}  // namespace corvanta
