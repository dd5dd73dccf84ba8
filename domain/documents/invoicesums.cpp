#include "domain/documents/invoicesums.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/datetext.h"
#include "common/recordarchive.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "domain/documents/documentrecord.h"

namespace documents {

namespace {

const common::Field& fieldOf(const char* name) {
  const common::Field* field = documentLayout().field(QString::fromLatin1(name));
  if (!field) throw std::logic_error("document layout without a field the sums read");
  return *field;
}

// A counted text of the record, trimmed, without decoding the whole record.
QString text(const common::Field& field, const char* record) {
  const QByteArrayView bytes = common::trimmedCountedBytes(field, record);
  return common::fromCp1252(bytes.data(), bytes.size());
}

// The fields the sums read.
struct Fields {
  const common::Field& number = fieldOf("NumFatt");
  const common::Field& date = fieldOf("Data");
  const common::Field& taxable = fieldOf("TotImponibile");
  const common::Field& tax = fieldOf("TotImposta");
  const common::Field& exempt = fieldOf("TotEsente");
  const common::Field& total = fieldOf("TotFattura");
};

const Fields& fields() {
  static const Fields f;
  return f;
}

QString documentName(qint64 position, const QString& number, const QString& date) {
  QString name = QStringLiteral("scheda %1, fattura proforma n. ").arg(position) +
                 (number.isEmpty() ? QStringLiteral("(senza numero)") : number);
  if (!date.isEmpty()) name += QStringLiteral(" del ") + date;
  return name;
}

// Adds the record's total in `field` to `sum`; a total that is not a number adds nothing and
// is noted. The amount is read from a copy on the stack: every record of a year has four.
void addTotal(common::Decimal& sum, const common::Field& field, const char* record, qint64 index,
              const QString& caption, CountingNotes& notes) {
  const QByteArrayView bytes = common::trimmedCountedBytes(field, record);
  QChar chars[256];  // a counted text holds at most 255 characters
  common::fromCp1252(bytes.data(), bytes.size(), chars);
  const QStringView stored(chars, bytes.size());
  const std::optional<common::Decimal> amount = storedAmount(stored);
  if (!amount) {
    notes.unconvertibleTotal(index + 1, text(fields().number, record), text(fields().date, record), caption,
                             stored.toString());
    return;
  }
  // A sum of 10-character amounts cannot reach the decimal's range; keep it whole if it did.
  sum = sum.plus(*amount).value_or(sum);
}

// The year a summary is asked for, as a number: four digits, or none, which no date matches
// (a date's year is written with four digits at least).
std::optional<int> wantedYear(const QString& year) {
  if (year.size() != 4) return std::nullopt;
  for (QChar c : year)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return year.toInt();
}

bool inYear(const QDate& date, const std::optional<int>& year) { return year && date.year() == *year; }

// issueDate() of the record's date. A date written as the editor writes it, "dd/mm/yyyy", is
// read from its bytes: issueDate() gives the same date for it, or finds it unreadable when no
// such day exists. Any other text goes through issueDate().
IssueDate recordDate(const common::Field& field, const char* record, const QDate& today) {
  const QByteArrayView b = common::trimmedCountedBytes(field, record);
  const auto digit = [&b](int i) { return b[i] >= '0' && b[i] <= '9'; };
  if (b.size() == 10 && b[2] == '/' && b[5] == '/' && digit(0) && digit(1) && digit(3) && digit(4) && digit(6) &&
      digit(7) && digit(8) && digit(9)) {
    const auto number = [&b](int i, int n) {
      int v = 0;
      for (int k = i; k < i + n; ++k) v = v * 10 + (b[k] - '0');
      return v;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    // The checks of the date conversion: a year of 1 to 9999, a month of 1 to 12, a day that
    // exists in that month.
    if (year >= 1 && month >= 1 && month <= 12 && day >= 1) {
      const QDate date(year, month, day);
      if (date.isValid()) return {IssueDate::State::Read, date};
    }
    return {IssueDate::State::Unreadable, {}};
  }
  return issueDate(common::fromCp1252(b.data(), b.size()), today);
}

}  // namespace

IssueDate issueDate(const QString& stored, const QDate& today) {
  const QString trimmedDate = common::trimmed(stored);
  if (trimmedDate.isEmpty()) return {};
  const std::optional<QDate> date = common::parseDateText(trimmedDate, today);
  if (!date) return {IssueDate::State::Unreadable, {}};
  return {IssueDate::State::Read, *date};
}

std::optional<common::Decimal> storedAmount(QStringView stored) {
  if (std::all_of(stored.begin(), stored.end(), [](QChar c) { return c.unicode() <= 0x20; })) return common::Decimal();
  return common::Decimal::parse(stored);
}

void CountingNotes::unreadableDate(qint64 position, const QString& number, const QString& date) {
  if (++dates_ <= kNamed) namedDates_ << QStringLiteral("- ") + documentName(position, number, date);
}

void CountingNotes::unconvertibleTotal(qint64 position, const QString& number, const QString& date,
                                       const QString& caption, const QString& value) {
  if (++totals_ <= kNamed)
    namedTotals_ << QStringLiteral("- ") + documentName(position, number, date) + QStringLiteral(": ") + caption +
                        QStringLiteral(" \"") + value + QStringLiteral("\"");
}

QString CountingNotes::warning() const {
  if (isEmpty()) return {};
  const QString br = QStringLiteral("\r\n");
  QString text = QStringLiteral("Attenzione: alcune fatture proforma non sono state conteggiate come sono registrate "
                                "in archivio.");
  auto list = [&](const QString& heading, const QStringList& named, int count) {
    if (count == 0) return;
    text += br + br + heading + br + named.join(br);
    if (count > named.size()) text += br + QStringLiteral("- e altre %1 schede.").arg(count - named.size());
  };
  list(QStringLiteral("Importi non numerici, conteggiati come zero:"), namedTotals_, totals_);
  list(QStringLiteral("Date di emissione non valide, escluse da ogni periodo:"), namedDates_, dates_);
  return text;
}

InvoiceSummary summariseInvoices(const QString& path, const SummaryPeriod& period,
                                 const families::FixedWidthLine& line, const QDate& today) {
  InvoiceSummary summary;
  const Fields& f = fields();
  const std::optional<int> year = wantedYear(period.year);
  common::RecordArchive archive(path, kDocumentRecordSize);
  archive.scan([&](qint64 index, const char* record) {
    const IssueDate date = recordDate(f.date, record, today);
    if (date.state == IssueDate::State::Empty) return true;
    summary.dated = true;
    if (date.state == IssueDate::State::Unreadable) {
      summary.notes.unreadableDate(index + 1, text(f.number, record), text(f.date, record));
      return true;
    }
    const int month = date.date.month();
    if (month < period.firstMonth || month > period.lastMonth || !inYear(date.date, year)) return true;
    summary.listed.lines << line.build(record);
    summary.listed.records.push_back(index);
    addTotal(summary.totals[Imponibile], f.taxable, record, index, QStringLiteral("imponibile"), summary.notes);
    addTotal(summary.totals[Imposta], f.tax, record, index, QStringLiteral("imposta"), summary.notes);
    addTotal(summary.totals[Esente], f.exempt, record, index, QStringLiteral("esente"), summary.notes);
    addTotal(summary.totals[Totale], f.total, record, index, QStringLiteral("totale"), summary.notes);
    return true;
  });
  archive.close();
  return summary;
}

QString summaryAmount(const common::Decimal& total) {
  return QStringLiteral("€ ") + total.rounded(4).toText(2);
}

MonthlyTakings monthlyTakings(const QString& path, const QString& year, const QDate& today) {
  MonthlyTakings takings;
  const Fields& f = fields();
  const std::optional<int> wanted = wantedYear(year);
  common::RecordArchive archive(path, kDocumentRecordSize);
  archive.scan([&](qint64 index, const char* record) {
    const IssueDate date = recordDate(f.date, record, today);
    if (date.state == IssueDate::State::Empty) return true;
    if (date.state == IssueDate::State::Unreadable) {
      takings.notes.unreadableDate(index + 1, text(f.number, record), text(f.date, record));
      return true;
    }
    if (!inYear(date.date, wanted)) return true;
    addTotal(takings.exact[static_cast<size_t>(date.date.month() - 1)], f.total, record, index,
             QStringLiteral("totale"), takings.notes);
    return true;
  });
  archive.close();
  return takings;
}

}  // namespace documents
