// The logo dialog: what it shows, what it stores as "Logo.bmp", and its failures.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QtEndian>

#include "platform/widgets.h"
#include "dialogs/tfrmlogo.h"
#include "tests/support/filelimit.h"
#include "tests/support/shellfixture.h"

namespace {

// The few header fields the tests read from a stored bitmap; all stay zero and magic stays empty
// when the bytes are too short.
struct BmpHeader {
  QByteArray magic;
  qint32 width = 0;
  qint32 height = 0;
  quint16 bitsPerPixel = 0;
  quint32 compression = 0;
  quint32 fileSize = 0;
};

// Reads little-endian fields at fixed offsets of the BMP file header and the info header that
// follows it.
BmpHeader headerOf(const QByteArray& bytes) {
  BmpHeader h;
  // 54 bytes are the BMP file header plus the basic info header, which hold every offset read
  // below.
  if (bytes.size() < 54) return h;
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  h.magic = bytes.left(2);
  h.fileSize = qFromLittleEndian<quint32>(p + 2);
  h.width = qFromLittleEndian<qint32>(p + 18);
  h.height = qFromLittleEndian<qint32>(p + 22);
  h.bitsPerPixel = qFromLittleEndian<quint16>(p + 28);
  h.compression = qFromLittleEndian<quint32>(p + 30);
  return h;
}

// A solid image of the given size, used as a stored logo or a chosen file.
QImage filled(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Each test gets a fresh dialog over editor, with folder and modal from the RegistryTest base.
class Logo : public testing_support::RegistryTest {
protected:
  // editor is declared before dialog, so it is built first and is a live parent here; it is also
  // destroyed after the dialog.
  Logo() : dialog(&editor) {}

  void open() { dialog.show(); }

  // The logo file as the dialog stores it, read back from the fixture folder.
  QByteArray stored() const { return folder.read(QStringLiteral("Logo.bmp")); }

  // A failed save is reported through EXPECT_TRUE, but the path is still returned.
  QString writeImage(const QString& name, const QImage& image, const char* format) {
    const QString path = folder.path(name);
    EXPECT_TRUE(image.save(path, format));
    return path;
  }

  QWidget editor;
  TfrmLogo dialog;
};

// With no stored file the dialog shows the built-in picture, a 297 by 184 drawing, and Applica
// closes it and writes a 24-bit bitmap that reads back as the same picture.
TEST_F(Logo, FirstUseShowsTheBuiltInCaduceusAndStoresItAsA24BitBitmap) {
  open();
  const QImage builtIn = dialogs::builtInLogo();
  EXPECT_EQ(builtIn.size(), QSize(297, 184));
  // Blue on white: the drawing is there.
  EXPECT_EQ(builtIn.pixelColor(0, 0), QColor(Qt::white));
  // Near the middle of the picture, blue is strong and red weak.
  EXPECT_GT(qBlue(builtIn.pixel(148, 100)), 150);
  EXPECT_LT(qRed(builtIn.pixel(148, 100)), 100);
  EXPECT_EQ(dialog.imgLogo->image(), builtIn);

  dialog.btnApplica->click();
  EXPECT_FALSE(dialog.isVisible());
  const QByteArray bytes = stored();
  const BmpHeader h = headerOf(bytes);
  EXPECT_EQ(h.magic, QByteArray("BM"));
  EXPECT_EQ(h.width, 297);
  EXPECT_EQ(h.height, 184);
  EXPECT_EQ(h.bitsPerPixel, 24);
  EXPECT_EQ(h.compression, 0u);
  // The size in the header must match the bytes actually written.
  EXPECT_EQ(h.fileSize, quint32(bytes.size()));
  // Converted to RGB32, the picture read back equals the built-in one pixel for pixel.
  EXPECT_EQ(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), builtIn);
  EXPECT_TRUE(modal.asked().empty());
}

// A readable stored bitmap is shown at its own size; text, or a bitmap cut to half its bytes, is
// replaced by the built-in picture with no box.
TEST_F(Logo, AStoredLogoIsShownAndAnUnreadableOneGivesWayToTheBuiltInSilently) {
  writeImage(QStringLiteral("Logo.bmp"), filled(10, 6, Qt::blue), "BMP");
  open();
  EXPECT_EQ(dialog.imgLogo->image().size(), QSize(10, 6));
  dialog.hide();

  folder.write(QStringLiteral("Logo.bmp"), "not a picture");
  // A fresh dialog reads the replaced file.
  TfrmLogo second(&editor);
  second.show();
  EXPECT_EQ(second.imgLogo->image(), dialogs::builtInLogo());
  EXPECT_TRUE(modal.asked().empty());
  second.hide();

  // A bitmap cut short: the reader would fill its missing rows with whatever memory held.
  writeImage(QStringLiteral("Logo.bmp"), filled(40, 30, Qt::blue), "BMP");
  const QByteArray whole = folder.read(QStringLiteral("Logo.bmp"));
  // Keeps only the first half of the bytes, so the header promises rows that are not there.
  folder.write(QStringLiteral("Logo.bmp"), whole.left(whole.size() / 2));
  TfrmLogo third(&editor);
  third.show();
  EXPECT_EQ(third.imgLogo->image(), dialogs::builtInLogo());
  EXPECT_TRUE(modal.asked().empty());
}

// A JPEG picked through the file dialog is shown and stored as a bitmap at 400 by 100, and the
// JPEG file's bytes stay as they were.
TEST_F(Logo, AChosenJpegIsStoredAsABitmapAtItsOwnSizeAndLeftUntouched) {
  const QString jpeg = writeImage(QStringLiteral("logo.jpg"), filled(400, 100, QColor(200, 30, 30)), "JPG");
  const QByteArray jpegBytes = folder.read(QStringLiteral("logo.jpg"));
  open();
  // The next file dialog answers with this path.
  modal.answerFile(jpeg);
  dialog.btnSfoglia->click();
  // The only recorded entry is the file dialog's prompt; no box follows a picture that loads.
  ASSERT_EQ(modal.asked().size(), 1u);
  EXPECT_EQ(modal.asked()[0].text, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
  EXPECT_EQ(dialog.imgLogo->image().size(), QSize(400, 100));
  dialog.btnApplica->click();
  const BmpHeader h = headerOf(stored());
  EXPECT_EQ(h.magic, QByteArray("BM"));
  EXPECT_EQ(h.width, 400);
  EXPECT_EQ(h.height, 100);
  EXPECT_EQ(folder.read(QStringLiteral("logo.jpg")), jpegBytes);
}

// A file with a picture's extension but text inside gives an error box, while the earlier picture
// stays shown and the dialog stays open.
TEST_F(Logo, AFileThatIsNoPictureIsReportedAndThePictureShownBeforeStays) {
  writeImage(QStringLiteral("Logo.bmp"), filled(10, 6, Qt::blue), "BMP");
  folder.write(QStringLiteral("falso.jpg"), "testo, non immagine");
  open();
  const QImage before = dialog.imgLogo->image();
  modal.answerFile(folder.path(QStringLiteral("falso.jpg")));
  dialog.btnSfoglia->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmLogo::loadFailedMessage()});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Error);
  EXPECT_EQ(dialog.imgLogo->image(), before);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Logo, CancellingTheFileDialogKeepsThePicture) {
  open();
  // Erasing first makes the shown picture the blank one, so keeping it proves the empty answer
  // changed nothing.
  dialog.btnCancLogo->click();
  // An empty path is how a cancelled file dialog is answered.
  modal.answerFile(QString());
  dialog.btnSfoglia->click();
  EXPECT_EQ(dialog.imgLogo->image(), dialogs::blankLogo());
  EXPECT_EQ(modal.boxTexts(), QStringList{});
}

