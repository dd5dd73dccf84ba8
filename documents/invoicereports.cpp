/*
 * Provides two report windows over the pro-forma invoice year archives. InvoiceSummaryWindow is
 * set up by one of three static SummaryTable objects for the year, the month or the quarter. For
 * month and quarter it first shows a chooser page in a stacked layout, and Visualizza runs
 * listing. listing turns the chosen index into a month range, reads the archive the invoice editor
 * has open through summariseInvoices, fills the list and the four totals, and switches to the list
 * page; the yearly window lists as soon as it is shown. TfrmStatistiche builds its two pages on
 * first show, reads a four-digit year's ".fat" archive into twelve monthly totals for its chart,
 * and prints the chart with a copy count checked by proposedCopies. When reading the archive
 * throws, both windows show a message and stay on the page they were on.
 */
#include "documents/invoicereports.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <exception>

#include "common/clock.h"
#include "common/programfolder.h"
#include "common/recordarchive.h"
#include "common/text.h"
#include "dialogs/tfrmguida.h"
#include "documents/documentsearches.h"
#include "families/listpanel.h"
#include "families/yearmenu.h"
#include "platform/chart.h"
#include "platform/dialogparts.h"
#include "platform/formats.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/widgets.h"

namespace documents {

namespace {

// Shared by the bands and info strips of both windows; the statistics window reaches it through
// the using-declaration further down.
const QColor kSlateBlue(0x6A, 0x5A, 0xCD);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);

// Twelve items in calendar order. chosenPeriod relies on this order, so index 0 becomes month 1
// and index 11 becomes month 12.
QStringList monthItems() {
  return {QStringLiteral("GENNAIO"),  QStringLiteral("FEBBRAIO"),  QStringLiteral("MARZO"),
          QStringLiteral("APRILE"),   QStringLiteral("MAGGIO"),    QStringLiteral("GIUGNO"),
          QStringLiteral("LUGLIO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETTEMBRE"),
          QStringLiteral("OTTOBRE"),  QStringLiteral("NOVEMBRE"),  QStringLiteral("DICEMBRE")};
}

// The label is owned by parent and deleted with it. The object name matters because other code
// finds widgets by name, as summaryYear does with the editor's lblAnno.
QLabel* textLabel(const QString& objectName, const QString& text, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(font);
  return label;
}

// The captions of the print's total lines, padded so that the amounts begin in one column.
QString totalLine(const QString& caption, const QLabel* value) {
  // Pads the caption to 14 characters: "Imponibile:" (11) gets three spaces and "TOTALE:" (7) gets
  // seven, so every amount starts in column 15 of a fixed-width print. A caption longer than 14 is
  // not cut, and its amount would start further right.
  return caption.leftJustified(14, QLatin1Char(' ')) + common::trimmed(value->text());
}

}  // namespace

// Each table is a function-local static, built once on the first call and shared by every window
// of that period; a window keeps only a reference, which stays valid for the life of the program.
// The yearly table has no chooser text or items, so no chooser is built for it.
const SummaryTable& yearlySummaryTable() {
  static const SummaryTable table{
      QStringLiteral(" Velkaro 3.0 - Riepilogo annuale fatture proforma emesse"),
      SummaryPeriodKind::Year,
      {},
      {},
      QStringLiteral("Fatture emesse nell'anno solare."),
      QStringLiteral("Fatture proforma emesse nell'anno "),
      true,
  };
  return table;
}

// The items come from monthItems, so the combo index is the month minus one. listing appends the
// lower-cased month and a space to the prefix ending in "mese di ", so choosing MARZO gives
// "...nel mese di marzo " followed by the year.
const SummaryTable& monthlySummaryTable() {
  static const SummaryTable table{
      QStringLiteral(" Velkaro 3.0 - Riepilogo mensile fatture proforma emesse"),
      SummaryPeriodKind::Month,
      QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
      monthItems(),
      QStringLiteral("Fatture emesse nel mese."),
      QStringLiteral("Fatture proforma emesse nel mese di "),
      true,
  };
  return table;
}

// Four items, one per quarter: index i covers months 3i+1 to 3i+3, so the second item gives April
// to June. Its last field is false, so paintEvent fills flat grey instead of painting the
// backdrop.
const SummaryTable& quarterlySummaryTable() {
  static const SummaryTable table{
      QStringLiteral(" Velkaro 3.0 - Riepilogo trimestrale fatture proforma emesse"),
      SummaryPeriodKind::Quarter,
      QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
      {QStringLiteral("GENNAIO, FEBBRAIO, MARZO"), QStringLiteral("APRILE, MAGGIO, GIUGNO"),
       QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"), QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE")},
      QStringLiteral("Fatture emesse nel trimestre."),
      QStringLiteral("Fatture proforma emesse nel trimestre di "),
      false,
  };
  return table;
}

// One static help text serves all three summary windows. The paragraphs are joined by two CR LF
// pairs, which leaves an empty line between them.
QString InvoiceSummaryWindow::helpText() {
  return QStringList{
      QStringLiteral("Velkaro 3.0 consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture "
                     "proforma emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T "
                     "e A."),
      QStringLiteral("Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna "
                     "selezionare un mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. "
                     "Ovviamente, se si vuole ottenere il riepilogo di tutte le fatture proforma emesse nell'anno "
                     "solare non bisognerà effettuare nessuna selezione. A questo punto, facendo clic sul pulsante "
                     "Visualizza, si ottiene l'elenco completo di tutti i documenti emessi nell'intervallo di tempo "
                     "selezionato con in calce il totale dell'imponibile, dell'imposta, delle operazioni esenti da "
                     "IVA e della somma incassata al lordo dell'IVA."),
      QStringLiteral("Per rintracciare una certa fattura proforma nell'elenco del riepilogo si può utilizzare la "
                     "funzione di ricerca presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, "
                     "indicare il nome del cliente di interesse e premere il pulsante Trova. Così facendo, la prima "
                     "fattura in elenco riferita al cliente indicato apparirà selezionata nella parte visibile "
                     "dell'elenco. Per spostarsi sulla fattura proforma successiva intestata allo stesso cliente, "
                     "basterà fare nuovamente clic sul pulsante Trova."),
      QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel "
                     "momento."),
  }
      .join(QStringLiteral("\r\n\r\n"));
}

