#include "patients/tfrmpazienti.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "patients/helptext.h"
#include "patients/patientrecord.h"
#include "patients/patientwindows.h"
#include "platform/formats.h"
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

const std::vector<FieldRow>& personalRows() {
  static const std::vector<FieldRow> rows = {
      {{"Cognome", "Cognome:"}, {"Nome", "Nome:"}, {"CodFisc", "Codice fiscale:", Rule::Upper, Qt::AlignLeft, "btnCodFisc"}},
      {{"Sesso", "Sesso:", Rule::Upper, Qt::AlignCenter, nullptr, 0},
       {"DataNasc", "Data di nascita:", Rule::None, Qt::AlignCenter},
       {"ComuneNasc", "Comune di nascita:", Rule::None, Qt::AlignLeft, nullptr, 2},
       {"ProvNasc", "Prov.", Rule::Province, Qt::AlignLeft, nullptr, 0},
       {"Iva", "Partita IVA:", Rule::Digits, Qt::AlignLeft, "btnIva"}},
      {{"Indirizzo", "Via e numero civico:", Rule::None, Qt::AlignLeft, nullptr, 2},
       {"Cap", "CAP:", Rule::None, Qt::AlignLeft, nullptr, 0},
       {"ComuneRes", "Comune di residenza:", Rule::None, Qt::AlignLeft, nullptr, 2},
       {"ProvRes", "Prov.", Rule::Province, Qt::AlignLeft, nullptr, 0}},
      {{"TelCasa", "Tel. casa:"}, {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}},
      {{"Fax", "Fax:"}, {"Recapito", "Recapito preferenziale:"}, {"Email", "E-mail:", Rule::Email, Qt::AlignLeft, "btnEmail"}},
      {{"Orari", "Giorni e orari preferiti per appuntamenti:"}},
      {{"Iban", "IBAN:", Rule::Upper, Qt::AlignLeft, "btnIvaMan", 2}, {"Intestatario", "Intestatario C/C:"}},
      {{"Professione", "Professione:"},
       {"Carta", "Carta di credito n.", Rule::Digits, Qt::AlignLeft, "btnCarta"},
       {"ScadeCarta", "Scadenza:", Rule::None, Qt::AlignCenter}},
      {{"Pagamento", "Modalità di pagamento:"}, {"Medico", "Medico:"}, {"Tessera", "Tessera sanitaria n."}},
      {{"Note", "Note:"}, {"Privacy", "Titolare trattamento dati:", Rule::None, Qt::AlignLeft, "btnPrivacy"}},
  };
  return rows;
}

const std::vector<FieldRow>& anamnesisRows() {
  static const std::vector<FieldRow> rows = {
      {{"Peso", "Peso:", Rule::None, Qt::AlignCenter},
       {"Altezza", "Altezza:", Rule::None, Qt::AlignCenter},
       {"Gruppo", "Gruppo sanguigno:", Rule::None, Qt::AlignCenter},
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
  static const QList<FieldButton> list = {
      {"btnCodFisc", "spunta.svg", nullptr, "Controlla il codice fiscale", "Controlla il codice fiscale.", FieldAction::TaxCode},
      {"btnIva", "spunta.svg", nullptr, "Controlla la partita IVA", "Controlla il numero di partita IVA.", FieldAction::VatNumber},
      {"btnEmail", "email_small.svg", nullptr, "Invia una e-mail", "Invia una e-mail all'indirizzo indicato."},
      {"btnIvaMan", "spunta.svg", nullptr, "Controlla l'IBAN", "Controlla l'IBAN.", FieldAction::Iban},
      {"btnCarta", "spunta.svg", nullptr, "Controlla la carta di credito", "Controlla il numero di carta di credito.",
       FieldAction::Card},
      {"btnPrivacy", nullptr, "Stampa Modulo Privacy", nullptr,
       "Stampa il modulo per il consenso al trattamento dei dati personali e sensibili."},
  };
  return list;
}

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

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QList<ToolbarGroup> toolbar() {
  using families::standardButton;
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda.")),
        standardButton("cmdDuplica",
                       QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.")),
        standardButton("cmdSalva", QStringLiteral("Salva la scheda corrente in archivio.")),
        standardButton("cmdTrova", QStringLiteral("Trova una scheda in archivio."))}},
      {{standardButton("cmdFile", QStringLiteral("Allega file alla scheda corrente."))}},
      {{standardButton("cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")),
        standardButton("cmdStampa", QStringLiteral("Stampa la scheda corrente."))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."))}},
      {{standardButton("cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")),
        standardButton("cmdEsci", QStringLiteral("Esci da questa schermata di lavoro."))}},
  };
}

