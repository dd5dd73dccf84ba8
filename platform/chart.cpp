#include "platform/chart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QColor kGrid(0xC0, 0xC0, 0xC0);        // silver
const QColor kWall(0xF7, 0xF9, 0xFC);        // the back wall and floor of the bars
const QColor kMarkFill(0xFF, 0xFF, 0xE1);    // the pale yellow of the marks
const QColor kMarkBorder(0x80, 0x80, 0x80);
const QColor kAxisText(0x20, 0x20, 0x20);

// A chart font: sizes in points at the designed size, drawn in the chart's own units, so the
// painter's scale makes them the same on the screen and on paper.
QFont chartFont(const QString& family, double pointSize, bool bold) {
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont chartFont(const ChartText& text) { return chartFont(text.family, text.pointSize, text.bold); }

// A step of 1, 2 or 5 times a power of ten, near `rough`.
double niceStep(double rough) {
  if (rough <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  return std::max(1.0, nice * power);  // whole euros: never a step below one
}

// A framed mark with its text centred on `centre`.
void drawMark(QPainter& painter, const QFont& font, const QPointF& centre, const QString& text) {
  const QFontMetricsF metrics(font, painter.device());
  const QRectF box(centre.x() - metrics.horizontalAdvance(text) / 2 - 4, centre.y() - metrics.height() / 2 - 1,
                   metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
  painter.setPen(QPen(kMarkBorder, 0.8));
  painter.setBrush(kMarkFill);
  painter.drawRect(box);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter, text);
}

// The outline of a face: a little darker than its fill, so that pale colours stand out.
QPen facePen(const QColor& fill) { return QPen(fill.darker(170), 0.8); }

struct LegendEntry {
  QString label;
  QColor colour;
  double width;
};


// The frame of the chart: a white ground with a silver edge.
void paintFrame(QPainter& painter, const QRectF& area) {
  painter.fillRect(area, Qt::white);
  painter.setPen(QPen(kGrid, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The title at the top of `free` and the foot at its bottom; `free` loses the room they take.
void paintTitleAndFoot(QPainter& painter, const ChartText& title, const ChartText& foot, QRectF& free) {
  if (!title.text.isEmpty()) {
    const QFont font = chartFont(title);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    painter.setPen(title.colour);
    painter.drawText(QRectF(free.left(), free.top(), free.width(), metrics.height()), Qt::AlignCenter, title.text);
    free.setTop(free.top() + metrics.height() + 4);
  }
  if (!foot.text.isEmpty()) {
    const QFont font = chartFont(foot);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    painter.setPen(foot.colour);
    painter.drawText(QRectF(free.left(), free.bottom() - metrics.height(), free.width(), metrics.height()),
                     Qt::AlignCenter, foot.text);
    free.setBottom(free.bottom() - metrics.height() - 4);
  }
}

// The legend's entries in rows, a new row started when the next entry would pass `room`.
std::vector<std::vector<LegendEntry>> legendRows(const std::vector<LegendEntry>& entries, double room) {
  std::vector<std::vector<LegendEntry>> rows(1);
  double used = 0;
  for (const LegendEntry& entry : entries) {
    if (used + entry.width > room && !rows.back().empty()) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(entry);
    used += entry.width;
  }
  return rows;
}

// The legend at the bottom of `free`: its title, then each point's colour and label, in rows;
// `free` ends above it.
void paintLegend(QPainter& painter, const QString& legendTitle, const std::vector<ChartPoint>& points, QRectF& free) {
  const QFont font = chartFont(QStringLiteral("Tahoma"), 9, false);
  const QFont bold = chartFont(QStringLiteral("Tahoma"), 9, true);
  const QFontMetricsF metrics(font, painter.device());
  const QFontMetricsF boldMetrics(bold, painter.device());
  const double swatch = metrics.height() * 0.7;
  const double titleWidth = legendTitle.isEmpty() ? 0 : boldMetrics.horizontalAdvance(legendTitle) + 10;
  std::vector<LegendEntry> entries;
  for (const ChartPoint& point : points)
    entries.push_back({point.label, point.colour, swatch + 5 + metrics.horizontalAdvance(point.label) + 14});
  const std::vector<std::vector<LegendEntry>> rows = legendRows(entries, free.width() - 20 - titleWidth);
  double widest = 0;
  for (const auto& row : rows) {
    double w = 0;
    for (const LegendEntry& e : row) w += e.width;
    widest = std::max(widest, w);
  }
  const double lineHeight = metrics.height() + 3;
  const double boxHeight = lineHeight * static_cast<double>(rows.size()) + 6;
  const double boxWidth = titleWidth + widest + 10;
  const QRectF box(free.center().x() - boxWidth / 2, free.bottom() - boxHeight, boxWidth, boxHeight);
  painter.setPen(QPen(kGrid, 0.8));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setFont(bold);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(box.left() + 6, box.top() + 3, titleWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   legendTitle);
  painter.setFont(font);
  double y = box.top() + 3;
  for (const auto& row : rows) {
    double x = box.left() + 6 + titleWidth;
    for (const LegendEntry& e : row) {
      const QRectF mark(x, y + (lineHeight - swatch) / 2, swatch, swatch);
      painter.setPen(facePen(e.colour));
      painter.setBrush(e.colour);
      painter.drawRect(mark);
      painter.setPen(Qt::black);
      painter.drawText(QRectF(x + swatch + 5, y, e.width - swatch - 5, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       e.label);
      x += e.width;
    }
    y += lineHeight;
  }
  free.setBottom(box.top() - 6);
}

// The fonts of the marks and of the bars' axes.
struct ChartFonts {
  QFont mark;
  QFontMetricsF markMetrics;
  QFont axis;
  QFontMetricsF axisMetrics;
};

// The value axis of the bars: from `low` to `high` in steps of `step`, zero always inside,
// inside the room left of the plot that its widest label needs.
struct ValueAxis {
  double low = 0, high = 0, step = 1;
  double labelWidth = 0;
};

ValueAxis valueAxis(const std::vector<ChartPoint>& points, const QFontMetricsF& axisMetrics) {
  ValueAxis axis;
  for (const ChartPoint& p : points) {
    axis.low = std::min(axis.low, p.value);
    axis.high = std::max(axis.high, p.value);
  }
  axis.step = niceStep((axis.high - axis.low) / 5);
  axis.low = std::floor(axis.low / axis.step) * axis.step;
  axis.high = std::max(axis.low + axis.step, std::ceil(axis.high / axis.step) * axis.step);
  for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step)
    axis.labelWidth = std::max(axis.labelWidth, axisMetrics.horizontalAdvance(Chart::markText(v)));
  return axis;
}

// The bars' plot: its front rectangle, how far back the bars reach and where a value stands.
struct BarPlot {
  QRectF plot;
  ValueAxis axis;
  double depth = 14;
  QPointF shift() const { return QPointF(depth, -depth); }
  double yOf(double v) const { return plot.bottom() - (v - axis.low) / (axis.high - axis.low) * plot.height(); }
};

// Back wall, left wall and floor with the grid, and the values at the left of `free`.
void paintBarWalls(QPainter& painter, const BarPlot& bars, const QRectF& free, const ChartFonts& fonts) {
  const QRectF& plot = bars.plot;
  const QPointF shift = bars.shift();
  painter.setPen(QPen(kGrid, 0.8));
  painter.setBrush(kWall);
  painter.drawRect(plot.translated(shift));
  painter.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + shift, plot.bottomLeft() + shift,
                                 plot.bottomLeft()}));
  painter.drawPolygon(QPolygonF({plot.bottomLeft(), plot.bottomLeft() + shift, plot.bottomRight() + shift,
                                 plot.bottomRight()}));
  painter.setFont(fonts.axis);
  const ValueAxis& axis = bars.axis;
  for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
    const double y = bars.yOf(v);
    painter.setPen(QPen(kGrid, 0.8));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.left(), y) + shift);
    painter.drawLine(QPointF(plot.left(), y) + shift, QPointF(plot.right(), y) + shift);
    painter.setPen(kAxisText);
    painter.drawText(QRectF(free.left(), y - fonts.axisMetrics.height() / 2, axis.labelWidth,
                            fonts.axisMetrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, Chart::markText(v));
  }
}

