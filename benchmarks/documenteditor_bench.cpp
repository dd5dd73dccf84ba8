// The invoice editor as the user meets it, each against its floor in the same run: its first
// opening (its controls built and its show run: the issuer settings read and the document
// cleared) against one window of as many plain edits and labels shown the same way; saving one
// document from the editor (the calculation, the checks, 246 fields stored, written and synced)
// against writing and syncing the same 4,926 bytes; loading one into the editor (the same one
// again, and the other of two in turn) against reading and decoding them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "common/clock.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "documents/documentbindings.h"
#include "documents/documentwindows.h"
#include "silentmodal.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace {

const QByteArray kSettings =
    "[Ditta Emittente]\r\nNome=Studio Medico Rossi\r\nIndirizzo=Via Roma 1\r\nCAP=40100\r\nComune=Bologna\r\n"
    "Provincia=BO\r\nPartita IVA=01234567890\r\nCodice Fiscale=RSSMRA60A01A944X\r\nCampo Libero 1=Tel. 051 123456\r\n"
    "Campo Libero 2=info@studio.example\r\nPagamento=Bonifico a 30 giorni\r\nBanca Appoggio=Banca di Bologna\r\n"
    "Iban=IT60X0542811101000000123456\r\nAliquota Iva=22\r\n";

struct Folder {
  Folder() {
    common::setProgramFolder(dir.path());
    platform::installModal(&modal);
    QFile settings(dir.filePath(QStringLiteral("Velkaro.ini")));
    if (settings.open(QIODevice::WriteOnly)) settings.write(kSettings);
  }
  ~Folder() {
    platform::installModal(nullptr);
    common::setProgramFolder(QString());
  }
  QString archive() const { return dir.filePath(QStringLiteral("2025.fat")); }
  QTemporaryDir dir;
  benchsupport::SilentModal modal;
};

// A document with every header field filled near its capacity and thirty full lines.
void fillDocument(documents::DocumentEditor& editor,
                  const QString& words = QStringLiteral("Visita specialistica di controllo però già più comoda ")) {
  for (const families::FieldBinding& b : documents::documentBindings().entries()) {
    const common::Field* f = documents::documentLayout().field(b.field);
    QString value = words.repeated(5).left(f->capacity - 2);
    if (b.field.startsWith(QLatin1String("Quant")) || b.field.startsWith(QLatin1String("PercSconto"))) value = QStringLiteral("2");
    if (b.field.startsWith(QLatin1String("Prezzo"))) value = QStringLiteral("123,45");
    if (b.field.startsWith(QLatin1String("Es")) || b.field == QLatin1String("Saldata")) value = QStringLiteral("No");
    if (b.field == QLatin1String("PercIva")) value = QStringLiteral("22");
    if (b.field == QLatin1String("Data")) value = QStringLiteral("10/06/2025");
    if (b.field.startsWith(QLatin1String("Importo")) || b.field.startsWith(QLatin1String("Tot"))) value.clear();
    if (b.field.startsWith(QLatin1String("Prov"))) value = QStringLiteral("BO");
    platform::setControlText(editor.control(b.control), value);
  }
}

// The editor built on the folder's archive, holding one full document saved at position 1.
struct EditorWithDocument {
  explicit EditorWithDocument(const Folder& folder) {
    editor.lblFile->setText(folder.archive());
    editor.ensureBuilt();
    fillDocument(editor);
    editor.cmdSalvaClick();  // appended: later saves update it in place
  }
  TfrmFatture editor;
};

