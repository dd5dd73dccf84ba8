#include "documents/linearea.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "common/text.h"
#include "domain/documents/linecalculation.h"
#include "families/fieldinput.h"
#include "families/pickertargets.h"
#include "families/recordbrowser.h"
#include "platform/dialogparts.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace documents {

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString u(const char* text) { return QString::fromUtf8(text); }

// The columns of a line, left to right after its number; the picker button closes the line.
enum class Cell { Quantity, Code, Description, Price, Discount, Amount, Mark };

// How the messages name each column, before " della riga 5".
const char* const kSubjects[] = {"la quantità", "il codice articolo", "la descrizione", "il prezzo", "lo sconto",
                                 "l'importo", nullptr};

bool isNumber(Cell cell) { return cell != Cell::Code && cell != Cell::Description && cell != Cell::Mark; }

// The five totals, left to right, with the VAT rate after the first and "Calcola" before the
// last (the grand total, whose caption the kind gives).
struct TotalColumn {
  const char* value;    // the label of the value
  const char* caption;  // its caption label
  const char* text;     // the caption's text
  const char* subject;  // how the messages name it
};

const TotalColumn kTotals[] = {
    {"txtTotImponibile", "titTotImponibile", "Tot. imponibile:", "il totale imponibile"},
    {"txtTotImposta", "titTotImposta", "Tot. imposta:", "il totale dell'imposta"},
    {"txtTotIva", "titTotIva", "Tot. IVA inclusa:", "il totale IVA inclusa"},
    {"txtTotEsente", "titTotEsente", "Tot. esente:", "il totale esente"},
    {"txtTotFattura", "titTotFattura", nullptr, "il totale del documento"},
};

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kCrimson(0xDC, 0x14, 0x3C);
const QColor kBoxTint(0xDC, 0xE6, 0xF0);
const QColor kBoxEdge(0xA9, 0xC3, 0xDD);

// The lines as paged rows: the record field stems (which with "txt" or "chk" name the
// controls: txtQuant01, chkEs01; and with "eff" the highlights: effQuant01), the titles above
// the columns (with the line number what a screen reader says), the share of the width left
// (the code and the description take it all), the widest text a column shows whole, and what
// a change makes stale.
const families::PagedRowsTable& linesTable() {
  using Stale = families::RowColumn::Stale;
  static const families::PagedRowsTable table = {
      .columns = {{.stem = "Quant", .caption = "Quant.", .width = 0, .align = Qt::AlignHCenter, .usual = "000000",
                   .stale = Stale::Row},
                  {.stem = "Codice", .caption = "Codice articolo:", .width = 142, .align = Qt::AlignLeft},
                  {.stem = "Desc", .caption = "Descrizione:", .width = 300, .align = Qt::AlignLeft},
                  {.stem = "Prezzo", .caption = "Prezzo:", .width = 0, .align = Qt::AlignRight, .usual = "0000000000,00",
                   .stale = Stale::Row},
                  {.stem = "PercSconto", .caption = "% Sc.", .width = 0, .align = Qt::AlignHCenter, .usual = "000000",
                   .stale = Stale::Row},
                  {.stem = "Importo", .caption = "Importo tot.", .width = 0, .align = Qt::AlignRight,
                   .usual = "0000000000,00"},
                  // A toggled mark moves the line between the taxable and the exempt total.
                  {.stem = "Es", .caption = "Es.", .width = 0, .align = Qt::AlignHCenter, .stale = Stale::Outside}},
      .first = 1,
      .last = kDocumentLines,
      .perPage = LineArea::kLinesPerPage,
      .pagePanel = "grpPage",
      .enter = families::RowsEnter::AlongRow,
      .button = {.stem = "impMag", .picture = "tariffario_small.svg", .size = QSize(22, 22),
                 .accessible = "Importa un articolo nella riga %1",
                 .hint = "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi."},
      .grid = {.used = true, .numberStem = "lblNum", .numberColour = kMaroon, .captionColour = kDarkBlue,
               .captionPoints = 12, .spacing = 6},
  };
  return table;
}

