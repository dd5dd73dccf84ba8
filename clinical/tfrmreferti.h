#pragma once
// The medical report editor: the reports of one year's archive, numbered, written and saved
// one at a time. The practice header and the report's data stand in three boxes across the
// top; the report's six sections lie in one place below, one shown at a time, chosen with a
// column of picture tabs. The print button writes the report as an RTF document.

#include <array>

#include "families/numberededitor.h"

class QCheckBox;
class QLineEdit;
namespace platform {
class Memo;
class Picture;
class PictureButton;
}  // namespace platform

class TfrmReferti : public families::NumberedEditorForm {
  Q_OBJECT
public:
  explicit TfrmReferti(QWidget* owner = nullptr);

  static constexpr int kSections = 6;

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString invalidDateMessage() {
    return QStringLiteral(
        "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
        "valida nel formato gg/mm/anno.");
  }

  // The controls, once the window is built (they are built at the first showing or the first
  // request for a control).
  QLineEdit* field(const QString& name) const;  // "txtPaziente"
  platform::Memo* memo(int section) const;      // 1 to 6: txtSintomi ... txtDiagnosi
  QCheckBox* chkEmergenza = nullptr;
  std::array<QWidget*, kSections> panSezione{};                  // panSintomi ... panDiagnosi
  std::array<platform::PictureButton*, kSections> tabButtons{};  // cmdSintomi ... cmdDiagnosi
  std::array<platform::Picture*, kSections> tabCurrent{};        // tmpSintomi ... tmpDiagnosi

  int currentSection() const;  // 1 to 6, from the visible panel

  // Empties the report on screen, keeping the practice header and the place; section 1 shown,
  // the focus on the request's reference.
  void ClearReportForm();
  // Shows a section's panel and selected tab; the section's memo takes the focus when asked.
  void chooseSection(int section, bool focusMemo = true);

  // The commands of the report editor's own.
  void cmdDuplicaClick();  // the emergency list
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void impPazienteClick();
  void impDataClick();
  void impOraInizioClick();
  void impOraFineClick();

protected:
  void buildContent() override;
  void clearForm() override { ClearReportForm(); }
  bool checkBeforeSave() override;
  void startDocument() override;
  void revealField(QWidget* control) override;

private:
  QWidget* buildBox(const QString& name, const QString& title, QWidget* content);
  QWidget* buildTabs();
  QWidget* buildSectionPanel(int section);
};