families::RecordBrowserTable patientTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Archivio Pazienti");
  table.archivePath = &patients::patientArchivePath;
  table.layout = &patients::patientLayout();
  table.controlName = &patients::controlNameOf;
  table.firstField = QStringLiteral("Cognome");
  table.errorBox = platform::BoxKind::Error;
  table.toolbar = toolbar();
  table.helpTitle = patients::helpTitle();
  table.helpText = dialogs::joinParagraphs(patients::helpParagraphs());
  return table;
}

QLabel* caption(const QString& text, QWidget* parent) { return families::fieldCaption(text, parent); }

// Keeps the edits of built rows at hand by name.
void keepEdits(const families::FieldRows& rows, QHash<QString, QLineEdit*>& edits) {
  for (QWidget* w : rows.order)
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edits.insert(edit->objectName(), edit);
}

}  // namespace

const std::array<QString, TfrmPazienti::kSections>& TfrmPazienti::sectionTitles() {
  static const std::array<QString, kSections> titles = {
      QStringLiteral("INFORMAZIONI ANAGRAFICHE"), QStringLiteral("ANAMNESI MEDICA"),
      QStringLiteral("ANALISI CLINICHE"),         QStringLiteral("PRESTAZIONI ESEGUITE"),
      QStringLiteral("STORICO TERAPIE"),          QStringLiteral("CARTELLA CLINICA")};
  return titles;
}

QString TfrmPazienti::folderFailureMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile creare la cartella abbinata al paziente.\n\r\n\rAccertarsi di possedere i "
      "privilegi di scrittura nella cartella di installazione del programma.");
}

QString TfrmPazienti::settingsFailureMessage() {
  return QStringLiteral(
      "Attenzione: non è stato possibile salvare il titolare del trattamento dati nel file delle impostazioni.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

TfrmPazienti::TfrmPazienti(QWidget* owner) : RecordBrowserForm(patientTable(), owner) {
  platform::setFormats();  // FormCreate: the formats; the maximum lengths are set as the fields are built
  setGradientBackground(true);
}

void TfrmPazienti::buildContent() {
  statusHint()->clearOn(this);

  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("panContenuto"));
  statusHint()->clearOn(board);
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
  for (int k = 1; k <= kSections; ++k) stack->addWidget(buildSection(k), 0, 0);
  middle->addWidget(sections, 1);
  boardLayout->addLayout(middle, 1);
  boardLayout->addWidget(buildStatusBar(readyText()));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(board, 0, 0);

  // The attachment slots of the card: hidden labels the attachments dialog fills.
  buildAttachmentSlots();

  chooseSection(1);
  showServicePage(1);
}

QLineEdit* TfrmPazienti::field(const QString& name) const {
  ensureBuilt();
  if (QLineEdit* edit = edits_.value(name)) return edit;
  return qobject_cast<QLineEdit*>(control(name));
}

void TfrmPazienti::setText(const QString& name, const QString& text) {
  if (QWidget* w = control(name)) platform::setControlText(w, text);
}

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
    tabButtons[k] = new platform::PictureButton(QString::fromLatin1(tab.button), QStringLiteral("tab_") + file + QStringLiteral(".svg"),
                                                QSize(284, 33), sectionTitles()[k], cell);
    tabCurrent[k] = new platform::Picture(QString::fromLatin1(tab.current), QStringLiteral("tab_") + file + QStringLiteral("_sel.svg"),
                                          QSize(284, 33), cell);
    tabCurrent[k]->setAccessibleName(sectionTitles()[k]);
    statusHint()->clearOn(tabCurrent[k]);
    grid->addWidget(tabButtons[k], 0, 0);
    grid->addWidget(tabCurrent[k], 0, 0);
    connect(tabButtons[k], &QAbstractButton::clicked, this, [this, k] { chooseSection(k + 1); });
    layout->addWidget(cell);
  }
  auto* decoration = new platform::Picture(QStringLiteral("imgDecorazione"), QStringLiteral("decorazione_pazienti.svg"), QSize(284, 90), column);
  statusHint()->clearOn(decoration);
  layout->addStretch(1);
  layout->addWidget(decoration);
  return column;
}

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
  keepEdits(rows, edits_);
  txtProvNasc = rows.content->findChild<QComboBox*>(QStringLiteral("txtProvNasc"));
  txtProvRes = rows.content->findChild<QComboBox*>(QStringLiteral("txtProvRes"));
  new platform::EnterChain(rows.order, true, this);
  QLineEdit* surname = edits_.value(QStringLiteral("txtCognome"));
  QLineEdit* name = edits_.value(QStringLiteral("txtNome"));
  for (QLineEdit* edit : {surname, name}) {
    connect(edit, &QLineEdit::textChanged, this, &TfrmPazienti::RefreshSectionTitles);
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
  keepEdits(rows, edits_);
  new platform::EnterChain(rows.order, true, this);
  auto* content = new QWidget(this);
  auto* layout = new QHBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rows.content, 1);
  auto* picture = new platform::Picture(QStringLiteral("imgAnamnesi"), QStringLiteral("anamnesi.svg"), QSize(120, 110), content);
  picture->setAccessibleName(QStringLiteral("Anamnesi medica"));
  layout->addWidget(picture, 0, Qt::AlignTop);
  return sectionFrame(2, content);
}

