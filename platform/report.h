#pragma once
// Report pages: named objects placed in millimetres on an A4 page (text boxes, pictures,
// lines and rectangles), filled by the window that prints them, laid out once and then
// drawn by one renderer to the printer and the preview, or written as a PDF file by our own
// writer, so that every output shows the same page.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

struct ReportFont {
  QString family = QStringLiteral("Arial");  // "Arial", "Verdana", "Courier New", "Tahoma"
  double points = 10;
  bool bold = false;
  bool italic = false;
};

struct ReportObject {
  enum class Kind { Text, Picture, Line, Rectangle };
  Kind kind = Kind::Text;
  QString name;             // found without regard to case
  QRectF mm;                // left, top, width, height in millimetres inside the margins
  QString text;             // Text: printed literally
  ReportFont font;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  QColor colour = Qt::black;  // text or line colour
  QColor fill;              // invalid: no fill
  QColor frame;             // invalid: no outline
  bool wrap = false;        // Text: false keeps one line cut at the box's edge, clipped at the
                            // box's height; true wraps within the width and shows only the
                            // lines that fit whole within the height, from the first
  QImage picture;           // Picture: scaled to fit the box, proportions kept; a null
                            // picture draws nothing
  bool centrePicture = false;  // Picture: false anchors it at the box's top-left corner
  double lineWidthPt = 0.75;   // Line, frame: one report unit (1/96 inch) unless set
};

// Text boxes: the text is inset from the box by the report pack's default gaps, 2 units
// (1/96 inch) left and right and 1 unit top and bottom; the box itself is the clip. Lines of
// a box are 1.2 times the font size apart; line breaks in a text ("\r\n", "\r" or "\n")
// start new lines in both modes. Every text is printed in WinAnsi: a character the encoding
// lacks prints as "?", a control character as a blank.
//
// Fonts: layout measures every text with the widths of the standard PDF fonts (Helvetica for
// Arial, Verdana, Tahoma and other families, Courier for Courier New, in their bold and
// oblique forms), the same widths the PDF declares, so a PDF viewer places every glyph where
// the layout did. The renderer draws with the metric-compatible faces of those fonts
// (Liberation Sans, Liberation Mono), which the set-up installs; the few characters whose
// widths differ between the two (for instance "±") are drawn at the layout's positions, so
// the printed page and the PDF agree.

// One page design and its filling.
class ReportPage {
public:
  explicit ReportPage(QPageLayout::Orientation orientation = QPageLayout::Portrait, double marginMm = 10);

  QPageLayout::Orientation orientation() const { return orientation_; }
  void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
  double marginMm() const { return margin_; }
  QSizeF paperMm() const;  // A4 in the page's orientation

  ReportObject& add(ReportObject object);
  ReportObject* find(const QString& name);  // without regard to case; nullptr when absent
  const ReportObject* find(const QString& name) const;
  // Sets the text or picture of a named object; false when there is no such object.
  bool setText(const QString& name, const QString& text);
  bool setPicture(const QString& name, const QImage& picture);
  const std::vector<ReportObject>& objects() const { return objects_; }

private:
  QPageLayout::Orientation orientation_;
  double margin_;
  std::vector<ReportObject> objects_;
  // Names (case-folded) to their objects, built when first needed: filling a page of a few
  // hundred boxes by name stays linear in the boxes.
  mutable QHash<QString, qsizetype> index_;
  mutable bool indexed_ = false;
};

