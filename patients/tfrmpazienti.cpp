/*
 * Builds and runs the patient archive window, whose record fields are spread over six sections and
 * only one of them is shown at a time. The constructor hands RecordBrowserForm a table with the
 * caption, archive path, field bindings, toolbar and help text. buildContent then lays out the
 * toolbar, a column of picture tabs, the six stacked section panels and a status bar. Each section
 * builder records its line edits in edits_ by object name, which is how field() finds them.
 * chooseSection switches tabs and panels together. FormShow loads the data controller from the
 * settings file before clearing the form, and FormClose writes it back before returning to the
 * menu.
 */
#include "patients/tfrmpazienti.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fileerror.h"
#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "patients/helptext.h"
#include "patients/patientbindings.h"
#include "patients/patientwindows.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/opener.h"
#include "platform/widgets.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"


namespace {

using families::FieldAction;
using families::FieldButton;
using families::FieldRow;
using families::ToolbarGroup;
using Rule = families::InputRule;
namespace usual = families::usual;

// Section 1 rows, one inner list per line of the form. A field's .buttons names an entry of
// fieldButtons() by its .name, so the two lists must use the same names. As a function-local
// static it is built on the first call, and the returned reference stays valid for the rest of the
// program.
const std::vector<FieldRow>& personalRows() {
  static const std::vector<FieldRow> rows = {
      {{"Cognome", "Cognome:"}, {"Nome", "Nome:"}, {.field = "CodFisc", .caption = "Codice fiscale:", .rule = Rule::Upper, .buttons = "btnCodFisc", .usual = usual::kTaxCode}},
      {{.field = "Sesso", .caption = "Sesso:", .rule = Rule::Upper, .align = Qt::AlignCenter, .stretch = 0},
       {.field = "DataNasc", .caption = "Data di nascita:", .align = Qt::AlignCenter, .usual = usual::kDate},
       {.field = "ComuneNasc", .caption = "Comune di nascita:", .stretch = 2, .usual = usual::kTown},
       {.field = "ProvNasc", .caption = "Prov.", .rule = Rule::Province, .stretch = 0},
       {.field = "Iva", .caption = "Partita IVA:", .rule = Rule::Digits, .buttons = "btnIva", .usual = usual::kVatNumber}},
      {{.field = "Indirizzo", .caption = "Via e numero civico:", .stretch = 2},
       {.field = "Cap", .caption = "CAP:", .stretch = 0, .usual = usual::kPostcode},
       {.field = "ComuneRes", .caption = "Comune di residenza:", .stretch = 2, .usual = usual::kTown},
       {.field = "ProvRes", .caption = "Prov.", .rule = Rule::Province, .stretch = 0}},
      {{"TelCasa", "Tel. casa:"}, {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}},
      {{"Fax", "Fax:"}, {"Recapito", "Recapito preferenziale:"}, {.field = "Email", .caption = "E-mail:", .rule = Rule::Email, .buttons = "btnEmail"}},
      {{"Orari", "Giorni e orari preferiti per appuntamenti:"}},
      {{.field = "Iban", .caption = "IBAN:", .rule = Rule::Upper, .buttons = "btnIvaMan", .stretch = 2, .usual = usual::kIban},
       {"Intestatario", "Intestatario C/C:"}},
      {{"Professione", "Professione:"},
       {.field = "Carta", .caption = "Carta di credito n.", .rule = Rule::Digits, .buttons = "btnCarta",
        .usual = usual::kCardNumber},
       {.field = "ScadeCarta", .caption = "Scadenza:", .align = Qt::AlignCenter}},
      {{"Pagamento", "Modalità di pagamento:"}, {"Medico", "Medico:"}, {"Tessera", "Tessera sanitaria n."}},
      {{"Note", "Note:"}, {.field = "Privacy", .caption = "Titolare trattamento dati:", .buttons = "btnPrivacy"}},
  };
  return rows;
}

// Section 2 rows. None of them names a button, although buildAnamnesis still passes fieldButtons()
// alongside them.
const std::vector<FieldRow>& anamnesisRows() {
  static const std::vector<FieldRow> rows = {
      {{.field = "Peso", .caption = "Peso:", .align = Qt::AlignCenter},
       {.field = "Altezza", .caption = "Altezza:", .align = Qt::AlignCenter},
       {.field = "Gruppo", .caption = "Gruppo sanguigno:", .align = Qt::AlignCenter},
       {"Asl", "ASL:"}},
      {{"Disfunzioni", "Disfunzioni articolari:"}, {"Protesi", "Protesi:"}},
      {{"Handicap", "Handicap psicomotori:"}, {"Interventi", "Interventi subiti:"}},
      {{"Vaccinazioni", "Vaccinazioni:"}},
      {{"Malattie", "Malattie infettive:"}},
      {{"Patologie", "Altre patologie:"}},
      {{"Terapie", "Terapie seguite:"}},
      {{"Farmaci", "Farmaci assunti:"}},
      {{"Allergie", "Allergie accertate:"}},
      {{"Raccomandazioni", "Raccomandazioni mediche:"}},
  };
  return rows;
}

// The buttons of section 1 and their hints. The e-mail button is the window's own.
const QList<FieldButton>& fieldButtons() {
  // Entries with an .action leave the check to the shared field action. Entries with a .command
  // call a member of this window. btnCodFiscClick and the handlers after it run the same actions
  // directly on their own field.
  static const QList<FieldButton> list = {
      {.name = "btnCodFisc", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
      {.name = "btnIva", .picture = "spunta.svg", .accessible = "Controlla la partita IVA",
       .hint = "Controlla il numero di partita IVA.", .action = FieldAction::VatNumber},
      {.name = "btnEmail", .picture = "email_small.svg", .accessible = "Invia una e-mail",
       .hint = "Invia una e-mail all'indirizzo indicato.", .command = families::act(&TfrmPazienti::btnEmailClick)},
      {.name = "btnIvaMan", .picture = "spunta.svg", .accessible = "Controlla l'IBAN", .hint = "Controlla l'IBAN.",
       .action = FieldAction::Iban},
      {.name = "btnCarta", .picture = "spunta.svg", .accessible = "Controlla la carta di credito",
       .hint = "Controlla il numero di carta di credito.", .action = FieldAction::Card},
      {.name = "btnPrivacy", .caption = "Stampa Modulo Privacy",
       .hint = "Stampa il modulo per il consenso al trattamento dei dati personali e sensibili.",
       .command = families::act(&TfrmPazienti::btnPrivacyClick)},
  };
  return list;
}

// One entry per section, in the same order as sectionTitles() and buildSection's switch, so index
// k belongs to section k + 1. firstField is the control chooseSection gives focus to.
struct Tab {
  const char* button;   // cmd...
  const char* current;  // tmp...
  const char* file;     // tab_<file>.svg and tab_<file>_sel.svg
  const char* firstField;
};
const std::array<Tab, TfrmPazienti::kSections>& tabs() {
  static const std::array<Tab, TfrmPazienti::kSections> list = {{
      {"cmdAnagrafe", "tmpAnagrafe", "anagrafe", "txtCognome"},
      {"cmdAnamnesi", "tmpAnamnesi", "anamnesi", "txtPeso"},
      {"cmdDentale", "tmpDentale", "dentale", "txtDente01"},
      {"cmdPrestazioni", "tmpPrestazioni", "prestazioni", "txtDataPrest01"},
      {"cmdTerapie", "tmpTerapie", "terapie", "txtInizioTerap01"},
      {"cmdLastre", "tmpLastre", "lastre", "btnCartella"},
  }};
  return list;
}

// Pads to two digits, e.g. two(3) gives "03" and two(12) gives "12". Section object names such as
// panSezione03 are built with it.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Each inner brace list is one toolbar group. The buttons given an act(...) call members of this
// window when clicked.
QList<ToolbarGroup> toolbar() {
  using families::act;
  using families::standardButton;
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda.")),
        standardButton("cmdDuplica",
                       QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.")),
        standardButton("cmdSalva"), standardButton("cmdTrova", act(&TfrmPazienti::cmdTrovaClick))}},
      {{standardButton("cmdFile", act(&TfrmPazienti::cmdFileClick))}},
      {{standardButton("cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."),
                       act(&TfrmPazienti::cmdAnteprimaClick)),
        standardButton("cmdStampa", act(&TfrmPazienti::cmdStampaClick))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", act(&TfrmPazienti::cmdEsportaClick))}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
  };
}

// Gathers everything the base form needs. It is evaluated as a constructor argument, so it is
// complete before RecordBrowserForm starts.
families::RecordBrowserTable patientTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Archivio Pazienti");
  table.archivePath = &patients::patientArchivePath;
  table.bindings = &patients::patientBindings();
  table.firstField = QStringLiteral("Cognome");
  table.toolbar = toolbar();
  table.helpTitle = patients::helpTitle();
  table.helpText = dialogs::joinParagraphs(patients::helpParagraphs());
  return table;
}