QWidget* TfrmPazienti::buildNotes() {
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 4, 0, 0);
  auto* intro = new QLabel(
      QStringLiteral("Utilizzare i campi di testo per annotare gli esiti delle analisi cliniche più importanti relative al paziente."),
      content);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  QList<QWidget*> order;
  const int capacity = patients::patientLayout().field(QStringLiteral("Dente01"))->capacity;
  for (int block = 0; block < 2; ++block) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (int column = 0; column < 2; ++column) {
      for (int row = 0; row < 8; ++row) {
        const int n = block * 16 + column * 8 + row + 1;
        auto* number = new QLabel(QStringLiteral("%1.").arg(n), content);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(content);
        edit->setObjectName(QStringLiteral("txtDente") + two(n));
        edit->setMaxLength(capacity);
        edit->setAccessibleName(QStringLiteral("Analisi %1").arg(n));
        edits_.insert(edit->objectName(), edit);
        grid->addWidget(number, row, column * 2);
        grid->addWidget(edit, row, column * 2 + 1);
      }
    }
    layout->addLayout(grid);
    if (block == 0) {
      QFrame* line = platform::separator(content);
      statusHint()->clearOn(line);
      layout->addWidget(line);
    }
  }
  for (int n = 1; n <= 32; ++n) order << edits_.value(QStringLiteral("txtDente") + two(n));
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  new platform::EnterChain(order, true, this);

  auto* buttons = new QHBoxLayout;
  auto* preview = platform::button(QStringLiteral("btnAnteprimaDentale"), QStringLiteral("Anteprima"), content);
  auto* print = platform::button(QStringLiteral("btnStampaDentale"), QStringLiteral("Stampa"), content);
  statusHint()->add(preview, QStringLiteral("Visualizza l'anteprima di stampa delle analisi cliniche del paziente corrente."));
  statusHint()->add(print, QStringLiteral("Stampa le analisi cliniche del paziente corrente."));
  connect(preview, &QPushButton::clicked, this, [this] { ownCommand(QStringLiteral("btnAnteprimaDentale")); });
  connect(print, &QPushButton::clicked, this, [this] { ownCommand(QStringLiteral("btnStampaDentale")); });
  auto* small = new platform::Picture(QStringLiteral("imgAnalisi"), QStringLiteral("analisi_small.svg"), QSize(40, 40), content);
  statusHint()->clearOn(small);
  buttons->addWidget(preview);
  buttons->addWidget(print);
  buttons->addStretch(1);
  buttons->addWidget(small);
  layout->addStretch(1);
  layout->addLayout(buttons);
  return sectionFrame(3, content);
}