TEST_F(Logo, TheEraserStoresTheBlankPictureAndTheSmallCaduceusBringsBackTheBuiltIn) {
  open();
  dialog.btnCancLogo->click();
  EXPECT_EQ(dialog.imgLogo->image(), dialogs::blankLogo());
  // Clicking this picture puts the built-in picture back.
  dialog.imgEuro->click();
  EXPECT_EQ(dialog.imgLogo->image(), dialogs::builtInLogo());
  dialog.btnCancLogo->click();
  dialog.btnApplica->click();
  const QImage back = QImage::fromData(stored(), "BMP");
  // The blank picture is stored as 2 by 2, every pixel white.
  ASSERT_EQ(back.size(), QSize(2, 2));
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(back.pixelColor(x, y), QColor(Qt::white));
}

// Annulla closes the dialog without writing, even after the picture was erased.
TEST_F(Logo, AnnullaLeavesTheStoredLogoAsItWas) {
  writeImage(QStringLiteral("Logo.bmp"), filled(10, 6, Qt::blue), "BMP");
  const QByteArray before = stored();
  open();
  dialog.btnCancLogo->click();
  dialog.btnAnnulla->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(stored(), before);
}

TEST_F(Logo, AFailedSaveIsReportedAndTheDialogStaysOpenWithItsPicture) {
  // A folder where the file should be: it cannot be replaced.
  QDir(folder.path()).mkdir(QStringLiteral("Logo.bmp"));
  open();
  dialog.btnCancLogo->click();
  dialog.btnApplica->click();
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmLogo::saveFailedMessage()});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Error);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.imgLogo->image(), dialogs::blankLogo());
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Logo.bmp"))).isDir());
}