// Only a reference to the table is stored, so the table must outlive the window; the three tables
// above are statics and do. All widgets are built here, before setFormats runs.
InvoiceSummaryWindow::InvoiceSummaryWindow(const SummaryTable& table, QWidget* owner)
    : TransientModalDialog(owner), table_(table) {
  setWindowTitle(table_.caption);
  build();
  platform::setFormats();  // FormCreate
}

void InvoiceSummaryWindow::setVisible(bool visible) {
  // The maximised flag is set before the base class shows the window, so the window opens
  // maximised on every showing, even if the user restored it on an earlier one.
  if (visible) setWindowState(windowState() | Qt::WindowMaximized);
  TransientModalDialog::setVisible(visible);
}

void InvoiceSummaryWindow::build() {
  // The list page is built first because it creates txtTrova, btnTrova and lstRecords, which the
  // tab order below needs. It is also the first page of the stack, so the yearly window shows it
  // with no switch.
  QWidget* list = buildListPanel();

  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("panCentro"));
  centre->setFixedSize(995, 692);
  // panels_ holds the list page and, for month and quarter only, the chooser page. listing
  // switches back to the list only when a chooser exists.
  panels_ = new QStackedLayout(centre);
  panels_->addWidget(list);

  // The chooser of the month or quarter.
  if (table_.period != SummaryPeriodKind::Year) buildChooser(centre);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(centre, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  // This chain covers the list page only; buildChooser sets the chooser's own chain.
  setTabOrder(txtTrova, btnTrova);
  setTabOrder(btnTrova, lstRecords);
  setTabOrder(lstRecords, btnStampa);
  setTabOrder(btnStampa, btnEsci);
  setTabOrder(btnEsci, imgGuida);

  platform::on(btnTrova, &QPushButton::clicked, this, &InvoiceSummaryWindow::btnTrovaClick);
  platform::on(btnStampa, &QPushButton::clicked, this, &InvoiceSummaryWindow::btnStampaClick);
  platform::on(btnEsci, &QPushButton::clicked, this, [this] { close(); });
  platform::on(imgGuida, &QAbstractButton::clicked, this, &InvoiceSummaryWindow::imgGuidaClick);
}

// The strip at the top of the list panel: the picture, "Tipologia riepilogo:" and the title.
QWidget* InvoiceSummaryWindow::buildTypeStrip(QWidget* list, const QFont& font) {
  auto* strip = new platform::Panel(QStringLiteral("shpTipologia"), kSlateBlue, kSlateBlue, 6, list);
  auto* imgFattura = new platform::Picture(QStringLiteral("imgFattura"), QStringLiteral("fatture.svg"), QSize(40, 40),
                                           strip);
  imgFattura->setAccessibleName(QStringLiteral("Riepilogo fatture proforma"));
  QLabel* lblTipologia =
      textLabel(QStringLiteral("lblTipologia"), QStringLiteral("Tipologia riepilogo:"), font, strip);
  platform::setTextColour(lblTipologia, Qt::white);
  // Kept as a member because listing rewrites it with the period and the year, and the print
  // heading reads it back.
  titTipologia = textLabel(QStringLiteral("titTipologia"), table_.initialTitle, font, strip);
  platform::setTextColour(titTipologia, kYellow);
  platform::announceValue(titTipologia, QStringLiteral("Tipologia riepilogo"));
  auto* stripRow = new QHBoxLayout(strip);
  stripRow->setContentsMargins(10, 6, 10, 6);
  stripRow->addWidget(imgFattura);
  stripRow->addWidget(lblTipologia);
  stripRow->addWidget(titTipologia, 1);

  return strip;
}

// The totals, each caption at the left and its value at the right.
QWidget* InvoiceSummaryWindow::buildTotals(QWidget* list, const QFont& font) {
  auto* totals = new platform::Panel(QStringLiteral("shpTotali"), QColor(0xF4, 0xF8, 0xFC), QColor(0x9C, 0xC3, 0xE6),
                                     6, list);
  auto* totalsGrid = new QGridLayout(totals);
  totalsGrid->setContentsMargins(12, 4, 12, 4);
  totalsGrid->setVerticalSpacing(2);
  // Each row pairs a caption with the member that its value label is stored into, so the four
  // labels are created in one loop and can still be reached by name afterwards.
  struct Row {
    const char* caption;
    const char* captionName;
    const char* valueName;
    const char* spoken;
    QLabel** value;
  };
  const Row rows[] = {
      {"Imponibile:", "infTotImponibile", "lblTotImponibile", "Imponibile", &lblTotImponibile},
      {"Imposta:", "infTotImposta", "lblTotImposta", "Imposta", &lblTotImposta},
      {"Esente:", "infTotEsente", "lblTotEsente", "Esente", &lblTotEsente},
      {"TOTALE:", "infTotale", "lblTotale", "Totale", &lblTotale},
  };
  int r = 0;
  for (const Row& row : rows) {
    QLabel* caption =
        textLabel(QString::fromLatin1(row.captionName), QString::fromLatin1(row.caption), font, totals);
    QLabel* value =
        textLabel(QString::fromLatin1(row.valueName), QStringLiteral("0,00"), font, totals);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setTextColour(value, kMaroon);
    platform::announceValue(value, QString::fromLatin1(row.spoken));
    *row.value = value;
    totalsGrid->addWidget(caption, r, 0);
    totalsGrid->addWidget(value, r, 1);
    ++r;
  }
  // Only the value column stretches, so the captions keep their natural width and the
  // right-aligned amounts sit at the panel's right edge.
  totalsGrid->setColumnStretch(1, 1);

  return totals;
}

