/*
 * Builds one dialog of six line edits from the extraFields() table and carries their texts into a
 * quote or invoice editor. The constructor makes one caption, edit and highlight per table row and
 * stores the edits in `fields` in table order. btnApplicaClick relies on that order: it pairs
 * fields[i] with extraFields()[i].memo. The editor must write its tag into lblMemory before
 * "Applica e chiudi" is pressed; extraFieldsCallers() then turns that tag into the start-up
 * instance to write into.
 */
#include "documents/tfrmdativeicolo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/text.h"
#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/widgets.h"

namespace documents {

// A function-local static, so the table is built once on first call and every caller shares it;
// the label names need not run in table order ("lblCampo05" is third).
const std::array<ExtraField, 6>& extraFields() {
  static const std::array<ExtraField, 6> fields = {{
      {"txtVeicolo", "lblCampo01", "Tessera sanitaria n.", "memVeicolo"},
      {"txtMarca", "lblCampo02", "Sconti applicati:", "memMarca"},
      {"txtColore", "lblCampo05", "Totale terapia:", "memColore"},
      {"txtImmatricolazione", "lblCampo04", "Rateazione:", "memImmatricolazione"},
      {"txtAlimentazione", "lblCampo03", "Stato pagamenti:", "memAlimentazione"},
      {"txtTarga", "lblCampo06", "Interessi di mora:", "memTarga"},
  }};
  return fields;
}

// Each tag and instance is taken from the document kinds, so a tag written into lblMemory matches
// here only if it is spelled exactly as quoteKind() or invoiceKind() spells it.
const std::array<ExtraFieldsCaller, 2>& extraFieldsCallers() {
  static const std::array<ExtraFieldsCaller, 2> callers = {{
      {quoteKind().tag, quoteKind().editorInstance},
      {invoiceKind().tag, invoiceKind().editorInstance},
  }};
  return callers;
}

}  // namespace documents

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Altre informazioni"), QSize(654, 363), Placement::Owner) {
  // Until an editor writes its tag here, the label holds its own name, which matches no caller;
  // "Applica e chiudi" then writes nothing and only closes.
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), this);
  lblMemory->setText(QStringLiteral("lblMemory"));

  lblIstruzioni = new QLabel(
      QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
      this);
  lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
  lblIstruzioni->setWordWrap(true);
  lblIstruzioni->setFont(platform::font(QStringLiteral("Verdana"), 12));

  imgSezione = new platform::Picture(QStringLiteral("imgSezione"), QStringLiteral("altre_informazioni.svg"),
                                     QSize(120, 200), this);
  imgSezione->setAccessibleName(QStringLiteral("Altre informazioni"));

  // Three rows of two fields, each under its dark blue caption, on its highlight.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(2);
  // Loops over fields.size() (6) while indexing extraFields(); both arrays are six long, so the
  // two indices stay in step.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const documents::ExtraField& f = documents::extraFields()[i];
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(f.edit));
    edit->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    // Only typing is held to the record's width: a longer text the editor hands over shows
    // whole (the editor's save cuts it).
    platform::limitTyping(edit, kCapacity);
    const QString caption = QString::fromUtf8(f.caption);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(f.label));
    label->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    platform::setTextColour(label, QColor(0x00, 0x00, 0x8B));
    label->setBuddy(edit);
    QString accessible = caption;
    // The accessible name drops a trailing colon: "Sconti applicati:" becomes "Sconti applicati".
    if (accessible.endsWith(QLatin1Char(':'))) accessible.chop(1);
    edit->setAccessibleName(accessible);
    // The highlight's name swaps the edit name's first three characters for "eff": "txtVeicolo"
    // becomes "effVeicolo".
    auto* highlighted = new platform::HighlightField(edit, QStringLiteral("eff") + QString::fromLatin1(f.edit).mid(3), this);
    // Each pair of fields shares two grid rows, the caption above the edit: i = 0 and 1 use rows
    // 0/1 in columns 0/1, i = 2 and 3 use rows 2/3, and i = 4 lands on row 4, column 0.
    const int row = int(i / 2) * 2;
    const int column = int(i % 2);
    grid->addWidget(label, row, column);
    grid->addWidget(highlighted, row + 1, column);
    grid->setRowMinimumHeight(row + 1, 36);
    // Stored by table index, so fields[i] and extraFields()[i] always describe the same field.
    fields[i] = edit;
  }

  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnApplica = platform::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  platform::pressOnEnter(btnAnnulla);
  platform::pressOnEnter(btnApplica);

  auto* right = new QVBoxLayout;
  right->addLayout(grid);
  right->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->setSpacing(16);
  middle->addWidget(imgSezione, 0, Qt::AlignTop);
  middle->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAnnulla);
  buttons->addWidget(btnApplica);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->setSpacing(10);
  layout->addWidget(lblIstruzioni);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  // Tab and Enter follow the six fields; Enter goes round them and never presses a button.
  QList<QWidget*> ring(fields.begin(), fields.end());
  // Links each edit to the next one; the last edit then goes to Annulla and Annulla to Applica.
  for (qsizetype i = 1; i < ring.size(); ++i) setTabOrder(ring[i - 1], ring[i]);
  setTabOrder(ring.last(), btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);
  new platform::EnterChain(ring, true, this);

  platform::on(btnApplica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

// Searches by object name, e.g. "txtTarga"; returns nullptr when no edit has that name.
QLineEdit* TfrmDatiVeicolo::field(const QString& name) const {
  for (QLineEdit* edit : fields)
    if (edit->objectName() == name) return edit;
  return nullptr;
}

// A spontaneous show comes from the window system, e.g. when the window is restored. Only a show
// requested by the program moves focus back to the first field, so restoring the window keeps the
// user's place.
void TfrmDatiVeicolo::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  if (!event->spontaneous()) fields[0]->setFocus(Qt::OtherFocusReason);
}

// Writes into each caller whose tag equals the trimmed lblMemory text and whose instance is
// registered; a hidden label missing from that editor is skipped. The dialog closes as Accepted
// even when nothing matched.
void TfrmDatiVeicolo::btnApplicaClick() {
  const QString tag = common::trimmed(lblMemory->text());
  for (const documents::ExtraFieldsCaller& caller : documents::extraFieldsCallers()) {
    if (tag != QLatin1String(caller.tag)) continue;
    QWidget* editor = platform::StartupRegistry::find(QString::fromLatin1(caller.instance));
    if (!editor) continue;
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (auto* memo = editor->findChild<QLabel*>(QString::fromLatin1(documents::extraFields()[i].memo)))
        memo->setText(common::trimmed(fields[i]->text()));
  }
  closeDialog(Accepted);
}

// Closes without touching the editor, so its hidden labels keep their earlier texts.
void TfrmDatiVeicolo::btnAnnullaClick() { closeDialog(); }
