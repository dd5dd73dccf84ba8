#pragma once
// The windows of the appointment book. Every class the start-up creates for this area is declared
// here or in a header included here. Windows still being prepared stand in as placeholders with
// their final class name, lifetime and caption.

#include "families/pendingwindows.h"

class TfrmScadenzario : public families::PendingAreaWindow {
  Q_OBJECT
public:
  explicit TfrmScadenzario(QWidget* owner = nullptr);

protected:
  void FormClose() override;
};

class TfrmExpImminenti : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpImminenti(QWidget* owner = nullptr);
};

class TfrmExpGiornaliere : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpGiornaliere(QWidget* owner = nullptr);
};

class TfrmExpMensili : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpMensili(QWidget* owner = nullptr);
};

class TfrmExpScadenzario : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmExpScadenzario(QWidget* owner = nullptr);
};

class TfrmConfermati : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmConfermati(QWidget* owner = nullptr);
};

class TfrmNonConfermati : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmNonConfermati(QWidget* owner = nullptr);
};

class TfrmTrovaScadenzario : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);
};

class TfrmDaConfermare : public families::PendingDialog {
  Q_OBJECT
public:
  explicit TfrmDaConfermare(QWidget* owner = nullptr);
};