// Rows first..last of the columns into `grid` from grid row 1, captions in row 0; each edit
// gets its field's capacity, its alignment, its initial text and the accessible name
// "caption row" ("Data: 17"); the Tab order runs row by row after `previous`.
QWidget* TfrmPazienti::addRowGrid(QGridLayout* grid, QWidget* parent, const RowColumnList& columns, int first, int last,
                                  QWidget* previous) {
  const int count = int(columns.size());
  for (int c = 0; c < count; ++c) {
    grid->addWidget(caption(QString::fromUtf8(columns[c].caption), parent), 0, c);
    grid->setColumnStretch(c, columns[c].stretch);
  }
  for (int n = first; n <= last; ++n) {
    for (int c = 0; c < count; ++c) {
      const QString field = QString::fromLatin1(columns[c].prefix) + two(n);
      auto* edit = new QLineEdit(parent);
      edit->setObjectName(QStringLiteral("txt") + field);
      edit->setMaxLength(patients::patientLayout().field(field)->capacity);
      edit->setAlignment(columns[c].align | Qt::AlignVCenter);
      edit->setText(QString::fromLatin1(columns[c].initial));
      setClearedText(edit->objectName(), edit->text());
      edit->setAccessibleName(QString::fromUtf8(columns[c].caption) + QStringLiteral(" %1").arg(n));
      edits_.insert(edit->objectName(), edit);
      if (previous) setTabOrder(previous, edit);
      previous = edit;
      grid->addWidget(edit, n - first + 1, c);
    }
  }
  return previous;
}

QWidget* TfrmPazienti::buildServices() {
  static const RowColumnList columns = {{
      {"DataPrest", "Data:", Qt::AlignCenter, 2, ""},
      {"OraPrest", "Ora:", Qt::AlignCenter, 1, ""},
      {"TipoPrest", "Prestazione eseguita ed esito:", Qt::AlignLeft, 7, ""},
      {"ImpPrest", "Importo:", Qt::AlignRight, 2, "0,00"},
  }};
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 4, 0, 0);
  auto* pages = new QWidget(content);
  auto* stack = new QGridLayout(pages);
  stack->setContentsMargins(0, 0, 0, 0);
  QWidget* previous = nullptr;
  for (int page = 1; page <= kServicePages; ++page) {
    auto* panel = new QWidget(pages);
    panel->setObjectName(QStringLiteral("panPrestazioni") + two(page));
    statusHint()->clearOn(panel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const int first = (page - 1) * kServiceRowsPerPage + 1;
    previous = addRowGrid(grid, panel, columns, first, first + kServiceRowsPerPage - 1, previous);
    auto* note = new QLabel(
        QStringLiteral("P.S. Indicare la data di ogni prestazione nel formato gg/mm/aaaa e l'ora nel formato hh:mm."), panel);
    platform::setTextColour(note, QColor(0x1F, 0x3A, 0x5A));
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);
    grid->addWidget(note, kServiceRowsPerPage + 1, 0, 1, 4);
    stack->addWidget(panel, 0, 0);
    panPrestazioni[page - 1] = panel;
  }
  layout->addWidget(pages, 1);
  auto* pager = new QHBoxLayout;
  auto* back = platform::button(QStringLiteral("btnIndietroPrest"), QStringLiteral("<<  Indietro"), content);
  auto* forward = platform::button(QStringLiteral("btnAvantiPrest"), QStringLiteral("Avanti  >>"), content);
  lblPagPrest = new QLabel(pageText(1), content);
  lblPagPrest->setObjectName(QStringLiteral("lblPagPrest"));
  lblPagPrest->setAlignment(Qt::AlignCenter);
  lblPagPrest->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
  connect(back, &QPushButton::clicked, this, &TfrmPazienti::btnIndietroPrestClick);
  connect(forward, &QPushButton::clicked, this, &TfrmPazienti::btnAvantiPrestClick);
  pager->addWidget(back);
  pager->addWidget(lblPagPrest, 1);
  pager->addWidget(forward);
  layout->addLayout(pager);

  auto* exportButton = platform::button(QStringLiteral("btnEsportaPrest"), QStringLiteral("Esporta"), this);
  statusHint()->add(exportButton,
                    QStringLiteral("Esporta in un foglio di Excel l'elenco delle prestazioni eseguite a favore del paziente."));
  connect(exportButton, &QPushButton::clicked, this, [this] { ownCommand(QStringLiteral("btnEsportaPrest")); });
  return sectionFrame(4, content, exportButton);
}

