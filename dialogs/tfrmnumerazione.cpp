/*
 * Provides the numbering dialog and its helpers. openNumbering puts the caller's tag into
 * lblMemory and sets the caption. FormShow maps that tag to a settings section, reads the start
 * and year-mark keys, and fills the field and the check box. The field is rounded to a whole
 * number each time it loses focus, and again before applying. Applica writes both keys to the
 * section and closes; Annulla closes and writes nothing. When the tag is none of the four kinds,
 * the dialog still works but neither reads nor writes settings.
 */
#include "dialogs/tfrmnumerazione.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/decimal.h"
#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace dialogs {

// Built once on first use; both numberingSection and openNumbering search this table.
const std::array<NumberingKind, 4>& numberingKinds() {
  static const std::array<NumberingKind, 4> kinds = {{
      {"fatture", "Numerazione Fatture", "Impostazione inizio numerazione fatture"},
      {"preventivi", "Numerazione Preventivi", "Impostazione inizio numerazione preventivi"},
      {"referti", "Numerazione Referti", " Impostazione inizio numerazione referti"},
      {"prescrizioni", "Numerazione Prescrizioni", "Impostazione inizio numerazione prescrizioni"},
  }};
  return kinds;
}

// The match is case-sensitive: "fatture" finds its section, while "Fatture" gives an empty one.
QString numberingSection(const QString& tag) {
  const QString t = common::trimmed(tag);
  for (const NumberingKind& kind : numberingKinds())
    if (t == QLatin1String(kind.tag)) return QString::fromLatin1(kind.section);
  return QString();
}

// Adds one half and keeps the digits before any comma: "12,6" gives 13,1, which becomes "13".
// "-0,7" gives -0,2, whose integer part can read "-0", and that is shown as "0".
QString wholeStartNumber(const QString& text) {
  const QString one = QStringLiteral("1");
  const QString t = common::trimmed(text);
  if (t.isEmpty()) return one;
  const auto value = common::Decimal::parse(t);
  // Text that does not parse, such as "abc", becomes "1", as blank text does.
  if (!value) return one;
  const auto shifted = value->plus(*common::Decimal::parse(QStringLiteral("0,5")));
  // When the sum itself fails, the result is also "1".
  if (!shifted) return one;
  // The integer part, cut toward zero.
  QString whole = shifted->toText(0);
  const qsizetype comma = whole.indexOf(QLatin1Char(','));
  if (comma >= 0) whole.truncate(comma);
  if (whole == QLatin1String("-0")) whole = QStringLiteral("0");
  return whole;
}

void openNumbering(QWidget* owner, const QString& tag) {
  platform::runTransient<TfrmNumerazione>(owner, [&](TfrmNumerazione& dialog) {
    dialog.lblMemory->setText(tag);
    for (const NumberingKind& kind : numberingKinds())
      if (tag == QLatin1String(kind.tag)) dialog.setWindowTitle(QString::fromUtf8(kind.caption));
  });
}

}  // namespace dialogs

QString TfrmNumerazione::writeFailedMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile salvare le impostazioni di numerazione nel file Velkaro.ini.\r\n\r\n"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

// Adds the disk-full sentence to the message only when the error shows that the disk was full.
QString TfrmNumerazione::writeFailedMessage(const std::exception& error) {
  return common::withDiskFullSentence(writeFailedMessage(), error, QStringLiteral("\r\n\r\n"));
}

