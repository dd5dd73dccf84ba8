#pragma once
// The windows that find and list the stored quotes and pro-forma invoices: the searches, the
// lists of the documents subject to VAT, the exports of the year and the import of a quote
// into the invoice on screen. Each is a member of its family fed the kind's table; they read
// the year archive and write only the editor's controls (and the export its file).
//
// The searches and the lists read the archive the editor of their kind has open, the trimmed
// text of its hidden `lblFile`; the import reads the quotes of a year it asks for. A chosen
// line loads the record it was built from, that record alone, into the editor.

#include <QString>

#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "families/exportwindow.h"
#include "families/filterlistwindow.h"
#include "families/searchwindow.h"

namespace documents {

// The archive the editor of `kind` has open: the trimmed text of its `lblFile` (empty when
// there is no editor, which no archive can be opened under).
QString editorArchivePath(const DocumentKind& kind);

// The list line of one stored document: the kind's prefix ("Fatt. n. ", "Prev. n. "), the
// number " del " the date in 25 columns, the client (35), "  C.F. " and the client's tax code
// (16), "  Rif. " and the reference (35), "  Tot. € " and the grand total whole.
families::LineFormat documentListLine(const DocumentKind& kind);

// The search of the kind's year: ten criteria, the count "Il presente elenco contiene n
// schede.", the kind's tag loading the whole record and its position into the editor.
const families::SearchWindowTable& documentSearchTable(const DocumentKind& kind);

// The documents of the kind's year not marked VAT-exempt (the mark reads exactly "No").
const families::FilterListTable& vatListTable(const DocumentKind& kind);

// Every document of the kind's year, 25 columns, to "Fatture.xls" or "Preventivi.xls".
families::ExportTable documentExportTable(const DocumentKind& kind);

// The import: the quotes of a year of four digits, sorted by their lines, the tag "fatture"
// writing a quote's content into the invoice editor without its number, date, "IVA esente"
// mark and position.
const families::SearchWindowTable& quoteImportTable();

// The target of the import: every control of the invoice editor but the number, the date and
// the "IVA esente" mark; the position is left alone.
families::RecordTarget quoteImportTarget();

}  // namespace documents

class TfrmTrovaPreventivi : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

class TfrmTrovaFatture : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

class TfrmSospesi : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmSospesi(QWidget* owner = nullptr);
};

class TfrmSospese : public families::FilterListWindow {
  Q_OBJECT
public:
  explicit TfrmSospese(QWidget* owner = nullptr);
};

class TfrmExpPreventivi : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};

class TfrmExpFatture : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpFatture(QWidget* owner = nullptr);
};

class TfrmImportaPreventivi : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmImportaPreventivi(QWidget* owner = nullptr);
};