// The list panel: the strip, the instructions with the find row, the list, the totals, and
// the count with the buttons.
QWidget* InvoiceSummaryWindow::buildListPanel() {
  const QFont verdana12Bold = platform::font(QStringLiteral("Verdana"), 16, true);
  auto* list = new platform::Panel(QStringLiteral("panContainer"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 10, this);
  // Kept as a member so that listing can make this page current in the stacked layout.
  panContainer = list;
  QWidget* strip = buildTypeStrip(list, verdana12Bold);
  QLabel* lblRigo01 = families::instructionLabel(
      QStringLiteral("lblRigo01"),
      QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
                     "pulsante Trova."),
      list);
  QLabel* lblRigo02 = families::instructionLabel(
      QStringLiteral("lblRigo02"),
      QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                     "su Trova."),
      list);
  imgGuida = new platform::PictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"), QSize(44, 44),
                                         QStringLiteral("Guida"), list);
  auto* imgLente = new platform::Picture(QStringLiteral("imgLente"), QStringLiteral("trova.svg"), QSize(32, 32), list);
  imgLente->setAccessibleName(QStringLiteral("Trova"));
  // The find row and the list of the list windows.
  const families::FindRow findRow = families::buildFindRow(1400, list);
  txtTrova = findRow.txtTrova;
  btnTrova = findRow.btnTrova;
  lstRecords = findRow.lstRecords;
  txtTrova->setFont(verdana12Bold);
  lstRecords->setAccessibleName(QStringLiteral("Fatture proforma del riepilogo"));

  QWidget* totals = buildTotals(list, verdana12Bold);
  auto* info = new platform::Panel(QStringLiteral("shpInfo"), kSlateBlue, kSlateBlue, 4, list);
  // The count starts at countText(0); listing rewrites it from the number of listed lines after
  // every read.
  panInfo = textLabel(QStringLiteral("panInfo"), countText(0), platform::font(QStringLiteral("Tahoma"), 16), info);
  platform::setTextColour(panInfo, Qt::white);
  platform::announceValue(panInfo, QStringLiteral("Esito del riepilogo"));
  auto* infoRow = new QHBoxLayout(info);
  infoRow->setContentsMargins(10, 4, 10, 4);
  infoRow->addWidget(panInfo);
  btnStampa = platform::button(QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), list);
  btnEsci = platform::button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), list);
  for (QPushButton* b : {btnTrova, btnStampa, btnEsci}) platform::pressOnEnter(b);

  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(14, 14, 14, 14);
  listLayout->setSpacing(6);
  listLayout->addWidget(strip);
  auto* instructions = new QHBoxLayout;
  auto* lines = new QVBoxLayout;
  lines->addWidget(lblRigo01);
  lines->addWidget(lblRigo02);
  instructions->addLayout(lines, 1);
  instructions->addWidget(imgGuida, 0, Qt::AlignTop);
  listLayout->addLayout(instructions);
  auto* find = new QHBoxLayout;
  find->addWidget(imgLente);
  find->addWidget(txtTrova, 1);
  find->addWidget(btnTrova);
  listLayout->addLayout(find);
  listLayout->addWidget(lstRecords, 1);
  listLayout->addWidget(totals);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(info, 1);
  bottom->addWidget(btnStampa);
  bottom->addWidget(btnEsci);
  listLayout->addLayout(bottom);

  return list;
}

// The band at the top of the chooser: the period's picture, its heading and the invoices'.
QWidget* InvoiceSummaryWindow::buildChooserBand(QWidget* chooser) {
  // buildChooser runs only for Month and Quarter, so the non-Month branch of each choice here
  // always means Quarter.
  auto* band = new platform::Panel(QStringLiteral("shpTitolo"), kSlateBlue, kSlateBlue, 8, chooser);
  const QString picture = table_.period == SummaryPeriodKind::Month ? QStringLiteral("riep_mensile.svg")
                                                                   : QStringLiteral("riep_trimestrale.svg");
  auto* imgTitolo = new platform::Picture(QStringLiteral("imgTitolo"), picture, QSize(64, 64), band);
  imgTitolo->setAccessibleName(table_.caption.trimmed());
  auto* imgFatture = new platform::Picture(QStringLiteral("imgLogo"), QStringLiteral("fatture.svg"), QSize(64, 64),
                                           band);
  imgFatture->setAccessibleName(QStringLiteral("Fatture proforma"));
  QLabel* heading = textLabel(QStringLiteral("lblTitolo"),
                              table_.period == SummaryPeriodKind::Month
                                  ? QStringLiteral("Riepilogo mensile fatture proforma")
                                  : QStringLiteral("Riepilogo trimestrale fatture proforma"),
                              platform::font(QStringLiteral("Verdana"), 26, true), band);
  platform::setTextColour(heading, Qt::white);
  auto* bandRow = new QHBoxLayout(band);
  bandRow->setContentsMargins(16, 10, 16, 10);
  bandRow->addWidget(imgTitolo);
  bandRow->addWidget(heading, 1);
  bandRow->addWidget(imgFatture);

  return band;
}

