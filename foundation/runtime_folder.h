// The user's own folder for what one running program shares with its next start and with
// outside programs: the socket and the single-instance locks. It is $XDG_RUNTIME_DIR/corvanta,
// else corvanta-<uid> in the temporary folder when nobody else made that name first and it can
// be made there (it is made then, with the temporary folder when that is missing), else
// corvanta in the user's cache folder; never a folder that other users can write.
#pragma once

#include <string>

namespace corvanta {

std::string user_runtime_folder();

// Makes the folder (and missing folders above it) for this user alone (mode 0700), or checks
// that it is one: "" when it is, else the reason ("<folder> belongs to another user", ...).
// A link is refused, so the folder cannot be one that someone else points elsewhere.
std::string make_private_folder(const std::string& folder);

}  // namespace corvanta
