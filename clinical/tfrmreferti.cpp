/*
 * Builds and runs the medical report editor on top of the numbered-editor family: the tables in
 * the anonymous namespace describe the fields, the buttons beside them, the toolbar, the required
 * fields and the numbering, and the constructor hands them to NumberedEditorForm. buildContent
 * lays out three boxes of field rows across the top and stacks the six section panels in one grid
 * cell below, beside a column of picture tabs. chooseSection is the single place that decides
 * which panel and which tab picture are visible; the tabs, buildContent, revealField and
 * ClearReportForm all go through it. Saving checks the required fields in table order, fills a
 * blank amount, then checks the date.
 */
#include "clinical/tfrmreferti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "clinical/clinicalwindows.h"
#include "clinical/helptexts.h"
#include "clinical/practiceheader.h"
#include "clinical/reportbindings.h"
#include "clinical/reportrtf.h"
#include "common/clock.h"
#include "common/datetext.h"
#include "common/text.h"
#include "dialogs/shareddialogs.h"
#include "families/pickertargets.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/memo.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace {

using families::FieldAction;
using families::FieldButton;
using families::FieldRow;
using families::ToolbarButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// The six sections of the report, in order.
struct Section {
  const char* stem;         // the record field: txt<stem>, pan<stem>, cmd<stem>, tmp<stem>, eff<stem>
  const char* picture;      // tab_<picture>.svg, tab_<picture>_sel.svg, titolo_<picture>.svg
  const char* title;        // what the tab and the title picture say
  const char* accessible;   // the memo's name for a screen reader
  // The status-bar text for the section's tab button; the picture of the selected tab clears the
  // hint instead.
  const char* hint;
};

// Built once, on the first call. The position is the section number less one, so memo(), buildTabs
// and buildSectionPanel all read entry section - 1, and callers must keep section between 1 and 6.
const std::array<Section, TfrmReferti::kSections>& sections() {
  static const std::array<Section, TfrmReferti::kSections> list = {{
      {"Sintomi", "sintomi", "1. SINTOMI RISCONTRATI", "Sintomi riscontrati",
       "Visualizza la sezione relativa ai sintomi riscontrati."},
      {"Referto", "referto", "2. REFERTO MEDICO", "Referto medico", "Visualizza la sezione relativa al referto medico."},
      {"Esami", "esami", "3. ESAMI RICHIESTI", "Esami richiesti", "Visualizza la sezione relativa agli esami richiesti."},
      {"Interventi", "interventi", "4. INTERVENTI CONSIGLIATI", "Interventi consigliati",
       "Visualizza la sezione relativa agli interventi consigliati."},
      {"Farmaci", "farmaci", "5. FARMACI PRESCRITTI", "Farmaci prescritti",
       "Visualizza la sezione relativa ai farmaci prescritti."},
      {"Diagnosi", "diagnosi", "6. CONCLUSIONI DIAGNOSTICHE", "Conclusioni diagnostiche",
       "Visualizza la sezione relativa alle conclusioni diagnostiche."},
  }};
  return list;
}

// The 22 edits in the order Enter moves along, the last back to the first.
const char* const kEnterOrder[] = {
    "txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt",   "txtData",
    "txtLuogo",        "txtOraInizio", "txtOraFine",   "txtEstremiRic", "txtMedicoRic", "txtTipologia",
    "txtImporto",      "txtPaziente",  "txtSesso",     "txtDataNasc",  "txtCodFisc",   "txtRecapito",
    "txtTessera",      "txtAsl",       "txtPagamento", "txtMedicoRef",
};

