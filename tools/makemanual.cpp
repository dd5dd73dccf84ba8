// Writes the user manual "Guida.pdf" from the general help text.
//
//   velkaro_makemanual <output path>
//
// Page 1 is the title page, page 2 the table of contents, and the help paragraphs follow
// grouped by work area. The file is written to a temporary name and renamed only when the
// whole document has been drawn, so a failed run never leaves a cut manual behind.

#include "shell/helptext.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Velkaro 3.0 - Guida all'utilizzo del software");
const QString kFontFamily = QStringLiteral("Liberation Sans");
const QColor kNavy(0x1C, 0x3A, 0x66);
const QColor kSteel(0x46, 0x82, 0xB4);
const QColor kSteelLight(0x5C, 0x9A, 0xD2);
const QColor kPale(0xDC, 0xE9, 0xF5);
const QColor kCrimson(0xC8, 0x28, 0x3E);
const QColor kText(0x22, 0x2B, 0x36);
const QColor kMuted(0x6B, 0x7B, 0x8C);

constexpr int kDpi = 300;

// The work areas of the general help: the first and last paragraph of each, 1-based.
struct Section {
  int first;
  int last;
  const char* name;
};
constexpr Section kSections[] = {
    {1, 1, "Il programma"},
    {2, 14, "Archivio pazienti"},
    {15, 18, "Tariffario"},
    {19, 26, "Fornitori"},
    {27, 32, "Farmaci"},
    {33, 38, "Analisi cliniche"},
    {39, 48, "Appuntamenti"},
    {49, 55, "Referti medici"},
    {56, 61, "Prescrizioni"},
    {62, 68, "Preventivi e fatture proforma"},
    {69, 69, "Statistiche"},
    {70, 72, "Accesso e utilizzo"},
};

double mm(double v) { return v * kDpi / 25.4; }

QFont font(double points, bool bold = false) {
  QFont f(kFontFamily);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString sectionName(const Section& s) { return QString::fromUtf8(s.name); }

// Block margins in the document's HTML are CSS pixels (1/96 inch), scaled by the layout to the
// paint device; this gives the pixel count of a length in points.
QString px(double points) { return QString::number(qRound(points * 96.0 / 72.0)); }

// The HTML body: one heading per area, then its paragraphs.
QString manualHtml(const QStringList& paragraphs) {
  QString html = QStringLiteral("<html><body>");
  int number = 0;
  for (const Section& s : kSections) {
    ++number;
    html += QStringLiteral(
                "<h1 style=\"font-size:17pt; font-weight:bold; color:%1; margin-top:%2px; margin-bottom:%3px;\">"
                "<span style=\"color:%4;\">%5</span>&nbsp;&nbsp;%6</h1>")
                .arg(kNavy.name(), px(number == 1 ? 0 : 20), px(8), kCrimson.name(), QString::number(number),
                     sectionName(s).toHtmlEscaped());
    for (int i = s.first; i <= s.last; ++i) {
      html += QStringLiteral(
                  "<p align=\"justify\" style=\"font-size:11pt; color:%1; margin-top:0; margin-bottom:%2px; "
                  "line-height:135%;\">%3</p>")
                  .arg(kText.name(), px(7), paragraphs.at(i - 1).toHtmlEscaped());
    }
  }
  html += QStringLiteral("</body></html>");
  return html;
}

std::vector<QTextBlock> headingBlocks(const QTextDocument& doc) {
  std::vector<QTextBlock> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 1) out.push_back(b);
  }
  return out;
}

int pageOf(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// Moves to the next page every heading whose first paragraph line would not fit under it.
void keepHeadingsWithText(QTextDocument& doc, double pageHeight) {
  for (int pass = 0; pass < 50; ++pass) {
    bool moved = false;
    for (const QTextBlock& heading : headingBlocks(doc)) {
      const QTextBlock next = heading.next();
      if (!next.isValid() || heading.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      const QRectF headRect = doc.documentLayout()->blockBoundingRect(heading);
      const QRectF nextRect = doc.documentLayout()->blockBoundingRect(next);
      const QTextLayout* layout = next.layout();
      if (!layout || layout->lineCount() == 0) continue;
      const QTextLine line = layout->lineAt(0);
      const double firstLineBottom = nextRect.top() + line.y() + line.height();
      if (pageOf(headRect.top(), pageHeight) != pageOf(firstLineBottom - 1, pageHeight)) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(heading).mergeBlockFormat(format);
        moved = true;
        break;  // the layout below has changed: look again from the start
      }
    }
    if (!moved) return;
  }
}

// The logo: a rounded square, a white V and a crimson cross in a white disc in its notch.
void drawLogo(QPainter& p, const QPointF& centre, double size) {
  const double s = size / 100.0;
  const QRectF square(centre.x() - 50 * s, centre.y() - 50 * s, 100 * s, 100 * s);
  QLinearGradient bg(square.topLeft(), square.bottomRight());
  bg.setColorAt(0, kSteelLight);
  bg.setColorAt(1, kNavy);
  p.setPen(QPen(Qt::white, 3 * s));
  p.setBrush(bg);
  p.drawRoundedRect(square, 24 * s, 24 * s);

  QPainterPath v;
  v.moveTo(centre.x() - 31 * s, centre.y() - 27 * s);
  v.lineTo(centre.x(), centre.y() + 31 * s);
  v.lineTo(centre.x() + 31 * s, centre.y() - 27 * s);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 16 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(v);

  const QPointF c(centre.x(), centre.y() - 15 * s);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 13.5 * s, 13.5 * s);
  p.setBrush(kCrimson);
  const double arm = 18 * s, bar = 6 * s;
  p.drawRoundedRect(QRectF(c.x() - bar / 2, c.y() - arm / 2, bar, arm), 1.6 * s, 1.6 * s);
  p.drawRoundedRect(QRectF(c.x() - arm / 2, c.y() - bar / 2, arm, bar), 1.6 * s, 1.6 * s);
}