// A laid-out report: pages of positioned glyph runs, fills, lines and pictures, in points
// from the paper's top-left corner. Laying out measures text with the fonts the program
// installs, so printer, preview and PDF place every run at the same position.
struct LaidOutRun {
  QPointF origin;      // baseline start, points from the paper's top-left corner
  QString text;
  ReportFont font;
  QColor colour;
  QRectF clip;         // the box the run is clipped to, points
};
struct LaidOutShape {
  enum class Kind { Fill, Frame, Line, Picture };
  Kind kind;
  QRectF rect;         // points; for a line, from topLeft to bottomRight
  QColor colour;
  double width = 0.5;  // line and frame width, points
  QImage picture;
};
struct LaidOutPage {
  QSizeF paperPt;
  std::vector<LaidOutShape> shapes;  // drawn first, in order
  std::vector<LaidOutRun> runs;      // then the text
};
struct ReportDocument {
  QString title;  // document name for the printer and the PDF's metadata
  std::vector<LaidOutPage> pages;
  // Every run's text, page by page, line by line (for tests): on each page the runs in
  // reading order (top to bottom, then left to right), runs on one baseline joined by a
  // blank, lines by "\n", pages by "\f".
  QString text() const;
};

// Width in points of a text on one line, as layout measures it (see above).
double textWidthPt(const QString& text, const ReportFont& font);

// The face the renderer draws a report font with (family, weight, style; no size).
QFont printFont(const ReportFont& font);

// Lays out a one-page design.
ReportDocument layOut(const ReportPage& page, const QString& title);

// The list report of search windows and filtered lists: landscape A4, 10 mm margins, the
// title bar on the first page, the lines in Courier New 8 pt without wrap (clipped at the
// width), as many pages as they need, and the footer "Stampa eseguita in data " + date after
// the last line.
ReportDocument listReport(const QString& title, const QStringList& lines, const QDate& date = QDate::currentDate());

// Draws a laid-out page with a painter whose device is in points or device units (the
// renderer scales from points to the device).
void renderPage(QPainter& painter, const LaidOutPage& page);

// The PDF file of a document, built by our own writer: one content stream per page,
// uncompressed, the standard fonts named (Helvetica for Arial, Verdana and Tahoma,
// Courier for Courier New, in their bold and oblique forms) with their widths, pictures as
// JPEG at quality 95, text in WinAnsi encoding.
QByteArray pdfBytes(const ReportDocument& document);

// Writes the PDF file in one go with common::replaceFile (a temporary file synced and
// renamed over the target); false on failure, the old file untouched.
bool writeReportPdf(const ReportDocument& document, const QString& path);

// The document information and viewer preferences of a PDF file.
struct PdfSettings {
  QString title;             // empty: the document's title
  QString subject;           // empty entries are left out
  QString author;
  QString creator;
  QString producer = QStringLiteral("Velkaro 3.0");
  QDateTime moment;          // creation and modification date; invalid: the moment of writing
  bool displayDocTitle = true;    // asks viewers to show the title (when there is one)
  bool noPrintScaling = false;    // asks viewers not to scale the page when printing
};
QByteArray pdfBytes(const ReportDocument& document, const PdfSettings& settings);
// As above; `failure`, when given, receives the system's reason of a failed write.
bool writeReportPdf(const ReportDocument& document, const QString& path, const PdfSettings& settings,
                    QString* failure = nullptr);
// The same write for a caller that tells a full disk from other failures: throws
// common::FileWriteError (common/atomicfile.h) on failure, the old file untouched.
void saveReportPdf(const ReportDocument& document, const QString& path, const PdfSettings& settings);

// Prints through the print dialog (default printer preselected) of the modal seam; false
// when cancelled or when no printer can print, in which case the user has been told
// clearly and nothing else happened.
//
// Before the dialog the seam is asked whether the system has a printer
// (ModalSeam::printerAvailable, which the Qt seam answers from the printers the system
// lists and tests script); with none, the plain box kNoPrinterMessage is shown and nothing
// else happens. When the printer chosen in the dialog cannot start printing, the Qt seam
// shows kPrintFailedMessage (see printPages in platform/reportprint.h).
bool printReport(QWidget* parent, const ReportDocument& document);
extern const QString kNoPrinterMessage;
extern const QString kPrintFailedMessage;

// The modal preview window of the document, through the modal seam.
void previewReport(QWidget* parent, const ReportDocument& document);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" at the given moment.
QString printStamp(const QDateTime& moment);

}  // namespace platform
