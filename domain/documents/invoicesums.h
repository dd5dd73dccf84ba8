#pragma once
// The sums of the pro-forma invoices of a year archive, without a window: the summaries of a
// year, a month or a quarter (the period's invoices as list lines and four totals) and the
// monthly takings of the statistics chart.
//
// A document's date is read by the program's one date reader (common::parseDateText: day,
// month and year as numbers, so "1/2/2025" is the first of February); an empty date leaves the
// document out without a word, a date that cannot be read puts it in no period and names it
// in the warning. Totals are exact decimals: an empty total counts as zero, any other that is
// not a number counts as zero and is named in the warning.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/decimal.h"
#include "domain/listlines.h"

namespace documents {

// The date of issue of a stored document.
struct IssueDate {
  enum class State { Empty, Unreadable, Read };
  State state = State::Empty;
  QDate date;  // when read
};
IssueDate issueDate(const QString& stored, const QDate& today);

// A stored amount as the sums count it: empty (or blanks) is zero; nullopt when it is not a
// number written with the decimal comma.
std::optional<common::Decimal> storedAmount(QStringView stored);

// The documents a reading could not count as stored, named in one warning after it.
class CountingNotes {
public:
  // The most documents named in each list of the warning; the rest are counted.
  static constexpr int kNamed = 10;

  // `position` is 1-based; number and date as stored.
  void unreadableDate(qint64 position, const QString& number, const QString& date);
  void unconvertibleTotal(qint64 position, const QString& number, const QString& date, const QString& caption,
                          const QString& value);

  bool isEmpty() const { return dates_ == 0 && totals_ == 0; }
  int unreadableDates() const { return dates_; }
  int unconvertibleTotals() const { return totals_; }

  // The warning: the documents with a total counted as zero, then those left out of every
  // period for their date. Empty when there is nothing to say.
  QString warning() const;

private:
  QStringList namedDates_, namedTotals_;
  int dates_ = 0, totals_ = 0;
};

// A period of a summary: the months first to last of one year (the year as the editor
// holds it, four digits).
struct SummaryPeriod {
  QString year;
  int firstMonth = 1;
  int lastMonth = 12;
};

// The four totals of a summary, in the order of the window's labels.
enum SummaryTotal { Imponibile, Imposta, Esente, Totale };

struct InvoiceSummary {
  families::ListedRecords listed;  // the period's documents, in archive order
  std::array<common::Decimal, 4> totals{};
  bool dated = false;  // a record of the archive has a date: the summary's title is set
  CountingNotes notes;
};

// Reads the archive at `path` block by block, once. Throws common::ArchiveError when it cannot
// be opened, created or read (a missing file is created empty).
InvoiceSummary summariseInvoices(const QString& path, const SummaryPeriod& period,
                                 const families::FixedWidthLine& line, const QDate& today);

// The text of a total as the summaries show it: rounded to 4 decimals, at least two, after
// "€ " ("€ 234,50").
QString summaryAmount(const common::Decimal& total);

struct MonthlyTakings {
  std::array<common::Decimal, 12> exact{};  // the grand totals of each month, January first
  CountingNotes notes;
  // Month m (0 to 11) in whole euros, half away from zero on the exact sum.
  common::Decimal wholeEuros(int month) const { return exact[static_cast<size_t>(month)].rounded(0); }
};

// The grand totals of the year's documents, month by month. Throws common::ArchiveError as
// summariseInvoices does.
MonthlyTakings monthlyTakings(const QString& path, const QString& year, const QDate& today);

}  // namespace documents