// The chooser of the month or quarter, with the year and "Visualizza", shown first.
void InvoiceSummaryWindow::buildChooser(QWidget* centre) {
  auto* chooser = new platform::Panel(QStringLiteral("panSelezione"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 10, centre);
  panSelezione = chooser;
  QWidget* band = buildChooserBand(chooser);
  QLabel* lblApri = textLabel(QStringLiteral("lblApri"), table_.chooserText,
                              platform::font(QStringLiteral("Verdana"), 18), chooser);
  lblApri->setAlignment(Qt::AlignCenter);
  cboSelezione = new QComboBox(chooser);
  cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
  cboSelezione->setFont(platform::font(QStringLiteral("Verdana"), 18, true));
  cboSelezione->addItems(table_.items);
  // The quarter items such as "OTTOBRE, NOVEMBRE, DICEMBRE" are longer than any month name, so
  // that combo is made wider.
  cboSelezione->setMinimumWidth(table_.period == SummaryPeriodKind::Month ? 260 : 480);
  lblApri->setBuddy(cboSelezione);
  cboSelezione->setAccessibleName(table_.period == SummaryPeriodKind::Month ? QStringLiteral("Mese")
                                                                             : QStringLiteral("Trimestre"));
  // Shows "ANNO" when built. summaryYear reads this label's trimmed text as the year of a month or
  // quarter summary.
  lblAnno = textLabel(QStringLiteral("lblAnno"), QStringLiteral("ANNO"),
                      platform::font(QStringLiteral("Verdana"), 29, true), chooser);
  platform::announceValue(lblAnno, QStringLiteral("Anno"));
  btnVisualizza = platform::button(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"), chooser);
  btnVisualizza->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  platform::pressOnEnter(btnVisualizza);
  icoGuida = new platform::PictureButton(QStringLiteral("icoGuida"), QStringLiteral("guida.svg"), QSize(56, 56),
                                         QStringLiteral("Guida"), chooser);
  icoEsci = new platform::PictureButton(QStringLiteral("icoEsci"), QStringLiteral("esci.svg"), QSize(56, 56),
                                        QStringLiteral("Esci"), chooser);

  auto* choice = new QHBoxLayout;
  choice->addStretch(1);
  choice->addWidget(cboSelezione);
  choice->addSpacing(20);
  choice->addWidget(lblAnno);
  choice->addStretch(1);
  auto* foot = new QHBoxLayout;
  foot->addWidget(icoGuida);
  foot->addStretch(1);
  foot->addWidget(icoEsci);
  auto* chooserLayout = new QVBoxLayout(chooser);
  chooserLayout->setContentsMargins(24, 24, 24, 18);
  chooserLayout->addWidget(band);
  chooserLayout->addStretch(2);
  chooserLayout->addWidget(lblApri);
  chooserLayout->addSpacing(24);
  chooserLayout->addLayout(choice);
  chooserLayout->addSpacing(24);
  chooserLayout->addWidget(btnVisualizza, 0, Qt::AlignHCenter);
  chooserLayout->addStretch(3);
  chooserLayout->addLayout(foot);
  // Added after the list page and made current, so month and quarter windows open on the chooser;
  // listing later switches the stack to panContainer.
  panels_->addWidget(chooser);
  panels_->setCurrentWidget(chooser);

  setTabOrder(cboSelezione, btnVisualizza);
  setTabOrder(btnVisualizza, icoGuida);
  setTabOrder(icoGuida, icoEsci);
  // Nothing is read until Visualizza is pressed; each press reruns listing for the period
  // currently chosen.
  platform::on(btnVisualizza, &QPushButton::clicked, this, &InvoiceSummaryWindow::btnVisualizzaClick);
  platform::on(icoGuida, &QAbstractButton::clicked, this, &InvoiceSummaryWindow::imgGuidaClick);
  platform::on(icoEsci, &QAbstractButton::clicked, this, [this] { close(); });
}

// Spontaneous show events come from the window system, for example when the window is restored
// from minimised. Only shows caused by the program run FormShow, so those other shows do not
// re-read the list or reset the chooser.
void InvoiceSummaryWindow::showEvent(QShowEvent* event) {
  TransientModalDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// The background is painted before the base paint, so the child widgets draw over it. The
// quarterly table chooses the flat grey fill.
void InvoiceSummaryWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (table_.gradient)
    platform::paintBackdrop(painter, rect());
  else
    painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
  TransientModalDialog::paintEvent(event);
}

void InvoiceSummaryWindow::FormShow() {
  // The yearly window has nothing to choose, so it reads at once. The others reset the combo to
  // the first item, January or the first quarter, on every show.
  if (table_.period == SummaryPeriodKind::Year) {
    listing();
  } else {
    cboSelezione->setCurrentIndex(0);
    cboSelezione->setFocus(Qt::OtherFocusReason);
  }
}

// FormClose runs before the base done, so the list is emptied on every path that ends the dialog
// through done.
void InvoiceSummaryWindow::done(int result) {
  FormClose();
  TransientModalDialog::done(result);
}

// Emptying the list on close means a reopened window never shows an earlier period's lines before
// its next read.
void InvoiceSummaryWindow::FormClose() { lstRecords->clear(); }

// For a yearly summary the year is taken from the invoice editor's lblAnno, which is found by
// looking the editor up in the start-up registry under its instance name. If there is no such
// editor or no such label, the year is empty.
QString InvoiceSummaryWindow::summaryYear() const {
  if (table_.period != SummaryPeriodKind::Year) return common::trimmed(lblAnno->text());
  const QWidget* editor = platform::StartupRegistry::find(QString::fromLatin1(invoiceKind().editorInstance));
  const QLabel* year = editor ? editor->findChild<QLabel*>(QStringLiteral("lblAnno")) : nullptr;
  return year ? common::trimmed(year->text()) : QString();
}

SummaryPeriod InvoiceSummaryWindow::chosenPeriod() const {
  // Starts as the whole year, months 1 to 12, which the Year kind keeps. A missing combo or no
  // selection (index -1) counts as index 0. Example: quarter index 2 gives months 7 to 9, and
  // month index 4 gives months 5 to 5.
  SummaryPeriod period{summaryYear(), 1, 12};
  const int chosen = cboSelezione ? std::max(0, cboSelezione->currentIndex()) : 0;
  if (table_.period == SummaryPeriodKind::Month) {
    period.firstMonth = period.lastMonth = chosen + 1;
  } else if (table_.period == SummaryPeriodKind::Quarter) {
    period.firstMonth = chosen * 3 + 1;
    period.lastMonth = chosen * 3 + 3;
  }
  return period;
}

void InvoiceSummaryWindow::listing() {
  // Both the remembered find text and the field are cleared, since the list they searched is about
  // to be replaced.
  families::lastFindText(this).clear();
  txtTrova->clear();
  // The four totals are zeroed before the read, so a failed read leaves zeros rather than the
  // previous period's amounts.
  for (QLabel* total : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale}) total->setText(QStringLiteral("0,00"));

  const SummaryPeriod period = chosenPeriod();
  InvoiceSummary summary;
  try {
    // The lines are laid out with the invoice kind's own list-line format and fixed-width layout,
    // the same ones the invoice search uses, so both lists have the same columns.
    const families::FixedWidthLine line(documentLayout(), documentListLine(invoiceKind()));
    summary = summariseInvoices(editorArchivePath(invoiceKind()), period, line, common::today());
  } catch (const std::exception& error) {
    // Nothing of a half-read archive is shown: the list stays empty and the chooser in view.
    lstRecords->clear();
    // The title label is not touched on this path and keeps whatever the last successful read set.
    panInfo->setText(countText(0));
    platform::showMessage(this, common::archiveErrorMessage(error));
    return;
  }

  // The title changes only when the summary reports itself as dated; otherwise the previous title
  // stays. For month and quarter the chosen item is lower-cased and followed by a space before the
  // year, so APRILE, MAGGIO, GIUGNO becomes "...trimestre di aprile, maggio, giugno " and then the
  // year.
  if (summary.dated) {
    QString title = table_.titlePrefix;
    if (table_.period != SummaryPeriodKind::Year)
      title += common::trimmed(cboSelezione->currentText()).toLower() + QLatin1Char(' ');
    titTipologia->setText(title + period.year);
  }
  // The count is taken before the lines are moved into the list, because the moved-from container
  // must not be read afterwards.
  const qsizetype count = summary.listed.size();
  lstRecords->setLines(std::move(summary.listed));
  lblTotImponibile->setText(summaryAmount(summary.totals[Imponibile]));
  lblTotImposta->setText(summaryAmount(summary.totals[Imposta]));
  lblTotEsente->setText(summaryAmount(summary.totals[Esente]));
  lblTotale->setText(summaryAmount(summary.totals[Totale]));
  panInfo->setText(countText(count));
  // Only month and quarter windows have panSelezione; the yearly window is already on the list
  // page.
  if (panSelezione) panels_->setCurrentWidget(panContainer);
  txtTrova->setFocus(Qt::OtherFocusReason);
  // Warnings collected during the read are shown after the list and totals are filled, so the
  // completed result is already behind the message.
  if (!summary.notes.isEmpty()) platform::warning(this, summary.notes.warning());
}

void InvoiceSummaryWindow::btnTrovaClick() {
  // When the shared find step reports that it found nothing, the list panel's empty-list message
  // is shown instead.
  if (!families::findNextLine({txtTrova, btnTrova, lstRecords}, this))
    platform::information(this, families::ListPanel::emptyListMessage());
}

void InvoiceSummaryWindow::btnStampaClick() {
  // The printout is the list as shown, then a rule and four total lines padded by totalLine. The
  // heading repeats the current summary title.
  QStringList lines = lstRecords->lines();
  lines << QStringLiteral("--------------------------");
  lines << totalLine(QStringLiteral("Imponibile:"), lblTotImponibile);
  lines << totalLine(QStringLiteral("Imposta:"), lblTotImposta);
  lines << totalLine(QStringLiteral("Esente:"), lblTotEsente);
  lines << totalLine(QStringLiteral("TOTALE:"), lblTotale);
  platform::printReport(
      this, platform::listReport(QStringLiteral("Tipologia riepilogo: ") + common::trimmed(titTipologia->text()),
                                 lines, common::today()));
}

void InvoiceSummaryWindow::imgGuidaClick() { dialogs::showHelp(this, helpTitle(), helpText()); }

}  // namespace documents

