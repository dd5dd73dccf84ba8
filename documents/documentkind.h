#pragma once
// The table of the two kinds of document, quotes and pro-forma invoices: the instances, files,
// settings sections, tags, captions and hints in which they differ.

#include <QString>
#include <span>

namespace documents {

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
