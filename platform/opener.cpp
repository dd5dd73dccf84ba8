/*
 * Passes every open command to the seam in force and builds "mailto:" links, each part
 * percent-encoded on its own.
 */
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

QString platform::mailtoLink(const QString& address, const QString& subject, const QString& body) {
  // Subject and body take the default encoding, which keeps only letters, digits and "-._~", so
  // "a&b c" becomes "a%26b%20c".
  return mailtoLink(address) + QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
         QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}