// The three summary windows differ only in the table they pass to the base class.
TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : InvoiceSummaryWindow(documents::yearlySummaryTable(), owner) {}

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : InvoiceSummaryWindow(documents::monthlySummaryTable(), owner) {}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner)
    : InvoiceSummaryWindow(documents::quarterlySummaryTable(), owner) {}

// The statistics window.

using documents::kSlateBlue;
using documents::textLabel;

namespace {

// One entry per month in calendar order: the chart label, the object name of that month's memMesi
// label, and the point's colour as an RGB value passed to QColor.
const TfrmStatistiche::Month kMonths[12] = {
    {"Gennaio", "memGennaio", 0xFF0000},     {"Febbraio", "memFebbraio", 0x0000FF},
    {"Marzo", "memMarzo", 0xFFE4C4},         {"Aprile", "memAprile", 0xFF00FF},
    {"Maggio", "memMaggio", 0xC0DCC0},       {"Giugno", "memGiugno", 0xFFFF00},
    {"Luglio", "memLuglio", 0x00FF00},       {"Agosto", "memAgosto", 0xC0C0C0},
    {"Settembre", "memSettembre", 0xF0FBFF}, {"Ottobre", "memOttobre", 0x87CEEB},
    {"Novembre", "memNovembre", 0x800000},   {"Dicembre", "memDicembre", 0x008000},
};

}  // namespace

// Returns the table itself, which has exactly twelve entries; callers must stay within indexes 0
// to 11.
const TfrmStatistiche::Month* TfrmStatistiche::months() { return kMonths; }

