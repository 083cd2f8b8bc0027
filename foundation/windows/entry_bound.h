// A bound on a one-line entry of our own in place of Qt's, which cuts what is typed or pasted
// at 32,767 UTF-16 units without a word. The bound counts characters as a reader does (an emoji
// or a letter with its accent is one). An edit that would take the entry past the bound is
// refused or taken back whole, and the caller is told, so that nothing is ever cut.
#pragma once

#include <functional>

class QLineEdit;

namespace corvanta {

// Far above any list of bytes, string or search text a user enters.
inline constexpr int most_entry_characters = 1'000'000;
// The words of the notice callers show when an edit is refused.
inline constexpr const char* entry_bound_notice =
    "An entry holds at most 1,000,000 characters: what was typed or pasted would make it longer, and was not taken.";

// From now on the entry holds up to `most` characters; `refused` runs for each refused edit.
void bound_entry(QLineEdit* entry, std::function<void()> refused, int most = most_entry_characters);
// The same, the notice shown over the entry's window.
void bound_entry_with_notice(QLineEdit* entry, int most = most_entry_characters);

}  // namespace corvanta
