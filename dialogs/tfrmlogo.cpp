/*
 * Provides the logo dialog and the picture helpers it relies on. The dialog keeps three
 * LogoPicture widgets: the visible one, which the buttons change, and two hidden ones that cache
 * the built-in caduceus and a 2 x 2 white blank. When the application shows the dialog, the stored
 * file is read through readLogo, and the built-in picture is used when that read fails. On apply,
 * bmpBytes turns the visible picture into opaque BMP bytes and common::replaceFile writes them;
 * the dialog closes only after that write succeeds.
 */
#include "dialogs/tfrmlogo.h"

#include <QBuffer>
#include <cstdlib>
#include <QtEndian>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "common/atomicfile.h"
#include "common/programfolder.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace dialogs {

namespace {

// Equal to the size of the SVG's viewBox and of the picture area, so the built-in logo fills the
// area with no scaling.
constexpr QSize kLogoSize(297, 184);

// The built-in logo is drawn from this picture, so that it never depends on a file.
constexpr char kCaduceus[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="297" height="184" viewBox="0 0 297 184">
<rect x="0" y="0" width="297" height="184" fill="#FFFFFF"/>
<g fill="#1F5FAF">
<rect x="145" y="30" width="7" height="146" rx="3.5"/>
<circle cx="148.5" cy="22" r="9"/>
<path d="M144,42 C128,27 104,22 80,26 C94,30 102,33 108,37 C96,37 88,39 82,44 C96,44 106,46 112,49 C104,51 98,55 94,59 C110,57 128,53 144,51 Z"/>
<path d="M153,42 C169,27 193,22 217,26 C203,30 195,33 189,37 C201,37 209,39 215,44 C201,44 191,46 185,49 C193,51 199,55 203,59 C187,57 169,53 153,51 Z"/>
<ellipse cx="133" cy="66" rx="8" ry="5.5"/>
<ellipse cx="164" cy="66" rx="8" ry="5.5"/>
</g>
<g fill="none" stroke="#1F5FAF" stroke-width="5" stroke-linecap="round">
<path d="M136,70 C124,80 124,90 148,98 C172,106 172,120 148,128 C124,136 124,150 148,158 C160,162 160,168 152,172"/>
<path d="M161,70 C173,80 173,90 149,98 C125,106 125,120 149,128 C173,136 173,150 149,158 C137,162 137,168 145,172"/>
</g>
<circle cx="130" cy="65" r="1.5" fill="#FFFFFF"/>
<circle cx="167" cy="65" r="1.5" fill="#FFFFFF"/>
</svg>
)";

}  // namespace

// The widget is given a fixed size, and that same size is returned as its size hint, so layouts
// never stretch it.
LogoPicture::LogoPicture(const QString& objectName, QSize size, QWidget* parent) : QWidget(parent), size_(size) {
  setObjectName(objectName);
  setFixedSize(size);
}

void LogoPicture::setImage(const QImage& image) {
  image_ = image;
  update();
}

void LogoPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!image_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is scaled up or down to fit, with its proportions kept: a 600 x 300 image in 297
    // x 184 becomes 297 x 148 and is placed at (0, 18), because (184 - 148) / 2 = 18.
    const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, image_);
  }
  // The border is drawn after the picture so it stays on top; the rectangle is shrunk by one pixel
  // so the right and bottom lines fall inside the widget.
  painter.setPen(QColor(0x46, 0x82, 0xB4));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QImage builtInLogo() {
  // The image is filled white before rendering, so any part the SVG leaves undrawn is white and
  // the result stays opaque.
  QImage image(kLogoSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer{QByteArray(kCaduceus)};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kLogoSize)));
  return image;
}

