// Text encodings of the files the program reads and writes: UTF-8 where the
// bytes are valid UTF-8, otherwise Windows-1250, the code page that such files
// come from on Czech systems.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace varnix {

// Decodes a file's bytes: a UTF-8 byte order mark is skipped; valid UTF-8 is
// read as UTF-8, anything else as Windows-1250.
QString decodeTextFile(const QByteArray& bytes);

QString fromWindows1250(QByteArrayView bytes);
// Characters that Windows-1250 cannot hold become "?".
QByteArray toWindows1250(QStringView text);

}  // namespace varnix
