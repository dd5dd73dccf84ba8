/*
 * Finds the appointments whose notice period covers a given day, reading the yearly archives that
 * appointmentArchivePath names in the program folder. One private walk opens each archive that
 * could hold such an appointment, decodes each record's date and notice days, and hands on the
 * imminent ones. imminentAppointments keeps them decoded and countImminent only counts them, so
 * for the same day and files the count matches the list's length.
 */
#include "appointments/imminent.h"

#include <QFileInfo>
#include <functional>

#include "appointments/appointmentrecord.h"
#include "common/datetext.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "common/text.h"

namespace appointments {

namespace {

// Visits the imminent records of every archive the notice can reach; `visit` gets the year,
// the index and the record's bytes.
void forEachImminent(const QDate& today, const std::function<void(int, qint64, const char*)>& visit) {
  const common::RecordLayout& layout = appointmentLayout();
  const common::Field& date = *layout.field(QStringLiteral("Data"));
  const common::Field& notice = *layout.field(QStringLiteral("Avviso"));
  // An appointment can be imminent at most kMaxNoticeDays before its date. The walk therefore
  // covers each year from today's up to the one that today plus that many days falls in.
  const int lastYear = today.addDays(kMaxNoticeDays).year();
  for (int year = today.year(); year <= lastYear; ++year) {
    const QString path = appointmentArchivePath(year);
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) continue;  // never created by a count
    try {
      common::RecordArchive archive(path, layout.size());
      archive.scan([&](qint64 index, const char* record) {
        if (isImminent(common::decodeField(date, record + date.offset), common::decodeField(notice, record + notice.offset),
                       today))
          visit(year, index, record);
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
  // Imminent from the date minus noticeDays up to and including the date itself. With a notice of
  // 3, that is each of the four days from three days before through the day. A notice of 0 counts
  // only on the day.
  return date.isValid() && noticeDays >= 0 && date.addDays(-noticeDays) <= today && today <= date;
}

bool isImminent(const QString& dateText, const QString& noticeText, const QDate& today) {
  const QString notice = common::trimmed(noticeText);
  // The notice must be one to six digits after trimming. An empty field, a sign or an inner blank
  // rejects the record instead of reading as zero.
  if (notice.isEmpty() || notice.size() > 6 || !common::isAllDigits(notice)) return false;
  const auto date = common::parseDateText(common::trimmed(dateText), today);
  return date && isImminent(*date, notice.toInt(), today);
}

std::vector<ImminentAppointment> imminentAppointments(const QDate& today) {
  std::vector<ImminentAppointment> list;
  const common::RecordLayout& layout = appointmentLayout();
  forEachImminent(today, [&](int year, qint64 index, const char* record) {
    // fromRawData wraps the scanned bytes without copying them, and layout.size() limits the view
    // to one record.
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