// Keeps the edits of built rows at hand by name.
void keepEdits(const QList<QWidget*>& order, QHash<QString, QLineEdit*>& edits) {
  // Widgets that are not QLineEdit, such as the province combo boxes and the buttons, are skipped.
  // QHash::insert replaces an entry with a name seen before, so the last widget with a given name
  // wins.
  for (QWidget* w : order)
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edits.insert(edit->objectName(), edit);
}

}  // namespace

// Indexed from 0, so section n uses titles[n - 1]. RefreshSectionTitles appends the patient's name
// to these plain titles.
const std::array<QString, TfrmPazienti::kSections>& TfrmPazienti::sectionTitles() {
  static const std::array<QString, kSections> titles = {
      QStringLiteral("INFORMAZIONI ANAGRAFICHE"), QStringLiteral("ANAMNESI MEDICA"),
      QStringLiteral("ANALISI CLINICHE"),         QStringLiteral("PRESTAZIONI ESEGUITE"),
      QStringLiteral("STORICO TERAPIE"),          QStringLiteral("CARTELLA CLINICA")};
  return titles;
}

// Shown by btnCartellaClick when the patient folder cannot be created.
QString TfrmPazienti::folderFailureMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile creare la cartella abbinata al paziente.\n\r\n\rAccertarsi di possedere i "
      "privilegi di scrittura nella cartella di installazione del programma.");
}

