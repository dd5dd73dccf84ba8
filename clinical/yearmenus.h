#pragma once
// The year menus of the medical reports and of the prescriptions.

#include "families/yearmenu.h"

class TfrmMenuReferti : public families::YearMenu {
  Q_OBJECT
public:
  explicit TfrmMenuReferti(QWidget* owner = nullptr);
  static families::YearMenuTable memberTable();
};

class TfrmMenuPrescrizioni : public families::YearMenu {
  Q_OBJECT
public:
  explicit TfrmMenuPrescrizioni(QWidget* owner = nullptr);
  static families::YearMenuTable memberTable();
};
