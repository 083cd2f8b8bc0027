// The program folder and the per-user data folder. The data folder is made on the first start
// and then receives a copy of the example programs that ship beside the program.
#pragma once

#include <QString>

namespace corvanta {

// The folder with a "/" appended when it does not end in one. Case is kept: the file system
// tells "Tools" from "tools".
QString with_trailing_slash(const QString& folder);

// Exactly "bas", "asm", "lst", "hex", "obj" and "tap" (lower case only).
bool is_example_file(const QString& extension);

// True when the program runs from a source tree (the folder holds a CMakeLists.txt), where the
// program folder itself serves as data folder.
bool is_project_folder(const QString& program_folder);

bool folder_exists(const QString& path);

struct DataFolderResult {
  QString data_folder;    // ends in "/"
  QString failed_folder;  // the folder that could not be made; empty when all went well
};

// Decides the data folder: <user data>/Quillmoor/<product name>/, made and filled with the
// example files when missing; the program folder when running from a source tree or when the
// folder cannot be made.
DataFolderResult setup_data_folder(const QString& app_path, const QString& user_data_folder);

// "Unexpected!" and the folder, for the start-up's error message.
QString folder_error_text(const QString& folder);

}  // namespace corvanta