// Shown by FormClose, with the disk-full sentence added, when the data controller cannot be
// written.
QString TfrmPazienti::settingsFailureMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile salvare il titolare del trattamento dati nel file delle impostazioni.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

// No child widgets are made here. buildContent is the override that builds them, and field() calls
// ensureBuilt() before any lookup.
TfrmPazienti::TfrmPazienti(QWidget* owner) : RecordBrowserForm(patientTable(), owner) {
  setGradientBackground(true);
  // Its size when not maximised; never less than its content needs.
  resize(1016, 713);
}

// The order matters. buildColumn fills tabButtons and tabCurrent, buildSection fills panSezione
// and lblTitoloSez through sectionFrame, and buildServices sets services_. All of these must be in
// place before chooseSection and showServicePage run at the end.
void TfrmPazienti::buildContent() {
  // The board with the card's attachment slots (hidden labels the attachments dialog fills).
  QWidget* board = buildBoard();
  auto* boardLayout = new QVBoxLayout(board);
  boardLayout->setContentsMargins(0, 0, 0, 0);
  boardLayout->setSpacing(8);
  boardLayout->addWidget(buildToolbar());

  auto* middle = new QHBoxLayout;
  middle->setSpacing(10);
  middle->addWidget(buildColumn());
  auto* sections = new QWidget(board);
  sections->setObjectName(QStringLiteral("panSezioni"));
  auto* stack = new QGridLayout(sections);
  stack->setContentsMargins(0, 0, 0, 0);
  // All six panels go into the same grid cell (0, 0), so they stack on top of each other and
  // chooseSection decides which one is visible. For k = 6 the switch's default case builds the
  // folder section.
  for (int k = 1; k <= kSections; ++k) stack->addWidget(buildSection(k), 0, 0);
  middle->addWidget(sections, 1);
  boardLayout->addLayout(middle, 1);
  boardLayout->addWidget(buildStatusBar(readyText()));

  // The board fills the window up to its largest size, centred on a wider screen.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(board, 0, 0);

  // Section 1 is shown and the services pager starts on page 1, even though section 4 is still
  // hidden.
  chooseSection(1);
  showServicePage(1);
}

// Edits from the built rows are found by a hash lookup. Any other name falls back to control(),
// and the qobject_cast returns null when that control is not a QLineEdit. Callers such as
// RefreshSectionTitles use the result without checking, so the names they pass must be line edits.
QLineEdit* TfrmPazienti::field(const QString& name) const {
  ensureBuilt();
  if (QLineEdit* edit = edits_.value(name)) return edit;
  return qobject_cast<QLineEdit*>(control(name));
}

