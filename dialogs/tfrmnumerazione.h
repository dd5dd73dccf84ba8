#pragma once
// The numbering settings dialog: for one numbered document kind, the number from which the
// automatic numbering starts and whether the calendar year follows the number, kept in the
// settings file "Velkaro.ini" and read by the editors each time a new document is started.

#include <array>
#include <exception>

#include "platform/dialogparts.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
namespace platform {
class Picture;
}

namespace dialogs {

// The four numbered document kinds: the caller's tag, the settings section it uses and
// the caption the caller gives the dialog.
struct NumberingKind {
  const char* tag;
  const char* section;
  const char* caption;
};
const std::array<NumberingKind, 4>& numberingKinds();

// The settings section of a tag ("fatture" -> "Numerazione Fatture"); empty for a tag that
// is none of the four (compared exactly, after trimming).
QString numberingSection(const QString& tag);

// The two keys of the settings file (common::settingsPath()) and the mark that ticks the box.
inline QString startKey() { return QStringLiteral("Inizio"); }
inline QString yearMarkKey() { return QStringLiteral("Indicazione Anno Solare"); }
inline QString yearMark() { return QStringLiteral("Sì"); }

// The start number as the field keeps it when left: "1" for a blank text or one that does
// not convert (decimal comma), otherwise the whole number nearest to it (the integer part
// of the value plus one half), without leading zeros: "007" -> "7", "12,6" -> "13".
QString wholeStartNumber(const QString& text);

// A numbering button: the dialog with `owner` as owner, the caller's tag and its caption,
// shown modally and freed.
void openNumbering(QWidget* owner, const QString& tag);

}  // namespace dialogs

class TfrmNumerazione : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmNumerazione(QWidget* owner = nullptr);

  platform::Picture* imgIstruzioni;
  QLabel* lblMemory;
  QGroupBox* grpInizio;
  QLineEdit* txtInizio;
  QFrame* effInizio;
  QCheckBox* chkTipo;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

  static QString writeFailedMessage();
  // The same, followed by "\r\n\r\n" and common::diskFullSentence() when the settings
  // file could not be written for lack of space.
  static QString writeFailedMessage(const std::exception& error);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
  void txtInizioExit();

private slots:
  void btnApplicaClick();
  void btnAnnullaClick();
};
