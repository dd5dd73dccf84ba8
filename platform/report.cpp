#include "platform/report.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/modal.h"
#include "platform/standardfonts.h"

namespace platform {

const QString kNoPrinterMessage =
    QStringLiteral("Attenzione: nessuna stampante disponibile.\n\r\n\rInstallare o collegare una stampante e riprovare.");
const QString kPrintFailedMessage =
    QStringLiteral("Attenzione: non è stato possibile avviare la stampa.\n\r\n\rControllare la stampante e riprovare.");

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;
constexpr double kPtPerUnit = 72.0 / 96.0;  // one report unit, 1/96 inch
constexpr double kGapX = 2 * kPtPerUnit;     // text inset left and right
constexpr double kGapY = 1 * kPtPerUnit;     // text inset top and bottom
constexpr double kLineFactor = 1.2;          // line pitch in font sizes
constexpr double kA4ShortMm = 210;
constexpr double kA4LongMm = 297;

QRectF mmToPt(const QRectF& mm, double margin) {
  return QRectF((mm.left() + margin) * kPtPerMm, (mm.top() + margin) * kPtPerMm, mm.width() * kPtPerMm,
                mm.height() * kPtPerMm);
}

// Widths of the characters of an already printable text, in points.
struct Measure {
  explicit Measure(const ReportFont& font)
      : table(stdfont::widths(stdfont::faceOf(font))), scale(font.points / 1000.0) {}
  double of(const QByteArray& bytes, qsizetype from, qsizetype to) const {
    int sum = 0;
    for (qsizetype i = from; i < to; ++i) {
      const auto code = static_cast<unsigned char>(bytes.at(i));
      sum += table[code < 32 ? 0 : code - 32];
    }
    return sum * scale;
  }
  const stdfont::WidthTable& table;
  double scale;
};

// One line of text placed in a box: cut at the clip's left and right edges (characters
// wholly outside are dropped, the clip cuts the partial ones), aligned in `inner`.
void placeLine(const QString& text, const QByteArray& bytes, const ReportFont& font, const Measure& m,
               Qt::Alignment align, const QRectF& inner, double baseline, const QRectF& clip,
               const QColor& colour, std::vector<LaidOutRun>& out) {
  if (text.isEmpty()) return;
  const double width = m.of(bytes, 0, bytes.size());
  double x = inner.left();
  if (align & Qt::AlignRight)
    x = inner.right() - width;
  else if (align & Qt::AlignHCenter)
    x = inner.left() + (inner.width() - width) / 2;
  // Bytes and characters correspond one to one: printable texts hold no surrogate pairs.
  qsizetype first = 0;
  while (first < bytes.size() && x + m.of(bytes, first, first + 1) <= clip.left()) {
    x += m.of(bytes, first, first + 1);
    ++first;
  }
  qsizetype last = first;
  double end = x;
  while (last < bytes.size() && end < clip.right()) {
    end += m.of(bytes, last, last + 1);
    ++last;
  }
  if (last <= first) return;
  LaidOutRun run;
  run.origin = QPointF(x, baseline);
  run.text = (first == 0 && last == text.size()) ? text : text.mid(first, last - first);
  run.font = font;
  run.colour = colour;
  run.clip = clip;
  out.push_back(std::move(run));
}

// The baseline of a line whose top is `top`: the glyph box (ascent and descent of the
// font) centred in the line's pitch.
double baselineIn(double top, double pitch, const ReportFont& font) {
  const stdfont::Face face = stdfont::faceOf(font);
  const double a = stdfont::ascent(face) * font.points;
  const double d = stdfont::descent(face) * font.points;
  return top + (pitch - (a + d)) / 2 + a;
}

QStringList paragraphsOf(const QString& text) {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return {text};
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Breaks a printable paragraph into lines no wider than `width`: at blanks where it can
// (the blanks at a break are dropped), inside a word longer than the width otherwise.
void wrapParagraph(const QString& text, const Measure& m, double width, QStringList& lines) {
  const QByteArray bytes = stdfont::winAnsi(text);
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  while (true) {
    if (start >= n) {
      if (start == 0) lines << QString();
      return;
    }
    double used = 0;
    qsizetype i = start;
    qsizetype lastBreak = -1;  // index of a blank after a word on this line
    while (i < n) {
      const double w = m.of(bytes, i, i + 1);
      if (bytes.at(i) == ' ' && i > start && bytes.at(i - 1) != ' ') lastBreak = i;
      if (used + w > width + 1e-9 && i > start && bytes.at(i) != ' ') break;
      used += w;
      ++i;
    }
    if (i >= n) {
      lines << text.mid(start);
      return;
    }
    qsizetype end = i;
    if (lastBreak > start) end = lastBreak;
    qsizetype cut = end;
    while (cut > start && bytes.at(cut - 1) == ' ') --cut;
    lines << text.mid(start, cut - start);
    start = end;
    while (start < n && bytes.at(start) == ' ') ++start;
    if (start >= n) return;
  }
}

void layOutText(const ReportObject& o, const QRectF& box, std::vector<LaidOutRun>& out) {
  if (o.text.isEmpty() || box.width() <= 0 || box.height() <= 0) return;
  const Measure m(o.font);
  const QRectF inner = box.adjusted(kGapX, kGapY, -kGapX, -kGapY);
  QStringList lines;
  for (const QString& paragraph : paragraphsOf(o.text)) {
    const QString p = stdfont::printable(paragraph);
    if (o.wrap)
      wrapParagraph(p, m, inner.width(), lines);
    else
      lines << p;
  }
  const double pitch = o.font.points * kLineFactor;
  if (o.wrap) {
    // A wrapped box shows, from its first line, only the lines that fit whole inside its
    // insets: a line that would be cut at the bottom is left out rather than printed in half.
    const auto fit = static_cast<qsizetype>(std::floor(inner.height() / pitch + 1e-9));
    if (lines.size() > fit) lines.resize(std::max<qsizetype>(fit, 0));
  }
  const double block = pitch * lines.size();
  double top = inner.top();
  if (o.align & Qt::AlignBottom)
    top = inner.bottom() - block;
  else if (o.align & Qt::AlignVCenter)
    top = inner.top() + (inner.height() - block) / 2;
  for (const QString& line : lines) {
    const double lineTop = top;
    top += pitch;
    if (lineTop >= box.bottom()) break;  // clipped at the box's height
    if (lineTop + pitch <= box.top()) continue;
    placeLine(line, stdfont::winAnsi(line), o.font, m, o.align, inner, baselineIn(lineTop, pitch, o.font), box,
              o.colour, out);
  }
}

QRectF fittedPicture(const QImage& picture, const QRectF& box, bool centre) {
  const double w = picture.width();
  const double h = picture.height();
  if (w <= 0 || h <= 0 || box.width() <= 0 || box.height() <= 0) return {};
  const double scale = std::min(box.width() / w, box.height() / h);
  QRectF r(box.topLeft(), QSizeF(w * scale, h * scale));
  if (centre) r.moveCenter(box.center());
  return r;
}

QSizeF a4Mm(QPageLayout::Orientation orientation) {
  return orientation == QPageLayout::Landscape ? QSizeF(kA4LongMm, kA4ShortMm) : QSizeF(kA4ShortMm, kA4LongMm);
}

}  // namespace

// --- The page ---------------------------------------------------------------------------

ReportPage::ReportPage(QPageLayout::Orientation orientation, double marginMm)
    : orientation_(orientation), margin_(marginMm) {}

QSizeF ReportPage::paperMm() const { return a4Mm(orientation_); }

ReportObject& ReportPage::add(ReportObject object) {
  objects_.push_back(std::move(object));
  indexed_ = false;
  return objects_.back();
}

ReportObject* ReportPage::find(const QString& name) {
  if (!indexed_) {
    index_.clear();
    index_.reserve(qsizetype(objects_.size()));
    // The first object of a name wins, as a scan from the first would find it.
    for (qsizetype i = qsizetype(objects_.size()) - 1; i >= 0; --i) {
      if (!objects_[size_t(i)].name.isEmpty()) index_.insert(objects_[size_t(i)].name.toCaseFolded(), i);
    }
    indexed_ = true;
  }
  const auto it = index_.constFind(name.toCaseFolded());
  // A caller may rename an object through the reference add() returned: the index is checked
  // against the object and rebuilt when it no longer tells the truth.
  if (it != index_.constEnd() && objects_[size_t(*it)].name.compare(name, Qt::CaseInsensitive) == 0)
    return &objects_[size_t(*it)];
  for (ReportObject& o : objects_)
    if (o.name.compare(name, Qt::CaseInsensitive) == 0) {
      indexed_ = false;
      return &o;
    }
  return nullptr;
}

const ReportObject* ReportPage::find(const QString& name) const {
  return const_cast<ReportPage*>(this)->find(name);
}

bool ReportPage::setText(const QString& name, const QString& text) {
  ReportObject* o = find(name);
  if (!o) return false;
  o->text = text;
  return true;
}

bool ReportPage::setPicture(const QString& name, const QImage& picture) {
  ReportObject* o = find(name);
  if (!o) return false;
  o->picture = picture;
  return true;
}

// --- Layout ------------------------------------------------------------------------------

double textWidthPt(const QString& text, const ReportFont& font) {
  const Measure m(font);
  const QByteArray bytes = stdfont::winAnsi(text);
  return m.of(bytes, 0, bytes.size());
}

QFont printFont(const ReportFont& font) {
  QFont f;
  if (stdfont::isCourier(stdfont::faceOf(font))) {
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Courier")});
    f.setStyleHint(QFont::Monospace);
  } else {
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
  }
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

ReportDocument layOut(const ReportPage& page, const QString& title) {
  ReportDocument document;
  document.title = title;
  LaidOutPage out;
  out.paperPt = page.paperMm() * kPtPerMm;
  for (const ReportObject& o : page.objects()) {
    const QRectF box = mmToPt(o.mm, page.marginMm());
    const auto fill = [&] {
      if (o.fill.isValid()) out.shapes.push_back({LaidOutShape::Kind::Fill, box, o.fill, 0, {}});
    };
    const auto frame = [&] {
      if (o.frame.isValid()) out.shapes.push_back({LaidOutShape::Kind::Frame, box, o.frame, o.lineWidthPt, {}});
    };
    switch (o.kind) {
      case ReportObject::Kind::Text:
        fill();
        frame();
        layOutText(o, box, out.runs);
        break;
      case ReportObject::Kind::Picture: {
        fill();
        const QRectF r = o.picture.isNull() ? QRectF() : fittedPicture(o.picture, box, o.centrePicture);
        if (!r.isEmpty()) out.shapes.push_back({LaidOutShape::Kind::Picture, r, QColor(), 0, o.picture});
        frame();
        break;
      }
      case ReportObject::Kind::Line:
        out.shapes.push_back({LaidOutShape::Kind::Line, box, o.colour, o.lineWidthPt, {}});
        break;
      case ReportObject::Kind::Rectangle:
        fill();
        frame();
        break;
    }
  }
  document.pages.push_back(std::move(out));
  return document;
}

QString ReportDocument::text() const {
  QStringList pageTexts;
  for (const LaidOutPage& page : pages) {
    std::vector<const LaidOutRun*> runs;
    runs.reserve(page.runs.size());
    for (const LaidOutRun& r : page.runs) runs.push_back(&r);
    std::stable_sort(runs.begin(), runs.end(), [](const LaidOutRun* a, const LaidOutRun* b) {
      if (std::abs(a->origin.y() - b->origin.y()) > 0.01) return a->origin.y() < b->origin.y();
      return a->origin.x() < b->origin.x();
    });
    QStringList lines;
    double baseline = 0;
    for (const LaidOutRun* r : runs) {
      if (!lines.isEmpty() && std::abs(r->origin.y() - baseline) <= 0.01)
        lines.last() += QLatin1Char(' ') + r->text;
      else
        lines << r->text;
      baseline = r->origin.y();
    }
    pageTexts << lines.join(QLatin1Char('\n'));
  }
  return pageTexts.join(QLatin1Char('\f'));
}

// --- The list report ---------------------------------------------------------------------

ReportDocument listReport(const QString& title, const QStringList& lines, const QDate& date) {
  // The design, in millimetres inside the margins and report units.
  constexpr double kMargin = 10;
  constexpr double kBottomMm = 190;  // printable height of landscape A4
  constexpr double kTitleBandMm = 8;
  constexpr double kFooterBandMm = 8;
  constexpr double kLinePitch = 12.822 * kPtPerUnit;
  constexpr double kBandExtra = 10 * kPtPerUnit;  // the data band is its memo plus 10 units
  const QColor slateGrey(0x70, 0x80, 0x90);

  ReportDocument document;
  document.title = title;
  const QSizeF paper = a4Mm(QPageLayout::Landscape) * kPtPerMm;
  const double origin = kMargin * kPtPerMm;   // printable area's top-left, on the paper
  const double bottom = origin + kBottomMm * kPtPerMm;

  const auto newPage = [&] {
    LaidOutPage page;
    page.paperPt = paper;
    document.pages.push_back(std::move(page));
    return origin;
  };
  // A filled, centred title box of the design.
  const auto bar = [&](const QRectF& mm, double top, const QString& text, double points) {
    ReportObject o;
    o.mm = mm;
    o.text = text;
    o.font = ReportFont{QStringLiteral("Verdana"), points, true, false};
    o.align = Qt::AlignCenter;
    o.colour = Qt::white;
    const QRectF box(origin + mm.left() * kPtPerMm, top + mm.top() * kPtPerMm, mm.width() * kPtPerMm,
                     mm.height() * kPtPerMm);
    LaidOutPage& page = document.pages.back();
    page.shapes.push_back({LaidOutShape::Kind::Fill, box, slateGrey, 0, {}});
    layOutText(o, box, page.runs);
  };

  double y = newPage();
  bar(QRectF(2, 1, 273, 5), y, title, 9);  // txtTitolo in the title band, first page only
  y += kTitleBandMm * kPtPerMm;

  // txtRiepilogo: Courier New 8 pt, left 3 mm, 273 mm wide, one line per list line; the
  // band splits between lines across pages.
  const ReportFont courier{QStringLiteral("Courier New"), 8, false, false};
  const Measure m(courier);
  const double memoLeft = origin + 3 * kPtPerMm;
  const double memoWidth = 273 * kPtPerMm;
  const QRectF innerTemplate(memoLeft + kGapX, 0, memoWidth - 2 * kGapX, 0);
  qsizetype next = 0;
  double dataEnd = y + kBandExtra;  // an empty list: the band is 10 units high
  while (next < lines.size()) {
    qsizetype fits = static_cast<qsizetype>(std::floor((bottom - y - 2 * kGapY) / kLinePitch + 1e-9));
    if (fits <= 0) {
      y = newPage();
      continue;
    }
    fits = std::min(fits, lines.size() - next);
    const QRectF clip(memoLeft, y, memoWidth, fits * kLinePitch + 2 * kGapY);
    LaidOutPage& page = document.pages.back();
    page.runs.reserve(page.runs.size() + static_cast<size_t>(fits));
    for (qsizetype i = 0; i < fits; ++i) {
      const QString text = stdfont::printable(lines.at(next + i));
      const double lineTop = y + kGapY + i * kLinePitch;
      placeLine(text, stdfont::winAnsi(text), courier, m, Qt::AlignLeft, innerTemplate,
                baselineIn(lineTop, kLinePitch, courier), clip, Qt::black, page.runs);
    }
    next += fits;
    dataEnd = y + fits * kLinePitch + kBandExtra;
    y = dataEnd;
  }

  // The footer band follows the data band, on a new page when it does not fit.
  double footerTop = dataEnd;
  if (footerTop + kFooterBandMm * kPtPerMm > bottom + 1e-6) footerTop = newPage();
  bar(QRectF(3, 2, 272, 5), footerTop,
      QStringLiteral("Stampa eseguita in data ") + date.toString(QStringLiteral("dd/MM/yyyy")), 8);
  return document;
}

// --- The renderer ------------------------------------------------------------------------

namespace {

// Characters whose advance in the print faces differs from the standard font's width: a run
// is drawn in pieces that restart after each of them, at the layout's positions.
bool widthDiffers(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x00AF || u == 0x00B1 || u == 0x00B5 || u == 0x00F7;
}

}  // namespace

void renderPage(QPainter& painter, const LaidOutPage& page) {
  const QPaintDevice* device = painter.device();
  const double sx = device ? device->logicalDpiX() / 72.0 : 1.0;
  const double sy = device ? device->logicalDpiY() / 72.0 : 1.0;
  const auto mapRect = [&](const QRectF& r) { return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy); };
  const auto mapPoint = [&](const QPointF& p) { return QPointF(p.x() * sx, p.y() * sy); };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const LaidOutShape& s : page.shapes) {
    switch (s.kind) {
      case LaidOutShape::Kind::Fill:
        painter.fillRect(mapRect(s.rect), s.colour);
        break;
      case LaidOutShape::Kind::Frame:
        painter.setPen(QPen(s.colour, s.width * sx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mapRect(s.rect));
        break;
      case LaidOutShape::Kind::Line:
        painter.setPen(QPen(s.colour, s.width * sx, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(mapPoint(s.rect.topLeft()), mapPoint(s.rect.bottomRight()));
        break;
      case LaidOutShape::Kind::Picture:
        painter.drawImage(mapRect(s.rect), s.picture);
        break;
    }
  }

  // Point sizes are resolved by the device itself, so the font needs no scaling.
  std::map<std::tuple<int, double>, QFont> fonts;
  for (const LaidOutRun& run : page.runs) {
    const stdfont::Face face = stdfont::faceOf(run.font);
    auto key = std::make_tuple(static_cast<int>(face), run.font.points);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
      QFont f = printFont(run.font);
      f.setPointSizeF(run.font.points);
      it = fonts.emplace(key, f).first;
    }
    painter.setFont(it->second);
    painter.setPen(run.colour);
    painter.save();
    painter.setClipRect(mapRect(run.clip), Qt::IntersectClip);
    const QString& text = run.text;
    qsizetype from = 0;
    double x = run.origin.x();
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (!widthDiffers(text.at(i)) || i + 1 == text.size()) continue;
      painter.drawText(mapPoint(QPointF(x, run.origin.y())), text.mid(from, i + 1 - from));
      x += textWidthPt(text.mid(from, i + 1 - from), run.font);
      from = i + 1;
    }
    painter.drawText(mapPoint(QPointF(x, run.origin.y())), from == 0 ? text : text.mid(from));
    painter.restore();
  }
  painter.restore();
}

// --- Printing and preview ----------------------------------------------------------------

bool printReport(QWidget* parent, const ReportDocument& document) {
  if (!modal().printerAvailable()) {
    showMessage(parent, kNoPrinterMessage);
    return false;
  }
  return modal().printDocument(parent, document);
}

void previewReport(QWidget* parent, const ReportDocument& document) { modal().previewDocument(parent, document); }

QString printStamp(const QDateTime& moment) {
  return QStringLiteral("Stampa eseguita in data ") + moment.date().toString(QStringLiteral("dd/MM/yyyy")) +
         QStringLiteral(" alle ore ") + moment.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace platform