// What the save requires, in the order it checks: the field, and what it says when the field
// is blank.
const families::RequiredField kRequired[] = {
    {"txtStudioMedico",
     "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."},
    {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."},
    {"txtTipologia", "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."},
    {"txtPaziente", "Attenzione: per salvare il referto è necessario indicare il nome del Paziente."},
    {"txtCodFisc", "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."},
};

// The practice header and the place, kept by the settings file from one use to the next, and
// kept on screen by New.
const QStringList& keptByNew() {
  static const QStringList fields = {QStringLiteral("StudioMedico"), QStringLiteral("IntRigo02"),
                                     QStringLiteral("IntRigo03"), QStringLiteral("IntRigo04"),
                                     QStringLiteral("Luogo")};
  return fields;
}

// Four rows of one field each; buildContent places them in the "Studio" box.
const std::vector<FieldRow>& practiceRows() {
  static const std::vector<FieldRow> rows = {
      {{"StudioMedico", "Studio medico:"}},
      {{"IntRigo02", "Intestazione (rigo 2):"}},
      {{"IntRigo03", "Intestazione (rigo 3):"}},
      {{"IntRigo04", "Intestazione (rigo 4):"}},
  };
  return rows;
}

const std::vector<FieldRow>& reportRows() {
  // Each inner list is one row of the "Dati del referto" box. The .buttons names must match the
  // names in fieldButtons(). buildContent later looks up a check box named chkEmergenza, so it
  // must exist once these rows are built.
  static const std::vector<FieldRow> rows = {
      {{.field = "NumFatt", .caption = "Referto n.", .align = Qt::AlignCenter, .usual = "99999/2099"},
       {.field = "Data", .caption = "Data emissione:", .align = Qt::AlignCenter, .buttons = "impData",
        .usual = families::usual::kDate},
       {"Luogo", "Luogo:"}},
      {{.field = "OraInizio", .caption = "Ora inizio:", .align = Qt::AlignCenter, .buttons = "impOraInizio",
        .usual = "00:00"},
       {.field = "OraFine", .caption = "Ora fine:", .align = Qt::AlignCenter, .buttons = "impOraFine", .usual = "00:00"},
       {.field = "Emergenza", .caption = "Emergenza", .rule = Rule::Flag}},
      {{"EstremiRic", "Estremi richiesta:"}, {"MedicoRic", "Medico richiedente:"}},
      {{.field = "Tipologia", .caption = "Tipologia prestazione:", .stretch = 2},
       {.field = "Importo", .caption = "Importo: €", .rule = Rule::Amount, .align = Qt::AlignRight,
        .usual = "99999,00"}},
  };
  return rows;
}

const std::vector<FieldRow>& patientRows() {
  // Sesso has stretch 0 against the patient name's 3, so the name takes the row's spare width. The
  // .buttons names impPaziente and btnCodFisc must match entries in fieldButtons().
  static const std::vector<FieldRow> rows = {
      {{.field = "Paziente", .caption = "Cognome e nome Paziente:", .buttons = "impPaziente", .stretch = 3},
       {.field = "Sesso", .caption = "Sesso:", .rule = Rule::Upper, .align = Qt::AlignCenter, .stretch = 0}},
      {{.field = "DataNasc", .caption = "Data di nascita:", .align = Qt::AlignCenter, .usual = families::usual::kDate},
       {.field = "CodFisc", .caption = "Codice fiscale:", .rule = Rule::Upper, .buttons = "btnCodFisc", .stretch = 2,
        .usual = families::usual::kTaxCode}},
      {{"Recapito", "Recapito preferenziale:"}, {"Tessera", "Tessera sanitaria n."}},
      {{"Asl", "ASL di provenienza:"}, {"Pagamento", "Modalità di pagamento:"}},
      {{"MedicoRef", "Medico refertatore:"}},
  };
  return rows;
}

// The buttons beside the fields.
const QList<FieldButton>& fieldButtons() {
  using families::act;
  // One list serves all three boxes: buildContent passes it to each buildFieldRows call. Four
  // entries run a member of this editor through act(). btnCodFisc has no command and uses the
  // family's TaxCode action instead.
  static const QList<FieldButton> list = {
      {.name = "impData", .picture = "calendario_small.svg", .accessible = "Inserisci la data corrente",
       .hint = "Inserisci la data corrente.", .command = act(&TfrmReferti::impDataClick)},
      {.name = "impOraInizio", .picture = "orologio_small.svg", .accessible = "Inserisci l'ora corrente come ora di inizio",
       .hint = "Inserisci l'ora corrente.", .command = act(&TfrmReferti::impOraInizioClick)},
      {.name = "impOraFine", .picture = "orologio_small.svg", .accessible = "Inserisci l'ora corrente come ora di fine",
       .hint = "Inserisci l'ora corrente.", .command = act(&TfrmReferti::impOraFineClick)},
      {.name = "impPaziente", .picture = "paziente_small.svg", .accessible = "Importa i dati dall'Archivio Pazienti",
       .hint = "Importa i dati dall'Archivio Pazienti.", .command = act(&TfrmReferti::impPazienteClick)},
      {.name = "btnCodFisc", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
  };
  return list;
}

// Built anew on each call, unlike the static tables above, because two buttons are changed after
// standardButton makes them.
QList<ToolbarGroup> toolbar() {
  using families::act;
  using families::standardButton;
  // The duplicate button of the family is the emergency list here.
  ToolbarButton emergencies =
      standardButton("cmdDuplica", QStringLiteral("Visualizza il riepilogo dei referti riferiti a casi di emergenza."),
                     act(&TfrmReferti::cmdDuplicaClick));
  // Only the picture and the accessible name change; the name "cmdDuplica" and the command stay,
  // so the family still treats it as its duplicate button.
  emergencies.picture = QStringLiteral("ambulanza.svg");
  emergencies.accessibleName = QStringLiteral("Referti di emergenza");
  ToolbarButton print = standardButton("cmdStampa", QStringLiteral("Esporta e stampa il referto corrente."),
                                       act(&TfrmReferti::cmdStampaClick));
  print.accessibleName = QStringLiteral("Esporta e stampa il referto");
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di un nuovo referto.")),
        emergencies, standardButton("cmdSalva", QStringLiteral("Salva il referto corrente in archivio.")),
        standardButton("cmdTrova", QStringLiteral("Trova un referto in archivio."), act(&TfrmReferti::cmdTrovaClick))}},
      {{standardButton("cmdFile", QStringLiteral("Allega file al referto corrente."), act(&TfrmReferti::cmdFileClick))}},
      families::navigationGroup(QStringLiteral("Visualizza il primo referto in archivio."),
                                QStringLiteral("Visualizza il referto precedente in archivio."),
                                QStringLiteral("Visualizza il referto successivo in archivio."),
                                QStringLiteral("Visualizza l'ultimo referto in archivio.")),
      {{print}},
      // The numbering button joins this group, before the export (placeNumberingButton).
      {{standardButton("cmdEsporta", QStringLiteral("Esporta i referti in archivio in un file di Microsoft Excel."),
                       act(&TfrmReferti::cmdEsportaClick))}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
  };
}

