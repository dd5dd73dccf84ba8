/*
 * Runs the attachments dialog between a register window's hidden labels and the shared attachment
 * folder. openAttachments copies the caller's six labels into the three slots; each Sfoglia copies
 * a chosen file into the folder, reusing an identical file and never overwriting a different one
 * of the same name, and sets the slot's name. Applica e chiudi finds the window by the tag in
 * lblMemory and writes the trimmed slots back. Names and descriptions reach the record only
 * through those labels.
 */
#include "dialogs/tfrmallegacartella.h"

#include "common/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/atomicfile.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/opener.h"
#include "platform/registry.h"
#include "platform/widgets.h"

namespace dialogs {

// Built once on first call; btnApplicaClick scans it in order and stops at the first tag equal to
// lblMemory's trimmed text.
const std::array<AttachmentCaller, 7>& attachmentCallers() {
  static const std::array<AttachmentCaller, 7> callers = {{
      {"servizi", "frmServizi", "Allega file alla scheda corrente."},
      {"fornitori", "frmFornitori", "Allega file alla scheda corrente."},
      {"farmaci", "frmFarmaci", "Allega file alla scheda corrente."},
      {"analisi", "frmAnalisi", "Allega file alla scheda corrente."},
      {"pazienti", "frmPazienti", "Allega file alla scheda corrente."},
      {"referti", "frmReferti", "Allega file al referto corrente."},
      {"prescrizioni", "frmPrescrizioni", "Allega file alla prescrizione corrente."},
  }};
  return callers;
}

const std::array<QString, 6>& attachmentLabels() {
  // The array holds two labels per slot, so its size of six rests on three slots.
  static_assert(common::kAttachmentSlots == 3, "the dialog has three slots");
  // The record's slot fields (File01 to File03, then Desc01 to Desc03) on their hidden
  // labels, slot by slot.
  static const std::array<QString, 6> labels = [] {
    const std::vector<common::FieldSpec> fields = common::attachmentFields();
    std::array<QString, 6> list;
    for (int n = 0; n < common::kAttachmentSlots; ++n) {
      // Built once: for n = 1, list[2] takes fields[1] and list[3] takes fields[4], the second
      // file and its description.
      list[std::size_t(2 * n)] = QStringLiteral("lbl") + fields[std::size_t(n)].name;
      list[std::size_t(2 * n + 1)] = QStringLiteral("lbl") + fields[std::size_t(common::kAttachmentSlots + n)].name;
    }
    return list;
  }();
  return labels;
}

// Every caller's files share this one folder, so a name in it may belong to another record.
QString attachmentFolder() { return common::inProgramFolder(QStringLiteral("Documenti_Allegati/")); }

void openAttachments(QWidget* owner, const QString& tag) {
  platform::runTransient<TfrmAllegaCartella>(owner, [&](TfrmAllegaCartella& dialog) {
    dialog.lblMemory->setText(tag);
    const std::array<QLineEdit*, 6> slotEdits = {dialog.txtFile01, dialog.txtDesc01, dialog.txtFile02,
                                                 dialog.txtDesc02, dialog.txtFile03, dialog.txtDesc03};
    for (std::size_t i = 0; i < slotEdits.size(); ++i) {
      // With no owner, or a label missing from it, the slot gets an empty text; setting a name
      // fires txtFileChange, so Apri is enabled for each filled slot.
      const auto* label = owner ? owner->findChild<QLabel*>(attachmentLabels()[i]) : nullptr;
      slotEdits[i]->setText(label ? common::trimmed(label->text()) : QString());
    }
  });
}

}  // namespace dialogs

