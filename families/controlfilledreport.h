#pragma once
// The control-filled reports: printouts of what a window shows, not of what is stored. Each
// is a report page designed once; at every run the page's text boxes, found by name, get
// texts built from the controls of the window the user works in, the print stamp goes to
// the foot, and the page is printed, previewed or written as a PDF file.
//
// Two shapes share the fill:
//  - CardReport: the card page of a register window (title bar, 24 caption/value pairs,
//    footer); a member gives only the title, the captions and where each value comes from;
//  - DocumentPrintForm: a small modal window with a page of its own design, whose text boxes
//    are named after the controls they show; its "Stampa" button fills the page from its
//    register window, prints or previews it and closes the window.

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report.h"
#include "platform/dialogparts.h"
#include "families/generateddocument.h"

class QPushButton;
namespace platform {
class Panel;
class Picture;
}  // namespace platform
namespace dialogs {
class LogoPicture;
}

namespace families {

// One piece of a printed text: a fixed fragment, the trimmed text of a control of the source
// window, or that text behind its prefix when it is not empty (nothing at all when it is).
struct TextPiece {
  enum class Kind { Fixed, Control, GivenControl };
  Kind kind;
  QString text;      // the fragment, or the control's objectName
  QString prefix{};  // GivenControl: written before the value, only with it
};
using Composition = std::vector<TextPiece>;

inline TextPiece fixedText(const QString& fragment) { return {TextPiece::Kind::Fixed, fragment}; }
inline TextPiece controlValue(const QString& controlName) { return {TextPiece::Kind::Control, controlName}; }
// "C.F. " + the value when the control holds one; an empty value writes neither.
inline TextPiece givenValue(const QString& prefix, const QString& controlName) {
  return {TextPiece::Kind::GivenControl, controlName, prefix};
}

// The texts of a window's controls, found by objectName (a register window builds its
// controls when first asked), read whatever their kind (a ticked check box reads "Sì") and
// trimmed. A control the window does not have reads as empty text.
class ControlSource {
public:
  explicit ControlSource(const QWidget* window) : window_(window) {}
  QString text(const QString& controlName) const;
  // The pieces joined: each control trimmed on its own, the whole not trimmed again.
  QString compose(const Composition& pieces) const;

private:
  const QWidget* window_;
};

// The colours of the printouts.
namespace colours {
inline QColor lightSteelBlue() { return QColor(0xB0, 0xC4, 0xDE); }
inline QColor lavender() { return QColor(0xE6, 0xE6, 0xFA); }
inline QColor gold() { return QColor(0xFF, 0xD7, 0x00); }
inline QColor darkOrange() { return QColor(0xFF, 0x8C, 0x00); }
inline QColor teal() { return QColor(0x00, 0x80, 0x80); }
inline QColor aliceBlue() { return QColor(0xF0, 0xF8, 0xFF); }
}  // namespace colours

// Small helpers for designing a page, positions in millimetres inside the margins. Text
// boxes are Arial, one line cut at the box's edge, vertically centred unless the alignment
// names another (Qt::AlignTop: the text's first line at the box's top inset).
namespace design {
platform::ReportObject& text(platform::ReportPage& page, const QString& name, const QRectF& mm, const QString& designText,
                             double points, bool bold = false, Qt::Alignment align = Qt::AlignLeft);
// A text box that wraps within its width from its top and shows only the lines that fit
// whole in its height; the rest of the text is not printed.
platform::ReportObject& wrappedText(platform::ReportPage& page, const QString& name, const QRectF& mm,
                                    const QString& designText, double points, bool bold = false,
                                    Qt::Alignment align = Qt::AlignLeft);
// A text box whose text stands at its top (the first line under the top inset).
platform::ReportObject& topText(platform::ReportPage& page, const QString& name, const QRectF& mm,
                                const QString& designText, double points, bool bold = false,
                                Qt::Alignment align = Qt::AlignLeft);
// A filled bar, an outlined box or both (an invalid colour leaves it out), named when given.
platform::ReportObject& box(platform::ReportPage& page, const QRectF& mm, const QColor& fill,
                            const QColor& outline = QColor(), const QString& name = QString());
// A thin black line from one point to another, named when given.
platform::ReportObject& line(platform::ReportPage& page, const QPointF& from, const QPointF& to,
                             const QString& name = QString());
platform::ReportObject& picture(platform::ReportPage& page, const QString& name, const QRectF& mm,
                                const QImage& picture = QImage());
}  // namespace design

// ---------------------------------------------------------------------------------------
// CardReport

struct CardItem {
  QString caption;    // written into titCampoNN
  Composition value;  // written into txtCampoNN
};

struct CardTable {
  QString title;                // written into txtTitolo
  std::vector<CardItem> items;  // exactly 24
};

// What the card's logo box (imgLogo, top left) shows: the built-in folder, or nothing.
enum class CardLogo { Folder, Empty };

class CardReport {
public:
  static constexpr int kItems = 24;
  static QString reportName() { return QStringLiteral("Scheda informativa"); }