// One bar in its slot, drawn side, top, then front, with its label under the slot and its
// mark above the bar (below it for a negative value).
void paintBar(QPainter& painter, const BarPlot& bars, const ChartPoint& p, int i, double slot, const QFont& labelFont,
              const ChartFonts& fonts) {
  const QRectF& plot = bars.plot;
  const QPointF shift = bars.shift();
  const double barWidth = slot * 0.62;
  const double zero = bars.yOf(std::clamp(0.0, bars.axis.low, bars.axis.high));
  const double x = plot.left() + slot * i + (slot - barWidth) / 2;
  const double top = std::min(zero, bars.yOf(p.value));
  const double bottom = std::max(zero, bars.yOf(p.value));
  const QRectF front(x, top, barWidth, bottom - top);
  const QColor colour = p.colour;
  painter.setPen(facePen(colour));
  painter.setBrush(colour.darker(140));
  painter.drawPolygon(QPolygonF({front.topRight(), front.topRight() + shift, front.bottomRight() + shift,
                                 front.bottomRight()}));
  painter.setBrush(colour.lighter(125));
  painter.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + shift, front.topRight() + shift,
                                 front.topRight()}));
  painter.setBrush(colour);
  painter.drawRect(front);

  painter.setPen(kAxisText);
  painter.setFont(labelFont);
  painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 3, slot, fonts.axisMetrics.height()),
                   Qt::AlignHCenter | Qt::AlignTop, p.label);

  painter.setFont(fonts.mark);
  const double markY = p.value < 0 ? front.bottom() + fonts.markMetrics.height() / 2 + 4
                                   : front.top() - bars.depth - fonts.markMetrics.height() / 2 - 4;
  drawMark(painter, fonts.mark, QPointF(x + barWidth / 2 + bars.depth / 2, markY), Chart::markText(p.value));
}