QString hintMark() { return u("Contrassegna come articolo esente da IVA."); }
QString hintForward() { return u("Visualizza i prossimi cinque articoli."); }
QString hintBack() { return u("Visualizza i cinque articoli precedenti."); }
QString hintCalcola() { return u("Effettua il calcolo dei totali."); }

// The letter of a page's arrows: imgAvanti_A on page 1 ... imgAvanti_F on page 6.
QString pageLetter(int page) { return QString(QChar(char16_t(u'A' + page - 1))); }

int pageOf(int line) { return (line - 1) / LineArea::kLinesPerPage + 1; }

void setEmpty(QLabel* label) {
  if (!label->text().isEmpty()) label->setText(QString());
}

template <class Control>
void setIfChanged(Control* control, const QString& text) {
  if (control->text() != text) control->setText(text);
}

int capacityOf(const QString& field) {
  const common::Field* f = documentLayout().field(field);
  return f ? f->capacity : 0;
}

QString capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text.at(0).toUpper();
  return text;
}

// What a number field lets the user put in, besides the key rule: what a change inserts
// (typed, pasted, dropped) must be digits and commas, and may not make the text longer than
// the limit; a text set by the program is kept whole.
class NumberInput : public QValidator {
public:
  NumberInput(QLineEdit* edit, int limit) : QValidator(edit), edit_(edit), limit_(limit), accepted_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  }

  State validate(QString& input, int&) const override {
    // A text set by the program comes with no undo step and is taken as it is.
    if (!edit_->isUndoAvailable()) return Acceptable;
    // The inserted part: the input less what it shares with the accepted text at both ends.
    const qsizetype most = std::min(input.size(), accepted_.size());
    qsizetype head = 0;
    while (head < most && input.at(head) == accepted_.at(head)) ++head;
    qsizetype tail = 0;
    while (tail < most - head && input.at(input.size() - 1 - tail) == accepted_.at(accepted_.size() - 1 - tail)) ++tail;
    for (qsizetype i = head; i < input.size() - tail; ++i) {
      const char16_t c = input.at(i).unicode();
      if (!((c >= u'0' && c <= u'9') || c == u',')) return Invalid;
    }
    return input.size() > limit_ && input.size() > accepted_.size() ? Invalid : Acceptable;
  }

private:
  QLineEdit* edit_;
  int limit_;
  QString accepted_;
};

// Notes whether the focus leaves a field for another window (a message box, the picker, a
// preview) or a pop-up (the field's own menu): that is no leaving of the field.
class FocusLeavesWindow : public QObject {
public:
  FocusLeavesWindow(bool* flag, QObject* parent) : QObject(parent), flag_(flag) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      *flag_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }
    return false;
  }

private:
  bool* flag_;
};

// A control with a hint of its own, or with none (an edit, a highlight, a pale arrow): the
// mouse moving over it goes no further, to the page or box behind, whose background handling
// would empty the status text.
void keepMouseMoves(QWidget* control) { control->setAttribute(Qt::WA_NoMousePropagation); }

// A label that shows a value on its tinted box; the box takes the mouse for the background.
QLabel* valueBox(const QString& boxName, const QString& labelName, const QString& spoken, QColor fill, QColor edge,
                 Qt::Alignment align, platform::StatusHint* hints, QWidget* parent, QWidget** box) {
  auto* panel = new platform::Panel(boxName, fill, edge, 3, parent);
  if (hints) hints->clearOn(panel);
  auto* label = new QLabel(panel);
  label->setObjectName(labelName);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  platform::announceValue(label, spoken);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 1, 4, 1);
  layout->addWidget(label);
  *box = panel;
  return label;
}

}  // namespace

LineArea::LineArea(const DocumentKind& kind, platform::StatusHint* hints, QWidget* parent)
    : families::PagedRows(linesTable(), parent), kind_(&kind), hints_(hints) {
  setObjectName(QStringLiteral("panArticoli"));
  setFont(platform::font(QStringLiteral("Verdana"), 13, true));
  // The six pages lie in one place; one shows at a time. The totals row stands below them.
  build(nullptr, hints);
  addOutside(buildTotals(hints), {txtPercIva_, cmdCalcola_});
  connect(this, &families::PagedRows::rowButtonClicked, this, &LineArea::impMagClick);
  listTabOrder();
}

