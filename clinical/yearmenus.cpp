/*
 * Describes the two year menus, one for medical reports and one for prescriptions, as tables that
 * the generic year menu works from. Each class's static memberTable() builds its table anew on
 * every call, and its constructor passes that table to YearMenu. The two tables differ in
 * captions, picture, archive extension (".ref" or ".med"), editor window and tag, and help texts.
 * Both use the same names for the year field and the open button, and neither has a second box.
 */
#include "clinical/yearmenus.h"

#include "clinical/helptexts.h"

// The help title and text are taken from the clinical help functions each time the table is built.
families::YearMenuTable TfrmMenuReferti::memberTable() {
  return {
      .caption = QStringLiteral(" Velkaro 3.0 - Emissione Referti"),
      .yearEditName = QStringLiteral("txtAnnoPreventivi"),
      .openButtonName = QStringLiteral("btnApriPreventivi"),
      .yearBoxTitle = QStringLiteral("Archivio referti:"),
      .information = QStringLiteral("In questo ambiente è possibile emettere referti per i propri pazienti."),
      .informationName = QStringLiteral("lblInfo"),
      .picture = QStringLiteral("referti.svg"),
      .extension = QStringLiteral(".ref"),
      .editorInstance = QStringLiteral("frmReferti"),
      .editorCaption = QStringLiteral(" Velkaro 3.0 - Emissione referti anno "),
      .editorTag = QStringLiteral("referti"),
      .helpTitle = clinical::reportsHelpTitle(),
      .helpText = clinical::reportsHelpText(),
      .secondBox = std::nullopt,
  };
}

TfrmMenuReferti::TfrmMenuReferti(QWidget* owner) : YearMenu(memberTable(), owner) {}

// Same shape as the reports table. Only the texts, the picture, the ".med" extension and the
// frmPrescrizioni editor differ.
families::YearMenuTable TfrmMenuPrescrizioni::memberTable() {
  return {
      .caption = QStringLiteral(" Velkaro 3.0 - Emissione Prescrizioni"),
      .yearEditName = QStringLiteral("txtAnnoPreventivi"),
      .openButtonName = QStringLiteral("btnApriPreventivi"),
      .yearBoxTitle = QStringLiteral("Archivio prescrizioni:"),
      .information = QStringLiteral(
          "In questo ambiente è possibile emettere prescrizioni di farmaci o analisi cliniche per i propri "
          "pazienti."),
      .informationName = QStringLiteral("lblInfo"),
      .picture = QStringLiteral("prescrizioni.svg"),
      .extension = QStringLiteral(".med"),
      .editorInstance = QStringLiteral("frmPrescrizioni"),
      .editorCaption = QStringLiteral(" Velkaro 3.0 - Archivio prescrizioni anno "),
      .editorTag = QStringLiteral("prescrizioni"),
      .helpTitle = clinical::prescriptionsHelpTitle(),
      .helpText = clinical::prescriptionsHelpText(),
      .secondBox = std::nullopt,
  };
}

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(QWidget* owner) : YearMenu(memberTable(), owner) {}
