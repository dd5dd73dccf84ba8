/*
 * Declares the widgets the constructor creates as public fields, the static message texts that the
 * dialog shows, and the slots connected to the field and the buttons.
 */
#pragma once
// The login window: the first window shown, it asks for the program's single password.

#include "platform/windows.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class HighlightField;
class Picture;
}  // namespace platform

class TfrmPassword : public platform::ResidentWindow {
  Q_OBJECT
public:
  explicit TfrmPassword(QWidget* parent = nullptr);

  QLineEdit* txtPassword;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QPushButton* btnCambiaPassword;
  QLabel* lblRigo05;
  QFrame* effPassword;
  platform::Picture* imgLogo;
  QLabel* lblMemory;

  static QString wrongPasswordMessage();
  static QString readErrorMessage();

protected:
  void FormShow() override;
  void FormClose() override;

private slots:
  void txtPasswordChange();
  bool txtPasswordKeyDown(int key);
  void cmdOKClick();
  void cmdEsciClick();
  void btnCambiaPasswordClick();

private:
  // True only while cmdEsciClick is running, so that FormClose leaves termination to it.
  bool ending_ = false;
};