QLayout* LineArea::buildPageHeader(int page, QWidget* panel) {
  platform::StatusHint* hints = hints_;
  // The arrows at the ends of the banner; page 1 has no previous, page 6 no next page.
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  const auto arrow = [&](bool forward) -> QWidget* {
    const QString letter = pageLetter(page);
    const QString name = (forward ? QStringLiteral("imgAvanti_") : QStringLiteral("imgIndietro_")) + letter;
    auto* box = new platform::Panel((forward ? QStringLiteral("shpAvanti_") : QStringLiteral("shpIndietro_")) + letter,
                                    Qt::white, kBoxEdge, 3, panel);
    if (hints) hints->clearOn(box);
    auto* inside = new QHBoxLayout(box);
    inside->setContentsMargins(3, 3, 3, 3);
    const bool works = forward ? page < kPages : page > 1;
    if (works) {
      auto* b = new platform::PictureButton(
          name, forward ? QStringLiteral("freccia_avanti.svg") : QStringLiteral("freccia_indietro.svg"), QSize(22, 15),
          forward ? u("Articoli successivi") : u("Articoli precedenti"), box);
      // A picture: clicking it leaves the focus where it is until the page changes.
      b->setFocusPolicy(Qt::NoFocus);
      keepMouseMoves(b);
      if (hints) hints->add(b, forward ? hintForward() : hintBack());
      if (forward)
        platform::on(b, &QAbstractButton::clicked, this, [this, page] { imgAvantiClick(page); });
      else
        platform::on(b, &QAbstractButton::clicked, this, [this, page] { imgIndietroClick(page); });
      inside->addWidget(b);
    } else {
      auto* pale = new platform::Picture(
          name, forward ? QStringLiteral("freccia_avanti_spenta.svg") : QStringLiteral("freccia_indietro_spenta.svg"),
          QSize(22, 15), box);
      pale->setAccessibleName(forward ? u("Nessun articolo successivo") : u("Nessun articolo precedente"));
      // No hint: moving over it leaves the status text alone.
      keepMouseMoves(pale);
      inside->addWidget(pale);
    }
    return box;
  };
  top->addWidget(arrow(false));
  auto* banner = new platform::Picture(QStringLiteral("imgTitolo") + two(page), QStringLiteral("banner_articoli.svg"),
                                       QSize(817, 30), panel);
  banner->setAccessibleName(u("Prodotti e servizi forniti"));
  banner->setMinimumWidth(360);
  banner->setMaximumWidth(817);
  if (hints) hints->clearOn(banner);
  top->addWidget(banner, 1);
  top->addWidget(arrow(true));
  return top;
}

