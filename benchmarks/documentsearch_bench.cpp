// The invoice search over a year of 20,000 pro-forma invoices (98.5 MB), each figure against
// the floor it is compared with:
//  - reading the year's file once, start to end, in large blocks (the floor);
//  - the search with no criterion, which lists and builds the line of every invoice;
//  - the search by client, one invoice in a hundred;
//  - the list of the invoices subject to VAT, nine in ten marked "No";
//  - "Cerca" in the search window, every invoice listed and shown, over the archive the invoice
//    editor has open;
//  - the quote import's "Cerca" over a year of as many quotes, every line listed and sorted.
// The archive is read a block at a time, so the memory a search needs does not grow with the
// archive: compare the peak resident size with the file's size. Real time is reported:
// reading the file is most of a search.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "benchsupport.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "documents/documentsearches.h"
#include "documents/documentwindows.h"
#include "domain/listlines.h"
#include "platform/registry.h"

namespace {

using documents::documentLayout;
using documents::kDocumentRecordSize;

constexpr int kInvoices = 20000;

bool isClientVerdi(int n) { return n % 100 == 0; }
bool isSubjectToVat(int n) { return n % 10 != 0; }

// An invoice with every text filled close to its capacity and thirty full lines; numbers and
// dates spread over the year.
common::RecordValues sampleInvoice(int n) {
  static const QString words = QStringLiteral("Seduta di fisioterapia più controllo è già ");
  common::RecordValues values = benchsupport::filledRecord(documentLayout(), n, words, 1);
  const auto set = [&values](const char* field, const QString& text) {
    benchsupport::setField(values, documentLayout(), field, text);
  };
  set("NumFatt", QStringLiteral("%1/2024").arg(n + 1));
  set("Data",
      QStringLiteral("%1/%2/2024").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(1 + n % 12, 2, 10, QLatin1Char('0')));
  set("Cliente", (isClientVerdi(n) ? QStringLiteral("  Verdi Anna %1  ") : QStringLiteral("  Rossi Mario %1  ")).arg(n));
  set("CodFiscCliente", QStringLiteral("RSSMRA80A01H501U"));
  set("TotFattura", QStringLiteral("1220,00"));
  set("Saldata", isSubjectToVat(n) ? QStringLiteral("No") : QStringLiteral("Sì"));
  return values;
}

QString invoiceYear() { return common::inProgramFolder(QStringLiteral("2024.fat")); }
QString quoteYear() { return common::inProgramFolder(QStringLiteral("2024.pre")); }

qsizetype count(bool (*which)(int)) {
  qsizetype lines = 0;
  for (int n = 0; n < kInvoices; ++n) lines += which(n);
  return lines;
}

// The archives, written once for the whole run into a temporary program folder.
const benchsupport::TemporaryArchive& invoices() {
  static const benchsupport::TemporaryArchive archive(documentLayout(), kInvoices, sampleInvoice, &invoiceYear);
  return archive;
}
const benchsupport::TemporaryArchive& quotes() {
  static const benchsupport::TemporaryArchive archive(documentLayout(), kInvoices, sampleInvoice, &quoteYear);
  return archive;
}

// The invoice editor's start-up instance, with the year's archive in its lblFile, as the year
// menu leaves it.
void openYearInEditor() {
  if (platform::StartupRegistry::find(QStringLiteral("frmFatture"))) return;
  QWidget* editor = platform::StartupRegistry::add(std::make_unique<TfrmFatture>());
  editor->findChild<QLabel*>(QStringLiteral("lblFile"))->setText(invoices().path());
}

void reportPeak(benchmark::State& state) { benchsupport::reportPeak(state, qint64(kInvoices) * kDocumentRecordSize); }

// ---- the floor ----------------------------------------------------------------------------

void BM_ReadYearOnceFloor(benchmark::State& state) {
  if (!invoices().ok()) return state.SkipWithError("archive not written");
  benchsupport::readFileOnceFloor(state, invoices().path(), qint64(kInvoices) * kDocumentRecordSize);
  reportPeak(state);
}
BENCHMARK(BM_ReadYearOnceFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the search and the list without a window ----------------------------------------------

void searchYear(benchmark::State& state, const QString& client, qsizetype expected) {
  if (!invoices().ok()) return state.SkipWithError("archive not written");
  const families::SearchWindowTable& table = documents::documentSearchTable(documents::invoiceKind());
  QStringList fields;
  QStringList typed;
  for (const families::SearchCriterion& c : table.criteria) {
    fields << c.field;
    typed << (c.field == QLatin1String("Cliente") ? client : QString());
  }
  const families::CriteriaTest test(documentLayout(), fields, typed);
  const families::FixedWidthLine line(documentLayout(), table.line);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(
        invoices().path(), documentLayout(), [&test](const char* r) { return test.passes(r); }, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of invoices");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}

void BM_SearchEveryInvoice(benchmark::State& state) { searchYear(state, QString(), kInvoices); }
BENCHMARK(BM_SearchEveryInvoice)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchByClient(benchmark::State& state) { searchYear(state, QStringLiteral("verdi"), count(isClientVerdi)); }
BENCHMARK(BM_SearchByClient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VatList(benchmark::State& state) {
  if (!invoices().ok()) return state.SkipWithError("archive not written");
  const families::FilterListTable& table = documents::vatListTable(documents::invoiceKind());
  const families::FixedWidthLine line(documentLayout(), table.line);
  const qsizetype expected = count(isSubjectToVat);
  for (auto _ : state) {
    families::ListedRecords listed;
    families::listArchive(invoices().path(), documentLayout(), table.passes, line, listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of invoices");
    benchmark::DoNotOptimize(listed.lines.data());
  }
  reportPeak(state);
}
BENCHMARK(BM_VatList)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the windows ----------------------------------------------------------------------------

// "Cerca" with no criterion: every invoice listed and shown.
void BM_SearchWindowEveryInvoice(benchmark::State& state) {
  if (!invoices().ok()) return state.SkipWithError("archive not written");
  openYearInEditor();
  TfrmTrovaFatture window;
  window.show();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kInvoices) state.SkipWithError("unexpected number of invoices");
  }
  reportPeak(state);
}
BENCHMARK(BM_SearchWindowEveryInvoice)->Unit(benchmark::kMillisecond)->UseRealTime();

// The import's "Cerca" with no criterion over a year of quotes: every line listed, sorted.
void BM_ImportSearchEveryQuoteSorted(benchmark::State& state) {
  if (!quotes().ok()) return state.SkipWithError("archive not written");
  TfrmImportaPreventivi window;
  window.show();
  window.txtAnno->setText(QStringLiteral("2024"));
  window.btnApriClick();
  for (auto _ : state) {
    window.btnCercaClick();
    if (window.panContainer->lstRecords->count() != kInvoices) state.SkipWithError("unexpected number of quotes");
  }
  reportPeak(state);
}
BENCHMARK(BM_ImportSearchEveryQuoteSorted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
