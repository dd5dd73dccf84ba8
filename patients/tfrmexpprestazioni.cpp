/*
 * Builds the dialog that exports the services of the patient on screen. Its table has four
 * columns, each naming a control prefix. On the export button the dialog asks the question from
 * questionBefore, then reads rows 1 to kRows from the patient window's controls and writes them
 * through exportRows. The patient window is the owner when that is a TfrmPazienti, and otherwise
 * the one kept by the start-up registry. The dialog closes as accepted only when the outcome is
 * WrittenOpened.
 */
#include "patients/tfrmexpprestazioni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "patients/tfrmpazienti.h"
#include "platform/guard.h"
#include "platform/registry.h"
#include "platform/widgets.h"

namespace {

// The title is read as UTF-8 and the prefix as Latin-1; alignment is left unless given, and only
// the amount column passes Right.
families::ExportColumn column(const char* title, int fileWidth, const char* prefix,
                              common::CellAlignment alignment = common::CellAlignment::Left) {
  families::ExportColumn c;
  c.title = QString::fromUtf8(title);
  c.fileWidth = fileWidth;
  c.controlPrefix = QString::fromLatin1(prefix);
  c.alignment = alignment;
  return c;
}

}  // namespace

const families::ExportTable& TfrmExpPrestazioni::exportTable() {
  // Built once on first use. Unlike the archive export it sets no archive path, layout or help,
  // because its values come from controls.
  static const families::ExportTable table = [] {
    families::ExportTable t;
    t.caption = QStringLiteral(" Esporta e stampa dati in Microsoft Excel");
    t.fileName = QStringLiteral("Prestazioni.xls");
    t.sheetName = QStringLiteral("Riepilogo Prestazioni");
    t.columns = {column("Data", 150, "txtDataPrest"), column("Ora", 150, "txtOraPrest"),
                 column("Prestazione eseguita ed esito", 500, "txtTipoPrest"),
                 column("Importo", 200, "txtImpPrest", common::CellAlignment::Right)};
    return t;
  }();
  return table;
}

TfrmExpPrestazioni::TfrmExpPrestazioni(QWidget* owner)
    : FixedDialog(owner, exportTable().caption, QSize(377, 292), Placement::Owner) {
  // The panel holds the picture and the note. The dialog's layout puts the panel, which takes all
  // the stretch, above the button row, inside 14-pixel margins.
  auto* panel = new platform::Panel(QStringLiteral("panSfondo"), Qt::white, QColor(0x9C, 0xC3, 0x9C), 6, this);
  auto* picture = new platform::Picture(QStringLiteral("imgIstruzioni"), QStringLiteral("esporta.svg"), QSize(96, 96), panel);
  picture->setAccessibleName(QStringLiteral("Esportazione delle prestazioni eseguite in un foglio di Excel"));
  auto* note = new QLabel(QStringLiteral("Le prestazioni eseguite a favore del paziente saranno esportate in un foglio "
                                         "di Excel, dal quale potranno essere stampate."),
                          panel);
  note->setObjectName(QStringLiteral("lblIstruzioni"));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignCenter);
  auto* inside = new QVBoxLayout(panel);
  inside->addWidget(picture, 0, Qt::AlignHCenter);
  inside->addWidget(note);

  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnStampa = platform::button(QStringLiteral("btnStampa"), QStringLiteral("Esporta e stampa"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAnnulla);
  buttons->addStretch(1);
  buttons->addWidget(btnStampa);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);

  platform::on(btnStampa, &QPushButton::clicked, this, &TfrmExpPrestazioni::btnStampaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &TfrmExpPrestazioni::btnAnnullaClick);
}

QWidget* TfrmExpPrestazioni::patientWindow() const {
  // qobject_cast yields null when there is no parent or the parent is of another type, and either
  // case falls through to the registry.
  if (auto* owner = qobject_cast<TfrmPazienti*>(parentWidget())) return owner;
  return platform::StartupRegistry::get<TfrmPazienti>();
}

void TfrmExpPrestazioni::btnStampaClick() {
  const families::ExportTable& table = exportTable();
  const QWidget* window = patientWindow();
  // The callback gets a zero-based index, while the control rows are numbered from 1, so index 0
  // reads row 1 and index 95 reads row 96.
  const auto outcome = families::exportRows(this, questionBefore(), table, kRows, [&](int row) {
    return families::controlRow(window, table.columns, row + 1);
  });
  // Any other outcome leaves the dialog open.
  if (outcome == families::DocumentOutcome::WrittenOpened) closeDialog(Accepted);
}

void TfrmExpPrestazioni::btnAnnullaClick() { closeDialog(); }

// Fills the whole dialog with a vertical gradient from green at the top to white at the bottom;
// the event argument is not used.
void TfrmExpPrestazioni::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
  gradient.setColorAt(0, QColor(0x3C, 0xB3, 0x71));
  gradient.setColorAt(1, Qt::white);
  painter.fillRect(rect(), gradient);
}