QWidget* LineArea::buildCell(int column, int line, QWidget* panel, QGridLayout* grid, int gridRow, int gridColumn) {
  const families::RowColumn& spec = table().columns[std::size_t(column)];
  const Cell cell = Cell(column);
  Line& controls = lines_[std::size_t(line - 1)];
  const QString nn = two(line);
  const QString field = QString::fromLatin1(spec.stem) + nn;
  const QString spoken = u(spec.caption) + QStringLiteral(" %1").arg(line);
  if (cell == Cell::Amount) {
    QWidget* box = nullptr;
    controls.amount = valueBox(QStringLiteral("shp") + field, QStringLiteral("txt") + field, spoken, kBoxTint, kBoxEdge,
                               spec.align, hints_, panel, &box);
    // Measured once: every amount has the same font.
    if (amountWidth_ == 0) amountWidth_ = controls.amount->fontMetrics().horizontalAdvance(u(spec.usual));
    controls.amount->setMinimumWidth(amountWidth_);
    grid->addWidget(box, gridRow, gridColumn);
    return controls.amount;
  }
  if (cell == Cell::Mark) {
    // Made without a parent: it takes its place in the Tab order when it is laid out.
    auto* mark = new QCheckBox;
    mark->setObjectName(QStringLiteral("chk") + field);
    mark->setAccessibleName(spoken);
    mark->setCursor(Qt::PointingHandCursor);
    keepMouseMoves(mark);
    if (hints_) hints_->add(mark, hintMark());
    controls.mark = mark;
    // The Tab order follows the order the controls join the window: on page 1 the marks of
    // lines 4 and 5 join it after line 5's amount.
    if (line == 4 || line == 5) {
      lateMarks_.push_back({mark, grid, gridRow, gridColumn});
      if (line == 5)
        for (const LateMark& late : std::exchange(lateMarks_, {}))
          late.grid->addWidget(late.mark, late.row, late.column, Qt::AlignCenter);
    } else {
      grid->addWidget(mark, gridRow, gridColumn, Qt::AlignCenter);
    }
    return mark;
  }
  // The edit on its highlight, made first so that it paints under the edit.
  QFrame* highlight = platform::highlightRectangle(QStringLiteral("eff") + field, panel);
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(QStringLiteral("txt") + field);
  edit->setAlignment(spec.align | Qt::AlignVCenter);
  edit->setAccessibleName(spoken);
  auto* highlighted = new platform::HighlightItem(edit, highlight);
  keepMouseMoves(edit);
  // Its margins take the mouse, as the edit does, whether the highlight shows or not.
  platform::keepHighlightMargins(panel, highlight, platform::MarginMouse::Everything);
  if (spec.usual) families::fitUsualText(edit, u(spec.usual));
  switch (cell) {
    case Cell::Quantity: controls.quantity = edit; break;
    case Cell::Code: controls.code = edit; break;
    case Cell::Description: controls.description = edit; break;
    case Cell::Price: controls.price = edit; break;
    default: controls.discount = edit; break;
  }
  if (isNumber(cell))
    numbers_.emplace_back(edit, highlighted->highlight());
  else
    platform::limitTyping(edit, capacityOf(field));
  grid->addItem(highlighted, gridRow, gridColumn);
  return edit;
}

void LineArea::rowBuilt(int line) {
  const Line& controls = at(line);
  // Enter goes along the line (the family's chain) and stops at the mark, where it toggles it.
  QCheckBox* mark = controls.mark;
  platform::onKeyDown(mark, [mark](int key) {
    if (!platform::isEnterKey(key)) return false;
    mark->click();  // its clicked handler runs behind the guard
    return true;
  });
  for (const auto& [edit, highlight] : std::exchange(numbers_, {}))
    applyNumberRule(edit, highlight, line, edit == controls.price ? &normalisedPriceText : &normalisedNumberText);

  // These two fields cut a text longer than their length at each key released in them.
  const auto cutOnRelease = [](QLineEdit* edit, int limit) {
    platform::onKeyUp(edit, [edit, limit] {
      if (edit->text().size() > limit)
        platform::runGuarded([&] { edit->setText(common::leftChars(edit->text(), limit)); });
    });
  };
  if (line == 10) cutOnRelease(controls.discount, capacityOf(QStringLiteral("PercSconto10")));
  if (line == 2) cutOnRelease(controls.price, capacityOf(QStringLiteral("Prezzo02")));
}

void LineArea::applyNumberRule(QLineEdit* edit, QWidget* highlight, int line, QString (*normal)(const QString&)) {
  const QString field = edit->objectName().mid(3);  // "txtPrezzo07" -> "Prezzo07"
  platform::applyDecimalKeyFilter(edit);
  edit->setValidator(new NumberInput(edit, capacityOf(field)));
  // Before the key filter looks at a key, the figures the key may make stale are emptied;
  // Tab is the window's and changes nothing.
  platform::onKeyDown(edit, [this, line](int key) {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    const bool enter = line == 0 && platform::isEnterKey(key);
    platform::runGuarded([&] {
      emptyFigures(line);
      // The VAT rate's Enter goes on to the document's note.
      if (enter)
        if (QWidget* note = window()->findChild<QWidget*>(QStringLiteral("txtNote"))) note->setFocus(Qt::OtherFocusReason);
    });
    return enter;
  });
  // Every other change of the text (a paste, a cut, an undo from the field's menu, a text set
  // through the accessibility interface) empties them too, through the rows' stale-value rule
  // (for the VAT rate, its own); not the program's own writes (a document loaded, the clear,
  // the calculation, the leaving rule), which keep the figures they come with.
  platform::onLeave(edit, [this, edit, highlight, normal] {
    if (std::exchange(focusLeavesWindow_, false)) return;
    // The highlight goes first, whatever the text turns out to be.
    if (!edit->hasFocus()) highlight->hide();
    platform::runGuarded([&] {
      const platform::ProgramWrite write;
      setIfChanged(edit, normal(edit->text()));
    });
  });
  // Installed last, so that it sees a focus going away before the leaving rule does.
  edit->installEventFilter(new FocusLeavesWindow(&focusLeavesWindow_, edit));
}