QWidget* TfrmPazienti::buildTherapies() {
  static const RowColumnList columns = {{
      {"InizioTerap", "Data inizio:", Qt::AlignCenter, 2, ""},
      {"FineTerap", "Data fine:", Qt::AlignCenter, 2, ""},
      {"Terapia", "Terapia:", Qt::AlignLeft, 7, ""},
      {"Costo", "Costo:", Qt::AlignRight, 2, "0,00"},
  }};
  auto* content = new QWidget(this);
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 4, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  addRowGrid(grid, content, columns, 1, 18, nullptr);
  grid->setRowStretch(19, 1);
  auto* print = platform::button(QStringLiteral("btnStampaTerapie"), QStringLiteral("Stampa"), this);
  statusHint()->add(print, QStringLiteral("Stampa lo storico delle terapie del paziente corrente."));
  connect(print, &QPushButton::clicked, this, [this] { ownCommand(QStringLiteral("btnStampaTerapie")); });
  return sectionFrame(5, content, print);
}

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
  connect(openButton, &QPushButton::clicked, this, &TfrmPazienti::btnCartellaClick);
  connect(folderPicture, &QAbstractButton::clicked, this, &TfrmPazienti::btnCartellaClick);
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
  layout->addWidget(xray, 0, 0);
  layout->addLayout(right, 0, 1);
  layout->addWidget(backup, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  return sectionFrame(6, content);
}

int TfrmPazienti::currentSection() const {
  for (int k = 0; k < kSections; ++k)
    if (!panSezione[k]->isHidden()) return k + 1;
  return 0;
}

int TfrmPazienti::currentServicePage() const {
  for (int p = 0; p < kServicePages; ++p)
    if (!panPrestazioni[p]->isHidden()) return p + 1;
  return 0;
}

void TfrmPazienti::chooseSection(int section) {
  for (int k = 0; k < kSections; ++k) tabCurrent[k]->setVisible(k == section - 1);
  for (int k = 0; k < kSections; ++k) tabButtons[k]->setVisible(k != section - 1);
  for (int k = 0; k < kSections; ++k) panSezione[k]->setVisible(k == section - 1);
  if (section == 4) showServicePage(1);
  if (QWidget* first = control(QString::fromLatin1(tabs()[section - 1].firstField))) first->setFocus(Qt::OtherFocusReason);
}

void TfrmPazienti::showServicePage(int page) {
  for (int p = 0; p < kServicePages; ++p) panPrestazioni[p]->setVisible(p == page - 1);
  lblPagPrest->setText(pageText(page));
}

void TfrmPazienti::btnAvantiPrestClick() {
  const QString shown = common::trimmed(lblPagPrest->text());
  for (int page = 1; page < kServicePages; ++page)
    if (shown == pageText(page)) return showServicePage(page + 1);
}

void TfrmPazienti::btnIndietroPrestClick() {
  const QString shown = common::trimmed(lblPagPrest->text());
  for (int page = kServicePages; page > 1; --page)
    if (shown == pageText(page)) return showServicePage(page - 1);
}

void TfrmPazienti::RefreshSectionTitles() {
  static const QString dash = QStringLiteral(" - ");
  const QString who = common::trimmed(field(QStringLiteral("txtCognome"))->text()) + QLatin1Char(' ') +
                      common::trimmed(field(QStringLiteral("txtNome"))->text());
  for (int k = 0; k < kSections; ++k) lblTitoloSez[k]->setText(sectionTitles()[k] + dash + who);
}

void TfrmPazienti::clearServices() {
  for (const QString& prefix : {QStringLiteral("txtDataPrest"), QStringLiteral("txtOraPrest"), QStringLiteral("txtTipoPrest")})
    for (int n = 1; n <= 96; ++n) field(prefix + two(n))->clear();
  for (int n = 1; n <= 96; ++n) field(QStringLiteral("txtImpPrest") + two(n))->setText(QStringLiteral("0,00"));
}

void TfrmPazienti::ClearPatientForm() {
  // Every record field but the data controller is emptied, amounts read "0,00".
  clearRecord({QStringLiteral("Privacy")});
  chooseSection(1);
  showServicePage(1);
  for (int k = 0; k < kSections; ++k) lblTitoloSez[k]->setText(sectionTitles()[k]);
  field(QStringLiteral("txtCognome"))->setFocus(Qt::OtherFocusReason);
}

