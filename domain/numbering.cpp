/*
 * Works out the number of the next numbered document from the start text, the number of stored
 * documents and the year mark.
 */
#include "domain/numbering.h"

#include "common/text.h"

namespace common {

std::optional<QString> documentNumber(const QString& start, qint64 stored, const QString& yearMark, const QDate& today) {
  QString first = trimmed(start);
  if (first.isEmpty()) first = QStringLiteral("1");
  if (first.size() > 9 || !isAllDigits(first)) return std::nullopt;
  // A start of 100 with 4 stored gives 104.
  QString number = QString::number(first.toLongLong() + stored);
  if (trimmed(yearMark) == QStringLiteral("Sì")) number += QLatin1Char('/') + QString::number(today.year()).rightJustified(4, QLatin1Char('0'));
  return number;
}

}  // namespace common
