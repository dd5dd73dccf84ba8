#pragma once
// The article lines of a quote or pro-forma invoice editor: thirty lines, each with its
// quantity, code, description, price, discount, amount label, exemption mark and article
// picker button, shown five at a time on six pages with their arrows, and the totals row below
// them (the VAT rate, the five totals and "Calcola"). One block for both kinds of document;
// the kind gives the grand total's caption and the picker's tags.
//
// Every control carries the name the editor's record binds (txtQuant01 ... txtQuant30,
// txtImporto01, chkEs01, txtPercIva, txtTotFattura ...), so the editor's save, browsing and
// clear reach them through its field bindings like any other field.

#include <QWidget>

#include "documents/documentrecord.h"

class QPushButton;
namespace platform {
class StatusHint;
}

namespace documents {

class LineArea : public QWidget {
  Q_OBJECT
public:
  LineArea(const DocumentKind& kind, platform::StatusHint* hints, QWidget* parent = nullptr);

  const DocumentKind& kind() const { return *kind_; }

  // The page shown, 1 to 6, and the page panels grpPage01 ... grpPage06.
  int currentPage() const;
  QWidget* page(int page) const;
  // Shows one page; the others are hidden.
  void showPage(int page);

  QPushButton* calcolaButton() const { return cmdCalcola_; }

  // The editor's clear: every line's texts, amounts and marks and the five totals empty (not
  // "0,00"), page 1 shown; the VAT rate kept.
  void clear();

  // "Calcola": the line amounts and the totals from the controls. False when the calculation
  // failed (the user has been told); the save refuses to write then.
  bool calculate();

private:
  const DocumentKind* kind_;
  QPushButton* cmdCalcola_ = nullptr;
  std::vector<QWidget*> pages_;
};

}  // namespace documents