QWidget* LineArea::buildTotals(platform::StatusHint* hints) {
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("panTotali"));
  if (hints) hints->clearOn(row);
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(1);
  const QFont captionFont = platform::font(QStringLiteral("Verdana"), 12, true);
  const auto caption = [&](const QString& name, const QString& text, int at, QWidget* buddy = nullptr) {
    QLabel* label = buddy ? platform::labelFor(buddy, text, row) : new QLabel(text, row);
    label->setObjectName(name);
    label->setFont(captionFont);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(label, 0, at, Qt::AlignLeft | Qt::AlignBottom);
    return label;
  };
  const QString sample = u("0000000,00");
  const auto total = [&](int index, int at) {
    const TotalColumn& spec = kTotals[index];
    const bool grand = index == 4;
    const QString text = grand ? u(kind_->totalCaption) : u(spec.text);
    QLabel* title = caption(QString::fromLatin1(spec.caption), text, at);
    if (grand) platform::setTextColour(title, kCrimson);
    QString spoken = text;
    if (spoken.endsWith(QLatin1Char(':'))) spoken.chop(1);
    QWidget* box = nullptr;
    QLabel* value = valueBox(QStringLiteral("shp") + QString::fromLatin1(spec.value).mid(3), QString::fromLatin1(spec.value),
                             spoken, grand ? QColor(Qt::white) : kBoxTint, grand ? kMaroon : kBoxEdge, Qt::AlignRight,
                             hints, row, &box);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(sample));
    if (grand) {
      platform::setTextColour(value, kMaroon);
      value->setFont(platform::font(QStringLiteral("Verdana"), 15, true));
    }
    totals_[std::size_t(index)] = value;
    grid->addWidget(box, 1, at);
  };

  total(0, 0);
  // The VAT rate, in percent, on its highlight.
  txtPercIva_ = new QLineEdit;
  txtPercIva_->setObjectName(QStringLiteral("txtPercIva"));
  txtPercIva_->setAlignment(Qt::AlignCenter);
  auto* rateCell = new platform::HighlightField(txtPercIva_, QStringLiteral("effPercIva"), row);
  keepMouseMoves(txtPercIva_);
  keepMouseMoves(rateCell);
  families::fitUsualText(txtPercIva_, u("00000"));
  caption(QStringLiteral("titPercIva"), u("IVA:"), 1, txtPercIva_);
  auto* rateRow = new QHBoxLayout;
  rateRow->setSpacing(2);
  rateRow->addWidget(rateCell);
  auto* percent = new QLabel(QStringLiteral("%"), row);
  percent->setObjectName(QStringLiteral("lblPercIva"));
  percent->setFont(captionFont);
  percent->setAttribute(Qt::WA_TransparentForMouseEvents);
  rateRow->addWidget(percent);
  grid->addLayout(rateRow, 1, 1);
  applyNumberRule(txtPercIva_, rateCell->highlight(), 0, &normalisedNumberText);
  platform::on(txtPercIva_, &QLineEdit::textChanged, this, [this] {
    if (!platform::programWriting()) emptyFigures(0);
  });
  total(1, 2);
  total(2, 3);
  total(3, 4);
  cmdCalcola_ = platform::button(QStringLiteral("cmdCalcola"), u("Calcola"), row);
  keepMouseMoves(cmdCalcola_);
  if (hints) hints->add(cmdCalcola_, hintCalcola());
  platform::on(cmdCalcola_, &QPushButton::clicked, this, &LineArea::cmdCalcolaClick);
  grid->addWidget(cmdCalcola_, 1, 5);
  total(4, 6);
  grid->setColumnStretch(7, 1);
  return row;
}

