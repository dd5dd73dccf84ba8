#pragma once
// The automatic numbering of the numbered documents (reports, prescriptions, quotes,
// invoices): the number a new document is given, from the numbering section of the settings
// file and the number of documents the year's archive holds.

#include <QDate>
#include <QString>
#include <optional>

namespace common {

// The two keys of a numbering section ("Numerazione Referti" ...), as the numbering dialog
// writes them.
inline QString numberingStartKey() { return QStringLiteral("Inizio"); }
inline QString numberingYearMarkKey() { return QStringLiteral("Indicazione Anno Solare"); }

// The number of the next document: the start ("Inizio", trimmed; empty means 1) plus the
// number of documents already in the archive, followed by "/" and the four-digit year of
// `today` when the year mark, trimmed, is exactly "Sì" (the current calendar year, whatever
// year the archive belongs to). nullopt when the start is not a whole number (digits only,
// at most nine of them): the caller says so instead of numbering.
std::optional<QString> documentNumber(const QString& start, qint64 stored, const QString& yearMark, const QDate& today);

}  // namespace common
