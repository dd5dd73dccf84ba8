#pragma once
// The logo dialog: the picture that the documents print, kept as "Logo.bmp" in the program
// folder. The user loads a JPEG or bitmap file, goes back to the built-in logo or clears
// the logo; "Applica e chiudi" stores what the picture area shows.

#include <QImage>
#include <QWidget>

#include "platform/dialogparts.h"

class QPushButton;
namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

namespace dialogs {

// A picture held whole and shown fitted into the area, its proportions kept.
class LogoPicture : public QWidget {
  Q_OBJECT
public:
  LogoPicture(const QString& objectName, QSize size, QWidget* parent = nullptr);
  const QImage& image() const { return image_; }
  void setImage(const QImage& image);
  QSize sizeHint() const override { return size_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QSize size_;
  QImage image_;
};

// The built-in logo: a blue caduceus on white, 297 x 184.
QImage builtInLogo();

// The blank logo: 2 x 2 white.
QImage blankLogo();

// The program folder + "Logo.bmp".
QString logoPath();

// The picture of a logo file; null when it is missing, unreadable, not a picture, or a bitmap
// cut short (the picture reader would fill its missing rows with whatever memory held).
QImage readLogo(const QString& path);

// A picture as an uncompressed 24-bit BMP file at its own size; transparent parts become
// white. Empty for a null picture.
QByteArray bmpBytes(const QImage& image);

// A logo button: the dialog with `owner` as owner, shown modally; nothing is read back.
void openLogo(QWidget* owner);

}  // namespace dialogs

class TfrmLogo : public platform::FixedDialog {
  Q_OBJECT
public:
  explicit TfrmLogo(QWidget* owner = nullptr);

  platform::Picture* imgTitolo;
  dialogs::LogoPicture* imgLogo;
  dialogs::LogoPicture* imgTemp;    // hidden: the built-in logo
  dialogs::LogoPicture* imgBianco;  // hidden: the blank logo
  platform::PictureButton* btnCancLogo;
  platform::PictureButton* imgEuro;
  QPushButton* btnSfoglia;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

  static QString loadFailedMessage();
  static QString saveFailedMessage();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();

private slots:
  void btnSfogliaClick();
  void btnCancLogoClick();
  void imgEuroClick();
  void btnApplicaClick();
  void btnAnnullaClick();
};