void LineArea::listTabOrder() {
  tabOrder_.clear();
  for (int p = 1; p <= kPages; ++p) {
    QList<QWidget*> lateMarks;
    for (int line = (p - 1) * kLinesPerPage + 1; line <= p * kLinesPerPage; ++line) {
      const Line& l = at(line);
      tabOrder_ << l.quantity << l.code << l.description << l.price << l.discount;
      // On the first page the marks of lines 4 and 5 come last.
      if (p == 1 && line >= 4)
        lateMarks << l.mark;
      else
        tabOrder_ << l.mark;
    }
    tabOrder_ << lateMarks;
  }
  tabOrder_ << txtPercIva_ << cmdCalcola_;
  // The controls were made in this order, so the window's focus chain already follows it:
  // nothing to set here.
}

void LineArea::imgAvantiClick(int page) {
  if (page < 1 || page >= kPages) return;
  switchPage(page + 1, quantity(page * kLinesPerPage + 1));
}

void LineArea::imgIndietroClick(int page) {
  if (page <= 1 || page > kPages) return;
  switchPage(page - 1, quantity((page - 2) * kLinesPerPage + 1));
}

void LineArea::emptyFigures(int line) {
  if (line > 0) setEmpty(at(line).amount);
  for (QLabel* total : totals_) setEmpty(total);
}

void LineArea::focusControl(int line, QWidget* control) {
  if (line > 0)
    switchPage(pageOf(line), control);
  else
    control->setFocus(Qt::OtherFocusReason);
}

void LineArea::clear() {
  const platform::ProgramWrite write;
  for (const Line& l : lines_) {
    for (QLineEdit* edit : {l.quantity, l.code, l.description, l.price, l.discount}) setIfChanged(edit, QString());
    setEmpty(l.amount);
    l.mark->setChecked(false);
  }
  for (QLabel* total : totals_) setEmpty(total);
  showPage(1);
}

bool LineArea::calculate() {
  // A number field being typed in is taken as it will be once left.
  QWidget* focused = window()->focusWidget();
  if (focused && isAncestorOf(focused)) platform::commitEdit(focused);

  std::vector<LineTexts> shown;
  shown.reserve(lines_.size());
  for (const Line& l : lines_)
    shown.push_back({l.quantity->text(), l.price->text(), l.discount->text(), l.amount->text(), l.mark->isChecked()});
  const QString rate = txtPercIva_->text();
  const DocumentCalculation result = calculateDocument(shown, rate);

  // Only what the calculation changed is written, compared with the texts it was given (the
  // edits still show them).
  const auto write = [](QLineEdit* edit, const QString& before, const QString& after) {
    if (before != after) edit->setText(after);
  };
  std::optional<platform::ProgramWrite> writing(std::in_place);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    const LineTexts& t = result.lines[i];
    write(l.quantity, shown[i].quantity, t.quantity);
    write(l.price, shown[i].price, t.price);
    setIfChanged(l.amount, t.amount);
  }
  write(txtPercIva_, rate, result.rate);
  const std::array<QString, 5> totals = {result.totals.taxable, result.totals.tax, result.totals.withVat,
                                         result.totals.exempt, result.totals.grand};
  for (std::size_t i = 0; i < totals_.size(); ++i) setIfChanged(totals_[i], totals[i]);
  writing.reset();
  if (!result.failure) return true;

  // Where it stopped, and why.
  const CalculationFailure& failure = *result.failure;
  QString what;
  QWidget* field = txtPercIva_;
  if (failure.field == LineField::Rate) {
    what = failure.fault == CalculationFault::NotANumber ? u("L'aliquota IVA non è un numero valido.")
                                                          : u("I totali del documento sono troppo grandi per essere calcolati.");
  } else {
    const Line& l = at(failure.line);
    Cell cell = Cell::Amount;
    switch (failure.field) {
      case LineField::Quantity:
        cell = Cell::Quantity;
        field = l.quantity;
        break;
      case LineField::Price:
        cell = Cell::Price;
        field = l.price;
        break;
      case LineField::Discount:
        cell = Cell::Discount;
        field = l.discount;
        break;
      default:  // an amount: its line's quantity
        field = l.quantity;
        break;
    }
    what = capitalised(u(kSubjects[int(cell)])) + u(" della riga %1 ").arg(failure.line) +
           (failure.fault == CalculationFault::NotANumber ? u("non è un numero valido.")
                                                           : u("è troppo grande per essere calcolato."));
  }
  focusControl(failure.field == LineField::Rate ? 0 : failure.line, field);
  platform::warning(window(), u("Attenzione: il calcolo degli importi e dei totali non è riuscito.\n\r\n\r") + what +
                                  u("\n\r\n\rCorreggere i dati e ripetere l'operazione."));
  return false;
}