namespace {

// Copies `source` over `target` in one go (common::replaceFile): the target is replaced
// only once the whole copy is written and synced, so a failed copy leaves the file that
// other records may name as it was.
bool copyReplacing(const QString& source, const QString& target) {
  // A source that cannot be opened fails before the target is touched.
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  try {
    // Any std::exception escaping the copy, the two thrown below among them, becomes false.
    common::replaceFile(target, [&in](QIODevice& out) {
      QByteArray chunk;
      do {
        // Reads a mebibyte at a time; the loop ends after an empty chunk, whose zero-byte write
        // matches its size.
        chunk = in.read(1 << 20);
        if (in.error() != QFileDevice::NoError) throw std::runtime_error("cannot read the file to attach");
        if (out.write(chunk) != chunk.size()) throw std::runtime_error("cannot copy the file to attach");
      } while (!chunk.isEmpty());
    });
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// True when `chosen` is the very file `target` (the user picked it inside the folder).
// True when both files hold the same bytes.
bool sameContent(const QString& a, const QString& b) {
  QFile first(a), second(b);
  // A file that cannot be opened counts as different, so the chosen file is then copied under a
  // free name.
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
  if (first.size() != second.size()) return false;
  while (!first.atEnd()) {
    // Equal sizes keep the two reads in step, 64 KiB from each per turn.
    if (first.read(1 << 16) != second.read(1 << 16)) return false;
  }
  return true;
}

// The first free name in the folder for a file: "esame.pdf", then "esame (2).pdf", ...
QString freeName(const QString& folder, const QString& name) {
  const QFileInfo info(name);
  const QString base = info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  QString candidate = name;
  // Each taken name moves n on: with esame.pdf and esame (2).pdf in the folder the result is esame
  // (3).pdf; a name without a suffix gets none, as esame (2).
  for (int n = 2; QFileInfo::exists(folder + candidate); ++n) candidate = base + QStringLiteral(" (%1)").arg(n) + suffix;
  return candidate;
}

bool sameFile(const QString& chosen, const QString& target) {
  const QString a = QFileInfo(chosen).canonicalFilePath();
  // A file that does not exist has an empty canonical path, so a missing chosen file never
  // matches, and a missing target never equals an existing one.
  return !a.isEmpty() && a == QFileInfo(target).canonicalFilePath();
}

// Zero-based slot to its Italian ordinal: 0 gives 1°.
QString ordinal(int n) { return QString::number(n + 1) + QStringLiteral("°"); }

}  // namespace

// Shown when the chosen name is longer than 244 characters or has a character outside
// Windows-1252.
QString TfrmAllegaCartella::unsuitableNameMessage() {
  return QStringLiteral(
      "Attenzione: il nome del file è troppo lungo o contiene caratteri non ammessi.\r\n\r\n"
      "Rinominare il file e ripetere l'operazione.");
}

QString TfrmAllegaCartella::folderFailedMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile creare la cartella dei documenti allegati.\r\n\r\n"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

QString TfrmAllegaCartella::copyFailedMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
      "Il file non è stato allegato.");
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Allega file"), QSize(634, 534), Placement::Screen) {
  imgIstruzioni = new platform::Picture(QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni_allegati.svg"),
                                        QSize(610, 110), this);
  imgIstruzioni->setAccessibleName(QStringLiteral(
      "Scegliere i file da allegare con Sfoglia, poi premere Applica e chiudi e infine il pulsante Salva della "
      "scheda per conservare le modifiche; Apri visualizza un file allegato"));
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 14);
  layout->setSpacing(4);
  layout->addWidget(imgIstruzioni, 0, Qt::AlignHCenter);

  const QFont bold = platform::font(QStringLiteral("Verdana"), 12, true);
  for (int n = 0; n < kSlots; ++n) {
    // Two-digit number of the slot's object names: slot 0 gives 01, as in txtFile01.
    const QString number = QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'));
    Slot& slot = slots_[n];

    slot.file = new QLineEdit(this);
    slot.file->setObjectName(QStringLiteral("txtFile") + number);
    slot.file->setReadOnly(true);
    slot.file->setFont(bold);
    // Grey text on the read-only name, which is set only by Sfoglia, the eraser and the caller.
    QPalette grey = slot.file->palette();
    grey.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    slot.file->setPalette(grey);

    slot.desc = new QLineEdit(this);
    slot.desc->setObjectName(QStringLiteral("txtDesc") + number);
    platform::limitTyping(slot.desc, kNameCapacity);  // the record keeps 250 characters

    slot.cancella = new platform::PictureButton(QStringLiteral("imgCancella") + number, QStringLiteral("icon_gomma.svg"),
                                                QSize(22, 22), QStringLiteral("Elimina il ") + ordinal(n) +
                                                                   QStringLiteral(" file allegato"),
                                                this);
    // The eraser takes no focus and is left out of the tab chain built below.
    slot.cancella->setFocusPolicy(Qt::NoFocus);
    slot.sfoglia = platform::button(QStringLiteral("btnSfoglia") + number, QStringLiteral("Sfoglia..."), this);
    slot.apri = platform::button(QStringLiteral("btnApri") + number, QStringLiteral("Apri"), this);
    // Apri starts disabled; txtFileChange enables it once the slot has a non-blank name.
    slot.apri->setEnabled(false);
    for (QPushButton* b : {slot.sfoglia, slot.apri}) {
      platform::pressOnEnter(b);
      b->setAccessibleDescription(ordinal(n) + QStringLiteral(" file allegato"));
    }

    QLabel* fileLabel = platform::labelFor(slot.file, QStringLiteral("Nome ") + ordinal(n) + QStringLiteral(" file allegato:"), this);
    QLabel* descLabel =
        platform::labelFor(slot.desc, QStringLiteral("Descrizione ") + ordinal(n) + QStringLiteral(" file allegato:"), this);
    fileLabel->setFont(bold);
    descLabel->setFont(bold);

    auto* row = new QHBoxLayout;
    row->addWidget(slot.file, 1);
    row->addWidget(slot.cancella);
    row->addWidget(slot.sfoglia);
    row->addWidget(slot.apri);

    layout->addSpacing(n == 0 ? 6 : 12);
    layout->addWidget(fileLabel);
    layout->addLayout(row);
    layout->addWidget(descLabel);
    layout->addWidget(slot.desc);

    // n is captured by value, so each slot's controls reach the handlers with their own index.
    platform::on(slot.sfoglia, &QPushButton::clicked, this, [this, n] { btnSfogliaClick(n); });
    platform::on(slot.apri, &QPushButton::clicked, this, [this, n] { btnApriClick(n); });
    platform::on(slot.cancella, &QAbstractButton::clicked, this, [this, n] { imgCancellaClick(n); });
    platform::on(slot.file, &QLineEdit::textChanged, this, [this, n] { txtFileChange(n); });
  }
  // The numbered members alias the slot controls for code that reaches them by name, such as
  // openAttachments and btnApplicaClick.
  txtFile01 = slots_[0].file;
  txtFile02 = slots_[1].file;
  txtFile03 = slots_[2].file;
  txtDesc01 = slots_[0].desc;
  txtDesc02 = slots_[1].desc;
  txtDesc03 = slots_[2].desc;
  btnSfoglia01 = slots_[0].sfoglia;
  btnSfoglia02 = slots_[1].sfoglia;
  btnSfoglia03 = slots_[2].sfoglia;
  btnApri01 = slots_[0].apri;
  btnApri02 = slots_[1].apri;
  btnApri03 = slots_[2].apri;
  imgCancella01 = slots_[0].cancella;
  imgCancella02 = slots_[1].cancella;
  imgCancella03 = slots_[2].cancella;

  btnApplica = platform::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  platform::pressOnEnter(btnApplica);
  platform::pressOnEnter(btnAnnulla);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnApplica);
  buttons->addWidget(btnAnnulla);
  layout->addStretch(1);
  layout->addLayout(buttons);

  // Name, Sfoglia, Apri and description of each slot, then the two buttons.
  QWidget* previous = nullptr;
  // Tab runs file name, Sfoglia, Apri, description slot by slot; the loop leaves previous on the
  // third description, which then leads to Applica.
  for (const Slot& slot : slots_) {
    for (QWidget* w : {static_cast<QWidget*>(slot.file), static_cast<QWidget*>(slot.sfoglia),
                       static_cast<QWidget*>(slot.apri), static_cast<QWidget*>(slot.desc)}) {
      if (previous) setTabOrder(previous, w);
      previous = w;
    }
  }
  setTabOrder(previous, btnApplica);
  setTabOrder(btnApplica, btnAnnulla);

  platform::on(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::btnSfogliaClick(int n) {
  const QString chosen = platform::modal().openFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                                        QString(), QStringLiteral("Tutti i file (*)"));
  // An empty result changes nothing.
  if (chosen.isEmpty()) return;
  // The record keeps the name in 250 Windows-1252 characters: a name that would not come
  // back unchanged would name a file that is not in the folder.
  const QString chosenName = QFileInfo(chosen).fileName();
  // The limit leaves six of the 250 characters free, room for a " (999)" that freeName may add: a
  // 244-character name passes, 245 does not.
  if (chosenName.size() > kNameCapacity - 6 || !common::fitsCp1252(chosenName)) {
    platform::warning(this, unsuitableNameMessage());
    return;
  }
  QLineEdit* name = slots_[n].file;
  // Kept so each failure below can put the slot back as it was.
  const QString previousName = name->text();
  name->setText(QFileInfo(chosen).fileName());

  const QString folder = dialogs::attachmentFolder();
  const QString target = folder + common::trimmed(name->text());
  // mkpath is also true when the folder already exists; the name is restored only when the folder
  // cannot be made.
  if (!QDir().mkpath(folder)) {
    name->setText(previousName);
    platform::warning(this, folderFailedMessage());
    return;
  }
  // A file picked inside the folder is already the attached copy.
  if (sameFile(chosen, target)) return;
  // The folder is shared by every record: a file of the same name may be another record's
  // document, so it is never replaced. The same document is reused; a different one is
  // copied under a free name, which the slot then names.
  if (QFileInfo::exists(target)) {
    // Identical bytes mean the document is already in the folder: the slot names the existing file
    // and no copy is made.
    if (sameContent(chosen, target)) return;
    // A different file of that name keeps it; the slot takes the first free name, e.g. esame
    // (2).pdf.
    name->setText(freeName(folder, common::trimmed(name->text())));
  }
  // The target is rebuilt from the possibly renamed slot, not taken from the target above.
  if (!copyReplacing(chosen, folder + common::trimmed(name->text()))) {
    // The record must not name a file that is not in the folder.
    name->setText(previousName);
    platform::warning(this, copyFailedMessage());
  }
}