// The column is 300 pixels wide: 8 pixels of margin on each side plus the 284-pixel pictures (8 +
// 284 + 8). Each tab stacks a clickable picture and a "selected" picture in one grid cell, and
// chooseSection shows only one of the two.
QWidget* TfrmPazienti::buildColumn() {
  auto* column = new platform::Panel(QStringLiteral("shpColonna"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 8, this);
  column->setFixedWidth(300);
  statusHint()->clearOn(column);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(7);
  auto* banner = new platform::Picture(QStringLiteral("imgBanner"), QStringLiteral("banner_paziente.svg"), QSize(284, 130), column);
  auto* hint = new platform::Picture(QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni_sezioni.svg"), QSize(284, 40), column);
  hint->setAccessibleName(QStringLiteral("Fare clic sulla sezione da visualizzare:"));
  statusHint()->clearOn(banner);
  statusHint()->clearOn(hint);
  layout->addWidget(banner);
  layout->addWidget(hint);
  for (int k = 0; k < kSections; ++k) {
    const Tab& tab = tabs()[k];
    const QString file = QString::fromLatin1(tab.file);
    auto* cell = new QWidget(column);
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    // The picture name comes from the Tab entry, e.g. "anagrafe" gives tab_anagrafe.svg and
    // tab_anagrafe_sel.svg for the selected picture.
    tabButtons[k] = new platform::PictureButton(QString::fromLatin1(tab.button), QStringLiteral("tab_") + file + QStringLiteral(".svg"),
                                                QSize(284, 33), sectionTitles()[k], cell);
    tabCurrent[k] = new platform::Picture(QString::fromLatin1(tab.current), QStringLiteral("tab_") + file + QStringLiteral("_sel.svg"),
                                          QSize(284, 33), cell);
    tabCurrent[k]->setAccessibleName(sectionTitles()[k]);
    statusHint()->clearOn(tabCurrent[k]);
    grid->addWidget(tabButtons[k], 0, 0);
    grid->addWidget(tabCurrent[k], 0, 0);
    // k is captured by value, so the tab at index k always opens section k + 1.
    platform::on(tabButtons[k], &QAbstractButton::clicked, this, [this, k] { chooseSection(k + 1); });
    layout->addWidget(cell);
  }
  auto* decoration = new platform::Picture(QStringLiteral("imgDecorazione"), QStringLiteral("decorazione_pazienti.svg"), QSize(284, 90), column);
  statusHint()->clearOn(decoration);
  // The stretch pushes the decoration picture to the bottom of the column.
  layout->addStretch(1);
  layout->addWidget(decoration);
  return column;
}

// Numbers every object it makes with two(section), so section 2 gives panSezione02, shpTitolo02
// and lblTitoloSez02. It stores the title label and the panel at index section - 1, which is where
// RefreshSectionTitles and chooseSection look for them. An optional titleButton sits to the right
// of the title, and the content gets all the spare height.
QWidget* TfrmPazienti::sectionFrame(int section, QWidget* content, QWidget* titleButton) {
  auto* panel = new platform::Panel(QStringLiteral("panSezione") + two(section), Qt::white, QColor(0x9C, 0xC3, 0xE6), 8, this);
  statusHint()->clearOn(panel);
  auto* titleBar = new platform::Panel(QStringLiteral("shpTitolo") + two(section), QColor(), QColor(), 5, panel);
  titleBar->setGradient(QColor(0x5A, 0x92, 0xC2), QColor(0x2F, 0x5F, 0x8A));
  statusHint()->clearOn(titleBar);
  auto* title = new QLabel(sectionTitles()[section - 1], titleBar);
  title->setObjectName(QStringLiteral("lblTitoloSez") + two(section));
  title->setFont(platform::font(QStringLiteral("Verdana"), 14, true));
  platform::setTextColour(title, Qt::white);
  lblTitoloSez[section - 1] = title;
  auto* titleRow = new QHBoxLayout(titleBar);
  titleRow->setContentsMargins(10, 4, 10, 4);
  titleRow->addWidget(title, 1);
  if (titleButton) titleRow->addWidget(titleButton);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addWidget(titleBar);
  layout->addWidget(content, 1);
  panSezione[section - 1] = panel;
  return panel;
}

// Sections 1 to 5 have their own builders. Any other value, 6 included, builds the folder section.
QWidget* TfrmPazienti::buildSection(int section) {
  switch (section) {
    case 1: return buildPersonalData();
    case 2: return buildAnamnesis();
    case 3: return buildNotes();
    case 4: return buildServices();
    case 5: return buildTherapies();
    default: return buildFolder();
  }
}

QWidget* TfrmPazienti::buildPersonalData() {
  const families::FieldRows rows = buildFieldRows(personalRows(), fieldButtons(), {3, 6});
  keepEdits(rows.order, edits_);
  // The province fields are combo boxes, which keepEdits skips, so they are looked up by object
  // name instead. Their names are "txt" followed by the field name.
  txtProvNasc = rows.content->findChild<QComboBox*>(QStringLiteral("txtProvNasc"));
  txtProvRes = rows.content->findChild<QComboBox*>(QStringLiteral("txtProvRes"));
  new platform::EnterChain(rows.order, true, this);
  QLineEdit* surname = edits_.value(QStringLiteral("txtCognome"));
  QLineEdit* name = edits_.value(QStringLiteral("txtNome"));
  // Three hooks keep the titles current. textChanged also fires on programmatic changes such as
  // filling or clearing the form, and the key hooks cover typing.
  for (QLineEdit* edit : {surname, name}) {
    platform::on(edit, &QLineEdit::textChanged, this, &TfrmPazienti::RefreshSectionTitles);
    // The key-down refresh runs before the field takes the key, the key-up one after.
    platform::onKeyDown(edit, [this](int) {
      RefreshSectionTitles();
      return false;
    });
    platform::onKeyUp(edit, [this] { RefreshSectionTitles(); });
  }
  return sectionFrame(1, rows.content);
}

QWidget* TfrmPazienti::buildAnamnesis() {
  const families::FieldRows rows = buildFieldRows(anamnesisRows(), fieldButtons(), {3, 6});
  keepEdits(rows.order, edits_);
  new platform::EnterChain(rows.order, true, this);
  auto* content = new QWidget(this);
  auto* layout = new QHBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rows.content, 1);
  auto* picture = new platform::Picture(QStringLiteral("imgAnamnesi"), QStringLiteral("anamnesi.svg"), QSize(120, 110), content);
  picture->setAccessibleName(QStringLiteral("Anamnesi medica"));
  // The picture sits to the right of the rows, kept at the top, while the rows take the remaining
  // width.
  layout->addWidget(picture, 0, Qt::AlignTop);
  return sectionFrame(2, content);
}

namespace {

// The clinical notes: 32 numbered lines in two blocks of 16, each block two columns of 8;
// Enter and Tab go by number, from the last back to the first.
const families::PagedRowsTable& notesTable() {
  // The fields are txtDente01 to txtDente32. txtDente01 is the focus target tabs() gives for
  // section 3.
  static const families::PagedRowsTable table = {
      .columns = {{.stem = "Dente", .accessible = "Analisi"}},
      .first = 1,
      .last = 32,
      .enter = families::RowsEnter::Ring,
      .numbered = true,
      .rowsPerColumn = 8,
      .rowsPerBlock = 16,
  };
  return table;
}

// The services performed: 96 rows, 16 a page on six pages with the pager below them.
const families::PagedRowsTable& servicesTable() {
  // 96 rows = kServicePages (6) × kServiceRowsPerPage (16). pageText here must stay in step with
  // TfrmPazienti::pageText, and clearServices walks the same range of 1 to 96.
  static const families::PagedRowsTable table = {
      .columns = {{.stem = "DataPrest", .caption = "Data:", .width = 2, .align = Qt::AlignCenter, .usual = usual::kDate},
                  {.stem = "OraPrest", .caption = "Ora:", .width = 1, .align = Qt::AlignCenter, .usual = "00:00"},
                  {.stem = "TipoPrest", .caption = "Prestazione eseguita ed esito:", .width = 7},
                  {.stem = "ImpPrest", .caption = "Importo:", .width = 2, .align = Qt::AlignRight}},
      .first = 1,
      .last = 96,
      .perPage = TfrmPazienti::kServiceRowsPerPage,
      .pagePanel = "panPrestazioni",
      .pager = {.back = "btnIndietroPrest", .forward = "btnAvantiPrest", .label = "lblPagPrest", .pageText = "pag. %1 / 6"},
      .note = "P.S. Indicare la data di ogni prestazione nel formato gg/mm/aaaa e l'ora nel formato hh:mm.",
  };
  return table;
}

// The therapies: 18 rows on one page.
const families::PagedRowsTable& therapiesTable() {
  // Without .perPage or .pager the table shows as a single page. Its first field,
  // txtInizioTerap01, is the focus target for section 5.
  static const families::PagedRowsTable table = {
      .columns = {{.stem = "InizioTerap", .caption = "Data inizio:", .width = 2, .align = Qt::AlignCenter,
                   .usual = usual::kDate},
                  {.stem = "FineTerap", .caption = "Data fine:", .width = 2, .align = Qt::AlignCenter, .usual = usual::kDate},
                  {.stem = "Terapia", .caption = "Terapia:", .width = 7},
                  {.stem = "Costo", .caption = "Costo:", .width = 2, .align = Qt::AlignRight}},
      .first = 1,
      .last = 18,
  };
  return table;
}

}  // namespace

QWidget* TfrmPazienti::buildNotes() {
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 4, 0, 0);
  auto* intro = new QLabel(
      QStringLiteral("Utilizzare i campi di testo per annotare gli esiti delle analisi cliniche più importanti relative al paziente."),
      content);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // The rows take the shared bindings and status hint. Their edits are then added to edits_, so
  // field() reaches them too.
  auto* notes = new families::PagedRows(notesTable(), bindings(), statusHint(), content);
  keepEdits(notes->order(), edits_);
  layout->addWidget(notes);

  auto* buttons = new QHBoxLayout;
  auto* preview = platform::button(QStringLiteral("btnAnteprimaDentale"), QStringLiteral("Anteprima"), content);
  auto* print = platform::button(QStringLiteral("btnStampaDentale"), QStringLiteral("Stampa"), content);
  statusHint()->add(preview, QStringLiteral("Visualizza l'anteprima di stampa delle analisi cliniche del paziente corrente."));
  statusHint()->add(print, QStringLiteral("Stampa le analisi cliniche del paziente corrente."));
  platform::on(preview, &QPushButton::clicked, this, &TfrmPazienti::btnAnteprimaDentaleClick);
  platform::on(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaDentaleClick);
  auto* small = new platform::Picture(QStringLiteral("imgAnalisi"), QStringLiteral("analisi_small.svg"), QSize(40, 40), content);
  statusHint()->clearOn(small);
  buttons->addWidget(preview);
  buttons->addWidget(print);
  buttons->addStretch(1);
  buttons->addWidget(small);
  // The stretch before the button row keeps the buttons at the bottom of the section.
  layout->addStretch(1);
  layout->addLayout(buttons);
  return sectionFrame(3, content);
}