// The bars in `free`: the values on the left, the labels under the bars, the walls behind
// them; nothing when the plot would be too small.
void paintBars(QPainter& painter, const std::vector<ChartPoint>& points, const QRectF& free, const ChartFonts& fonts) {
  BarPlot bars;
  bars.axis = valueAxis(points, fonts.axisMetrics);
  bars.plot = free.adjusted(bars.axis.labelWidth + 8, fonts.markMetrics.height() + 8 + bars.depth, -bars.depth - 4,
                            -(fonts.axisMetrics.height() + 6));
  if (bars.plot.width() < 10 || bars.plot.height() < 10) return;
  paintBarWalls(painter, bars, free, fonts);

  const int n = static_cast<int>(points.size());
  if (n > 0) {
    const double slot = bars.plot.width() / n;
    // The labels under the bars, in a size that fits the narrowest slot.
    QFont labelFont = fonts.axis;
    double widestLabel = 0;
    for (const ChartPoint& p : points) widestLabel = std::max(widestLabel, fonts.axisMetrics.horizontalAdvance(p.label));
    if (widestLabel > slot - 2 && widestLabel > 0)
      labelFont.setPixelSize(std::max(1, static_cast<int>(fonts.axis.pixelSize() * (slot - 2) / widestLabel)));
    for (int i = 0; i < n; ++i) paintBar(painter, bars, points[static_cast<size_t>(i)], i, slot, labelFont, fonts);
  }
  painter.setPen(QPen(kGrid.darker(130), 1));
  painter.drawLine(bars.plot.bottomLeft(), bars.plot.bottomRight());
  painter.drawLine(bars.plot.bottomLeft(), bars.plot.topLeft());
}

// A slice of the pie; its angles in degrees, counter-clockwise from three o'clock, as Qt
// counts.
struct Slice {
  double start, span;
  QColor colour;
  double value;
};

// The slices of the positive values, clockwise from twelve o'clock; one grey disc when no
// value is positive.
std::vector<Slice> pieSlices(const std::vector<ChartPoint>& points, double total) {
  std::vector<Slice> slices;
  if (total > 0) {
    double angle = 90;
    for (const ChartPoint& p : points) {
      if (p.value <= 0) continue;
      const double span = p.value / total * 360.0;
      slices.push_back({angle - span, span, p.colour, p.value});
      angle -= span;
    }
  } else {
    slices.push_back({0, 360, QColor(0xE0, 0xE0, 0xE0), 0});
  }
  return slices;
}

QPointF pointOn(const QRectF& r, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return QPointF(r.center().x() + r.width() / 2 * std::cos(a), r.center().y() - r.height() / 2 * std::sin(a));
}

// The tilted pie: its top face, the same face `depth` lower, and its centre.
struct PieShape {
  QPointF centre;
  QRectF top, under;
  double depth = 0;
};

