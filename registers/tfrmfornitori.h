#pragma once
// The supplier register: the editor of "Fornitori.pro", its card in five sections (company,
// contacts, tax and payment data, goods, follow-up), the toolbar in a column on the right
// and the arrows beside the status text.

#include "families/recordbrowser.h"

class TfrmFornitori : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmFornitori(QWidget* owner = nullptr);

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString companyWarning() {
    return QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");
  }
  static QString helpTitle() { return QStringLiteral("Applicazione Anagrafica Fornitori."); }
  static QStringList helpParagraphs();

  // New: an empty card, the re-contact mark unticked.
  void clearForm() override { clearRecord(); }

  void cmdFileClick();
  void cmdTrovaClick();
  void cmdRicontattaClick();
  void cmdEsportaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPDFClick();

protected:
  void FormShow() override { clearForm(); }
  void buildContent() override;
  bool checkBeforeSave() override;
};
