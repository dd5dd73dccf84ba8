#pragma once
// The patient window: the editor of the patient archive, its card spread over six sections
// chosen with picture tabs, and the register toolbar across its top.

#include <array>

#include "families/pagedrows.h"
#include "families/recordbrowser.h"
#include "platform/shownvalues.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

class TfrmPazienti : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmPazienti(QWidget* owner = nullptr);

  static constexpr int kSections = 6;
  static constexpr int kServicePages = 6;
  static constexpr int kServiceRowsPerPage = 16;

  // The plain section titles.
  static const std::array<QString, kSections>& sectionTitles();
  static QString pageText(int page) { return QStringLiteral("pag. %1 / 6").arg(page); }
  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString patientFolderWarning() {
    return QStringLiteral(
        "Attenzione: l'abbinamento di una cartella ad un paziente può avvenire soltanto dopo che la scheda è stata "
        "inserita in archivio.");
  }
  static QString surnameWarning() {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del paziente.");
  }
  static QString folderFailureMessage();
  static QString settingsFailureMessage();

  QLineEdit* field(const QString& name) const;  // "txtCognome"
  QComboBox* txtProvNasc = nullptr;
  QComboBox* txtProvRes = nullptr;
  QLabel* lblPagPrest = nullptr;
  std::array<QLabel*, kSections> lblTitoloSez{};
  std::array<QWidget*, kSections> panSezione{};
  std::array<QWidget*, kServicePages> panPrestazioni{};
  std::array<platform::PictureButton*, kSections> tabButtons{};  // cmdAnagrafe ... cmdLastre
  std::array<platform::Picture*, kSections> tabCurrent{};        // tmpAnagrafe ... tmpLastre

  int currentSection() const;  // 1 to 6
  int currentServicePage() const;  // 1 to 6, from the visible page

  // Routines the other windows of the area use.
  void ClearPatientForm();
  void FillPatientForm(const common::RecordValues& values) { fillForm(values); }
  void RefreshSectionTitles();
  void chooseSection(int section);  // the six tab handlers

  void btnIndietroPrestClick();
  void btnAvantiPrestClick();
  void btnCodFiscClick();
  void btnIvaClick();
  void btnIvaManClick();
  void btnCartaClick();
  void btnEmailClick();
  void btnCartellaClick();
  void btnPrivacyClick();
  void btnStampaTerapieClick();
  void btnAnteprimaDentaleClick();
  void btnStampaDentaleClick();
  void btnEsportaPrestClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdEsportaClick();

protected:
  void FormShow() override;
  void FormClose() override;
  void buildContent() override;
  void clearForm() override { ClearPatientForm(); }
  bool checkBeforeSave() override;
  void duplicateClears() override;
  void revealField(QWidget* control) override;

private:
  QWidget* buildColumn();
  QWidget* buildSection(int section);
  QWidget* buildPersonalData();
  QWidget* buildAnamnesis();
  QWidget* buildNotes();
  QWidget* buildServices();
  QWidget* buildTherapies();
  QWidget* buildFolder();
  QWidget* sectionFrame(int section, QWidget* content, QWidget* titleButton = nullptr);
  void showServicePage(int page);
  void clearServices();

  mutable QHash<QString, QLineEdit*> edits_;
  families::PagedRows* services_ = nullptr;
  // The data controller as read from the settings when the window was shown.
  platform::ShownValues settingsShown_;
};
