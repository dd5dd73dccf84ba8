#include "platform/opener.h"

#include <QUrl>

#include "common/text.h"
#include "platform/modal.h"

void TMisc::Open(const QString& sCommand) { platform::modal().shellOpen(sCommand); }

QString platform::mailtoLink(const QString& address) {
  // "@" and the characters RFC 6068 allows in an address stay as they are.
  const QByteArray encoded = QUrl::toPercentEncoding(common::trimmed(address), "@!$'*+,;=:");
  return QStringLiteral("mailto:") + QString::fromLatin1(encoded);
}