TfrmNumerazione::TfrmNumerazione(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Impostazione inizio numerazione"), QSize(420, 373), Placement::Owner) {

  imgIstruzioni = new platform::Picture(QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni_numerazione.svg"),
                                        QSize(396, 170), this);
  imgIstruzioni->setAccessibleName(QStringLiteral(
      "La funzione serve a far partire la numerazione automatica da un numero superiore a 1; la numerazione "
      "automatica si applica soltanto premendo il pulsante Nuovo prima di compilare il documento"));
  lblMemory = platform::stateLabel(QStringLiteral("lblMemory"), this);

  txtInizio = new QLineEdit(QStringLiteral("1"), this);
  txtInizio->setObjectName(QStringLiteral("txtInizio"));
  txtInizio->setAlignment(Qt::AlignCenter);
  txtInizio->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  txtInizio->setAccessibleName(QStringLiteral("Inizia numerazione da"));
  platform::limitTyping(txtInizio, 5);
  platform::applyDigitKeyFilter(txtInizio);
  // The field is wrapped in a highlight frame, and effInizio keeps that frame.
  auto* field = new platform::HighlightField(txtInizio, QStringLiteral("effInizio"), this);
  effInizio = field->highlight();
  field->setFixedWidth(126);

  grpInizio = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
  grpInizio->setObjectName(QStringLiteral("grpInizio"));
  auto* group = new QHBoxLayout(grpInizio);
  group->addWidget(field, 0, Qt::AlignCenter);

  chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
  chkTipo->setObjectName(QStringLiteral("chkTipo"));
  chkTipo->setFont(platform::font(QStringLiteral("Arial"), 12));
  chkTipo->setAccessibleName(chkTipo->text());

  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnApplica = platform::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  platform::pressOnEnter(btnAnnulla);
  platform::pressOnEnter(btnApplica);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAnnulla);
  buttons->addStretch(1);
  buttons->addWidget(btnApplica);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 14);
  layout->setSpacing(8);
  layout->addWidget(imgIstruzioni, 0, Qt::AlignHCenter);
  layout->addWidget(grpInizio);
  layout->addWidget(chkTipo);
  layout->addStretch(1);
  layout->addLayout(buttons);

  setTabOrder(txtInizio, chkTipo);
  setTabOrder(chkTipo, btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);

  // Enter moves to "Applica e chiudi" and stores nothing by itself.
  platform::enterMovesFocus(txtInizio, btnApplica);
  txtInizio->installEventFilter(this);
  platform::on(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

void TfrmNumerazione::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event) {
  // The base class result is returned, so the field still receives its own focus-out handling
  // after the rounding.
  if (watched == txtInizio && event->type() == QEvent::FocusOut) txtInizioExit();
  return FixedDialog::eventFilter(watched, event);
}

void TfrmNumerazione::FormShow() {
  const QString section = dialogs::numberingSection(lblMemory->text());
  if (!section.isEmpty()) {
    QString start;
    QString mark;
    try {
      // If reading fails, both values stay empty: the field then becomes "1" below and the box is
      // unticked.
      const common::IniFile ini(common::settingsPath());
      start = ini.readString(section, dialogs::startKey());
      mark = ini.readString(section, dialogs::yearMarkKey());
    } catch (const common::IniError&) {
      // An unreadable settings file reads as empty.
    }
    // The stored start is shown exactly as read; it is only rounded when the field loses focus or
    // Applica is pressed.
    txtInizio->setText(start);
    // Only the exact mark "Sì" ticks the box; any other value, or a missing one, leaves it
    // unticked.
    chkTipo->setChecked(mark == dialogs::yearMark());
  }
  // This also covers an unknown tag, where nothing was read and the field keeps its previous text
  // unless that text is blank.
  if (common::trimmed(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
  txtInizio->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazione::txtInizioExit() {
  const QString whole = dialogs::wholeStartNumber(txtInizio->text());
  // The text is set only when it changes, so a field that is already whole is left untouched.
  if (whole != txtInizio->text()) txtInizio->setText(whole);
}

void TfrmNumerazione::btnApplicaClick() {
  // Leaving the field normalises it; the value stored is always the whole number.
  txtInizioExit();
  const QString section = dialogs::numberingSection(lblMemory->text());
  if (!section.isEmpty()) {
    try {
      // Both keys in one replacement: the file never holds the one without the other.
      common::IniFile ini(common::settingsPath());
      // An unticked box stores "No". The start number is stored as the field now holds it, already
      // rounded.
      ini.writeStrings(section, {{dialogs::startKey(), common::trimmed(txtInizio->text())},
                                 {dialogs::yearMarkKey(), chkTipo->isChecked() ? dialogs::yearMark() : QStringLiteral("No")}});
    } catch (const common::IniError& e) {
      // Reported, and the dialog stays open to try again or cancel.
      platform::error(this, writeFailedMessage(e));
      return;
    }
  }
  // With an unknown tag nothing is written, yet the dialog still closes as accepted.
  closeDialog(Accepted);
}

void TfrmNumerazione::btnAnnullaClick() { closeDialog(); }
