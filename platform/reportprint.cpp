/*
 * Paints laid-out report pages on a QPrinter and hosts them in a modal preview window.
 * preparePrinter gives a printer A4, the first page's orientation and the job name. printPages
 * filters pages by the dialog's range, sets each page's orientation before its sheet starts and
 * hands the page to renderPage. The preview dialog owns a high-resolution printer that its
 * QPrintPreviewWidget paints on, and answers each repaint request by running printPages on it with
 * the dialog's own copy of the document.
 */
#include "platform/guard.h"
#include "platform/reportprint.h"

#include <QAction>
#include <QComboBox>
#include <QPageRanges>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <vector>

#include "platform/modal.h"

namespace platform {
namespace {

// A page wider than tall is landscape; a square or empty paper size counts as portrait.
QPageLayout::Orientation orientationOf(const LaidOutPage& page) {
  return page.paperPt.width() > page.paperPt.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

void preparePrinter(QPrinter& printer, const ReportDocument& document) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(document.pages.empty() ? QPageLayout::Portrait : orientationOf(document.pages.front()));
  printer.setFullPage(true);  // the painter's origin is the paper's corner, as in the layout
  printer.setDocName(document.title);
  printer.setCreator(QStringLiteral("Velkaro 3.0"));
}

bool printPages(QWidget* parent, QPrinter& printer, const ReportDocument& document) {
  std::vector<const LaidOutPage*> pages;
  // Only a range picked in the dialog filters pages, and ranges count from 1, so document page i
  // is tested as i + 1: a range of 2-3 over five pages keeps indices 1 and 2; any other print
  // range lets every page through.
  const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  for (size_t i = 0; i < document.pages.size(); ++i)
    if (ranges.isEmpty() || ranges.contains(static_cast<int>(i) + 1)) pages.push_back(&document.pages[i]);
  if (pages.empty()) return true;  // a range beyond the document: nothing to print

  // Set again here because the printer may come from the print dialog or the preview rather than
  // from preparePrinter; the first chosen page's orientation is set before the painter begins, so
  // the first sheet takes it.
  printer.setFullPage(true);
  printer.setPageOrientation(orientationOf(*pages.front()));
  QPainter painter;
  if (!painter.begin(&printer)) {
    showMessage(parent, kPrintFailedMessage);
    return false;
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      // Set before newPage so that the new sheet opens in this page's orientation.
      printer.setPageOrientation(orientationOf(*pages[i]));
      if (!printer.newPage()) {
        painter.end();
        showMessage(parent, kPrintFailedMessage);
        return false;
      }
    }
    renderPage(painter, *pages[i]);
  }
  return painter.end();
}

// The document is held by value, so the preview can repaint from it for as long as the dialog
// lives, whatever becomes of the caller's copy.
ReportPreviewDialog::ReportPreviewDialog(const ReportDocument& document, QWidget* parent)
    : QDialog(parent), document_(document), printer_(new QPrinter(QPrinter::HighResolution)) {
  preparePrinter(*printer_, document_);
  setWindowTitle(document_.title);
  setModal(true);

  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("tbAnteprima"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  view_ = new QPrintPreviewWidget(printer_, this);
  view_->setObjectName(QStringLiteral("pvwPagine"));
  // The preview fills itself with the same printPages used for real printing, so it shows what the
  // printer would get; the result is ignored here.
  platform::on(view_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { printPages(this, *printer, document_); });

  QAction* print = bar->addAction(QStringLiteral("Stampa"));
  print->setObjectName(QStringLiteral("actStampa"));
  // Printing runs through printReport and its dialog rather than printer_, so the user picks
  // printer and range as from any other window.
  platform::on(print, &QAction::triggered, this, [this] { printReport(this, document_); });
  bar->addSeparator();

  zoom_ = new QComboBox(bar);
  zoom_->setObjectName(QStringLiteral("cmbZoom"));
  for (const int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
    zoom_->addItem(QStringLiteral("%1 %").arg(percent), percent);
  zoom_->setCurrentIndex(zoom_->findData(100));
  bar->addWidget(zoom_);
  // activated fires only on the user's choice, so the setCurrentIndex above does not zoom by
  // itself.
  platform::on(zoom_, &QComboBox::activated, this, [this](int index) { setZoomPercent(zoom_->itemData(index).toInt()); });
  QAction* width = bar->addAction(QStringLiteral("Larghezza pagina"));
  width->setObjectName(QStringLiteral("actLarghezza"));
  platform::on(width, &QAction::triggered, view_, &QPrintPreviewWidget::fitToWidth);
  QAction* whole = bar->addAction(QStringLiteral("Pagina intera"));
  whole->setObjectName(QStringLiteral("actPaginaIntera"));
  platform::on(whole, &QAction::triggered, view_, &QPrintPreviewWidget::fitInView);
  bar->addSeparator();

  QAction* full = bar->addAction(QStringLiteral("Schermo intero"));
  full->setObjectName(QStringLiteral("actSchermoIntero"));
  full->setCheckable(true);
  platform::on(full, &QAction::toggled, this, [this](bool on) {
    if (on)
      showFullScreen();
    else
      showMaximized();
  });
  QAction* close = bar->addAction(QStringLiteral("Chiudi"));
  close->setObjectName(QStringLiteral("actChiudi"));
  platform::on(close, &QAction::triggered, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);

  setZoomPercent(100);
  setWindowState(windowState() | Qt::WindowMaximized);
}

// The printer has no parent, so the dialog deletes it; the view, though a child, is deleted first
// by hand, because QObject would only delete children after this body has freed the printer.
ReportPreviewDialog::~ReportPreviewDialog() {
  delete view_;  // before the printer it paints on
  delete printer_;
}

void ReportPreviewDialog::setZoomPercent(int percent) {
  // The factor applies in custom zoom mode, so the mode is switched first; 150 % gives a factor of
  // 1.5.
  view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view_->setZoomFactor(percent / 100.0);
}

}  // namespace platform
