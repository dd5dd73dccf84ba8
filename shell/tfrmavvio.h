#pragma once
// The picture menu: the hub from which every work area is reached and to which every work
// area returns when it closes.

#include <QList>

#include "platform/windows.h"

namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

class TfrmAvvio : public platform::ResidentWindow {
  Q_OBJECT
public:
  explicit TfrmAvvio(QWidget* parent = nullptr);

  // One work area: its picture, its caption strip and the start-up instance it shows.
  struct Area {
    const char* picture;   // objectName of the picture
    const char* strip;     // objectName of the caption strip
    const char* file;      // the picture's file
    const char* caption;   // the strip's text
    const char* opens;     // accessible name: the area it opens
    const char* target;    // start-up instance shown
  };
  static const QList<Area>& areas();

  platform::PictureButton* imgInfo;
  platform::PictureButton* imgGuida;
  platform::PictureButton* imgCopyright;
  platform::PictureButton* imgEsci;
  platform::PictureButton* imgSito;

  static QString generalHelpTitle();

protected:
  void FormClose() override;

private slots:
  void showArea(const QString& target);
  void imgInfoClick();
  void imgGuidaClick();
  void imgCopyrightClick();
  void imgSitoClick();
  void imgEsciClick();
};
