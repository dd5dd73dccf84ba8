#pragma once
// The exports of the three registers to spreadsheet files in the program folder: the
// suppliers to "Fornitori.xls", the price list to "Magazzino.xls" and the drugs to
// "Archivio_Farmaci.xls". Each reads its whole archive, never the register window.

#include "families/exportwindow.h"

class TfrmExpFornitori : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpFornitori(QWidget* owner = nullptr);

  // Every card of "Fornitori.pro" in file order, 22 columns.
  static families::ExportTable exportTable();
};

class TfrmExpServizi : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpServizi(QWidget* owner = nullptr);

  // Every card of "Magazzino.pro" in file order, 14 columns.
  static families::ExportTable exportTable();
};

class TfrmExpFarmaci : public families::ExportWindow {
  Q_OBJECT
public:
  explicit TfrmExpFarmaci(QWidget* owner = nullptr);

  // Every card of "Farmaci.pro" in file order, 25 columns.
  static families::ExportTable exportTable();
};
