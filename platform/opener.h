#pragma once
// The opener: the single way a window hands a web address, an e-mail link, a file or a
// folder to the operating system's default handler. Files, folders and e-mail links are
// passed wrapped in double quotes, web addresses bare; nothing is percent-encoded by the
// callers. The result is not reported.

#include <QString>

class TMisc {
public:
  static void Open(const QString& sCommand);
};

namespace platform {
// quote + text + quote: how callers wrap files, folders and e-mail links.
inline QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace platform
