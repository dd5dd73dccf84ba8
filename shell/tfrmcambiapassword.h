#pragma once
// The password change dialog: checks the old password, asks for the new one twice and
// stores it scrambled. The only writer of the password store.

#include "platform/windows.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
}

class TfrmCambiaPassword : public platform::ResidentWindow {
  Q_OBJECT
public:
  explicit TfrmCambiaPassword(QWidget* parent = nullptr);

  QLineEdit* txtPasswordOld;
  QLineEdit* txtPasswordNew;
  QLineEdit* txtConferma;
  QFrame* effPasswordOld;
  QFrame* effPasswordNew;
  QFrame* effConferma;
  QPushButton* cmdEsci;
  QPushButton* cmdOK;
  platform::Picture* imgLogo;
  QLabel* lblMemory;

  static QString wrongOldMessage();
  static QString notConfirmedMessage();
  static QString unsupportedCharacterMessage();
  static QString successMessage();
  static QString errorMessage();

protected:
  void FormShow() override;
  void FormClose() override;

private slots:
  void editChange();
  void cmdOKClick();
  void cmdEsciClick();
};
