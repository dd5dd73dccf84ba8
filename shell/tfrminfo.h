#pragma once
// The information box (an e-mail link for requests) and the copyright box (a link to the
// maker's web site).

#include "platform/windows.h"

class QPushButton;
namespace platform {
class LinkLabel;
class Picture;
}  // namespace platform

class TfrmInfo : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmInfo(QWidget* owner = nullptr);
  platform::LinkLabel* lnkWeb;
  platform::Picture* imgEmail;
  QPushButton* btnChiudi;

  // quote + "mailto:" + address + subject and body + quote, not percent-encoded.
  static QString mailCommand();

protected:
  void showEvent(QShowEvent* event) override;

private slots:
  void lnkWebClick();
};

class TfrmSplash : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmSplash(QWidget* owner = nullptr);
  platform::LinkLabel* lnkWeb;
  platform::Picture* imgWeb;
  QPushButton* btnChiudi;

protected:
  void showEvent(QShowEvent* event) override;

private slots:
  void lnkWebClick();
};
