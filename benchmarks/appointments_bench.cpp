// The appointment book over a year of 100,000 appointments (142 MB), each figure against the
// floor it is compared with, measured in the same run:
//  - reading the year's file once, start to end, in blocks of a megabyte (the floor);
//  - the count of imminent appointments that the book makes at every showing;
//  - the monthly grid's rows (select the month's 10,000 appointments, build their values and
//    keys, sort them), and the monthly grid window filling its model from them.
// The archive is read a block at a time: the count keeps nothing per record, so its memory
// does not grow with the archive ("growth_MB": the peak resident size during the figure less
// the resident size before it); the grid keeps its month's rows.
// Real time is reported: reading the file is most of each figure.
#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QFile>
#include <memory>

#include "appointments/appointmentgrids.h"
#include "domain/appointments/appointmentrecord.h"
#include "domain/appointments/imminent.h"
#include "appointments/tfrmscadenzario.h"
#include "benchsupport.h"
#include "common/recordlayout.h"
#include "platform/registry.h"

namespace {

using appointments::appointmentLayout;
using appointments::kAppointmentRecordSize;

constexpr int kAppointments = 100000;
constexpr int kYear = 2024;
const QDate kToday(kYear, 3, 10);

const char* const kMonths[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                               "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// One appointment in ten is in March; the others run through the other eleven months.
int monthOf(int n) {
  if (n % 10 == 0) return 3;
  const int other = n % 11 + 1;  // 1 to 11
  return other < 3 ? other : other + 1;
}
QDate dateOf(int n) { return QDate(kYear, monthOf(n), 1 + n % 28); }
int noticeOf(int n) { return n % 30; }

// An appointment with every text filled close to its capacity, the date, time and notice as
// the card saves them.
common::RecordValues sampleAppointment(int n) {
  static const QString words = QStringLiteral("Controllo periodico <ok> & \"stabile\"; però è già più comodo. ");
  common::RecordValues values = benchsupport::filledRecord(appointmentLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, appointmentLayout(), field, text);
  };
  const QDate date = dateOf(n);
  const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
  const QString hour = QStringLiteral("%1").arg(n % 24, 2, 10, QLatin1Char('0'));
  const QString minutes = QStringLiteral("%1").arg(n % 60, 2, 10, QLatin1Char('0'));
  set("Giorno", day);
  set("Mese", QString::fromLatin1(kMonths[date.month() - 1]));
  set("Anno", QString::number(kYear));
  set("Data", date.toString(QStringLiteral("dd/MM/yyyy")));
  set("OreApp", hour);
  set("MinutiApp", minutes);
  set("Ora", hour + QLatin1Char(':') + minutes);
  set("Avviso", QString::number(noticeOf(n)));
  set("Costo", QStringLiteral("120,00"));
  set("DaConfermare", n % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
  set("Effettuata", n % 3 ? QStringLiteral("No") : QStringLiteral("Sì"));
  return values;
}

QString yearArchive() { return appointments::appointmentArchivePath(kYear); }

const benchsupport::TemporaryArchive& archive() {
  static const benchsupport::TemporaryArchive a(appointmentLayout(), kAppointments, sampleAppointment, &yearArchive);
  return a;
}

qint64 expectedImminent() {
  qint64 count = 0;
  for (int n = 0; n < kAppointments; ++n) count += appointments::isImminent(dateOf(n), noticeOf(n), kToday);
  return count;
}

int expectedInMarch() {
  int count = 0;
  for (int n = 0; n < kAppointments; ++n) count += monthOf(n) == 3;
  return count;
}

// A line "<key> <n> kB" of /proc/self/status, in megabytes.
double statusMegabytes(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// The resident size now; the peak is set back to it, so that each figure's own peak shows.
double resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
  return statusMegabytes("VmRSS:");
}

// The resident size before the figure, its peak during it and the rise between them, which
// does not grow with the archive when nothing is kept per record.
void reportMemory(benchmark::State& state, double before) {
  const double peak = statusMegabytes("VmHWM:");
  state.counters["rss_before_MB"] = before;
  state.counters["peak_MB"] = peak;
  state.counters["growth_MB"] = peak - before;
  state.SetBytesProcessed(state.iterations() * qint64(kAppointments) * kAppointmentRecordSize);
}

// The appointment book's start-up instance, its calendar on a day of March.
QWidget* book() {
  if (QWidget* b = platform::StartupRegistry::find(QString::fromLatin1(appointments::kBookInstance))) return b;
  auto* b = static_cast<TfrmScadenzario*>(platform::StartupRegistry::add(std::make_unique<TfrmScadenzario>()));
  b->control(QStringLiteral("calAppuntamenti"));  // its controls, as at its first showing
  b->calAppuntamenti->setSelectedDate(QDate(kYear, 3, 15));
  return b;
}

void BM_ReadYearOnceFloor(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("archive not written");
  const double before = resetPeak();
  benchsupport::readFileOnceFloor(state, archive().path(), qint64(kAppointments) * kAppointmentRecordSize);
  reportMemory(state, before);
}
BENCHMARK(BM_ReadYearOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CountImminent(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("archive not written");
  const qint64 expected = expectedImminent();
  const double before = resetPeak();
  for (auto _ : state) {
    const qint64 count = appointments::countImminent(kToday);
    if (count != expected) state.SkipWithError("unexpected count");
    benchmark::DoNotOptimize(count);
  }
  state.counters["imminent"] = double(expected);
  reportMemory(state, before);
}
BENCHMARK(BM_CountImminent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonthlyRows(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("archive not written");
  const int expected = expectedInMarch();
  const double before = resetPeak();
  for (auto _ : state) {
    const families::SelectedRows rows = appointments::monthlyRows(QDate(kYear, 3, 15));
    if (int(rows.rows.size()) != expected) state.SkipWithError("unexpected number of rows");
    benchmark::DoNotOptimize(rows.rows.data());
  }
  state.counters["rows"] = expected;
  reportMemory(state, before);
}
BENCHMARK(BM_MonthlyRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window as the book's "month" button shows it: the rows selected, keyed and sorted, and
// the grid's model filled.
void BM_MonthlyGridWindow(benchmark::State& state) {
  if (!archive().ok()) return state.SkipWithError("archive not written");
  const int expected = expectedInMarch();
  QWidget* owner = book();
  const double before = resetPeak();
  for (auto _ : state) {
    TfrmExpMensili window(owner);
    window.fillGrid();
    if (window.rowCount() != expected) state.SkipWithError("unexpected number of rows");
  }
  state.counters["rows"] = expected;
  reportMemory(state, before);
}
BENCHMARK(BM_MonthlyGridWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
