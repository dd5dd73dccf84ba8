#include "platform/qtmodal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/reportprint.h"

namespace platform {

namespace {

// The title of every message box. The windows have their own captions; the boxes carry the
// program's name, set here rather than taken from the application, whose display name Qt
// would also append to every window's caption.
const QString kBoxTitle = QStringLiteral("Velkaro 3.0");

}  // namespace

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

void QtModal::previewDocument(QWidget* parent, const ReportDocument& document) {
  ReportPreviewDialog dialog(document, parent);
  dialog.exec();
}

}  // namespace platform
