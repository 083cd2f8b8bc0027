// Reading texts saved in the Western Windows code page (the "ANSI" files of older tools)
// straight from their bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvanta {

// Every byte is one character: 80h-9Fh by the code page's table (its five unassigned bytes
// as the C1 control of the same number), every other byte as the Latin-1 character.
QString decode_windows_1252(const QByteArray& bytes);

}  // namespace corvanta