QWidget* TfrmPazienti::buildServices() {
  // services_ is set here, before buildContent calls showServicePage. The page panels are copied
  // into panPrestazioni so currentServicePage can scan them.
  services_ = new families::PagedRows(servicesTable(), bindings(), statusHint(), this);
  keepEdits(services_->order(), edits_);
  for (int page = 1; page <= kServicePages; ++page) panPrestazioni[page - 1] = services_->page(page);
  lblPagPrest = services_->pageLabel();
  auto* exportButton = platform::button(QStringLiteral("btnEsportaPrest"), QStringLiteral("Esporta"), this);
  statusHint()->add(exportButton,
                    QStringLiteral("Esporta in un foglio di Excel l'elenco delle prestazioni eseguite a favore del paziente."));
  platform::on(exportButton, &QPushButton::clicked, this, &TfrmPazienti::btnEsportaPrestClick);
  // The export button goes into the section's title bar, not into the content.
  return sectionFrame(4, services_, exportButton);
}

QWidget* TfrmPazienti::buildTherapies() {
  auto* therapies = new families::PagedRows(therapiesTable(), bindings(), statusHint(), this);
  keepEdits(therapies->order(), edits_);
  auto* print = platform::button(QStringLiteral("btnStampaTerapie"), QStringLiteral("Stampa"), this);
  statusHint()->add(print, QStringLiteral("Stampa lo storico delle terapie del paziente corrente."));
  platform::on(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaTerapieClick);
  return sectionFrame(5, therapies, print);
}