// The rim: the front half of each slice (angles 180 to 360), from the top edge down to the
// edge below it; then the top faces.
void paintPieBody(QPainter& painter, const std::vector<Slice>& slices, const PieShape& pie) {
  for (const Slice& s : slices) {
    double a = s.start, b = s.start + s.span;
    // Bring the slice into 0..720 so that its front part is found whichever way it wraps.
    while (a < 0) {
      a += 360;
      b += 360;
    }
    for (double base : {0.0, 360.0}) {
      const double from = std::max(a, base + 180), to = std::min(b, base + 360);
      if (to <= from) continue;
      QPainterPath rim;
      rim.moveTo(pointOn(pie.top, from));
      rim.arcTo(pie.top, from, to - from);
      rim.lineTo(pointOn(pie.under, to));
      rim.arcTo(pie.under, to, -(to - from));
      rim.closeSubpath();
      painter.setPen(facePen(s.colour));
      painter.setBrush(s.colour.darker(135));
      painter.drawPath(rim);
    }
  }
  for (const Slice& s : slices) {
    painter.setPen(facePen(s.colour));
    painter.setBrush(s.colour);
    if (s.span >= 360)
      painter.drawEllipse(pie.top);
    else
      painter.drawPie(pie.top, static_cast<int>(std::lround(s.start * 16)), static_cast<int>(std::lround(s.span * 16)));
  }
}

// A slice's mark: where its line leaves the pie, where it bends, its box and its text.
struct PieMark {
  QPointF edge, out;
  QRectF box;
  QString text;
  bool right;
};

// Each slice's mark, out along the middle of its angle.
std::vector<PieMark> pieMarks(const std::vector<Slice>& slices, const PieShape& pie, const QFontMetricsF& metrics) {
  std::vector<PieMark> marks;
  for (const Slice& s : slices) {
    const double middle = s.start + s.span / 2;
    const double a = middle * M_PI / 180.0;
    const bool front = std::sin(a) < 0;
    QPointF edge = pointOn(pie.top, middle);
    if (front) edge.ry() += pie.depth;
    const QPointF out(edge.x() + std::cos(a) * 16, edge.y() - std::sin(a) * 12);
    const QString text = Chart::markText(s.value);
    const double w = metrics.horizontalAdvance(text) + 8, h = metrics.height() + 2;
    const bool right = std::cos(a) >= 0;
    const QRectF box(right ? out.x() : out.x() - w, out.y() - h / 2, w, h);
    marks.push_back({edge, out, box, text, right});
  }
  return marks;
}

// Marks on one side that would overlap are moved apart, away from the pie's middle line:
// above it they move up, below it down, each away from its neighbour. A chain pushed above
// `freeTop` comes down whole, under the title.
void separateMarks(std::vector<PieMark>& marks, double middleLine, double freeTop) {
  for (bool right : {true, false}) {
    std::vector<PieMark*> upper, lower;
    for (PieMark& m : marks)
      if (m.right == right) (m.box.center().y() < middleLine ? upper : lower).push_back(&m);
    std::sort(lower.begin(), lower.end(), [](PieMark* a, PieMark* b) { return a->box.top() < b->box.top(); });
    for (size_t i = 1; i < lower.size(); ++i)
      if (lower[i]->box.top() < lower[i - 1]->box.bottom() + 2) lower[i]->box.moveTop(lower[i - 1]->box.bottom() + 2);
    std::sort(upper.begin(), upper.end(), [](PieMark* a, PieMark* b) { return a->box.bottom() > b->box.bottom(); });
    for (size_t i = 1; i < upper.size(); ++i)
      if (upper[i]->box.bottom() > upper[i - 1]->box.top() - 2)
        upper[i]->box.moveBottom(upper[i - 1]->box.top() - 2);
    if (!upper.empty() && upper.back()->box.top() < freeTop) {
      const double down = freeTop - upper.back()->box.top();
      for (PieMark* m : upper) m->box.translate(0, down);
    }
  }
}