// The four paragraphs are joined with CR LF pairs, as in the summary help. Both the year page's
// help picture and the chart page's help picture open this text.
QString TfrmStatistiche::helpText() {
  return QStringList{
      QStringLiteral("L'applicazione Statistiche fatturato emesse consente di visualizzare e stampare grafici "
                     "statistici sulle entrate mensili in base alle fatture proforma emesse nell'anno solare "
                     "selezionato. L'utente può scegliere se visualizzare i dati sotto forma di grafico a torta "
                     "oppure di grafico a barre tridimensionali. Il grafico mostra le entrate al lordo dell'IVA "
                     "relative a ciascun mese dell'anno arrotondando i totali all'euro."),
      QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è quella di indicare "
                     "l'anno solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avrà accesso "
                     "ad una nuova finestra in cui compare il grafico statistico degli incassi."),
      QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, ognuna corrispondente a un "
                     "mese dell'anno solare. Più la barra è alta, più le entrate sono maggiori. L'utente ha la "
                     "possibilità di visualizzare le stesse statistiche sotto forma di grafico a torta facendo clic "
                     "sull'apposito pulsante posizionato in basso. Per tornare a visualizzare il grafico a barre, "
                     "basta premere il pulsante corrispondente."),
      QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel "
                     "momento unitamente ai dati relativi alle entrate mensili."),
  }
      .join(QStringLiteral("\r\n\r\n"));
}

// Worked cases: "" or "2a" gives 1; "007" is stripped to "7" and gives 7; "0000" is stripped to
// "0" and gives 1; "1234" keeps four digits and gives 1. A number above kMaxCopies also gives 1
// rather than being clamped to the maximum.
int TfrmStatistiche::proposedCopies(const QString& answer) {
  if (answer.isEmpty() || !common::isAllDigits(answer)) return 1;
  QString digits = answer;
  while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
  if (digits.size() > 3) return 1;  // beyond what the dialog takes, and beyond any integer
  const int copies = digits.toInt();
  if (copies == 0) return 1;  // the least the dialog takes
  return copies <= platform::PaintedPrint::kMaxCopies ? copies : 1;
}

// Only the title and the background are set here; the two pages are built on the first show, in
// setVisible.
TfrmStatistiche::TfrmStatistiche(QWidget* owner) : ReturnToMenuWindow(Placement::Maximised, owner) {
  setWindowTitle(QStringLiteral(" Velkaro 3.0 - Statistiche fatturato"));
  setGradientBackground(true);
}

void TfrmStatistiche::setVisible(bool visible) {
  // panAvvio is null until build runs, so the pages are built once, on the first show, and later
  // shows skip this block.
  if (visible && !panAvvio) {
    build();
    // FormCreate.
    platform::setFormats();
    // The year field takes at most four characters, and btnApriClick also requires exactly four.
    txtAnno->setMaxLength(4);
  }
  ReturnToMenuWindow::setVisible(visible);
}