// The first field is txtEstremiRic, the request's reference, which is where ClearReportForm leaves
// the focus.
families::RecordBrowserTable reportTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Emissione Referti");
  table.bindings = &clinical::reportBindings();
  table.firstField = QStringLiteral("EstremiRic");
  // A failed save in the plain box; browsing and New in the error box.
  table.boxes = {.browse = platform::BoxKind::Error,
                 .save = platform::BoxKind::Plain,
                 .duplicate = platform::BoxKind::Error,
                 .newDocument = platform::BoxKind::Error};
  table.toolbar = toolbar();
  table.helpTitle = clinical::reportsHelpTitle();
  table.helpText = clinical::reportsHelpText();
  return table;
}

// The number control is txtNumFatt, the same field kRequired makes compulsory, so a report cannot
// be saved without its number.
families::NumberedEditorTable numberingTable() {
  return {
      .numberingSection = "Numerazione Referti",
      .numberingTag = "referti",
      .numberControl = "txtNumFatt",
      .settingsSection = clinical::practiceHeaderSection(),
      .settings = clinical::practiceHeaderKeys(),
      .numberingPicture = "numerazione.svg",
      .numberingSize = QSize(37, 39),
      .numberingHint = "Imposta il numero iniziale per la numerazione dei referti.",
  };
}

// One edge colour for the three top boxes, the tab column and the six section panels.
QColor boardEdge() { return QColor(0x9C, 0xC3, 0xE6); }

}  // namespace

// The tables are made here, but the controls are not; they appear when the window is built, which
// is why field() and memo() can return null before that.
TfrmReferti::TfrmReferti(QWidget* owner) : NumberedEditorForm(reportTable(), numberingTable(), owner) {
  setGradientBackground(true);
}