// When the write runs out of room, the box adds the full-disk sentence, the stored file keeps its
// old bytes and no other file is left behind.
TEST_F(Logo, AFullDiskIsNamedAndTheStoredLogoStaysWhole) {
  writeImage(QStringLiteral("Logo.bmp"), filled(10, 6, Qt::blue), "BMP");
  const QByteArray before = stored();
  open();
  // Picks the built-in picture, whose bitmap is far larger than 64 bytes.
  dialog.imgEuro->click();
  {
    // Holds only inside this block, so the reads below are not limited.
    testing_support::ScopedFileSizeLimit limit(64);  // the new bitmap is far larger
    ASSERT_TRUE(limit.ok());
    dialog.btnApplica->click();
  }
  EXPECT_EQ(modal.boxTexts(),
            QStringList{QStringLiteral("Attenzione: non è stato possibile salvare il logo.\r\n\r\n"
                                       "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                                       "del programma.\r\n\r\n"
                                       "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione.")});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Error);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(stored(), before);
  // Only the original file remains in the folder after the failed write.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Logo.bmp")});
}

// bmpBytes flattens transparency onto white and writes 24 bits per pixel; a null image yields no
// bytes at all.
TEST_F(Logo, TransparentPartsAreStoredWhite) {
  QImage clear(4, 4, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  const QImage back = QImage::fromData(dialogs::bmpBytes(clear), "BMP");
  ASSERT_EQ(back.size(), QSize(4, 4));
  EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(headerOf(dialogs::bmpBytes(clear)).bitsPerPixel, 24);
  EXPECT_TRUE(dialogs::bmpBytes(QImage()).isEmpty());
}

// openLogo shows the dialog as a child of the given editor with its caption; when it is rejected,
// no logo file is written.
TEST_F(Logo, TheLogoButtonOpensTheDialogOverItsEditor) {
  modal.onDialog([&](QDialog& d) {
    EXPECT_EQ(d.parentWidget(), &editor);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Impostazione logo"));
    return int(QDialog::Rejected);
  });
  dialogs::openLogo(&editor);
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmLogo")});
  EXPECT_FALSE(folder.exists(QStringLiteral("Logo.bmp")));
}

}  // namespace