void LineArea::cmdCalcolaClick() { calculate(); }

bool LineArea::valuesFit() {
  const auto refuse = [this](int line, QWidget* focus, const QString& subject, int capacity) {
    focusControl(line, focus);
    platform::warning(window(), families::RecordBrowserForm::fieldTooLongMessage(subject, capacity));
    return false;
  };
  // The capacity of every line's cells, looked up by name once: the save checks them all.
  static const std::vector<int> capacities = [] {
    std::vector<int> list;
    for (int line = 1; line <= kDocumentLines; ++line)
      for (int column = 0; column < int(Cell::Mark); ++column)
        list.push_back(capacityOf(QString::fromLatin1(linesTable().columns[std::size_t(column)].stem) + two(line)));
    return list;
  }();
  auto capacity = capacities.cbegin();
  for (int line = 1; line <= kDocumentLines; ++line) {
    const Line& l = at(line);
    // The cells in column order; the amount, a label, is named through its line's quantity.
    const std::array<QLineEdit*, int(Cell::Mark)> edits = {l.quantity, l.code, l.description, l.price, l.discount, nullptr};
    for (int column = 0; column < int(Cell::Mark); ++column) {
      const Cell cell = Cell(column);
      const int cellCapacity = *capacity++;
      QLineEdit* edit = edits[std::size_t(column)];
      const QString text = edit ? edit->text() : l.amount->text();
      if (!storesWhole(text, cellCapacity, isNumber(cell)))
        return refuse(line, edit ? static_cast<QWidget*>(edit) : l.quantity,
                      u(kSubjects[column]) + u(" della riga %1").arg(line), cellCapacity);
    }
  }
  static const int rateCapacity = capacityOf(QStringLiteral("PercIva"));
  if (!storesWhole(txtPercIva_->text(), rateCapacity, true))
    return refuse(0, txtPercIva_, u("l'aliquota IVA"), rateCapacity);
  static const std::vector<int> totalCapacities = [] {
    std::vector<int> list;
    for (const TotalColumn& total : kTotals) list.push_back(capacityOf(QString::fromLatin1(total.value).mid(3)));
    return list;
  }();
  for (std::size_t i = 0; i < totals_.size(); ++i) {
    const int capacity = totalCapacities[i];
    if (!storesWhole(totals_[i]->text(), capacity, true)) return refuse(0, txtPercIva_, u(kTotals[i].subject), capacity);
  }
  return true;
}

bool LineArea::holdsNumber(const QString& field) {
  if (field == QLatin1String("PercIva")) return true;
  for (const TotalColumn& total : kTotals)
    if (field == QLatin1String(total.value).mid(3)) return true;
  const std::vector<families::RowColumn>& columns = linesTable().columns;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    if (!isNumber(Cell(column))) continue;
    const QString stem = QString::fromLatin1(columns[column].stem);
    if (field.size() == stem.size() + 2 && field.startsWith(stem) && field.right(2).toInt() >= 1) return true;
  }
  return false;
}

void LineArea::impMagClick(int line) {
  const Line& l = at(line);
  const auto shown = [&l] { return QStringList{l.code->text(), l.description->text(), l.price->text()}; };
  const QStringList before = shown();
  families::openPicker(QString::fromLatin1(families::kPriceListPicker), window(),
                       QString::fromLatin1(kind_->articleTagPrefix) + two(line));
  // A picked article changes the line's price: its amount and the totals are stale.
  if (shown() != before) emptyFigures(line);
}

}  // namespace documents
