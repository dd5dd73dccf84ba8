#include "platform/qtmodal.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/report.h"
#include "platform/reportprint.h"

namespace platform {

namespace {

// The title of every message box. The windows have their own captions; the boxes carry the
// program's name, set here rather than taken from the application, whose display name Qt
// would also append to every window's caption.
const QString kBoxTitle = QStringLiteral("Velkaro 3.0");

}  // namespace

// One sound at a time: a media player on the system's default output, which starts playing
// a file when the player has loaded it. Any error (a file it cannot decode, no output it can
// open) stops it without a word.
class SoundPlayer : public QObject {
public:
  explicit SoundPlayer(QObject* parent) : QObject(parent), player_(new QMediaPlayer(this)) {
    player_->setAudioOutput(new QAudioOutput(player_));
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::LoadedMedia && playWhenLoaded_) {
        playWhenLoaded_ = false;
        player_->play();
      } else if (status == QMediaPlayer::InvalidMedia) {
        playWhenLoaded_ = false;
      }
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
      playWhenLoaded_ = false;
      player_->stop();
    });
  }

  void play(const QString& path) {
    player_->stop();
    playWhenLoaded_ = true;
    // Emptied first, so that the same file is loaded afresh and played from its start.
    player_->setSource(QUrl());
    player_->setSource(QUrl::fromLocalFile(path));
  }

  void stop() {
    playWhenLoaded_ = false;
    player_->stop();
  }

private:
  QMediaPlayer* player_;
  // Set between a request and the file being loaded: a player stopped later (which reports
  // its media loaded again) does not start by itself.
  bool playWhenLoaded_ = false;
};

QtModal::QtModal() = default;
QtModal::~QtModal() = default;

Answer QtModal::box(QWidget* parent, BoxKind kind, const QString& text) {
  QMessageBox box(parent);
  box.setText(text);
  box.setWindowTitle(kBoxTitle);
  switch (kind) {
    case BoxKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxKind::Error: box.setIcon(QMessageBox::Critical); break;
    case BoxKind::Information: box.setIcon(QMessageBox::Information); break;
    case BoxKind::Question: box.setIcon(QMessageBox::Question); break;
    case BoxKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
  }
  if (kind == BoxKind::Question) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else if (kind == BoxKind::Plain) {
    box.setStandardButtons(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return kind == BoxKind::Question ? Answer::No : Answer::Ok;
  }
}

int QtModal::exec(QDialog& dialog) { return dialog.exec(); }

bool QtModal::inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
  if (ok) value = answer;
  return ok;
}

QString QtModal::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QUrl urlForShellCommand(const QString& command) {
  QString text = command;
  if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
    text = text.mid(1, text.size() - 2);
  if (text.isEmpty()) return {};
  if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
    return QUrl(text, QUrl::TolerantMode);
  if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
    return QUrl::fromUserInput(text);
  }
  return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

void QtModal::shellOpen(const QString& command) {
  const QUrl url = urlForShellCommand(command);
  if (url.isValid()) QDesktopServices::openUrl(url);  // the result is not reported
}

bool QtModal::printerAvailable() {
  return !QPrinterInfo::availablePrinterNames().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

bool QtModal::printDocument(QWidget* parent, const ReportDocument& document) {
  QPrinter printer(QPrinter::HighResolution);  // the system's default printer
  preparePrinter(printer, document);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, std::max(1, static_cast<int>(document.pages.size())));
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  if (dialog.exec() != QDialog::Accepted) return false;
  return printPages(parent, printer, document);
}

int QtModal::printPainted(QWidget* parent, const PaintedPrint& print) {
  QPrinter printer(QPrinter::HighResolution);  // the system's default printer
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(print.title);
  printer.setCreator(QStringLiteral("Velkaro 3.0"));
  printer.setCopyCount(std::clamp(print.copies, 1, PaintedPrint::kMaxCopies));
  printer.setPageOrientation(print.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, 1);
  if (dialog.exec() != QDialog::Accepted) return 0;

  // The copies are ours to print: the printer makes one of each page, so that a driver that
  // makes copies itself does not multiply them again.
  const int copies = std::clamp(printer.copyCount(), 1, PaintedPrint::kMaxCopies);
  printer.setCopyCount(1);
  printer.setPageOrientation(print.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) {
    showMessage(parent, kPrintFailedMessage);
    return 0;
  }
  int printed = 0;
  for (int copy = 0; copy < copies; ++copy) {
    if (copy > 0 && !printer.newPage()) break;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    painter.save();
    print.paint(painter, QRectF(QPointF(0, 0), page.size()));
    painter.restore();
    ++printed;
  }
  if (!painter.end() || printed < copies) {
    showMessage(parent, kPrintFailedMessage);
    return printed;
  }
  return printed;
}

void QtModal::playSound(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || !QCoreApplication::instance()) return;
  // Owned by the application, so that it is gone before the application is.
  if (!sound_) sound_ = new SoundPlayer(QCoreApplication::instance());
  sound_->play(file.absoluteFilePath());
}

void QtModal::stopSound() {
  if (sound_) sound_->stop();
}

void QtModal::previewDocument(QWidget* parent, const ReportDocument& document) {
  ReportPreviewDialog dialog(document, parent);
  dialog.exec();
}

}  // namespace platform