void TfrmStatistiche::build() {
  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("panCentro"));
  centre->setFixedSize(995, 692);
  panels_ = new QStackedLayout(centre);
  // The year page is built first and made current; the chart page waits behind it until a year is
  // opened.
  QWidget* start = buildYearPanel(centre);
  buildChartPanel(centre);
  panels_->setCurrentWidget(start);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(centre, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  setTabOrder(txtAnno, btnApri);
  setTabOrder(btnApri, imgGuida);
  setTabOrder(imgGuida, imgEsci);
  // A separate tab chain for each page, since only one page is visible at a time.
  setTabOrder(ChartStats, btnTorta);
  setTabOrder(btnTorta, btnBarre);
  setTabOrder(btnBarre, btnStampa);
  setTabOrder(btnStampa, btnEsci);
  setTabOrder(btnEsci, cmdGuida);

  // Enter in the year moves to "Apri" without opening.
  platform::enterMovesFocus(txtAnno, btnApri);
  platform::on(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
  platform::on(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
  platform::on(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
  platform::on(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
  platform::on(imgGuida, &QAbstractButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
  // The help pictures on both pages open the same help.
  platform::on(cmdGuida, &QAbstractButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
  platform::on(btnEsci, &QPushButton::clicked, this, [this] { close(); });
  platform::on(imgEsci, &QAbstractButton::clicked, this, [this] { close(); });
}

// The band at the top of the year panel: the chart's picture, the title and the invoices'.
QWidget* TfrmStatistiche::buildYearBand(QWidget* start) {
  auto* band = new platform::Panel(QStringLiteral("shpTitolo"), kSlateBlue, kSlateBlue, 8, start);
  auto* imgLogo01 =
      new platform::Picture(QStringLiteral("imgLogo01"), QStringLiteral("grafico.svg"), QSize(72, 72), band);
  imgLogo01->setAccessibleName(QStringLiteral("Grafico"));
  QLabel* imgTitolo = textLabel(QStringLiteral("imgTitolo"), QStringLiteral("STATISTICHE FATTURATO"),
                                platform::font(QStringLiteral("Verdana"), 34, true), band);
  platform::setTextColour(imgTitolo, Qt::white);
  imgTitolo->setAlignment(Qt::AlignCenter);
  auto* imgLogo02 =
      new platform::Picture(QStringLiteral("imgLogo02"), QStringLiteral("fatture.svg"), QSize(72, 72), band);
  imgLogo02->setAccessibleName(QStringLiteral("Fatture proforma"));
  auto* bandRow = new QHBoxLayout(band);
  bandRow->setContentsMargins(16, 10, 16, 10);
  bandRow->addWidget(imgLogo01);
  bandRow->addWidget(imgTitolo, 1);
  bandRow->addWidget(imgLogo02);
  return band;
}

// The year panel: the band, the year with "Apri", the help and exit pictures, and the state
// labels of the file and of the twelve months.
QWidget* TfrmStatistiche::buildYearPanel(QWidget* centre) {
  auto* start = new platform::Panel(QStringLiteral("panAvvio"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 10, centre);
  panAvvio = start;
  QWidget* band = buildYearBand(start);

  auto* icoOperatore =
      new platform::Picture(QStringLiteral("icoOperatore"), QStringLiteral("riep_annuale.svg"), QSize(96, 96), start);
  icoOperatore->setAccessibleName(QStringLiteral("Incassi mensili"));
  QLabel* lblApri = textLabel(QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."),
                              platform::font(QStringLiteral("Verdana"), 18), start);
  lblApri->setAlignment(Qt::AlignCenter);
  txtAnno = new QLineEdit(start);
  txtAnno->setObjectName(QStringLiteral("txtAnno"));
  txtAnno->setFont(platform::font(QStringLiteral("Verdana"), 37, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  txtAnno->setFixedWidth(160);
  txtAnno->setAccessibleName(QStringLiteral("Anno solare"));
  lblApri->setBuddy(txtAnno);
  platform::applyDigitKeyFilter(txtAnno);
  btnApri = platform::button(QStringLiteral("btnApri"), QStringLiteral("Apri"), start);
  btnApri->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
  platform::pressOnEnter(btnApri);
  imgGuida = new platform::PictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"), QSize(56, 56),
                                         QStringLiteral("Guida"), start);
  imgEsci = new platform::PictureButton(QStringLiteral("imgEsci"), QStringLiteral("esci.svg"), QSize(56, 56),
                                        QStringLiteral("Esci"), start);
  // lblFile and the twelve memMesi labels hold values rather than captions: btnApriClick writes
  // the opened archive's path into lblFile and each month's whole-euro total into its label.
  lblFile = platform::stateLabel(QStringLiteral("lblFile"), start);
  lblFile->setText(QStringLiteral("FilePath"));
  // The object names come from kMonths, so memMesi[m] and chart point m always refer to the same
  // month.
  for (int m = 0; m < 12; ++m) memMesi[m] = platform::stateLabel(QString::fromLatin1(kMonths[m].label), start);

  auto* yearRow = new QHBoxLayout;
  yearRow->addStretch(1);
  yearRow->addWidget(txtAnno);
  yearRow->addSpacing(16);
  yearRow->addWidget(btnApri);
  yearRow->addStretch(1);
  auto* startFoot = new QHBoxLayout;
  startFoot->addWidget(imgGuida);
  startFoot->addStretch(1);
  startFoot->addWidget(imgEsci);
  auto* startLayout = new QVBoxLayout(start);
  startLayout->setContentsMargins(24, 24, 24, 18);
  startLayout->addWidget(band);
  startLayout->addStretch(2);
  startLayout->addWidget(icoOperatore, 0, Qt::AlignHCenter);
  startLayout->addSpacing(12);
  startLayout->addWidget(lblApri);
  startLayout->addSpacing(16);
  startLayout->addLayout(yearRow);
  startLayout->addStretch(3);
  startLayout->addLayout(startFoot);
  panels_->addWidget(start);

  return start;
}

// The chart panel: the heading, the instructions, the chart, its buttons and the hint strip.
QWidget* TfrmStatistiche::buildChartPanel(QWidget* centre) {
  auto* chartPanel = new platform::Panel(QStringLiteral("panContainer"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 10, centre);
  panContainer = chartPanel;
  auto* imgFattura =
      new platform::Picture(QStringLiteral("imgFattura"), QStringLiteral("grafico.svg"), QSize(48, 48), chartPanel);
  imgFattura->setAccessibleName(QStringLiteral("Grafico"));
  lblTitolo = textLabel(QStringLiteral("lblTitolo"),
                        QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."),
                        platform::font(QStringLiteral("Verdana"), 24, true), chartPanel);
  platform::setTextColour(lblTitolo, kSlateBlue);
  cmdGuida = new platform::PictureButton(QStringLiteral("cmdGuida"), QStringLiteral("guida.svg"), QSize(44, 44),
                                         QStringLiteral("Guida"), chartPanel);
  QLabel* lblRigo04 = families::instructionLabel(
      QStringLiteral("lblRigo04"),
      QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese "
                     "dell'anno in base alle fatture proforma emesse."),
      chartPanel);
  QLabel* lblRigo05 = families::instructionLabel(
      QStringLiteral("lblRigo05"),
      QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in "
                     "stampa."),
      chartPanel);
  ChartStats = new platform::Chart(QStringLiteral("ChartStats"), chartPanel);
  ChartStats->setFixedSize(platform::Chart::designSize());
  ChartStats->setTitle({QStringLiteral("Statistiche incassi annuali"), QStringLiteral("Verdana"), 20.08, true,
                        QColor(0xD0, 0x44, 0x98)});
  ChartStats->setFoot({QStringLiteral("Tutti gli importi sono arrotondati all'euro"), QStringLiteral("Verdana"), 10.93,
                       true, QColor(0x72, 0x94, 0xF9)});
  ChartStats->setLegendTitle(QStringLiteral("Incassi:"));
  btnTorta = platform::button(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), chartPanel);
  btnBarre = platform::button(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), chartPanel);
  btnStampa = platform::button(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), chartPanel);
  btnEsci = platform::button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), chartPanel);
  for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci}) platform::pressOnEnter(b);
  auto* info = new platform::Panel(QStringLiteral("shpInfo"), kSlateBlue, kSlateBlue, 4, chartPanel);
  panInfo = textLabel(QStringLiteral("panInfo"), QStringLiteral("Grafico statistico delle vendite annuali."),
                      platform::font(QStringLiteral("Tahoma"), 16), info);
  platform::setTextColour(panInfo, Qt::white);
  auto* infoRow = new QHBoxLayout(info);
  infoRow->setContentsMargins(10, 3, 10, 3);
  infoRow->addWidget(panInfo);

  auto* head = new QHBoxLayout;
  head->addWidget(imgFattura);
  head->addWidget(lblTitolo, 1);
  head->addWidget(cmdGuida);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnTorta);
  buttons->addWidget(btnBarre);
  buttons->addWidget(btnStampa);
  buttons->addStretch(1);
  buttons->addWidget(btnEsci);
  auto* chartLayout = new QVBoxLayout(chartPanel);
  chartLayout->setContentsMargins(24, 12, 24, 12);
  chartLayout->setSpacing(4);
  chartLayout->addLayout(head);
  chartLayout->addWidget(lblRigo04);
  chartLayout->addWidget(lblRigo05);
  chartLayout->addWidget(ChartStats, 0, Qt::AlignHCenter);
  chartLayout->addLayout(buttons);
  chartLayout->addWidget(info);
  panels_->addWidget(chartPanel);
  addHints(chartPanel, info, imgFattura);
  return chartPanel;
}

