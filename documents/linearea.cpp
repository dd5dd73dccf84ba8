#include "documents/linearea.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/input.h"
#include "platform/widgets.h"

namespace documents {

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

LineArea::LineArea(const DocumentKind& kind, platform::StatusHint* hints, QWidget* parent)
    : QWidget(parent), kind_(&kind) {
  Q_UNUSED(hints);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* stack = new QWidget(this);
  auto* stackLayout = new QGridLayout(stack);
  stackLayout->setContentsMargins(0, 0, 0, 0);
  for (int p = 1; p <= 6; ++p) {
    auto* page = new QWidget(stack);
    page->setObjectName(QStringLiteral("grpPage") + two(p));
    auto* grid = new QGridLayout(page);
    for (int line = 5 * p - 4; line <= 5 * p; ++line) {
      const int row = line - (5 * p - 4);
      int c = 0;
      auto* number = new QLabel(QStringLiteral("%1.").arg(line), page);
      number->setObjectName(QStringLiteral("lblNum") + two(line));
      grid->addWidget(number, row, c++);
      for (const char* stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"}) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(stem) + two(line));
        grid->addWidget(edit, row, c++);
      }
      auto* amount = new QLabel(page);
      amount->setObjectName(QStringLiteral("txtImporto") + two(line));
      grid->addWidget(amount, row, c++);
      auto* mark = new QCheckBox(page);
      mark->setObjectName(QStringLiteral("chkEs") + two(line));
      grid->addWidget(mark, row, c++);
      grid->addWidget(platform::button(QStringLiteral("impMag") + two(line), QStringLiteral("..."), page), row, c++);
    }
    stackLayout->addWidget(page, 0, 0);
    pages_.push_back(page);
  }
  column->addWidget(stack);
  auto* totals = new QHBoxLayout;
  for (const char* name : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    totals->addWidget(label);
  }
  auto* rate = new QLineEdit(this);
  rate->setObjectName(QStringLiteral("txtPercIva"));
  totals->addWidget(rate);
  cmdCalcola_ = platform::button(QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"), this);
  totals->addWidget(cmdCalcola_);
  column->addLayout(totals);
  showPage(1);
}

int LineArea::currentPage() const {
  for (std::size_t p = 0; p < pages_.size(); ++p)
    if (!pages_[p]->isHidden()) return int(p) + 1;
  return 1;
}

QWidget* LineArea::page(int page) const { return pages_[std::size_t(page - 1)]; }

void LineArea::showPage(int page) {
  for (std::size_t p = 0; p < pages_.size(); ++p) pages_[p]->setVisible(int(p) + 1 == page);
}

void LineArea::clear() {
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    if (edit->objectName() != QLatin1String("txtPercIva")) edit->clear();
  for (QLabel* label : findChildren<QLabel*>())
    if (label->objectName().startsWith(QLatin1String("txt"))) label->clear();
  for (QCheckBox* mark : findChildren<QCheckBox*>()) mark->setChecked(false);
  showPage(1);
}

bool LineArea::calculate() { return true; }

}  // namespace documents
