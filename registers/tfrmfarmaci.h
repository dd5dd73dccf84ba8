#pragma once
// The drug register: the editor of "Farmaci.pro", one card per drug in four sections
// (names and codes, dosages and pack, indications, warnings with the to-order mark).

#include "families/recordbrowser.h"

class TfrmFarmaci : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmFarmaci(QWidget* owner = nullptr);

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString nameWarning() {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del farmaco.");
  }
  static QString helpTitle() { return QStringLiteral("Applicazione Archivio Farmaci."); }
  static QStringList helpParagraphs();

  // New: an empty card, the price "0,00", the to-order mark unticked.
  void ClearDrugForm() { clearRecord(); }
  void clearForm() override { ClearDrugForm(); }

  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDisponibiliClick();

protected:
  void FormShow() override { ClearDrugForm(); }
  void buildContent() override;
  bool checkBeforeSave() override;
  void duplicateClears() override;
};
