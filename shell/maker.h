#pragma once
// The maker's addresses and notices shown by the information boxes and the picture menu.

#include <QString>

namespace shell {
inline QString makerWebAddress() { return QStringLiteral("https://www.velkaro.example/"); }
inline QString makerWebText() { return QStringLiteral("www.velkaro.example"); }
inline QString makerEmail() { return QStringLiteral("info@velkaro.example"); }
inline QString copyrightNotice() { return QStringLiteral("Copyright © 2026 Velkaro Software"); }
}  // namespace shell
