#pragma once
// The prescription editor: the prescriptions of one year's archive, numbered, written and
// saved one at a time. The practice header and the doctor stay from one prescription to the
// next (and in the settings file between uses); the request, the patient and seven rows of a
// drug or a test, with its quantity and note, are the prescription's own. The patient, the
// drugs and the tests are picked from their archives with the buttons beside their fields.

#include <QString>

#include "families/numberededitor.h"

class QLineEdit;
class QPushButton;

class TfrmPrescrizioni : public families::NumberedEditorForm {
  Q_OBJECT
public:
  explicit TfrmPrescrizioni(QWidget* owner = nullptr);

  static constexpr int kRows = 7;

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString invalidDateMessage() {
    return QStringLiteral(
        "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
        "valida nel formato gg/mm/anno.");
  }

  // The logo button. Made with the window, like the numbering button, so that it works before
  // the editor is first shown; placed in the practice header when the card is built.
  QPushButton* btnLogo = nullptr;

  // The edits, once the window is built (at the first showing or the first request for a
  // control): "txtPaziente", "txtPresc03".
  QLineEdit* field(const QString& name) const;

  // Empties the prescription on screen, keeping the practice header, the place, the doctor
  // and the doctor's tax code; the position emptied, the focus on the type of prescription.
  void ClearPrescriptionForm();

  // The editor's own commands.
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void btnLogoClick();
  void impDataClick();
  void impPazienteClick();
  // The pickers of a prescription row, 1 to 7: the drug or the test goes into that row's
  // prescription and nowhere else.
  void impFarmaciClick(int row);
  void impEsamiClick(int row);

protected:
  void buildContent() override;
  void clearForm() override { ClearPrescriptionForm(); }
  bool checkBeforeSave() override;
  void startDocument() override;

private:
  QWidget* buildRows();
};
