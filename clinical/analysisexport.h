#pragma once
// The export of the clinical-test catalogue to "Analisi_Cliniche.xls" in the program folder:
// every card of "Analisi.pro" in file order, read from the archive, never from the window.

#include "families/exportwindow.h"

class TfrmExpAnalisi : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpAnalisi(QWidget* owner = nullptr);

  // Every card of "Analisi.pro" in file order, 23 columns.
  static families::ExportTable exportTable();
};
