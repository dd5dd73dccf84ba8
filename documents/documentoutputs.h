#pragma once
// The print, preview and PDF windows of quotes and pro-forma invoices: for each kind a small
// modal window whose button fills the document page from the editor on screen and prints it,
// previews it, or writes it as "Fattura.pdf" / "Preventivo.pdf" in the program folder and
// offers to open it. Each reads the practice logo ("Logo.bmp", the built-in caduceus when it is
// missing or damaged) when it is shown. Print and preview always close the window; the PDF
// window stays open after the answer No and after a file it could not write.

#include "families/controlfilledreport.h"

class TfrmStampaPrev : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaPrev(QWidget* owner = nullptr);
};

class TfrmAnteprimaPrev : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_Prev : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Prev(QWidget* owner = nullptr);
};

class TfrmStampaFat : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmStampaFat(QWidget* owner = nullptr);
};

class TfrmAnteprimaFat : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmAnteprimaFat(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_Fat : public families::DocumentPrintForm {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Fat(QWidget* owner = nullptr);
};