// qobject_cast returns null when the name belongs to a control that is not a QLineEdit, such as a
// section memo or the check box, or when the window is not yet built.
QLineEdit* TfrmReferti::field(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

// Section 1 gives "txtSintomi" and section 6 gives "txtDiagnosi"; section must be 1 to 6.
platform::Memo* TfrmReferti::memo(int section) const {
  return qobject_cast<platform::Memo*>(control(QStringLiteral("txt") + QString::fromLatin1(sections()[section - 1].stem)));
}

QWidget* TfrmReferti::buildBox(const QString& name, const QString& title, QWidget* content) {
  auto* box = new platform::Panel(QStringLiteral("shp") + name, Qt::white, boardEdge(), 8, this);
  // Each box and its heading clear the status-bar hint, as the panels and pictures of the tabs and
  // sections do; only the tab buttons set one here.
  statusHint()->clearOn(box);
  auto* heading = new QLabel(title, box);
  heading->setObjectName(QStringLiteral("lblTitolo") + name);
  heading->setFont(platform::font(QStringLiteral("Verdana"), 13, true));
  platform::setTextColour(heading, QColor(0x2F, 0x5F, 0x8A));
  statusHint()->clearOn(heading);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(10, 6, 10, 6);
  layout->setSpacing(0);
  layout->addWidget(heading);
  // The content gets stretch 1, so the heading keeps its own height and the fields take the rest.
  layout->addWidget(content, 1);
  return box;
}

QWidget* TfrmReferti::buildTabs() {
  auto* column = new platform::Panel(QStringLiteral("shpSezioni"), Qt::white, boardEdge(), 8, this);
  statusHint()->clearOn(column);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(5);
  auto* instructions =
      new platform::Picture(QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni_sezioni.svg"), QSize(284, 40), column);
  instructions->setAccessibleName(QStringLiteral("Fare clic sulla sezione da visualizzare:"));
  statusHint()->clearOn(instructions);
  layout->addWidget(instructions);
  for (int k = 0; k < kSections; ++k) {
    const Section& s = sections()[std::size_t(k)];
    const QString stem = QString::fromLatin1(s.stem);
    const QString picture = QString::fromLatin1(s.picture);
    const QString name = QString::fromLatin1(s.accessible);
    auto* cell = new QWidget(column);
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    // The button and the selected picture share grid cell (0, 0). chooseSection shows exactly one
    // of them, so the tab seems to change its look.
    tabButtons[std::size_t(k)] = new platform::PictureButton(QStringLiteral("cmd") + stem, QStringLiteral("tab_") + picture + QStringLiteral(".svg"),
                                                QSize(284, 33), name, cell);
    tabCurrent[std::size_t(k)] = new platform::Picture(QStringLiteral("tmp") + stem, QStringLiteral("tab_") + picture + QStringLiteral("_sel.svg"),
                                          QSize(284, 33), cell);
    tabCurrent[std::size_t(k)]->setAccessibleName(name + QStringLiteral(" (sezione visualizzata)"));
    statusHint()->add(tabButtons[std::size_t(k)], QString::fromUtf8(s.hint));
    statusHint()->clearOn(tabCurrent[std::size_t(k)]);
    grid->addWidget(tabButtons[std::size_t(k)], 0, 0);
    grid->addWidget(tabCurrent[std::size_t(k)], 0, 0);
    // k is captured by value and turned into a section number: the third button, k = 2, chooses
    // section 3. The memo takes the focus, because focusMemo defaults to true.
    platform::on(tabButtons[std::size_t(k)], &QAbstractButton::clicked, this, [this, k] { chooseSection(k + 1); });
    layout->addWidget(cell);
  }
  // The stretch keeps the tabs packed at the top when the column is taller than they need.
  layout->addStretch(1);
  return column;
}

QWidget* TfrmReferti::buildSectionPanel(int section) {
  const Section& s = sections()[std::size_t(section - 1)];
  const QString stem = QString::fromLatin1(s.stem);
  auto* panel = new platform::Panel(QStringLiteral("pan") + stem, Qt::white, boardEdge(), 8, this);
  statusHint()->clearOn(panel);
  auto* title = new platform::Picture(QStringLiteral("imgTitolo") + stem,
                                      QStringLiteral("titolo_") + QString::fromLatin1(s.picture) + QStringLiteral(".svg"),
                                      QSize(460, 34), panel);
  title->setAccessibleName(QString::fromUtf8(s.title));
  statusHint()->clearOn(title);
  auto* text = new platform::Memo(QStringLiteral("txt") + stem);
  // Limits how much text the section can store, using the capacity shared with the report code.
  text->setStoredLimit(clinical::kReportMemoCapacity);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setFont(platform::font(QStringLiteral("Verdana"), 15, true));
  text->setAccessibleName(QString::fromUtf8(s.accessible));
  text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Enter, with any modifier, goes back to the practice name and types nothing: a line break
  // reaches a section only by pasting.
  platform::onKeyDown(text, [this](int key) {
    // Returning false lets every other key reach the memo; returning true swallows Enter.
    if (!platform::isEnterKey(key)) return false;
    // The lookup can return null before the window is fully built, so the focus is moved only when
    // the field exists.
    if (QWidget* first = field(QStringLiteral("txtStudioMedico"))) first->setFocus(Qt::OtherFocusReason);
    return true;
  });
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(6);
  layout->addWidget(title);
  layout->addWidget(new platform::HighlightField(text, QStringLiteral("eff") + stem, panel), 1);
  // chooseSection dereferences every entry without a check, so all six panels must be built, as
  // buildContent does, before it runs.
  panSezione[std::size_t(section - 1)] = panel;
  return panel;
}

void TfrmReferti::buildContent() {
  QWidget* board = buildBoard();
  board->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* column = new QVBoxLayout(board);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(buildToolbar());
  // Must follow buildToolbar, since the numbering button is placed just before cmdEsporta, which
  // has to exist by then.
  placeNumberingButton(QStringLiteral("cmdEsporta"));

  // The practice header, the report's data and the patient, side by side.
  const families::FieldRows practice = buildFieldRows(practiceRows(), fieldButtons());
  const families::FieldRows report = buildFieldRows(reportRows(), fieldButtons());
  const families::FieldRows patient = buildFieldRows(patientRows(), fieldButtons());
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(buildBox(QStringLiteral("Studio"), QStringLiteral("Intestazione dello studio"), practice.content), 4);
  top->addWidget(buildBox(QStringLiteral("DatiReferto"), QStringLiteral("Dati del referto"), report.content), 5);
  top->addWidget(buildBox(QStringLiteral("Paziente"), QStringLiteral("Paziente"), patient.content), 5);
  column->addLayout(top);

  // Only valid after the report rows above are built; before that findChild would return null.
  chkEmergenza = findChild<QCheckBox*>(QStringLiteral("chkEmergenza"));
  statusHint()->add(chkEmergenza, QStringLiteral("Contrassegna come referto riferito a caso di emergenza."));

  // The six sections in one place, the tabs at their left.
  auto* middle = new QHBoxLayout;
  middle->setSpacing(8);
  middle->addWidget(buildTabs());
  auto* stackHolder = new QWidget(board);
  stackHolder->setObjectName(QStringLiteral("panSezioni"));
  auto* stack = new QGridLayout(stackHolder);
  stack->setContentsMargins(0, 0, 0, 0);
  // All six panels share cell (0, 0) and lie on top of one another. They are only sorted out by
  // chooseSection at the end of buildContent.
  for (int k = 1; k <= kSections; ++k) stack->addWidget(buildSectionPanel(k), 0, 0);
  middle->addWidget(stackHolder, 1);
  column->addLayout(middle, 1);
  column->addWidget(buildStatusBar(readyText()));

  // The board takes the whole window up to its largest size, centred; the sections below
  // the boxes get the height a larger screen has.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(board, 0, 0);

  QList<QWidget*> order;
  // Every name in kEnterOrder must resolve to a built control; the order of the array is the order
  // Enter moves along.
  for (const char* name : kEnterOrder) order << control(QString::fromLatin1(name));
  new platform::EnterChain(order, true, this);

  // Without this call all six panels and both pictures of every tab would be visible at once.
  // false keeps the focus where the family puts it.
  chooseSection(1, false);
}

// Returns 0 before the window is built, when the entries are null. isHidden tests the widget's own
// hidden flag, so the answer is right even while the window itself is not shown.
int TfrmReferti::currentSection() const {
  for (int k = 0; k < kSections; ++k)
    if (panSezione[std::size_t(k)] && !panSezione[std::size_t(k)]->isHidden()) return k + 1;
  return 0;
}

void TfrmReferti::chooseSection(int section, bool focusMemo) {
  // Builds the window first if needed, so a tab choice made before the first showing still finds
  // the three arrays filled.
  ensureBuilt();
  for (int k = 0; k < kSections; ++k) {
    const bool chosen = k == section - 1;
    panSezione[std::size_t(k)]->setVisible(chosen);
    tabCurrent[std::size_t(k)]->setVisible(chosen);
    tabButtons[std::size_t(k)]->setVisible(!chosen);
  }
  // memo(section) must exist, so section is taken to be 1 to 6 here, as the loop above also
  // assumes.
  if (focusMemo) memo(section)->setFocus(Qt::OtherFocusReason);
}

// When a control sits inside a section panel, that section is shown without moving the focus.
// Controls in the top boxes, which belong to no panel, leave the shown section unchanged.
void TfrmReferti::revealField(QWidget* control) {
  for (int k = 0; k < kSections; ++k)
    if (panSezione[std::size_t(k)] && panSezione[std::size_t(k)]->isAncestorOf(control)) chooseSection(k + 1, false);
}

void TfrmReferti::ClearReportForm() {
  // The header and the place stay; every other field is emptied, the amount reads "0,00", the
  // mark is unticked, the position emptied and the focus is on the request's reference.
  clearRecord(keptByNew());
  // Every new or cleared report starts on section 1, whatever section was shown before.
  chooseSection(1, false);
}

void TfrmReferti::startDocument() {
  // One clock reading feeds both the date and the start time, so they cannot disagree across
  // midnight.
  const QDateTime now = common::now();
  field(QStringLiteral("txtData"))->setText(common::dateText(now.date()));
  field(QStringLiteral("txtOraInizio"))->setText(common::timeText(now.time()));
  focusFirstField();
}

// Runs in three steps, and each one stops the save on failure. First the fields of kRequired are
// checked in table order, so with both the practice name and the patient blank only the practice
// message appears. Then a blank or all-space amount becomes "0,00". Last, the date is checked. The
// amount is filled even when the date later fails.
bool TfrmReferti::checkBeforeSave() {
  if (!requireFields(kRequired)) return false;
  QLineEdit* amount = field(QStringLiteral("txtImporto"));
  if (common::trimmed(amount->text()).isEmpty()) amount->setText(QStringLiteral("0,00"));
  return requireValidDate(QStringLiteral("txtData"), invalidDateMessage());
}

// The family's duplicate command opens the list of emergency reports instead.
void TfrmReferti::cmdDuplicaClick() { platform::runTransient<TfrmRefertiEmergenze>(this); }

void TfrmReferti::cmdTrovaClick() {
  // The search window's label is set to "referti" before it runs.
  platform::runTransient<TfrmTrovaReferti>(
      this, [](TfrmTrovaReferti& search) { search.lblMemory->setText(QStringLiteral("referti")); });
}

// Attachments are kept under the "referti" tag, the same tag the patient picker and the numbering
// use.
void TfrmReferti::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("referti")); }

// Writes the current report as an RTF document, as the print button's hint says.
void TfrmReferti::cmdStampaClick() { clinical::writeReportDocument(this); }

void TfrmReferti::cmdEsportaClick() { platform::runTransient<TfrmExpReferti>(this); }

// The patient picker is told it serves "referti", so the chosen patient fills this editor's
// patient fields.
void TfrmReferti::impPazienteClick() { families::openPicker(QString::fromLatin1(families::kPatientPicker), this, QStringLiteral("referti")); }

// Uses today() for the date, while startDocument takes its date from now(); both fill txtData with
// the same date text.
void TfrmReferti::impDataClick() { field(QStringLiteral("txtData"))->setText(common::dateText(common::today())); }

void TfrmReferti::impOraInizioClick() {
  // Only the start time is changed; the end time keeps its value, and only the "impOraFine" button
  // fills it.
  field(QStringLiteral("txtOraInizio"))->setText(common::timeText(common::now().time()));
}

void TfrmReferti::impOraFineClick() {
  field(QStringLiteral("txtOraFine"))->setText(common::timeText(common::now().time()));
}