// The picture button and the text button both call btnCartellaClick. In the grid, the X-ray
// picture is column 0, the text column 1 takes the spare width, and the backup note spans both
// columns in row 1.
QWidget* TfrmPazienti::buildFolder() {
  auto* content = new QWidget(this);
  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 8, 0, 0);
  auto* xray = new platform::Picture(QStringLiteral("imgRadiografia"), QStringLiteral("radiografia.svg"), QSize(220, 300), content);
  xray->setAccessibleName(QStringLiteral("Radiografia"));
  auto* instructions = new QLabel(
      QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare le immagini "
                     "acquisite allo scanner delle radiografie o di qualsiasi altro documento riferito al paziente. Fare "
                     "clic sul pulsante sottostante per aprire la cartella associata a questa scheda."),
      content);
  instructions->setWordWrap(true);
  auto* folderPicture = new platform::PictureButton(QStringLiteral("icoCartella"), QStringLiteral("cartella.svg"), QSize(96, 80),
                                                    QStringLiteral("Apri cartella abbinata al paziente"), content);
  auto* openButton = platform::button(QStringLiteral("btnCartella"), QStringLiteral("Apri cartella"), content);
  statusHint()->add(openButton, QStringLiteral("Apri la cartella abbinata al paziente per aggiungere o rimuovere documenti."));
  statusHint()->add(folderPicture, QStringLiteral("Apri cartella abbinata al paziente."));
  platform::on(openButton, &QPushButton::clicked, this, &TfrmPazienti::btnCartellaClick);
  platform::on(folderPicture, &QAbstractButton::clicked, this, &TfrmPazienti::btnCartellaClick);
  auto* where = new QLabel(QStringLiteral("La cartella è posizionata nella stessa directory in cui è installato il software."), content);
  where->setWordWrap(true);
  auto* backup = new QLabel(
      QStringLiteral("Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di "
                     "installazione di Velkaro e incollarla su un hard disk esterno o su una chiavetta USB."),
      content);
  backup->setWordWrap(true);
  platform::setTextColour(backup, QColor(0x1F, 0x3A, 0x5A));
  QFont bold = backup->font();
  bold.setBold(true);
  backup->setFont(bold);
  auto* right = new QVBoxLayout;
  right->addWidget(instructions);
  right->addWidget(folderPicture, 0, Qt::AlignHCenter);
  right->addWidget(openButton, 0, Qt::AlignHCenter);
  right->addWidget(where);
  right->addStretch(1);
  layout->addWidget(xray, 0, 0, Qt::AlignTop);
  layout->addLayout(right, 0, 1);
  layout->addWidget(backup, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  return sectionFrame(6, content);
}