  explicit CardReport(CardTable table, CardLogo logo = CardLogo::Folder);
  const CardTable& table() const { return table_; }
  CardLogo logo() const { return logo_; }

  // The card page as designed, with its design texts ("Titolo Scheda", "Campo 1"...); the
  // logo box holds the folder, or is left empty.
  static platform::ReportPage designPage(CardLogo logo = CardLogo::Folder);
  // The built-in picture of the card's logo box (a yellow folder).
  static const QImage& folderPicture();

  // The page filled from the source window: title, the 24 captions and values, and the
  // print stamp of `moment`. Every box is written, so nothing of an earlier card remains.
  platform::ReportPage filledPage(const QWidget* source, const QDateTime& moment) const;
  platform::ReportDocument document(const QWidget* source,
                                    const QDateTime& moment = QDateTime::currentDateTime()) const;

  // The endings; each fills the card afresh from `source`, which is also the parent of
  // the preview and the print dialog.
  void preview(QWidget* source) const;
  bool print(QWidget* source) const;  // false when cancelled or no printer could print
  bool writePdf(const QWidget* source, const QString& path) const;  // false when not written

private:
  CardTable table_;
  CardLogo logo_;
};

// ---------------------------------------------------------------------------------------
// DocumentPrintForm

// How "Stampa" ends: the print dialog, the preview window, or a PDF file in the program folder
// offered for opening.
enum class PrintEnding { Print, Preview, Pdf };

// One text box of the page and its text; an empty composition means the trimmed text of
// the source control of the same name.
struct BoxFill {
  QString box;
  Composition text = {};
};

struct DocumentPrintTable {
  QString caption;       // the window's caption
  QString buttonText;    // btnStampa: "Stampa" or "Mostra anteprima"
  PrintEnding ending = PrintEnding::Print;
  QString reportName;    // the document's name for the printer and the preview
  QString sourceWindow;  // the start-up instance whose controls fill the page
  bool logo = false;     // the window loads Logo.bmp and the page prints it in imgLogo
  bool printStamp = true;  // txtCalce receives the print stamp
  std::function<platform::ReportPage()> design;  // the page with its design texts
  std::vector<BoxFill> boxes;                    // in the order they are written
  QString illustrationName = QStringLiteral("imgLogo01");  // the instruction picture
  int buttonWidth = 137;                                  // btnAnnulla and btnStampa
  // Print: with no printer the window closes after saying so, as after a cancelled dialog
  // (false keeps it open for another try).
  bool closesWithoutPrinter = false;
  // Pdf: the file written in the program folder ("Fattura.pdf") and its document information.
  QString pdfFile = {};
  platform::PdfSettings pdfSettings = {};
};

// The boxes of `boxes` written on `page` from the controls of `source`, in order: each box's
// composition, or the trimmed text of the control named as the box. A box the page lacks is
// passed over.
void fillFromControls(platform::ReportPage& page, const std::vector<BoxFill>& boxes, const QWidget* source);

// A card of outlined rows, the page of a register's small print window: a title bar, one row
// per value (its fixed caption, a vertical rule, the value box) and a footer bar with the
// print stamp, in millimetres inside 10 mm margins. Row k (from 0) is a box at
// (1, 7 + 5 k) of 188 x 4.6; its caption `tit<name>` stands at (2, 7.5 + 5 k) and its value
// box `<name>` at (valueLeft, 7.5 + 5 k), both 3.5 high, Arial 7 pt.
struct RowCardRow {
  QString caption;
  QString box;        // the value box: "txt" + a name, as the source control it shows
  Composition text;   // empty: the trimmed text of the source control named as the box
};

struct RowCardDesign {
  QString title;  // on the light steel blue bar at (1, 1), 188 x 5.8, 9 pt
  double captionWidth;
  double rule;  // the vertical rule between captions and values
  double valueLeft;
  double valueWidth;
  std::vector<RowCardRow> rows;
  // The gold footer bar (1, footerTop, 188 x 5.8) and txtCalce (2, stampTop, 185.8 x 4.2, 8 pt);
  // a negative footerTop places the bar two millimetres under the last row and the stamp
  // 0.8 mm inside it.
  double footerTop = -1;
  double stampTop = -1;
};

// The card's page as designed: each value box shows its own name, txtCalce "Stampa eseguita
// in data".
platform::ReportPage rowCardPage(const RowCardDesign& card);
// What a print fills: each value box in row order.
std::vector<BoxFill> rowCardFills(const RowCardDesign& card);

// "Stampa" (or "Mostra anteprima") fills the page, lays it out and ends it, then closes the
// window, also when the print dialog was cancelled. Before the print dialog the system is
// asked for a printer: with none, the no-printer box is shown and the window stays open (or
// closes, closesWithoutPrinter). A page that cannot be prepared, previewed or printed is
// reported in the error box and the window stays open; the source window is only read, so it
// stays as it was.
//
// The PDF ending ("Crea PDF") writes the page whole to its file in the program folder,
// replacing the old one only once the new one is complete, then asks whether to open it: any
// answer but No hands the quoted path to the opener and closes the window, No leaves it open
// for another press. A file that cannot be written is reported in the error box naming the
// file (the full-disk sentence after it when the disk was full); the old file stays whole,
// nothing is asked and the window stays open.
class DocumentPrintForm : public platform::FixedDialog {
  Q_OBJECT
public:
  static QString printIllustration() { return QStringLiteral("illustrazione_stampa.svg"); }
  static QString previewIllustration() { return QStringLiteral("illustrazione_anteprima.svg"); }
  static QString pdfIllustration() { return QStringLiteral("illustrazione_pdf.svg"); }
  static QString pdfQuestion() {
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
  }
  // The failure of the PDF ending, naming the file.
  static QString pdfFailedMessage(const QString& fileName) {
    return QStringLiteral(
               "Attenzione: il sistema non permette di esportare la scheda in PDF.\r\n\r\nAccertarsi che il file \"") +
           fileName +
           QStringLiteral("\" non sia già aperto e di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
  }
  static QString prepareFailedMessage() {
    return QStringLiteral(
        "Attenzione: non è stato possibile preparare il documento da stampare.\n\r\n\rChiudere la finestra e "
        "riprovare.");
  }
  static QString previewFailedMessage() {
    return QStringLiteral(
        "Attenzione: non è stato possibile mostrare l'anteprima di stampa.\n\r\n\rChiudere la finestra e riprovare.");
  }
  static QString printFailedMessage() {
    return QStringLiteral(
        "Attenzione: non è stato possibile stampare il documento.\n\r\n\rControllare la stampante e riprovare.");
  }

  const DocumentPrintTable& table() const { return table_; }

  // The report: the page as the last "Stampa" filled it (the design before any run).
  const platform::ReportPage& repDocumento() const;

  // The window whose controls fill the page: its start-up instance, or the owner when
  // there is none of that name.
  QWidget* sourceWindow() const;

  // The PDF ending's file: the program folder and the table's file name.
  QString pdfPath() const;

  platform::Panel* shpSfondo;
  platform::Picture* imgLogo01;  // named as the table says (imgLogo01 unless given)
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;
  dialogs::LogoPicture* imgLogo = nullptr;  // logo-bearing instances only
  dialogs::LogoPicture* imgTemp = nullptr;

protected:
  DocumentPrintForm(QWidget* owner, DocumentPrintTable table);

  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void fillPage();
  // The PDF ending; true when the window is to close.
  bool endInPdf(const platform::ReportDocument& document);

private slots:
  void btnStampaClick();
  void btnAnnullaClick();

private:
  DocumentPrintTable table_;
  mutable std::unique_ptr<platform::ReportPage> page_;
};

// When the question after a written PDF file opens it.
enum class OpenPdf {
  OnYes,     // only the Yes button opens the file
  UnlessNo,  // any answer but No opens it (a box dismissed without a button too)
};

// The one ending of every PDF file the program writes from a page: `document` written whole
// as `fileName` in the program folder (the old file replaced only once the new one is
// complete), then DocumentPrintForm::pdfQuestion(), and the quoted path handed to the opener
// as `open` says. A file that cannot be written is reported in the error box naming it (the
// full-disk sentence after it when the disk was full); the old file stays whole and nothing
// is asked.
DocumentOutcome writePdfAndOffer(QWidget* window, const platform::ReportDocument& document, const QString& fileName,
                                 const platform::PdfSettings& settings, OpenPdf open);

}  // namespace families