// The pie in `free`, tilted, with its rim in front and the marks around it, each joined to
// its edge; nothing when the pie would be too small.
void paintPie(QPainter& painter, const std::vector<ChartPoint>& points, const QRectF& free, const ChartFonts& fonts) {
  const double markRoom = 2 * fonts.markMetrics.height() + 14;
  double widest = 0;
  for (const ChartPoint& p : points) widest = std::max(widest, fonts.markMetrics.horizontalAdvance(Chart::markText(p.value)));
  widest += 26;
  const double tilt = 0.62;
  const double rx = std::min(free.width() / 2 - widest, 0.85 * (free.height() - 2 * markRoom) / (2 * tilt + 0.15));
  if (rx < 10) return;
  const double ry = rx * tilt;
  PieShape pie;
  pie.depth = rx * 0.15;
  pie.centre = QPointF(free.center().x(), free.center().y() - pie.depth / 2);
  pie.top = QRectF(pie.centre.x() - rx, pie.centre.y() - ry, 2 * rx, 2 * ry);
  pie.under = pie.top.translated(0, pie.depth);

  double total = 0;
  for (const ChartPoint& p : points)
    if (p.value > 0) total += p.value;
  const std::vector<Slice> slices = pieSlices(points, total);
  paintPieBody(painter, slices, pie);

  painter.setFont(fonts.mark);
  if (total <= 0) return;
  std::vector<PieMark> marks = pieMarks(slices, pie, fonts.markMetrics);
  separateMarks(marks, pie.centre.y() + pie.depth / 2, free.top());
  for (const PieMark& m : marks) {
    const QPointF join(m.right ? m.box.left() : m.box.right(), m.box.center().y());
    painter.setPen(QPen(kMarkBorder, 0.8));
    painter.drawLine(m.edge, m.out);
    painter.drawLine(m.out, join);
    drawMark(painter, fonts.mark, m.box.center(), m.text);
  }
}
}  // namespace

Chart::Chart(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reached with Tab, so that a screen reader reads the values (see describe()).
  setFocusPolicy(Qt::TabFocus);
  describe();
}

void Chart::setTitle(const ChartText& title) {
  title_ = title;
  describe();
  update();
}

void Chart::setFoot(const ChartText& foot) {
  foot_ = foot;
  update();
}

void Chart::setLegendTitle(const QString& title) {
  legendTitle_ = title;
  update();
}

void Chart::clear() {
  points_.clear();
  describe();
  update();
}

void Chart::addPoint(double value, const QString& label, const QColor& colour) {
  points_.push_back({value, label, colour});
  describe();
  update();
}

void Chart::setKind(Kind kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  describe();
  update();
}

QString Chart::markText(double value) {
  static const QLocale italian(QLocale::Italian, QLocale::Italy);
  const bool whole = std::fabs(value - std::round(value)) < 1e-9;
  return whole ? italian.toString(static_cast<qlonglong>(std::llround(value))) : italian.toString(value, 'f', 2);
}

void Chart::describe() {
  QStringList parts;
  parts << title_.text;
  parts << (kind_ == Kind::Bar ? QStringLiteral("grafico a barre") : QStringLiteral("grafico a torta"));
  for (const ChartPoint& point : points_) parts << point.label + QStringLiteral(": ") + markText(point.value);
  setAccessibleName(title_.text);
  setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

void Chart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, QRectF(rect()));
  if (hasFocus()) {
    // The focus frame is the screen's alone: it is not part of the chart and never printed.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
  }
}

void Chart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void Chart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void Chart::paint(QPainter& painter, const QRectF& rect) const {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  // The chart's own units: the designed size scaled to fit, the spare length used in full.
  const double scale = std::min(rect.width() / designSize().width(), rect.height() / designSize().height());
  painter.translate(rect.topLeft());
  painter.scale(scale, scale);
  const QRectF area(0, 0, rect.width() / scale, rect.height() / scale);
  paintFrame(painter, area);

  QRectF free = area.adjusted(10, 6, -10, -6);
  paintTitleAndFoot(painter, title_, foot_, free);
  paintLegend(painter, legendTitle_, points_, free);

  const QFont markFont = chartFont(QStringLiteral("Tahoma"), 8, false);
  const QFont axisFont = chartFont(QStringLiteral("Tahoma"), 8, false);
  const ChartFonts fonts{markFont, QFontMetricsF(markFont, painter.device()), axisFont,
                         QFontMetricsF(axisFont, painter.device())};
  if (kind_ == Kind::Bar)
    paintBars(painter, points_, free, fonts);
  else
    paintPie(painter, points_, free, fonts);
  painter.restore();
}

}  // namespace platform