void drawCentred(QPainter& p, const QRectF& band, const QString& text, const QFont& f, const QColor& colour) {
  p.setFont(f);
  p.setPen(colour);
  p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

void drawTitlePage(QPainter& p, const QSizeF& page) {
  const double bandHeight = mm(150);
  QLinearGradient bg(0, 0, page.width(), bandHeight);
  bg.setColorAt(0, kNavy);
  bg.setColorAt(1, QColor(0x4F, 0x8C, 0xC2));
  p.fillRect(QRectF(0, 0, page.width(), bandHeight), bg);

  QPainterPath wave;
  wave.moveTo(0, bandHeight * 0.72);
  wave.quadTo(page.width() * 0.45, bandHeight * 0.45, page.width(), bandHeight * 0.62);
  wave.lineTo(page.width(), 0);
  wave.lineTo(0, 0);
  wave.closeSubpath();
  p.fillPath(wave, QColor(255, 255, 255, 20));
  p.fillRect(QRectF(0, bandHeight, page.width(), mm(2.5)), kCrimson);

  drawLogo(p, QPointF(page.width() / 2, mm(52)), mm(42));
  drawCentred(p, QRectF(0, mm(84), page.width(), mm(24)), QStringLiteral("Velkaro 3.0"), font(44, true), Qt::white);
  drawCentred(p, QRectF(0, mm(110), page.width(), mm(14)), QStringLiteral("Guida all'utilizzo del software"),
              font(22), kPale);

  drawCentred(p, QRectF(mm(25), mm(175), page.width() - mm(50), mm(12)), QStringLiteral("Gestione dello Studio Medico"),
              font(20, true), kNavy);
  drawCentred(p, QRectF(mm(30), mm(190), page.width() - mm(60), mm(24)),
              QStringLiteral("Archivio pazienti e cartella clinica, tariffario, fornitori, farmaci, analisi cliniche, "
                             "appuntamenti, referti, prescrizioni, preventivi e fatture proforma."),
              font(13), kMuted);
  p.fillRect(QRectF(page.width() / 2 - mm(20), mm(220), mm(40), mm(1)), kSteel);

  drawCentred(p, QRectF(0, page.height() - mm(28), page.width(), mm(10)),
              QStringLiteral("Copyright \u00a9 2026 Velkaro Software. Tutti i diritti riservati."), font(10), kMuted);
}

// Running header and page number of every page after the title page.
void drawFrame(QPainter& p, const QSizeF& page, double left, double right, int pageNumber, int pageCount) {
  const double width = page.width() - left - right;
  p.setFont(font(9));
  p.setPen(kMuted);
  p.drawText(QRectF(left, mm(10), width, mm(8)), Qt::AlignLeft | Qt::AlignBottom, kTitle);
  p.fillRect(QRectF(left, mm(19), width, mm(0.5)), kSteel);
  p.fillRect(QRectF(left, page.height() - mm(17), width, mm(0.3)), kPale);
  p.drawText(QRectF(left, page.height() - mm(16), width, mm(8)), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Pagina %1 di %2").arg(pageNumber).arg(pageCount));
}

void drawContentsPage(QPainter& p, const QSizeF& page, double left, double right, const std::vector<int>& sectionPages) {
  const double width = page.width() - left - right;
  p.setFont(font(24, true));
  p.setPen(kNavy);
  p.drawText(QRectF(left, mm(32), width, mm(14)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Indice"));
  p.fillRect(QRectF(left, mm(48), mm(30), mm(1)), kCrimson);

  const QFont entryFont = font(13);
  const QFontMetricsF metrics(entryFont, p.device());
  double y = mm(62);
  const double step = mm(12);
  int number = 0;
  for (const Section& s : kSections) {
    const QString num = QString::number(number + 1);
    const QString name = sectionName(s);
    const QString page_ = QString::number(sectionPages.at(number));
    const double baseline = y + metrics.ascent();
    p.setFont(font(13, true));
    p.setPen(kCrimson);
    p.drawText(QPointF(left, baseline), num);
    p.setFont(entryFont);
    p.setPen(kText);
    const double nameX = left + mm(12);
    p.drawText(QPointF(nameX, baseline), name);
    const double pageWidth = metrics.horizontalAdvance(page_);
    p.drawText(QPointF(left + width - pageWidth, baseline), page_);
    // dotted leader between the name and the page number
    const double from = nameX + metrics.horizontalAdvance(name) + mm(3);
    const double to = left + width - pageWidth - mm(3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA9, 0xC3, 0xDD));
    for (double x = from; x < to; x += mm(2.2)) p.drawEllipse(QPointF(x, baseline - mm(0.6)), mm(0.3), mm(0.3));
    y += step;
    ++number;
  }
}

constexpr int kFirstContentPage = 3;  // after the title page and the table of contents

// A page in device pixels and the text body inside its margins.
struct PageFrame {
  QSizeF page;
  double left = mm(22);
  double right = mm(22);
  double top = mm(27);
  double bottom = mm(24);
  QSizeF body() const { return QSizeF(page.width() - left - right, page.height() - top - bottom); }
};

// Creates the output's folder when missing and opens the file; false, with the message
// written, when either fails.
bool openOutput(QSaveFile& file, const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "makemanual: cannot create the folder %s\n", qPrintable(folder));
    return false;
  }
  if (!file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "makemanual: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return true;
}

void setUpWriter(QPdfWriter& writer) {
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(kDpi);
  writer.setTitle(kTitle);
  writer.setCreator(QStringLiteral("Velkaro 3.0"));
}

// The help laid out for the writer on pages of the body's size, each heading kept with its
// first line.
void layOutHelp(QTextDocument& doc, QPdfWriter& writer, const QStringList& paragraphs, const QSizeF& body) {
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDefaultFont(font(11));
  doc.setDocumentMargin(0);
  doc.setHtml(manualHtml(paragraphs));
  doc.setPageSize(body);
  keepHeadingsWithText(doc, body.height());
}

// The page number of every area's heading, in the order laid out.
std::vector<int> sectionPagesOf(const QTextDocument& doc, double bodyHeight) {
  std::vector<int> sectionPages;
  for (const QTextBlock& heading : headingBlocks(doc)) {
    const double y = doc.documentLayout()->blockBoundingRect(heading).top();
    sectionPages.push_back(kFirstContentPage + pageOf(y + 1, bodyHeight));
  }
  return sectionPages;
}

// The index-th page of the laid-out help: its slice of the document inside the running frame.
void drawContentPage(QPainter& painter, const QTextDocument& doc, const PageFrame& frame, int index, int pageCount) {
  const QSizeF body = frame.body();
  drawFrame(painter, frame.page, frame.left, frame.right, kFirstContentPage + index, pageCount);
  painter.save();
  painter.translate(frame.left, frame.top - index * body.height());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, index * body.height(), body.width(), body.height());
  context.palette.setColor(QPalette::Text, kText);
  painter.setClipRect(context.clip);
  doc.documentLayout()->draw(&painter, context);
  painter.restore();
}

// Draws every page in its order: title, contents, the help. False, with the message written,
// when the PDF cannot be started or completed.
bool drawManual(QPdfWriter& writer, const QTextDocument& doc, const PageFrame& frame,
                const std::vector<int>& sectionPages, const QString& path) {
  const int contentPages = doc.pageCount();
  const int pageCount = kFirstContentPage - 1 + contentPages;
  QPainter painter;
  if (!painter.begin(&writer)) {
    std::fprintf(stderr, "makemanual: cannot start the PDF %s\n", qPrintable(path));
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  drawTitlePage(painter, frame.page);

  writer.newPage();
  drawFrame(painter, frame.page, frame.left, frame.right, 2, pageCount);
  drawContentsPage(painter, frame.page, frame.left, frame.right, sectionPages);

  for (int i = 0; i < contentPages; ++i) {
    writer.newPage();
    drawContentPage(painter, doc, frame, i, pageCount);
  }
  if (!painter.end()) {
    std::fprintf(stderr, "makemanual: the PDF %s could not be completed\n", qPrintable(path));
    return false;
  }
  return true;
}

int writeManual(const QString& path) {
  const QStringList paragraphs = shell::generalHelpParagraphs();
  const int expected = std::end(kSections)[-1].last;
  if (paragraphs.size() != expected) {
    std::fprintf(stderr, "makemanual: %d help paragraphs, the sections cover %d\n", int(paragraphs.size()), expected);
    return 1;
  }

  QSaveFile file(path);
  if (!openOutput(file, path)) return 1;
  QPdfWriter writer(&file);
  setUpWriter(writer);
  const PageFrame frame{QSizeF(writer.width(), writer.height())};

  QTextDocument doc;
  layOutHelp(doc, writer, paragraphs, frame.body());
  const std::vector<int> sectionPages = sectionPagesOf(doc, frame.body().height());
  if (sectionPages.size() != std::size(kSections)) {
    std::fprintf(stderr, "makemanual: %d section headings laid out, %d expected\n", int(sectionPages.size()),
                 int(std::size(kSections)));
    return 1;
  }

  if (!drawManual(writer, doc, frame, sectionPages, path)) return 1;
  if (!file.commit()) {
    std::fprintf(stderr, "makemanual: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: velkaro_makemanual <output.pdf>\n");
    return 2;
  }
  return writeManual(args.at(1));
}