// isHidden reads the panel's own hidden flag, not its ancestors', so the answer is the same while
// the window itself is hidden. If no panel is showing, the result is 0.
int TfrmPazienti::currentSection() const {
  for (int k = 0; k < kSections; ++k)
    if (!panSezione[k]->isHidden()) return k + 1;
  return 0;
}

// Uses the same scan as currentSection: the first page panel not hidden gives pages 1 to 6, and 0
// if none.
int TfrmPazienti::currentServicePage() const {
  for (int p = 0; p < kServicePages; ++p)
    if (!panPrestazioni[p]->isHidden()) return p + 1;
  return 0;
}

// section must be 1 to 6, because tabs()[section - 1] indexes the table directly. For example,
// chooseSection(3) shows tmpAnalisi's picture, hides cmdDentale, shows panSezione03 and focuses
// txtDente01. Choosing section 4 always puts the pager back on page 1. Focus is skipped if
// control() finds no such name.
void TfrmPazienti::chooseSection(int section) {
  for (int k = 0; k < kSections; ++k) tabCurrent[k]->setVisible(k == section - 1);
  for (int k = 0; k < kSections; ++k) tabButtons[k]->setVisible(k != section - 1);
  for (int k = 0; k < kSections; ++k) panSezione[k]->setVisible(k == section - 1);
  if (section == 4) showServicePage(1);
  if (QWidget* first = control(QString::fromLatin1(tabs()[section - 1].firstField))) first->setFocus(Qt::OtherFocusReason);
}

void TfrmPazienti::revealField(QWidget* control) {
  // The section that holds the field, then the services page.
  for (int k = 0; k < kSections; ++k)
    if (panSezione[std::size_t(k)] && panSezione[std::size_t(k)]->isAncestorOf(control)) chooseSection(k + 1);
  // The base call has to come after the section switch, because chooseSection(4) puts the pager
  // back on page 1 and would undo any page change made before it.
  RecordBrowserForm::revealField(control);
}

// All paging goes through services_, which keeps its own current page.
void TfrmPazienti::showServicePage(int page) { services_->showPage(page); }

void TfrmPazienti::btnAvantiPrestClick() { services_->nextPage(); }

void TfrmPazienti::btnIndietroPrestClick() { services_->previousPage(); }

// Both parts are trimmed and then joined by one blank. Surname "  A " and name "B" give "ANAMNESI
// MEDICA - A B". If both fields are empty, the name part is a single space, so each title ends in
// " -  ".
void TfrmPazienti::RefreshSectionTitles() {
  static const QString dash = QStringLiteral(" - ");
  const QString who = common::trimmed(field(QStringLiteral("txtCognome"))->text()) + QLatin1Char(' ') +
                      common::trimmed(field(QStringLiteral("txtNome"))->text());
  for (int k = 0; k < kSections; ++k) lblTitoloSez[k]->setText(sectionTitles()[k] + dash + who);
}

// Covers 4 stems × 96 rows = 384 edits. Each row's binding is looked up by field name to get its
// control and its cleared text, so amounts get their own cleared value rather than an empty
// string.
void TfrmPazienti::clearServices() {
  for (const char* stem : {"DataPrest", "OraPrest", "TipoPrest", "ImpPrest"}) {
    for (const families::FieldBinding& b : families::rowsOf(families::edit(QString::fromLatin1(stem)), 1, 96)) {
      const families::FieldBinding* bound = bindings().of(b.field);
      field(bound->control)->setText(bound->cleared);
    }
  }
}

void TfrmPazienti::ClearPatientForm() {
  // Every record field but the data controller is emptied, amounts read "0,00".
  clearRecord({QStringLiteral("Privacy")});
  chooseSection(1);
  showServicePage(1);
  // The titles go back to plain text with no dash and no name, to match the emptied surname and
  // name.
  for (int k = 0; k < kSections; ++k) lblTitoloSez[k]->setText(sectionTitles()[k]);
  field(QStringLiteral("txtCognome"))->setFocus(Qt::OtherFocusReason);
}

bool TfrmPazienti::checkBeforeSave() {
  // A surname of only blanks counts as empty after trimming. On failure the user sees section 1,
  // services page 1 and the surname field, and false is returned to the base.
  if (!common::trimmed(field(QStringLiteral("txtCognome"))->text()).isEmpty()) return true;
  platform::warning(this, surnameWarning());
  chooseSection(1);
  showServicePage(1);
  field(QStringLiteral("txtCognome"))->setFocus(Qt::OtherFocusReason);
  return false;
}

