#pragma once
// The privacy consent: the form by which the patient on screen consents to the processing
// of personal and health data. The practice's data come from the settings section "Modulo
// Privacy", the patient's from the patient window; both may be corrected here before the
// form is written as "Modulo_Privacy.rtf" and offered for opening.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

#include "platform/dialogparts.h"
#include "platform/shownvalues.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TfrmPazienti;
namespace platform {
class Picture;
}

namespace patients {

// The document, built from the trimmed texts of the window's controls (`valueOf` gives the
// text of a control by name); values are escaped by the writer.
QByteArray privacyDocument(const std::function<QString(const QString& control)>& valueOf);

// The patient window's "Stampa Modulo Privacy": the window owned by the patient window,
// filled with the patient on screen and today's date, shown modally and freed.
void openPrivacy(TfrmPazienti* window);

}  // namespace patients

class TfrmPrivacy : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmPrivacy(QWidget* owner = nullptr);

  static QString settingsSection() { return QStringLiteral("Modulo Privacy"); }
  static QString documentName() { return QStringLiteral("Modulo_Privacy.rtf"); }
  static QString questionBefore() {
    return QStringLiteral(
        "Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in un documento in "
        "formato RTF.\r\n\r\nSi conferma la creazione del file?");
  }
  static QString questionAfter() {
    return QStringLiteral(
        "Il file del modulo per il trattamento dei dati personali è stato creato con successo.\r\n\r\nSi vuole aprire "
        "il documento?");
  }
  static QString settingsFailureMessage() {
    return QStringLiteral(
        "Attenzione: non è stato possibile salvare i dati dello Studio Medico nel file delle impostazioni.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
  }

  // The edit or province combo of that name ("txtStudioDent", "txtProvNasc").
  QWidget* field(const QString& name) const;
  QLineEdit* edit(const QString& name) const;
  // The field's trimmed text.
  QString value(const QString& name) const;
  void setValue(const QString& name, const QString& text);

  platform::Picture* imgTitolo;
  QComboBox* txtProvDent;
  QComboBox* txtProvNasc;
  QComboBox* txtProvRes;
  QPushButton* btnChiudi;
  QPushButton* btnRTF;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  // Writes the practice data under their keys; false when the settings file could not be
  // written (the user has been told).
  bool saveSettings();

private slots:
  void btnChiudiClick();
  void btnRTFClick();

private:
  QHash<QString, QWidget*> fields_;
  // The practice data as read from the settings when the form was shown.
  platform::ShownValues settingsShown_;
};
