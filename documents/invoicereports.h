#pragma once
// The invoice summaries by year, month and quarter, and the statistics chart.

#include "families/pendingwindows.h"

class TfrmRiepAnnuale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};

class TfrmRiepMensile : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

class TfrmRiepTrimestrale : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

class TfrmStatistiche : public families::PendingAreaWindow {
  Q_OBJECT
public:
  explicit TfrmStatistiche(QWidget* owner = nullptr);
};