void TfrmAllegaCartella::btnApriClick(int n) {
  // The path is built as everywhere else: the folder plus the slot's trimmed name.
  TMisc::Open(platform::quoted(dialogs::attachmentFolder() + common::trimmed(slots_[n].file->text())));
}

// Only the slot's name is cleared: the copy in the shared folder stays, and the cleared text
// disables Apri through txtFileChange.
void TfrmAllegaCartella::imgCancellaClick(int n) { slots_[n].file->clear(); }

void TfrmAllegaCartella::txtFileChange(int n) {
  // A name of only blanks counts as none.
  slots_[n].apri->setEnabled(!common::trimmed(slots_[n].file->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick() {
  // lblMemory holds the tag openAttachments set.
  const QString tag = common::trimmed(lblMemory->text());
  const dialogs::AttachmentCaller* caller = nullptr;
  for (const dialogs::AttachmentCaller& c : dialogs::attachmentCallers()) {
    if (tag == QLatin1String(c.tag)) {
      caller = &c;
      break;
    }
  }
  // An unknown tag writes nothing and leaves the dialog open.
  if (!caller) return;
  // The labels written are those of the window registered under the caller's instance, found by
  // name rather than through the owner; with no such window nothing is written, yet the dialog
  // still closes with Accepted.
  if (QWidget* window = platform::StartupRegistry::find(QString::fromLatin1(caller->instance))) {
    const std::array<QString, 6> values = {txtFile01->text(), txtDesc01->text(), txtFile02->text(),
                                           txtDesc02->text(), txtFile03->text(), txtDesc03->text()};
    // Each value goes trimmed to the label of the same index in attachmentLabels(); a label the
    // window lacks is skipped.
    for (std::size_t i = 0; i < values.size(); ++i)
      if (auto* label = window->findChild<QLabel*>(dialogs::attachmentLabels()[i]))
        label->setText(common::trimmed(values[i]));
  }
  closeDialog(Accepted);
}

// Annulla closes without writing any label; files already copied by Sfoglia stay in the folder.
void TfrmAllegaCartella::btnAnnullaClick() { closeDialog(); }