void TfrmPazienti::duplicateClears() {
  // Only the services rows are emptied. The other sections keep the copied values for the new
  // card.
  clearServices();
  // Section 1 without resetting the services page: only the tabs and panels change.
  for (int k = 0; k < kSections; ++k) tabCurrent[k]->setVisible(k == 0);
  for (int k = 0; k < kSections; ++k) tabButtons[k]->setVisible(k != 0);
  for (int k = 0; k < kSections; ++k) panSezione[k]->setVisible(k == 0);
}

void TfrmPazienti::FormShow() {
  QString controller;
  try {
    // Reads the "Titolare" key in the "Modulo Privacy" group of the settings file.
    controller = common::IniFile(common::settingsPath())
                     .readString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"));
  } catch (const std::exception&) {
    // An unreadable settings file leaves the data controller empty, as a missing one does.
  }
  // settingsShown_ remembers what was put into the field, so FormClose can tell whether the user
  // changed it. This has to happen before ClearPatientForm, which leaves Privacy untouched, so the
  // value is still there once the form is cleared.
  settingsShown_.show(field(QStringLiteral("txtPrivacy")), controller);
  ClearPatientForm();
}

void TfrmPazienti::FormClose() {
  // The name goes back as it was read unless the field shows something else now.
  const QLineEdit* privacy = field(QStringLiteral("txtPrivacy"));
  try {
    // The value written back is trimmed. settingsShown_.left decides between that value and the
    // one read at show time.
    common::IniFile(common::settingsPath())
        .writeString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"),
                     settingsShown_.left(privacy, common::trimmed(privacy->text())));
  } catch (const std::exception& e) {
    // The name is not kept, but the user is told and still gets back to the menu.
    platform::error(this, common::withDiskFullSentence(settingsFailureMessage(), e));
  }
  returnToMenu();
}

// Each of these four handlers runs the shared field action on the edit next to its button.
void TfrmPazienti::btnCodFiscClick() { runFieldAction(FieldAction::TaxCode, field(QStringLiteral("txtCodFisc"))); }

void TfrmPazienti::btnIvaClick() { runFieldAction(FieldAction::VatNumber, field(QStringLiteral("txtIva"))); }

void TfrmPazienti::btnIvaManClick() { runFieldAction(FieldAction::Iban, field(QStringLiteral("txtIban"))); }

void TfrmPazienti::btnCartaClick() { runFieldAction(FieldAction::Card, field(QStringLiteral("txtCarta"))); }

void TfrmPazienti::btnEmailClick() {
  // A mailto: URL with the address percent-encoded, so a blank or a quote in it cannot end the
  // link early or add to it.
  TMisc::Open(platform::mailtoLink(common::trimmed(field(QStringLiteral("txtEmail"))->text())));
}

void TfrmPazienti::btnCartellaClick() {
  // lblPosizione is empty until the card is in the archive, as the warning text says, so no folder
  // can be linked before that.
  const QString position = common::trimmed(lblPosizione->text());
  if (position.isEmpty()) {
    platform::warning(this, patientFolderWarning());
    return;
  }
  // The folder name is Paziente_ followed by the position, e.g. position "12" gives Paziente_12
  // inside the program folder.
  const QString folder = common::inProgramFolder(QStringLiteral("Paziente_") + position);
  // mkpath also returns true when the folder already exists, so later clicks simply open it.
  if (!QDir().mkpath(folder)) {
    // A folder that is not there cannot be opened: say so instead of opening nothing.
    platform::warning(this, folderFailureMessage());
    return;
  }
  // The path is quoted for the opener because the install folder may contain blanks.
  TMisc::Open(platform::quoted(folder));
}

void TfrmPazienti::btnPrivacyClick() { patients::openPrivacy(this); }

void TfrmPazienti::btnStampaTerapieClick() { patients::openTherapyPrintout(this); }

void TfrmPazienti::btnAnteprimaDentaleClick() { patients::openAnalysisPreview(this); }

void TfrmPazienti::btnStampaDentaleClick() { patients::openAnalysisPrintout(this); }

// The export window runs through runTransient with this window as its owner.
void TfrmPazienti::btnEsportaPrestClick() { platform::runTransient<TfrmExpPrestazioni>(this); }

// Search and attachments both receive the "pazienti" archive name.
void TfrmPazienti::cmdTrovaClick() { patients::openPatientSearch(this, QStringLiteral("pazienti")); }

void TfrmPazienti::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("pazienti")); }

void TfrmPazienti::cmdAnteprimaClick() { patients::previewPatientCard(this); }

void TfrmPazienti::cmdStampaClick() { patients::printPatientCard(this); }

void TfrmPazienti::cmdEsportaClick() { platform::runTransient<TfrmExpPazienti>(this); }