bool TfrmPazienti::checkBeforeSave() {
  if (!common::trimmed(field(QStringLiteral("txtCognome"))->text()).isEmpty()) return true;
  platform::warning(this, surnameWarning());
  chooseSection(1);
  showServicePage(1);
  field(QStringLiteral("txtCognome"))->setFocus(Qt::OtherFocusReason);
  return false;
}

void TfrmPazienti::duplicateClears() {
  clearServices();
  // Section 1 without resetting the services page: only the tabs and panels change.
  for (int k = 0; k < kSections; ++k) tabCurrent[k]->setVisible(k == 0);
  for (int k = 0; k < kSections; ++k) tabButtons[k]->setVisible(k != 0);
  for (int k = 0; k < kSections; ++k) panSezione[k]->setVisible(k == 0);
}

void TfrmPazienti::FormShow() {
  QString controller;
  try {
    controller = common::IniFile(common::inProgramFolder(QStringLiteral("Velkaro.ini")))
                     .readString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"));
  } catch (const std::exception&) {
    // An unreadable settings file leaves the data controller empty, as a missing one does.
  }
  field(QStringLiteral("txtPrivacy"))->setText(controller);
  ClearPatientForm();
}

void TfrmPazienti::FormClose() {
  try {
    common::IniFile(common::inProgramFolder(QStringLiteral("Velkaro.ini")))
        .writeString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"),
                     common::trimmed(field(QStringLiteral("txtPrivacy"))->text()));
  } catch (const std::exception&) {
    // The name is not kept, but the user is told and still gets back to the menu.
    platform::error(this, settingsFailureMessage());
  }
  returnToMenu();
}

void TfrmPazienti::btnCodFiscClick() { runFieldAction(FieldAction::TaxCode, {}, field(QStringLiteral("txtCodFisc"))); }

void TfrmPazienti::btnIvaClick() { runFieldAction(FieldAction::VatNumber, {}, field(QStringLiteral("txtIva"))); }

void TfrmPazienti::btnIvaManClick() { runFieldAction(FieldAction::Iban, {}, field(QStringLiteral("txtIban"))); }

void TfrmPazienti::btnCartaClick() { runFieldAction(FieldAction::Card, {}, field(QStringLiteral("txtCarta"))); }

void TfrmPazienti::btnEmailClick() {
  // A mailto: URL with the address percent-encoded, so a blank or a quote in it cannot end the
  // link early or add to it.
  TMisc::Open(platform::mailtoLink(common::trimmed(field(QStringLiteral("txtEmail"))->text())));
}

void TfrmPazienti::btnCartellaClick() {
  const QString position = common::trimmed(lblPosizione->text());
  if (position.isEmpty()) {
    platform::warning(this, patientFolderWarning());
    return;
  }
  const QString folder = common::inProgramFolder(QStringLiteral("Paziente_") + position);
  if (!QDir().mkpath(folder)) {
    // A folder that is not there cannot be opened: say so instead of opening nothing.
    platform::warning(this, folderFailureMessage());
    return;
  }
  TMisc::Open(platform::quoted(folder));
}

void TfrmPazienti::ownCommand(const QString& buttonName) {
  if (buttonName == QLatin1String("btnEmail")) {
    btnEmailClick();
  } else if (buttonName == QLatin1String("cmdFile")) {
    dialogs::openAttachments(this, QStringLiteral("pazienti"));
  } else if (buttonName == QLatin1String("cmdTrova")) {
    patients::openPatientSearch(this, QStringLiteral("pazienti"));
  } else if (buttonName == QLatin1String("cmdEsporta")) {
    platform::runTransient<TfrmExpPazienti>(this);
  } else if (buttonName == QLatin1String("cmdAnteprima")) {
    patients::previewPatientCard(this);
  } else if (buttonName == QLatin1String("cmdStampa")) {
    patients::printPatientCard(this);
  } else if (buttonName == QLatin1String("btnPrivacy")) {
    patients::openPrivacy(this);
  } else if (buttonName == QLatin1String("btnStampaTerapie")) {
    patients::openTherapyPrintout(this);
  } else if (buttonName == QLatin1String("btnAnteprimaDentale")) {
    patients::openAnalysisPreview(this);
  } else if (buttonName == QLatin1String("btnStampaDentale")) {
    patients::openAnalysisPrintout(this);
  } else if (buttonName == QLatin1String("btnEsportaPrest")) {
    platform::runTransient<TfrmExpPrestazioni>(this);
  }
}
