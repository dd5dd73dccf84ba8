// The PDF of a pro-forma invoice as "Crea PDF" makes it, against its floor in the same run: the
// document page filled from the invoice editor (every header field near its capacity, thirty
// full lines, the built-in logo as the window loaded it), laid out and written as "Fattura.pdf" whole (a temporary
// file synced and renamed over the old one), against writing the same bytes to the same file
// the same way.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "common/atomicfile.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "dialogs/tfrmlogo.h"
#include "documents/documentpage.h"
#include "documents/documentbindings.h"
#include "documents/documentwindows.h"
#include "platform/registry.h"
#include "platform/widgets.h"

namespace {

// The invoice editor with a full document on screen, as the start-up instance the page reads.
struct Invoice {
  Invoice() {
    common::setProgramFolder(dir.path());
    editor = static_cast<documents::DocumentEditor*>(
        platform::StartupRegistry::add(std::make_unique<TfrmFatture>()));
    const QString words = QStringLiteral("Visita specialistica di controllo però già più comoda ");
    for (const families::FieldBinding& b : documents::documentBindings().entries()) {
      const common::Field* f = documents::documentLayout().field(b.field);
      QString value = words.repeated(5).left(f->capacity - 2);
      if (b.field.startsWith(QLatin1String("Quant")) || b.field.startsWith(QLatin1String("PercSconto")))
        value = QStringLiteral("2");
      if (b.field.startsWith(QLatin1String("Prezzo")) || b.field.startsWith(QLatin1String("Importo")) ||
          b.field.startsWith(QLatin1String("Tot")))
        value = QStringLiteral("123,45");
      if (b.field.startsWith(QLatin1String("Es")) || b.field == QLatin1String("Saldata")) value = QStringLiteral("No");
      if (b.field == QLatin1String("Data")) value = QStringLiteral("10/06/2025");
      if (b.field.startsWith(QLatin1String("Prov"))) value = QStringLiteral("BO");
      platform::setControlText(editor->control(b.control), value);
    }
  }
  ~Invoice() {
    platform::StartupRegistry::clear();
    common::setProgramFolder(QString());
  }
  QString pdf() const { return dir.filePath(QStringLiteral("Fattura.pdf")); }

  QTemporaryDir dir;
  documents::DocumentEditor* editor = nullptr;
};

QByteArray invoicePdf() {
  const documents::DocumentPageKind& kind = documents::invoicePageKind();
  platform::ReportPage page = documents::documentPage(kind);
  documents::FillDocumentPage(kind, page, dialogs::builtInLogo());
  return platform::pdfBytes(platform::layOut(page, QString::fromUtf8(kind.reportName)),
                            documents::documentPdfSettings(kind));
}

void BM_InvoicePdfFromTheEditor(benchmark::State& state) {
  Invoice invoice;
  const documents::DocumentPageKind& kind = documents::invoicePageKind();
  // The window's logo, loaded once when it is shown, as every press of "Crea PDF" finds it.
  const QImage logo = dialogs::builtInLogo();
  qsizetype bytes = 0;
  for (auto _ : state) {
    platform::ReportPage page = documents::documentPage(kind);
    documents::FillDocumentPage(kind, page, logo);
    const platform::ReportDocument document = platform::layOut(page, QString::fromUtf8(kind.reportName));
    platform::saveReportPdf(document, invoice.pdf(), documents::documentPdfSettings(kind));
    bytes = QFileInfo(invoice.pdf()).size();
  }
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_InvoicePdfFromTheEditor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same bytes written to the same file by the same whole-file writer.
void BM_InvoicePdfBytesWrittenWhole(benchmark::State& state) {
  Invoice invoice;
  const QByteArray bytes = invoicePdf();
  for (auto _ : state) common::replaceFile(invoice.pdf(), bytes);
  state.counters["pdf_bytes"] = double(bytes.size());
}
BENCHMARK(BM_InvoicePdfBytesWrittenWhole)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
