#pragma once
// The export of the patient archive to the spreadsheet file "Pazienti.xls".

#include "families/exportwindow.h"

class TfrmExpPazienti : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpPazienti(QWidget* owner = nullptr);

  // The window's table: every card of "Pazienti.pro" in file order, 25 columns.
  static families::ExportTable exportTable();
};
