/*
 * Fills one YearMenuTable for each of the two year menus and passes it to the YearMenu base class,
 * which does all the work. The two tables differ in their names, file extension (".pre" or
 * ".fat"), editor instance and tag. Both use the same commercial help. Only the invoice table adds
 * a second box, whose button carries the tag "statistiche_fat" to the instance "frmStatistiche".
 */
#include "documents/yearmenus.h"

#include "documents/helptexts.h"

// Static, so the table can be read without building the dialog. The designated initializers must
// follow the declaration order of YearMenuTable's fields, or the code does not compile.
families::YearMenuTable TfrmMenuPreventivi::memberTable() {
  return {
      .caption = QStringLiteral(" Velkaro 3.0 - Emissione Preventivi"),
      .yearEditName = QStringLiteral("txtAnnoPreventivi"),
      .openButtonName = QStringLiteral("btnApriPreventivi"),
      .yearBoxTitle = QStringLiteral("Archivio preventivi:"),
      .information = QStringLiteral("In questo ambiente è possibile emettere preventivi per i propri pazienti."),
      .informationName = QStringLiteral("lblInfo"),
      .picture = QStringLiteral("preventivi.svg"),
      .extension = QStringLiteral(".pre"),
      .editorInstance = QStringLiteral("frmPreventivi"),
      .editorCaption = QStringLiteral(" Velkaro 3.0 - Archivio preventivi anno "),
      .editorTag = QStringLiteral("preventivi"),
      .helpTitle = documents::commercialHelpTitle(),
      .helpText = documents::commercialHelpText(),
      .secondBox = std::nullopt,
  };
}

// The table is built before the base class, which gets it as its first argument; this class adds
// nothing else.
TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* owner) : YearMenu(memberTable(), owner) {}

// Differs from the quote table in its names and extension, and in filling secondBox where the
// quote table leaves std::nullopt.
families::YearMenuTable TfrmMenuFatture::memberTable() {
  return {
      .caption = QStringLiteral(" Velkaro 3.0 - Emissione fatture proforma"),
      .yearEditName = QStringLiteral("txtAnnoFatture"),
      .openButtonName = QStringLiteral("btnApriFatture"),
      .yearBoxTitle = QStringLiteral("Archivio fatture proforma:"),
      .information = QStringLiteral(
          "In questo ambiente è possibile emettere fatture proforma per i propri pazienti e visualizzare "
          "grafici statistici degli incassi mensili."),
      .informationName = QStringLiteral("lblInformazioni"),
      .picture = QStringLiteral("fatture.svg"),
      .extension = QStringLiteral(".fat"),
      .editorInstance = QStringLiteral("frmFatture"),
      .editorCaption = QStringLiteral(" Velkaro 3.0 - Archivio fatture proforma anno "),
      .editorTag = QStringLiteral("fatture"),
      .helpTitle = documents::commercialHelpTitle(),
      .helpText = documents::commercialHelpText(),
      .secondBox =
          families::YearMenuSecondBox{
              .title = QStringLiteral("Grafici statistici incassi mensili:"),
              .buttonName = QStringLiteral("btnApriRiepStats"),
              .tag = QStringLiteral("statistiche_fat"),
              .targetInstance = QStringLiteral("frmStatistiche"),
              .picture = QStringLiteral("grafico.svg"),
          },
  };
}

// Built the same way as TfrmMenuPreventivi.
TfrmMenuFatture::TfrmMenuFatture(QWidget* owner) : YearMenu(memberTable(), owner) {}
