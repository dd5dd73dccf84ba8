/*
 * Builds report pages and fills their text boxes from the controls of a window the user works in.
 * ControlSource reads a control's trimmed text by objectName and joins TextPieces into one text.
 * The design helpers append text, box, line and picture objects to a ReportPage. CardReport
 * designs a fixed page of 24 caption/value pairs and fills it afresh at each run; rowCardPage and
 * rowCardFills lay out a card of rows and list what fills it. DocumentPrintForm keeps its page in
 * page_, built lazily by repDocumento and replaced by fillPage on every "Stampa" press before the
 * page is printed, previewed or written to PDF.
 */
#include "families/controlfilledreport.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "common/atomicfile.h"
#include "common/fileerror.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "families/recordbrowser.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/opener.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "dialogs/tfrmlogo.h"

namespace families {

// ---------------------------------------------------------------------------------------
// Reading the source window

QString ControlSource::text(const QString& controlName) const {
  // Without a window every control reads as empty, so only fixed fragments reach the page.
  if (!window_) return {};
  const QWidget* control = nullptr;
  // A RecordBrowserForm is asked through its own control(), which can build the control on first
  // request. Any other window is searched among its descendants by name.
  if (auto* browser = qobject_cast<const RecordBrowserForm*>(window_))
    control = browser->control(controlName);
  else
    control = window_->findChild<QWidget*>(controlName);
  return control ? common::trimmed(platform::controlText(control)) : QString();
}

QString ControlSource::compose(const Composition& pieces) const {
  QString result;
  // Pieces are appended in order. For example, fixed "Via ", a control holding " Roma " and a
  // prefixed value "C.F. " whose control is empty give "Via Roma".
  for (const TextPiece& piece : pieces) {
    switch (piece.kind) {
      case TextPiece::Kind::Fixed:
        result += piece.text;
        break;
      case TextPiece::Kind::Control:
        result += text(piece.text);
        break;
      case TextPiece::Kind::GivenControl: {
        // Decided on the same trimmed value that is printed: blanks alone are no value.
        const QString value = text(piece.text);
        // The prefix and the value are written together or not at all.
        if (!value.isEmpty()) result += piece.prefix + value;
        break;
      }
    }
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Page design

namespace design {

// Returns the object that the page holds, so callers can set its fill or colour after the call, as
// the card and row pages do.
platform::ReportObject& text(platform::ReportPage& page, const QString& name, const QRectF& mm, const QString& designText,
                             double points, bool bold, Qt::Alignment align) {
  platform::ReportObject object;
  object.kind = platform::ReportObject::Kind::Text;
  object.name = name;
  object.mm = mm;
  object.text = designText;
  object.font.family = QStringLiteral("Arial");
  object.font.points = points;
  object.font.bold = bold;
  // A vertical flag from the caller wins: Qt::AlignCenter already holds AlignVCenter and is kept,
  // while AlignLeft becomes AlignLeft | AlignVCenter.
  if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
  object.align = align;
  object.wrap = false;
  return page.add(object);
}

platform::ReportObject& wrappedText(platform::ReportPage& page, const QString& name, const QRectF& mm,
                                    const QString& designText, double points, bool bold, Qt::Alignment align) {
  // Any vertical flag the caller passed is dropped in favour of AlignTop, and only then is
  // wrapping turned on.
  platform::ReportObject& object =
      text(page, name, mm, designText, points, bold, (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  object.wrap = true;
  return object;
}

platform::ReportObject& topText(platform::ReportPage& page, const QString& name, const QRectF& mm,
                                const QString& designText, double points, bool bold, Qt::Alignment align) {
  return text(page, name, mm, designText, points, bold, (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

platform::ReportObject& box(platform::ReportPage& page, const QRectF& mm, const QColor& fill, const QColor& outline,
                            const QString& name) {
  platform::ReportObject object;
  object.kind = platform::ReportObject::Kind::Rectangle;
  object.name = name;
  object.mm = mm;
  object.fill = fill;
  object.frame = outline;
  return page.add(object);
}

platform::ReportObject& line(platform::ReportPage& page, const QPointF& from, const QPointF& to, const QString& name) {
  platform::ReportObject object;
  object.kind = platform::ReportObject::Kind::Line;
  object.name = name;
  // The two points become the corners of the rectangle. A horizontal rule such as (23,16)-(188,16)
  // gives a rectangle of zero height.
  object.mm = QRectF(from, to);
  object.colour = Qt::black;
  return page.add(object);
}

platform::ReportObject& picture(platform::ReportPage& page, const QString& name, const QRectF& mm, const QImage& picture) {
  platform::ReportObject object;
  object.kind = platform::ReportObject::Kind::Picture;
  object.name = name;
  object.mm = mm;
  object.picture = picture;
  return page.add(object);
}

}  // namespace design

// ---------------------------------------------------------------------------------------
// CardReport

namespace {

// The card's logo: a yellow folder, drawn from this picture so that it never depends on a
// file.
constexpr char kFolder[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="170" height="130" viewBox="0 0 170 130">
<rect x="0" y="0" width="170" height="130" fill="#FFFFFF"/>
<path d="M14,22 L62,22 L74,34 L152,34 Q158,34 158,40 L158,112 Q158,118 152,118 L18,118 Q12,118 12,112 L12,28 Q12,22 18,22 Z" fill="#D9A520" stroke="#8A6508" stroke-width="3" stroke-linejoin="round"/>
<rect x="26" y="42" width="116" height="20" fill="#FFFFFF" stroke="#B8B8B8" stroke-width="1.5"/>
<path d="M8,52 Q8,46 14,46 L156,46 Q162,46 161,52 L154,112 Q153,118 147,118 L18,118 Q12,118 11,112 Z" fill="#F6C83A" stroke="#8A6508" stroke-width="3" stroke-linejoin="round"/>
<path d="M16,56 L154,56" stroke="#FFE58A" stroke-width="4" stroke-linecap="round"/>
</svg>
)";

// Zero-padded to two digits: 7 gives "07", so the box names run titCampo01 to titCampo24.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

const QImage& CardReport::folderPicture() {
  // Rendered once on the first call and shared after that. The white fill comes first, so areas
  // the SVG leaves transparent stay white on the alpha-less RGB32 image.
  static const QImage image = [] {
    QImage folder(170, 130, QImage::Format_RGB32);
    folder.fill(Qt::white);
    QSvgRenderer renderer{QByteArray(kFolder)};
    QPainter painter(&folder);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, 170, 130));
    return folder;
  }();
  return image;
}

CardReport::CardReport(CardTable table, CardLogo logo) : table_(std::move(table)), logo_(logo) {
  // A card prints 24 pairs: a shorter table prints the missing ones empty.
  table_.items.resize(kItems);
}

platform::ReportPage CardReport::designPage(CardLogo logo) {
  platform::ReportPage page(QPageLayout::Portrait, 10);
  design::picture(page, QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13),
                  logo == CardLogo::Folder ? folderPicture() : QImage());
  platform::ReportObject& title = design::text(page, QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9),
                                               QStringLiteral("Titolo Scheda"), 16, false, Qt::AlignCenter);
  title.fill = colours::darkOrange();
  title.colour = Qt::white;
  design::line(page, QPointF(23, 16), QPointF(188, 16));
  // Row tops step by 10 mm: n = 1 is at 24 and n = 24 is at 254, ending at 260, above the foot
  // rule at 265.
  for (int n = 1; n <= kItems; ++n) {
    const double top = 24 + 10 * (n - 1);
    const QString design = QStringLiteral("Campo %1").arg(n);
    platform::ReportObject& caption =
        design::text(page, QStringLiteral("titCampo") + two(n), QRectF(3, top, 52, 6), design, 9);
    caption.fill = colours::teal();
    caption.colour = Qt::white;
    design::text(page, QStringLiteral("txtCampo") + two(n), QRectF(60, top, 128, 6), design, 10);
  }
  design::line(page, QPointF(3, 265), QPointF(188, 265));
  platform::ReportObject& foot = design::text(page, QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6),
                                              QStringLiteral("Termine scheda"), 10, false, Qt::AlignCenter);
  foot.fill = colours::darkOrange();
  foot.colour = Qt::white;
  return page;
}

platform::ReportPage CardReport::filledPage(const QWidget* source, const QDateTime& moment) const {
  // Starts from the design each call, so every box written below replaces its design text and
  // nothing of an earlier card survives.
  platform::ReportPage page = designPage(logo_);
  const ControlSource controls(source);
  page.setText(QStringLiteral("txtTitolo"), table_.title);
  for (int n = 1; n <= kItems; ++n) {
    const CardItem& item = table_.items[n - 1];
    page.setText(QStringLiteral("titCampo") + two(n), item.caption);
    page.setText(QStringLiteral("txtCampo") + two(n), controls.compose(item.value));
  }
  // The foot's design text "Termine scheda" is replaced by the print stamp of `moment`.
  page.setText(QStringLiteral("txtCalce"), platform::printStamp(moment));
  return page;
}

platform::ReportDocument CardReport::document(const QWidget* source, const QDateTime& moment) const {
  // A new document is laid out at each call, so each ending reads the source window at that
  // moment.
  return platform::layOut(filledPage(source, moment), reportName());
}

// `source` is both the window the values are read from and the parent of the preview.
void CardReport::preview(QWidget* source) const { platform::previewReport(source, document(source)); }

bool CardReport::print(QWidget* source) const { return platform::printReport(source, document(source)); }

bool CardReport::writePdf(const QWidget* source, const QString& path) const {
  return platform::writeReportPdf(document(source), path);
}

// ---------------------------------------------------------------------------------------
// Row cards

namespace {
// Rows step by 5 mm but stand 4.6 mm high, which leaves a 0.4 mm gap between row outlines.
constexpr double kFirstRow = 7;
constexpr double kRowPitch = 5;
constexpr double kRowHeight = 4.6;
}  // namespace

platform::ReportPage rowCardPage(const RowCardDesign& card) {
  platform::ReportPage page(QPageLayout::Portrait, 10);
  design::text(page, QStringLiteral("titScheda"), QRectF(1, 1, 188, 5.8), card.title, 9, false, Qt::AlignCenter).fill =
      colours::lightSteelBlue();
  // The top of the last row. The max with 1 keeps an empty row list from wrapping the unsigned
  // size. With three rows last is 17; with none it is 7, and the rule still runs from 7 to 11.6.
  const double last = kFirstRow + kRowPitch * double(std::max<std::size_t>(card.rows.size(), 1) - 1);
  for (std::size_t k = 0; k < card.rows.size(); ++k) {
    const RowCardRow& row = card.rows[k];
    const double top = kFirstRow + kRowPitch * double(k);
    design::box(page, QRectF(1, top, 188, kRowHeight), QColor(), Qt::black);
    // The caption box takes the value box's name minus its first three characters: "txtNome" gives
    // "titNome".
    design::text(page, QStringLiteral("tit") + row.box.mid(3), QRectF(2, top + 0.5, card.captionWidth, 3.5),
                 row.caption, 7);
    // The value box's design text is its own name, so an unfilled box shows which control it
    // expects.
    design::text(page, row.box, QRectF(card.valueLeft, top + 0.5, card.valueWidth, 3.5), row.box, 7);
  }
  design::line(page, QPointF(card.rule, kFirstRow), QPointF(card.rule, last + kRowHeight));
  // The default footer sits two millimetres under the last row: with three rows, 17 + 5 + 2 = 24,
  // and the stamp at 24.8.
  const double foot = card.footerTop < 0 ? last + kRowPitch + 2 : card.footerTop;
  const double stamp = card.stampTop < 0 ? foot + 0.8 : card.stampTop;
  design::box(page, QRectF(1, foot, 188, 5.8), colours::gold());
  design::text(page, QStringLiteral("txtCalce"), QRectF(2, stamp, 185.8, 4.2), QStringLiteral("Stampa eseguita in data"),
               8, false, Qt::AlignCenter);
  return page;
}

// One fill per row in row order. A row with no composition keeps an empty one, which
// fillFromControls reads as the control named like the box.
std::vector<BoxFill> rowCardFills(const RowCardDesign& card) {
  std::vector<BoxFill> boxes;
  boxes.reserve(card.rows.size());
  for (const RowCardRow& row : card.rows) boxes.push_back({row.box, row.text});
  return boxes;
}

// ---------------------------------------------------------------------------------------
// DocumentPrintForm

void fillFromControls(platform::ReportPage& page, const std::vector<BoxFill>& boxes, const QWidget* source) {
  const ControlSource controls(source);
  for (const BoxFill& fill : boxes)
    page.setText(fill.box, fill.text.empty() ? controls.text(fill.box) : controls.compose(fill.text));
}

namespace {

// The window's shape by ending: the PDF window is a little taller, its buttons narrower.
QSize clientSizeFor(PrintEnding ending) { return ending == PrintEnding::Pdf ? QSize(363, 299) : QSize(364, 287); }

}  // namespace

// The ending picks the window size, the illustration, its size and its spoken description. The PDF
// variant is taller and has different margins.
DocumentPrintForm::DocumentPrintForm(QWidget* owner, DocumentPrintTable table)
    : FixedDialog(owner, table.caption, clientSizeFor(table.ending), Placement::Owner), table_(std::move(table)) {

  const bool preview = table_.ending == PrintEnding::Preview;
  const bool pdf = table_.ending == PrintEnding::Pdf;
  shpSfondo = new platform::Panel(QStringLiteral("shpSfondo"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 4, this);
  shpSfondo->setFixedSize(326, pdf ? 223 : 215);
  imgLogo01 = new platform::Picture(table_.illustrationName,
                                    pdf ? pdfIllustration() : preview ? previewIllustration() : printIllustration(),
                                    pdf ? QSize(313, 202) : preview ? QSize(313, 187) : QSize(316, 190), shpSfondo);
  imgLogo01->setAccessibleName(
      pdf ? QStringLiteral("Il documento corrente viene esportato in un file PDF con i dati presenti a video. "
                           "Premere \"Crea PDF\" per creare il file, \"Annulla\" per rinunciare.")
      : preview ? QStringLiteral("I dati della scheda corrente vengono mostrati a video prima della stampa. "
                                 "Premere \"Mostra anteprima\" per proseguire, \"Annulla\" per rinunciare.")
                : QStringLiteral("Il documento viene stampato su carta con i dati presenti a video. "
                                 "Premere \"Stampa\" per avviare la stampa, \"Annulla\" per rinunciare."));
  auto* inner = new QVBoxLayout(shpSfondo);
  inner->setContentsMargins(5, pdf ? 10 : 12, 5, pdf ? 10 : 12);
  inner->addWidget(imgLogo01, 0, Qt::AlignCenter);

  btnAnnulla = platform::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
  btnStampa = platform::button(QStringLiteral("btnStampa"), table_.buttonText, this);
  // Both buttons share font, cursor and size; table_.buttonWidth lets a longer caption fit.
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    b->setFont(platform::font(QStringLiteral("Verdana"), 12));
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(table_.buttonWidth, 28);
    platform::pressOnEnter(b);
  }

  // These pictures exist only when table_.logo is set; FormShow and fillPage use them only under
  // the same flag, because otherwise they stay null.
  if (table_.logo) {
    // Hidden pictures: the logo the page prints, and the built-in one (drawn when first shown).
    imgLogo = new dialogs::LogoPicture(QStringLiteral("imgLogo"), QSize(297, 184), this);
    imgTemp = new dialogs::LogoPicture(QStringLiteral("imgTemp"), QSize(297, 184), this);
    imgLogo->hide();
    imgTemp->hide();
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAnnulla);
  buttons->addStretch(1);
  buttons->addWidget(btnStampa);
  auto* layout = new QVBoxLayout(this);
  if (pdf)
    layout->setContentsMargins(18, 18, 18, 17);
  else
    layout->setContentsMargins(18, 18, 19, 16);
  layout->setSpacing(10);
  layout->addWidget(shpSfondo, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  layout->addLayout(buttons);

  // Tab goes from "Annulla" to the action button.
  setTabOrder(btnAnnulla, btnStampa);
  platform::on(btnStampa, &QPushButton::clicked, this, &DocumentPrintForm::btnStampaClick);
  platform::on(btnAnnulla, &QPushButton::clicked, this, &DocumentPrintForm::btnAnnullaClick);
}

const platform::ReportPage& DocumentPrintForm::repDocumento() const {
  // Built from the design on first request; page_ is mutable so this const accessor can create it.
  // The reference points into page_, which the next fillPage destroys and replaces, so it must not
  // be kept across a press.
  if (!page_) page_ = std::make_unique<platform::ReportPage>(table_.design());
  return *page_;
}

QWidget* DocumentPrintForm::sourceWindow() const {
  // The start-up instance named in the table is preferred; the owner is used only when no instance
  // is registered under that name.
  if (QWidget* instance = platform::StartupRegistry::find(table_.sourceWindow)) return instance;
  return parentWidget();
}

void DocumentPrintForm::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising, and
  // do not reload the logo.
  if (!event->spontaneous()) FormShow();
}


void DocumentPrintForm::FormShow() {
  if (!table_.logo) return;
  // The built-in logo is drawn only the first time and then kept in imgTemp as the fallback.
  if (imgTemp->image().isNull()) imgTemp->setImage(dialogs::builtInLogo());
  // A logo that is missing, unreadable, damaged or not a picture gives the built-in one,
  // silently.
  const QImage stored = dialogs::readLogo(dialogs::logoPath());
  // The stored logo is read again at every show, so a logo changed since the last show is picked
  // up.
  imgLogo->setImage(stored.isNull() ? imgTemp->image() : stored);
}

QString DocumentPrintForm::pdfPath() const { return common::inProgramFolder(table_.pdfFile); }

void DocumentPrintForm::fillPage() {
  // A fresh page each run: every box the run writes is written, the rest stay as designed.
  page_ = std::make_unique<platform::ReportPage>(table_.design());
  platform::ReportPage& page = *page_;
  // The logo goes in first, then the control boxes, then the stamp. Because the stamp is written
  // last, it overwrites any txtCalce entry in boxes.
  if (table_.logo) page.setPicture(QStringLiteral("imgLogo"), imgLogo->image());
  fillFromControls(page, table_.boxes, sourceWindow());
  if (table_.printStamp) page.setText(QStringLiteral("txtCalce"), platform::printStamp(QDateTime::currentDateTime()));
}

DocumentOutcome writePdfAndOffer(QWidget* window, const platform::ReportDocument& document, const QString& fileName,
                                 const platform::PdfSettings& settings, OpenPdf open) {
  // The file name is always resolved in the program folder.
  const QString path = common::inProgramFolder(fileName);
  // The file is replaced only once it is written whole; on a failure the question, which
  // would announce success and open whatever file is there, is not asked.
  try {
    platform::saveReportPdf(document, path, settings);
  } catch (const common::FileWriteError& e) {
    platform::error(window, common::withDiskFullSentence(DocumentPrintForm::pdfFailedMessage(fileName), e,
                                                         QStringLiteral("\r\n\r\n")));
    return DocumentOutcome::Failed;
  }
  const platform::Answer answer = platform::modal().box(window, platform::BoxKind::Question, DocumentPrintForm::pdfQuestion());
  // A box closed without Yes or No (for example with Escape) opens the file under UnlessNo but not
  // under OnYes.
  const bool opens = open == OpenPdf::OnYes ? answer == platform::Answer::Yes : answer != platform::Answer::No;
  if (!opens) return DocumentOutcome::WrittenKept;
  // The path is quoted so that a program folder with spaces reaches the opener as one argument.
  TMisc::Open(platform::quoted(path));
  return DocumentOutcome::WrittenOpened;
}

bool DocumentPrintForm::endInPdf(const platform::ReportDocument& document) {
  // WrittenKept (the user answered No) and Failed both return false and keep the window open for
  // another press.
  return writePdfAndOffer(this, document, table_.pdfFile, table_.pdfSettings, OpenPdf::UnlessNo) ==
         DocumentOutcome::WrittenOpened;
}

void DocumentPrintForm::btnStampaClick() {
  const bool preview = table_.ending == PrintEnding::Preview;
  const bool pdf = table_.ending == PrintEnding::Pdf;
  // No printer: said before anything else; the window stays for another try, or closes as
  // after a cancelled print dialog when the table says so.
  if (!preview && !pdf && !platform::modal().printerAvailable()) {
    platform::showMessage(this, platform::kNoPrinterMessage);
    if (table_.closesWithoutPrinter) closeDialog(Rejected);
    return;
  }
  // Each stage's failure has its own message; the window stays open and can be closed with
  // "Annulla". What a stage throws goes no further than here.
  platform::ReportDocument document;
  // Any exception from filling or layout ends here with one message. page_ may already hold the
  // new page at that point.
  try {
    fillPage();
    document = platform::layOut(*page_, table_.reportName);
  } catch (...) {
    platform::error(this, prepareFailedMessage());
    return;
  }
  if (pdf) {
    // The window closes only when the file was written and opened.
    if (endInPdf(document)) closeDialog(Accepted);
    return;
  }
  try {
    // printReport's result is not checked, so the window closes even when the print dialog is
    // cancelled.
    if (preview)
      platform::previewReport(this, document);
    else
      platform::printReport(this, document);
  } catch (...) {
    platform::error(this, preview ? previewFailedMessage() : printFailedMessage());
    return;
  }
  // The window closes after the ending, also when the print dialog was cancelled.
  closeDialog(Accepted);
}

void DocumentPrintForm::btnAnnullaClick() { closeDialog(Rejected); }

}  // namespace families
