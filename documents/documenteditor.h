#pragma once
// The editor of quotes and pro-forma invoices: one window design for both kinds, fed by the
// kind's table (documents::DocumentKind) and by the windows its toolbar opens, which each kind
// names (TfrmPreventivi, TfrmFatture in documents/documentwindows.h).
//
// The window holds one document of one year's archive: the issuer, the customer and the
// document's number, date and terms in three panels across the top, the thirty article lines
// with their totals (documents::LineArea) below them, and the note and the "IVA esente" mark at
// the foot. The issuer, the terms and the VAT rate come from the settings section "Ditta
// Emittente" at each showing and go back to it, in one replacement, at each closing. Six
// further fields (the additional information) live in hidden labels and are edited in their
// own dialog (TfrmDatiVeicolo).

#include <QLabel>
#include <QString>
#include <QStringList>
#include <array>

#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "families/numberededitor.h"
#include "platform/modal.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace documents {

class LineArea;

// What the toolbar commands of one kind open. Each creates its window with the editor as
// owner, prepares it as the kind's command table says, shows it modally and frees it. The
// last four belong to the invoices alone.
struct DocumentWindows {
  families::Command search;       // cmdTrova: its lblMemory := the kind's tag
  families::Command vatList;      // cmdSospese
  families::Command preview;      // cmdAnteprima
  families::Command print;        // cmdStampa
  families::Command pdf;          // cmdPDF
  families::Command exportAll;    // cmdEsporta
  families::Command importQuote;  // cmdImporta: its lblMemory := "fatture"
  families::Command monthly;      // cmdRiepMensile: its lblAnno := the editor's year
  families::Command quarterly;    // cmdRiepTrimestrale: its lblAnno := the editor's year
  families::Command yearly;       // cmdRiepAnnuale
};

// Writes `text` into the hidden label `name` of a window about to be shown, when it has one.
void setStateText(QWidget& window, const QString& name, const QString& text);

// The commands of DocumentWindows: a window opened with nothing prepared, with a tag in its
// lblMemory, or with the editor's year (its lblAnno, trimmed) in its own lblAnno.
template <class Window>
families::Command opens() {
  return [](families::RecordBrowserForm& editor) { platform::runTransient<Window>(&editor); };
}
template <class Window>
families::Command opensWithTag(const char* tag) {
  return [tag](families::RecordBrowserForm& editor) {
    platform::runTransient<Window>(&editor, [tag](Window& w) {
      setStateText(w, QStringLiteral("lblMemory"), QString::fromLatin1(tag));
    });
  };
}
families::Command withYearOf(std::function<void(families::RecordBrowserForm&, const QString& year)> open);
template <class Window>
families::Command opensWithYear() {
  return withYearOf([](families::RecordBrowserForm& editor, const QString& year) {
    platform::runTransient<Window>(&editor, [&year](Window& w) { setStateText(w, QStringLiteral("lblAnno"), year); });
  });
}

class DocumentEditor : public families::NumberedEditorForm {
  Q_OBJECT
public:
  static constexpr int kHeaderFields = 23;

  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString invalidDateMessage() {
    return QStringLiteral(
        "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
        "valida nel formato gg/mm/anno.");
  }
  // The settings section of the issuer, the terms and the VAT rate, shared by both kinds.
  static const char* settingsSection() { return "Ditta Emittente"; }
  // The thirteen keys of that section and their controls, in the order they are written.
  static const std::vector<families::SettingsKey>& settingsKeys();
  // The 23 header controls in the order Enter moves along them, the last back to the first.
  static const QStringList& headerEnterOrder();

  const DocumentKind& kind() const { return *kind_; }

  // The save's warnings for a missing customer, number or date, in the kind's words.
  QString missingCustomerMessage() const;
  QString missingNumberMessage() const;
  QString missingDateMessage() const;

  // The six fields of the additional information, in record order: memVeicolo, memMarca,
  // memColore, memImmatricolazione, memAlimentazione, memTarga. Made with the window, with
  // their designed texts, like lblInizio ("1") and lblSolare ("ANNO").
  std::array<QLabel*, 6> memLabels{};
  // The logo button beside the issuer's name. Made with the window, like the numbering
  // button, so that it works before the editor is first shown.
  QPushButton* btnLogo = nullptr;

  // Once built (at the first showing or the first request for a control).
  QLineEdit* field(const QString& name) const;  // "txtCliente"
  LineArea* lineArea() const { return lineArea_; }
  QCheckBox* chkSaldata() const { return chkSaldata_; }

  // The clear routine: empties the document on screen and keeps the issuer, the terms (payment,
  // bank, IBAN) and the VAT rate; line amounts and totals empty, page 1 shown, the province
  // lists without a selection, the position emptied, the focus on the customer.
  void clearDocumentForm();

  // The editor's own commands.
  void cmdDatiComputerClick();
  void btnLogoClick();
  void btnCancDittaClick();
  void impClienteClick();
  void impOggiClick();

protected:
  DocumentEditor(const DocumentKind& kind, const DocumentWindows& windows, QWidget* owner);

  void buildContent() override;
  void clearForm() override { clearDocumentForm(); }
  bool prepareSave() override;
  bool checkBeforeSave() override;
  // A number of the lines or totals whose cut drops only the ",00" the amount completion
  // added is stored without a word: its value is unchanged.
  bool cutKeepsValue(const common::Field& field, const QString& text) const override;
  void startDocument() override;

private:
  QWidget* buildPanel(const QString& name, const QString& accessible, int panel);
  QWidget* buildFoot();

  const DocumentKind* kind_;
  LineArea* lineArea_ = nullptr;
  QCheckBox* chkSaldata_ = nullptr;
  // The save's warnings for a missing customer, number and date, in the kind's words.
  std::array<QByteArray, 3> requiredWarnings_;
};

}  // namespace documents
