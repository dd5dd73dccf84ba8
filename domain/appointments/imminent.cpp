#include "domain/appointments/imminent.h"

#include <QFileInfo>
#include <algorithm>

#include "domain/appointments/appointmentrecord.h"
#include "common/datetext.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "common/text.h"

namespace appointments {

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int digits(const unsigned char* p, int n) {
  int value = 0;
  for (int i = 0; i < n; ++i) value = value * 10 + (p[i] - '0');
  return value;
}

// The rule on a record's stored bytes. The texts the card saves ("dd/mm/yyyy" and a notice of
// digits) are read straight from the bytes; any other text goes through the conversion of
// the stored texts, so the answer is always that of isImminent on the decoded texts. This
// runs for every record at every showing of the book.
bool isImminentRecord(const common::Field& date, const common::Field& notice, const char* record, const QDate& today) {
  const QByteArrayView dateBytes = common::trimmedCountedBytes(date, record);
  const QByteArrayView noticeBytes = common::trimmedCountedBytes(notice, record);
  struct Span {
    const unsigned char* begin;
    const unsigned char* end;
  };
  const auto span = [](QByteArrayView v) {
    const auto* b = reinterpret_cast<const unsigned char*>(v.data());
    return Span{b, b + v.size()};
  };
  const Span d = span(dateBytes);
  const Span k = span(noticeBytes);
  const auto noticeLength = k.end - k.begin;
  if (noticeLength < 1 || noticeLength > 6) return false;  // never a notice
  if (!std::all_of(k.begin, k.end, isDigit)) return false;
  if (d.end - d.begin == 10 && d.begin[2] == '/' && d.begin[5] == '/' && isDigit(d.begin[0]) && isDigit(d.begin[1]) &&
      isDigit(d.begin[3]) && isDigit(d.begin[4]) && std::all_of(d.begin + 6, d.end, isDigit)) {
    const int day = digits(d.begin, 2);
    const int month = digits(d.begin + 3, 2);
    const int year = digits(d.begin + 6, 4);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    return isImminent(QDate(year, month, day), digits(k.begin, int(noticeLength)), today);
  }
  return isImminent(common::decodeField(date, record + date.offset), common::decodeField(notice, record + notice.offset),
                    today);
}

// Visits the imminent records of every archive the notice can reach; `visit` gets the year,
// the index and the record's bytes.
template <class Visit>
void forEachImminent(const QDate& today, Visit&& visit) {
  const common::RecordLayout& layout = appointmentLayout();
  const common::Field& date = *layout.field(QStringLiteral("Data"));
  const common::Field& notice = *layout.field(QStringLiteral("Avviso"));
  const int lastYear = today.addDays(kMaxNoticeDays).year();
  for (int year = today.year(); year <= lastYear; ++year) {
    const QString path = appointmentArchivePath(year);
    // Today's year's archive is opened as every archive is, so that a missing one is created
    // empty; a later year's is only read when it is there.
    if (year != today.year()) {
      const QFileInfo file(path);
      if (!file.exists() || !file.isFile()) continue;
    }
    try {
      common::RecordArchive archive(path, layout.size());
      archive.scan([&](qint64 index, const char* record) {
        if (isImminentRecord(date, notice, record, today)) visit(year, index, record);
        return true;
      });
      archive.close();
    } catch (const std::exception&) {
      // An archive that cannot be read adds nothing; the others still count.
    }
  }
}

}  // namespace

QString appointmentArchivePath(int year) {
  return common::inProgramFolder(QString::number(year).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".sca"));
}

bool isImminent(const QDate& date, int noticeDays, const QDate& today) {
  return date.isValid() && noticeDays >= 0 && date.addDays(-noticeDays) <= today && today <= date;
}

bool isImminent(const QString& dateText, const QString& noticeText, const QDate& today) {
  const QString notice = common::trimmed(noticeText);
  if (notice.isEmpty() || notice.size() > 6 || !common::isAllDigits(notice)) return false;
  const auto date = common::parseDateText(common::trimmed(dateText), today);
  return date && isImminent(*date, notice.toInt(), today);
}

std::vector<ImminentAppointment> imminentAppointments(const QDate& today) {
  std::vector<ImminentAppointment> list;
  const common::RecordLayout& layout = appointmentLayout();
  forEachImminent(today, [&](int year, qint64 index, const char* record) {
    list.push_back({year, index, common::decodeRecord(layout, QByteArray::fromRawData(record, layout.size()))});
  });
  return list;
}

qint64 countImminent(const QDate& today) {
  qint64 count = 0;
  forEachImminent(today, [&](int, qint64, const char*) { ++count; });
  return count;
}

}  // namespace appointments
