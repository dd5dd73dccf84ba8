#pragma once
// Quotes and pro-forma invoices: the one record layout of both archives ("<year>.pre",
// "<year>.fat"), 246 fields, 4,926 bytes, and the table of the two kinds of document.
//
// Each field is named after the editor control that shows it, without its prefix: "txt" for
// the edits (and the amount and total labels, which are named with "txt" too), "mem"
// for the six hidden labels of the additional information, "chk" for the 31 marks. The thirty
// article lines are stored column by column.

#include <QString>
#include <span>

#include "common/recordlayout.h"
#include "families/fieldbindings.h"

namespace documents {

inline constexpr int kDocumentRecordSize = 4926;
inline constexpr int kDocumentFieldCount = 246;
inline constexpr int kDocumentLines = 30;

const common::RecordLayout& documentLayout();

// The editor's controls: edits and labels loaded trimmed, the six additional-information
// labels, the 31 marks; cleared texts empty (the clear shows the totals empty, not "0,00").
const families::FieldBindings& documentBindings();

// The status hint of a control whose hint names the kind of document.
struct KindHint {
  const char* control;  // "cmdSalva"
  const char* hint;     // "Salva o aggiorna il preventivo corrente."
};

// Everything in which the two kinds of document differ.
struct DocumentKind {
  const char* editorInstance;    // "frmPreventivi"
  const char* yearMenuInstance;  // "frmMenuPreventivi"
  const char* extension;         // ".pre"
  const char* numberingSection;  // "Numerazione Preventivi"
  const char* tag;               // "preventivi": the editor's caller tag
  const char* articleTagPrefix;  // "pre_art_": the article picker's tags, + "01" .. "30"
  const char* captionPrefix;     // " Velkaro 3.0 - Archivio preventivi anno " + the year
  const char* numberCaption;     // "Preventivo n."
  const char* totalCaption;      // "TOTALE PREVENTIVO:"
  const char* documentWords;     // "del preventivo": the document in the save messages
  const char* customerWord;      // "Cliente": the customer in the first save message
  bool invoiceCommands;          // the import of a quote and the summaries: invoices only
  const char* designedCaption;   // " Velkaro 3.0 - Archivio Preventivi": until a year is opened
  const char* numberingCaption;  // "Impostazione inizio numerazione preventivi"
  std::span<const KindHint> hints;  // the hints that name the kind, by control

  // The hint of `control` in this kind; empty for a control whose hint is the same in both.
  QString hintOf(const QString& control) const;
};

const DocumentKind& quoteKind();
const DocumentKind& invoiceKind();

}  // namespace documents
