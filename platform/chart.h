#pragma once
// The chart: one series of points (a value, a label and a colour each) drawn in three
// dimensions as bars with depth or as a pie with a rim, with the value of each point as a
// mark, a title above, a foot below and a legend of the points at the bottom. It is painted
// with QPainter alone, by one routine for every device, so the printed chart is the one on
// screen.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;
class QRectF;

namespace platform {

struct ChartPoint {
  double value = 0;
  QString label;
  QColor colour;
};

// A text of the chart: its words, face, size in points (at the chart's designed size) and
// colour.
struct ChartText {
  QString text;
  QString family = QStringLiteral("Verdana");
  double pointSize = 10;
  bool bold = false;
  QColor colour = Qt::black;
};

class Chart : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Bar, Pie };

  // The size the chart is designed for; larger or smaller surfaces scale it.
  static constexpr QSize designSize() { return QSize(945, 486); }

  Chart(const QString& objectName, QWidget* parent = nullptr);

  void setTitle(const ChartText& title);
  void setFoot(const ChartText& foot);
  void setLegendTitle(const QString& title);
  const ChartText& title() const { return title_; }
  const ChartText& foot() const { return foot_; }
  const QString& legendTitle() const { return legendTitle_; }

  // The series: emptied, then filled point by point; the points keep their order.
  void clear();
  void addPoint(double value, const QString& label, const QColor& colour);
  const std::vector<ChartPoint>& points() const { return points_; }

  // The kind of the series; the points stay as they are.
  void setKind(Kind kind);
  Kind kind() const { return kind_; }

  // The text of a point's mark: its value as a whole number with the thousands grouped
  // ("12.500"), or with its decimals when it has any.
  static QString markText(double value);

  // Paints the whole chart (background, title, the series with its marks, legend, foot)
  // within `rect` of the painter's device.
  void paint(QPainter& painter, const QRectF& rect) const;

  QSize sizeHint() const override { return designSize(); }
  QSize minimumSizeHint() const override { return QSize(480, 300); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // What a screen reader hears: the title and each point with its value.
  void describe();

  ChartText title_;
  ChartText foot_;
  QString legendTitle_;
  std::vector<ChartPoint> points_;
  Kind kind_ = Kind::Bar;
};

}  // namespace platform
