#pragma once
// The catalogue of clinical tests: the editor of "Analisi.pro", one card per test in four
// sections (laboratory, test, guidance for the patient, notes with the mark of a test the
// national health service covers). Prescriptions take the names of their tests from it.

#include "families/recordbrowser.h"

class TfrmAnalisi : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmAnalisi(QWidget* owner = nullptr);

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString laboratoryWarning() {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi.");
  }
  static QString testNameWarning() {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'esame.");
  }
  static QString helpTitle() { return QStringLiteral("Applicazione Analisi Cliniche."); }
  static QStringList helpParagraphs();

  // ClearAnalysisForm: an empty card, the cost "0,00", the covered mark unticked.
  void ClearAnalysisForm() { clearRecord(); }
  void clearForm() override { ClearAnalysisForm(); }

  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdMutuabiliClick();

protected:
  void FormShow() override { ClearAnalysisForm(); }
  void buildContent() override;
  // The laboratory's name, then the test's name, each with its own warning and the focus
  // on its field.
  bool checkBeforeSave() override;
  // A copy is not yet known to be covered: the mark is not duplicated.
  void duplicateClears() override;
};