// What the hint strip says of each button; the background clears it.
void TfrmStatistiche::addHints(QWidget* chartPanel, QWidget* info, QWidget* imgFattura) {
  // Each widget added here has its text shown in panInfo; the widgets passed to clearOn clear that
  // text again.
  auto* hints = new platform::StatusHint(panInfo, this);
  hints->add(btnBarre, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                      "tridimensionali."));
  hints->add(btnTorta, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                      "tridimensionale."));
  hints->add(btnStampa, QStringLiteral("Stampa il grafico corrente."));
  hints->add(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
  hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  for (QWidget* background : std::initializer_list<QWidget*>{this, chartPanel, info, ChartStats, imgFattura})
    hints->clearOn(background);

}

void TfrmStatistiche::FormShow() {
  // Each call starts the window over, with the current year in the field, an empty chart and the
  // year page in view.
  txtAnno->setText(common::today().toString(QStringLiteral("yyyy")));
  ChartStats->clear();
  panels_->setCurrentWidget(panAvvio);
  txtAnno->setFocus(Qt::OtherFocusReason);
}

void TfrmStatistiche::btnApriClick() {
  const std::optional<QString> year = families::YearMenu::checkedYear(txtAnno->text());
  // The length test is added to checkedYear, so an answer such as "999" is refused whatever
  // checkedYear returns.
  if (txtAnno->text().size() != 4 || !year) {
    platform::warning(this, families::YearMenu::yearWarning());
    txtAnno->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The path is the program folder followed directly by the year and ".fat"; no separator is added
  // here.
  lblFile->setText(common::programFolder() + *year + QStringLiteral(".fat"));
  lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + *year +
                     QStringLiteral("."));
  // The month labels are zeroed before the read, so after a failed read they show 0 while the
  // chart keeps the previous year's points.
  for (QLabel* sum : memMesi) sum->setText(QStringLiteral("0"));

  documents::MonthlyTakings takings;
  try {
    // The path is read back from lblFile and trimmed, the same way editorArchivePath reads an
    // editor's label.
    takings = documents::monthlyTakings(common::trimmed(lblFile->text()), *year, common::today());
  } catch (const std::exception& error) {
    // The window stays on the year panel, the chart as it was.
    platform::showMessage(this, common::archiveErrorMessage(error));
    return;
  }
  ChartStats->clear();
  for (int m = 0; m < 12; ++m) {
    // Each month is rounded to whole euros, and the chart receives that same text converted to a
    // double, so label and bar agree: a month shown as "1250" is plotted as 1250.0.
    const common::Decimal whole = takings.wholeEuros(m);
    memMesi[m]->setText(whole.toText());
    ChartStats->addPoint(whole.toText().toDouble(), QString::fromLatin1(kMonths[m].name), QColor(kMonths[m].colour));
  }
  // chartKind_ is kept between opens, so a newly opened year is drawn in the kind last chosen.
  ChartStats->setKind(chartKind_);
  panels_->setCurrentWidget(panContainer);
  btnBarre->setFocus(Qt::OtherFocusReason);
  if (!takings.notes.isEmpty()) platform::warning(this, takings.notes.warning());
}

// Setting the kind both remembers it for the next open and redraws the current chart.
void TfrmStatistiche::btnBarreClick() {
  chartKind_ = platform::Chart::Kind::Bar;
  ChartStats->setKind(chartKind_);
}

void TfrmStatistiche::btnTortaClick() {
  chartKind_ = platform::Chart::Kind::Pie;
  ChartStats->setKind(chartKind_);
}

void TfrmStatistiche::btnStampaClick() {
  // Three checks can stop the print: the confirmation, the copy-count query (cancelling it stops),
  // and the printer check.
  if (!platform::askYes(this, QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
  // The query starts from "1", and proposedCopies turns any answer it cannot use into a single
  // copy.
  QString answer = QStringLiteral("1");
  if (!platform::modal().inputQuery(this, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), answer))
    return;
  // Without a printer the print dialog could print nothing: say so instead.
  if (!platform::modal().printerAvailable()) {
    platform::showMessage(this, platform::kNoPrinterMessage);
    return;
  }
  platform::PaintedPrint print;
  print.title = ChartStats->title().text;
  print.copies = proposedCopies(answer);
  // The print is landscape and takes its title from the chart's own title text.
  print.landscape = true;
  const platform::Chart* chart = ChartStats;
  // The lambda captures only the chart pointer and draws the chart into whatever page rectangle
  // the print passes to it.
  print.paint = [chart](QPainter& painter, const QRectF& page) { chart->paint(painter, page); };
  platform::modal().printPainted(this, print);
}

void TfrmStatistiche::imgGuidaClick() { dialogs::showHelp(this, helpTitle(), helpText()); }
