#pragma once
// The export of the services performed for the patient on screen: the 96 rows of the
// patient window's services section, read from its controls at the moment of the export
// (unsaved changes included), written to the spreadsheet file "Prestazioni.xls".

#include "families/exportwindow.h"
#include "platform/windows.h"

class QPushButton;

class TfrmExpPrestazioni : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmExpPrestazioni(QWidget* owner = nullptr);

  static constexpr int kRows = 96;
  static QString questionBefore() {
    return QStringLiteral(
        "Questa operazione esporterà in un foglio di Excel l'elenco delle prestazioni eseguite a favore del "
        "paziente.\r\n\r\nSi conferma l'esportazione dei dati?");
  }
  // The file's name, sheet and four columns, read from the controls of the patient window.
  static const families::ExportTable& exportTable();

  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnStampaClick();
  void btnAnnullaClick();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // The patient window whose rows are exported: the owner, or else the start-up instance.
  QWidget* patientWindow() const;
};
