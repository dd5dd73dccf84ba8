#pragma once
// Laid-out reports on a printer: the pages painted on a QPrinter, and the modal preview
// window. The Qt modal seam uses them; tests drive them on PDF printers and offscreen.

#include <QDialog>

#include "platform/report.h"

class QPrinter;
class QPrintPreviewWidget;
class QComboBox;

namespace platform {

// A4 in the first page's orientation, the document's title as the job name, the paper's
// corner as the painter's origin.
void preparePrinter(QPrinter& printer, const ReportDocument& document);

// Paints the pages (those of the range chosen in the print dialog) on the printer, each in
// its own orientation. When the painter cannot begin on the printer the plain box
// kPrintFailedMessage is shown through the modal seam and false returned.
bool printPages(QWidget* parent, QPrinter& printer, const ReportDocument& document);

// The modal preview of a document: captioned with its title, maximised, at 100 %, the page
// not editable; its toolbar holds print (`actStampa`, through printReport), the zoom box
// `cmbZoom` with page width (`actLarghezza`) and whole page (`actPaginaIntera`), full screen
// (`actSchermoIntero`) and close (`actChiudi`).
class ReportPreviewDialog : public QDialog {
public:
  explicit ReportPreviewDialog(const ReportDocument& document, QWidget* parent = nullptr);
  ~ReportPreviewDialog() override;

  QPrintPreviewWidget* view() const { return view_; }

private:
  void setZoomPercent(int percent);

  ReportDocument document_;
  QPrinter* printer_;
  QPrintPreviewWidget* view_;
  QComboBox* zoom_;
};

}  // namespace platform
