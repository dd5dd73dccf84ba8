#pragma once
// The year menus of the quotes and of the pro-forma invoices; the invoice menu also opens
// the statistics of the invoices.

#include "families/yearmenu.h"

class TfrmMenuPreventivi : public families::YearMenu {
  Q_OBJECT
public:
  explicit TfrmMenuPreventivi(QWidget* owner = nullptr);
  static families::YearMenuTable memberTable();
};

class TfrmMenuFatture : public families::YearMenu {
  Q_OBJECT
public:
  explicit TfrmMenuFatture(QWidget* owner = nullptr);
  static families::YearMenuTable memberTable();
};