// The first opening: the editor made as the start-up makes it (not timed: that is the
// start-up's), then shown by its year menu, which builds its controls and runs its show.
void BM_InvoiceEditorFirstOpening(benchmark::State& state) {
  Folder folder;
  int edits = 0, labels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* editor = new TfrmFatture;
    state.ResumeTiming();
    editor->lblFile->setText(folder.archive());
    editor->lblAnno->setText(QStringLiteral("2025"));
    editor->show();
    state.PauseTiming();
    edits = int(editor->findChildren<QLineEdit*>().size());
    labels = int(editor->findChildren<QLabel*>().size());
    delete editor;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["edits"] = edits;
  state.counters["labels"] = labels;
}
BENCHMARK(BM_InvoiceEditorFirstOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one window of as many plain edits and labels as the editor holds once built,
// shown the same way.
void BM_PlainEditsAndLabelsFloor(benchmark::State& state) {
  int edits = 0, labels = 0;
  {
    TfrmFatture editor;
    editor.ensureBuilt();
    edits = int(editor.findChildren<QLineEdit*>().size());
    labels = int(editor.findChildren<QLabel*>().size());
  }
  for (auto _ : state) {
    auto* window = new QWidget;
    auto* grid = new QGridLayout(window);
    for (int i = 0; i < edits; ++i) grid->addWidget(new QLineEdit(window), i / 10, i % 10);
    for (int i = 0; i < labels; ++i) grid->addWidget(new QLabel(QStringLiteral("Etichetta:"), window), 100 + i / 10, i % 10);
    window->show();
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["edits"] = edits;
  state.counters["labels"] = labels;
}
BENCHMARK(BM_PlainEditsAndLabelsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveDocumentFromEditor(benchmark::State& state) {
  Folder folder;
  EditorWithDocument saved(folder);
  TfrmFatture& editor = saved.editor;
  if (editor.lblPosizione->text() != QLatin1String("1")) state.SkipWithError("the document was not saved");
  for (auto _ : state) editor.cmdSalvaClick();
}
BENCHMARK(BM_SaveDocumentFromEditor)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteSyncFloor(benchmark::State& state) {
  QTemporaryDir dir;
  const int fd = ::open((dir.path() + QStringLiteral("/2025.fat")).toLocal8Bit().constData(), O_RDWR | O_CREAT, 0644);
  const QByteArray bytes(documents::kDocumentRecordSize, 'x');
  for (auto _ : state) {
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size() || ::fsync(fd) != 0)
      state.SkipWithError("write failed");
  }
  ::close(fd);
}
BENCHMARK(BM_WriteSyncFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadDocumentIntoEditor(benchmark::State& state) {
  Folder folder;
  EditorWithDocument saved(folder);
  TfrmFatture& editor = saved.editor;
  for (auto _ : state) {
    editor.lblPosizione->setText(QString());
    editor.cmdPrimoClick();
  }
  if (editor.lblPosizione->text() != QLatin1String("1")) state.SkipWithError("the document was not loaded");
}
BENCHMARK(BM_LoadDocumentIntoEditor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Browsing: each load brings the other of two documents whose every text differs, so that
// no field already shows what it is given.
void BM_LoadAnotherDocumentIntoEditor(benchmark::State& state) {
  Folder folder;
  EditorWithDocument saved(folder);
  TfrmFatture& editor = saved.editor;
  editor.cmdNuovoClick();
  fillDocument(editor, QStringLiteral("Esame ecografico dell'addome completo con referto "));
  editor.cmdSalvaClick();
  bool first = true;
  for (auto _ : state) {
    if (first)
      editor.cmdPrimoClick();
    else
      editor.cmdUltimoClick();
    first = !first;
  }
  if (editor.lblPosizione->text() != (first ? QLatin1String("2") : QLatin1String("1")))
    state.SkipWithError("the documents were not loaded");
}
BENCHMARK(BM_LoadAnotherDocumentIntoEditor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: opening the archive, reading the 4,926 bytes and closing it, as a load must.
void BM_ReadFloor(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray path = (dir.path() + QStringLiteral("/2025.fat")).toLocal8Bit();
  const QByteArray bytes(documents::kDocumentRecordSize, 'x');
  {
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size()) state.SkipWithError("write failed");
    ::close(fd);
  }
  QByteArray buffer(bytes.size(), '\0');
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDWR);
    if (::pread(fd, buffer.data(), size_t(buffer.size()), 0) != buffer.size()) state.SkipWithError("read failed");
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_ReadFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same read with the record decoded into its 246 texts: what a load does before the
// controls are written. The record is the one the load benchmarks bring, read from its archive.
void BM_ReadDecodeFloor(benchmark::State& state) {
  Folder folder;
  { const EditorWithDocument saved(folder); }
  const QByteArray path = folder.archive().toLocal8Bit();
  QByteArray buffer(documents::kDocumentRecordSize, '\0');
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDWR);
    if (::pread(fd, buffer.data(), size_t(buffer.size()), 0) != buffer.size()) state.SkipWithError("read failed");
    ::close(fd);
    const common::RecordValues values = common::decodeRecord(documents::documentLayout(), buffer);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_ReadDecodeFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
