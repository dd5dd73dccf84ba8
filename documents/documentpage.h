#pragma once
// The document page: the one A4 sheet on which a quote or a pro-forma invoice is printed,
// previewed and written as PDF, and its filling from the editor of its kind.
//
// The page is a table of 249 objects (226 text boxes, the logo, 6 rectangles and 16 lines)
// placed in millimetres inside 10 mm margins. Every box that shows a value is named after the
// editor control whose value it shows ("txtCliente"), the boxes with fixed titles begin with
// "tit". The thirty article rows are generated from the column table. Text boxes are Arial,
// one line cut at the box's edge, standing at their top (the note alone vertically centred).
// The invoice page and the quote page differ only in the few texts and weights of
// DocumentPageKind.

#include <QImage>
#include <QString>
#include <vector>

#include "families/controlfilledreport.h"
#include "platform/report.h"

namespace documents {

struct DocumentKind;

// What the page and its windows show by kind of document.
struct DocumentPageKind {
  const char* editorInstance;  // "frmFatture": the editor whose controls fill the page
  const char* reportName;      // "Fattura Proforma": the preview's caption, the print job's title
  const char* numberPrefix;    // "Fattura Proforma n. ": txtNumFatt's design text and prefix
  const char* totalTitle;      // "TOT. DOCUMENTO": titTotFattura
  const char* footnote;        // titConai
  bool boldClientTaxLines;     // txtIvaCliente and txtCodFiscCliente in bold
  const char* printCaption;    // " Stampa fattura proforma"
  const char* pdfFile;         // "Fattura.pdf", in the program folder
  const char* pdfTitle;        // "Fattura": title and subject of the PDF's information
};

const DocumentPageKind& invoicePageKind();
const DocumentPageKind& quotePageKind();
// The page kind of an editor's kind of document.
const DocumentPageKind& pageKindOf(const DocumentKind& kind);

inline constexpr int kDocumentPageObjects = 249;
inline constexpr int kDocumentPageRows = 30;

// The page as designed: the value boxes hold their design texts ("Cliente", "1",
// "Descrizione articolo"...), the picture box no picture.
platform::ReportPage documentPage(const DocumentPageKind& kind);

// The 210 value boxes in the order the filling writes them: the header and the parties, the
// thirty rows column by column, the totals, the six additional fields. Each is the trimmed
// text of the editor control of the same name behind its fixed prefix; the client's tax code
// and VAT number print with their labels only when given.
const std::vector<families::BoxFill>& documentPageFills(const DocumentPageKind& kind);

// The document information of the kind's PDF file: title and subject, the program's maker
// as author, the creator, viewers asked to show the title and not to scale the page.
platform::PdfSettings documentPdfSettings(const DocumentPageKind& kind);

// Fills `page` (a documentPage) from the start-up instance of the kind's editor: portrait,
// the logo in imgLogo, every value box replaced whole. Reads the editor and changes nothing
// in it; computes nothing.
void FillDocumentPage(const DocumentPageKind& kind, platform::ReportPage& page, const QImage& logo);

}  // namespace documents