QImage blankLogo() {
  // Once fitted into the 297 x 184 area, this becomes a 184 x 184 white square on a white
  // background, so only the border shows.
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

namespace {

// Whether a bitmap file holds every pixel row its header declares. The picture reader takes
// a bitmap cut short without complaint and leaves the missing rows undefined, so such a file
// would print whatever memory held. Other formats, and compressed bitmaps, are left to the
// reader.
bool bitmapComplete(const QByteArray& bytes) {
  // Files that do not start with "BM" are not bitmaps, so they pass this check and the picture
  // reader alone judges them.
  if (!bytes.startsWith("BM")) return true;
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  const auto u16 = [p](int at) { return qint64(qFromLittleEndian<quint16>(p + at)); };
  const auto u32 = [p](int at) { return qint64(qFromLittleEndian<quint32>(p + at)); };
  const auto i32 = [p](int at) { return qint64(qFromLittleEndian<qint32>(p + at)); };
  // 26 bytes is the 14-byte file header plus the 12-byte core header; a bitmap shorter than that
  // cannot be checked and is refused.
  if (bytes.size() < 26) return false;
  const qint64 pixels = u32(10);
  qint64 width, height, bits, compression = 0;
  // Offset 14 holds the size of the info header, and 12 marks the core layout.
  if (u32(14) == 12) {  // the old core header: 16-bit sizes
    width = u16(18);
    height = u16(20);
    bits = u16(24);
  } else {
    // 34 bytes is the smallest file that still reaches the 4-byte compression field at offset 30.
    if (bytes.size() < 34) return false;
    width = i32(18);
    height = i32(22);
    bits = u16(28);
    compression = u32(30);
  }
  // Only 0 (none) and 3 (bit fields) leave the rows stored at a fixed width that can be worked out
  // here.
  if (compression != 0 && compression != 3) return true;  // run-length or embedded: the reader's
  // Each row is padded to a multiple of 4 bytes: 297 pixels at 24 bits gives (7128 + 31) / 32 * 4
  // = 892 bytes, which is 891 bytes of pixels plus one byte of padding.
  const qint64 rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
  const qint64 room = bytes.size() - pixels;
  // A negative height means the rows are stored top-down, so the absolute value is used. Dividing
  // the available room avoids multiplying two large values. A pixel offset past the end of the
  // file gives negative room and fails. A zero row size, from a zero width or zero bits, accepts
  // any length.
  return room >= 0 && (rowBytes == 0 || std::abs(height) <= room / rowBytes);
}

}  // namespace

// A file that cannot be opened gives a null image, the same result as a truncated or undecodable
// file.
QImage readLogo(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image;
  if (!bitmapComplete(bytes) || !image.loadFromData(bytes)) return {};
  return image;
}


QString logoPath() { return common::inProgramFolder(QStringLiteral("Logo.bmp")); }

QByteArray bmpBytes(const QImage& image) {
  if (image.isNull()) return {};
  // Without transparency every reader of the file sees the same picture.
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  {
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Returns empty when encoding fails, which btnApplicaClick reports just as it does a null
  // picture.
  if (!opaque.save(&buffer, "BMP")) return {};
  return bytes;
}

void openLogo(QWidget* owner) { platform::runTransient<TfrmLogo>(owner); }

}  // namespace dialogs

QString TfrmLogo::loadFailedMessage() {
  return QStringLiteral(
      "Attenzione: il file selezionato non contiene un'immagine in formato Jpeg o Bitmap leggibile.\r\n\r\n"
      "Il logo non è stato modificato.");
}

QString TfrmLogo::saveFailedMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile salvare il logo.\r\n\r\n"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

TfrmLogo::TfrmLogo(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Impostazione logo"), QSize(362, 371), Placement::Owner) {
  imgTitolo = new platform::Picture(QStringLiteral("imgTitolo"), QStringLiteral("banner_logo.svg"), QSize(338, 96), this);
  imgTitolo->setAccessibleName(
      QStringLiteral("Impostazione logo: caricare il logo in formato Jpeg o Bitmap di 297 x 184 pixel"));

  auto* area = new QWidget(this);
  // The area has no layout; the logo sits at its origin and the two buttons are placed by hand.
  area->setFixedSize(297, 184);
  imgLogo = new dialogs::LogoPicture(QStringLiteral("imgLogo"), QSize(297, 184), area);
  imgLogo->setAccessibleName(QStringLiteral("Logo"));
  // The widget is kept hidden; only its image is ever used.
  imgTemp = new dialogs::LogoPicture(QStringLiteral("imgTemp"), QSize(297, 184), this);
  imgTemp->hide();
  imgBianco = new dialogs::LogoPicture(QStringLiteral("imgBianco"), QSize(2, 2), this);
  imgBianco->hide();

  // The two small pictures sit on the picture area's lower corners.
  imgEuro = new platform::PictureButton(QStringLiteral("imgEuro"), QStringLiteral("icon_caduceo.svg"), QSize(22, 22),
                                        QStringLiteral("Ripristina il logo predefinito"), area);
  // The small buttons are inset 3 pixels from the corners: y = 184 - 22 - 3 = 159, and the
  // eraser's x = 297 - 22 - 3 = 272.
  imgEuro->move(3, 184 - 22 - 3);
  btnCancLogo = new platform::PictureButton(QStringLiteral("btnCancLogo"), QStringLiteral("icon_gomma.svg"),
                                            QSize(22, 22), QStringLiteral("Cancella il logo"), area);
  btnCancLogo->move(297 - 22 - 3, 184 - 22 - 3);

  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnSfoglia = platform::button(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), this);
  btnApplica = platform::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
  for (QPushButton* b : {btnAnnulla, btnSfoglia, btnApplica}) platform::pressOnEnter(b);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAnnulla);
  buttons->addStretch(1);
  buttons->addWidget(btnSfoglia);
  buttons->addWidget(btnApplica);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 14);
  layout->setSpacing(10);
  layout->addWidget(imgTitolo, 0, Qt::AlignHCenter);
  layout->addWidget(area, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  layout->addLayout(buttons);

  setTabOrder(btnAnnulla, btnSfoglia);
  setTabOrder(btnSfoglia, btnApplica);

  platform::on(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
  platform::on(btnCancLogo, &QAbstractButton::clicked, this, &TfrmLogo::btnCancLogoClick);
  platform::on(imgEuro, &QAbstractButton::clicked, this, &TfrmLogo::imgEuroClick);
  platform::on(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when the window is restored
  // after being minimised. Skipping them keeps a picture the user has chosen but not yet applied
  // from being replaced by the stored one.
  if (!event->spontaneous()) FormShow();
}

void TfrmLogo::FormShow() {
  // The two hidden pictures are made when first needed, never at start-up.
  if (imgTemp->image().isNull()) imgTemp->setImage(dialogs::builtInLogo());
  if (imgBianco->image().isNull()) imgBianco->setImage(dialogs::blankLogo());
  // No logo stored yet, or one that cannot be read: the built-in one, without a word.
  const QImage stored = dialogs::readLogo(dialogs::logoPath());
  imgLogo->setImage(stored.isNull() ? imgTemp->image() : stored);
}

void TfrmLogo::btnSfogliaClick() {
  const QString file = platform::modal().openFileName(
      this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), QString(),
      QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
  // An empty name means the file dialog was cancelled, and the picture is left as it is.
  if (file.isEmpty()) return;
  QImage picture;
  if (!picture.load(file) || picture.isNull()) {
    // The picture shown before stays.
    platform::error(this, loadFailedMessage());
    return;
  }
  imgLogo->setImage(picture);
}

// Falls back to a new blank picture when the cache has not been filled yet, so the button works
// even before FormShow has run.
void TfrmLogo::btnCancLogoClick() { imgLogo->setImage(imgBianco->image().isNull() ? dialogs::blankLogo() : imgBianco->image()); }

// Falls back to rendering the built-in logo in the same way when its cache is still empty.
void TfrmLogo::imgEuroClick() { imgLogo->setImage(imgTemp->image().isNull() ? dialogs::builtInLogo() : imgTemp->image()); }

void TfrmLogo::btnApplicaClick() {
  // On failure the stored logo stays as it was, and the dialog stays open with its picture.
  const QByteArray bytes = dialogs::bmpBytes(imgLogo->image());
  // The bytes are empty when the picture is null or could not be encoded as BMP, and nothing is
  // written.
  if (bytes.isEmpty()) {
    platform::error(this, saveFailedMessage());
    return;
  }
  try {
    common::replaceFile(dialogs::logoPath(), bytes);
  } catch (const common::FileWriteError& e) {
    // A full disk is named after the message, which otherwise sends the user to the folder's
    // permissions.
    platform::error(this, common::withDiskFullSentence(saveFailedMessage(), e, QStringLiteral("\r\n\r\n")));
    return;
  }
  // Only a successful write closes the dialog as accepted; Annulla closes it with the default
  // result.
  closeDialog(Accepted);
}

void TfrmLogo::btnAnnullaClick() { closeDialog(); }
