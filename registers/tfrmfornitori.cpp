/*
 * Builds the supplier register window on the generic RecordBrowserForm. The five card sections,
 * the buttons beside five fields, the toolbar and the table of archive, bindings and help are set
 * up in an anonymous namespace, and the constructor passes the table to the base. buildContent
 * lays out the sections, toolbar and status bar on its own grid instead of the single column card
 * the drug window uses. It splits the toolbar groups by index between a right-hand column and the
 * bottom row, so the group order and kColumnGroups must agree. The click handlers open the
 * attachment, search, re-contact and export windows and call the card preview, print and PDF
 * functions.
 */
#include "registers/tfrmfornitori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/text.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerbindings.h"
#include "registers/registerwindows.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"

namespace {

using families::FieldAction;
using families::FieldButton;
using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;
namespace usual = families::usual;


// Five sections, 11 rows. Each .buttons value names an entry of fieldButtons, which is how a
// button reaches its field. Prov. and CAP have stretch 0 and stay narrow, while the street,
// payment, e-mail and IBAN fields take stretch 2. The rules given are Province for the combo,
// Email, Upper for the tax code and IBAN, Digits for the card and VAT numbers, and Flag for the
// re-contact mark.
const std::vector<families::CardSection>& sections() {
  static const std::vector<families::CardSection> list = {
      {"Ditta", "sez_ditta.svg", "Dati della ditta",
       {{{"Ditta", "Denominazione Ditta:"}, {"Titolare", "Titolare o responsabile:"}},
        {{"Recapito", "Recapito preferenziale:"},
         {.field = "IndirizzoRes", .caption = "Via / Piazza e numero civico:", .stretch = 2},
         {.field = "ProvRes", .caption = "Prov.", .rule = Rule::Province, .stretch = 0}},
        {{.field = "ComuneRes", .caption = "Città:", .usual = usual::kTown},
         {.field = "CapRes", .caption = "CAP:", .align = Qt::AlignCenter, .stretch = 0, .usual = usual::kPostcode},
         {.field = "Pagamento", .caption = "Modalità di pagamento:", .stretch = 2}}}},
      {"Contatti", "sez_contatti.svg", "Recapiti",
       {{{"TelCasa", "Tel. casa:"}, {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}},
        {{"Fax", "Fax:"}, {.field = "Email", .caption = "E-mail:", .rule = Rule::Email, .buttons = "btnEmail", .stretch = 2}}}},
      {"Fiscale", "sez_fiscale.svg", "Dati fiscali e di pagamento",
       {{{.field = "CodFisc", .caption = "Codice fiscale:", .rule = Rule::Upper, .buttons = "btnCodFisc",
          .usual = usual::kTaxCode},
         {.field = "Carta", .caption = "Carta di credito n.", .rule = Rule::Digits, .buttons = "btnCarta",
          .usual = usual::kCardNumber},
         {"ScadeCarta", "Scadenza:"}},
        {{.field = "PartitaIva", .caption = "Partita IVA:", .rule = Rule::Digits, .buttons = "btnPartitaIva",
          .usual = usual::kVatNumber},
         {.field = "Iban", .caption = "IBAN:", .rule = Rule::Upper, .buttons = "btnIban", .stretch = 2,
          .usual = usual::kIban}}}},
      {"Merce", "sez_merce.svg", "Articoli e ordini",
       {{{"Articoli", "Articoli forniti:"}}, {{"Offerte", "Offerte e sconti:"}, {"Ordine", "Modalità di ordine merce:"}}}},
      {"Note", "sez_note.svg", "Questioni in sospeso e note",
       {{{.field = "Questioni", .caption = "Questioni in sospeso:", .stretch = 3},
         {.field = "Ricontatta", .caption = "Da ricontattare", .rule = Rule::Flag}},
        {{"Note", "Note:"}}}},
  };
  return list;
}

// Five buttons, matched by name to the five fields that set .buttons in sections. The action picks
// what the button does with its field: send an e-mail, or check a tax code, card number, VAT
// number or IBAN.
const QList<FieldButton>& fieldButtons() {
  static const QList<FieldButton> list = {
      {.name = "btnEmail", .picture = "email_small.svg", .accessible = "Invia una e-mail",
       .hint = "Invia una e-mail all'indirizzo indicato.", .action = FieldAction::Email},
      {.name = "btnCodFisc", .picture = "spunta.svg", .accessible = "Controlla il codice fiscale",
       .hint = "Controlla il codice fiscale.", .action = FieldAction::TaxCode},
      {.name = "btnCarta", .picture = "spunta.svg", .accessible = "Controlla la carta di credito",
       .hint = "Controlla il numero di carta di credito.", .action = FieldAction::Card},
      {.name = "btnPartitaIva", .picture = "spunta.svg", .accessible = "Controlla la partita IVA",
       .hint = "Controlla il numero di partita IVA.", .action = FieldAction::VatNumber},
      {.name = "btnIban", .picture = "spunta.svg", .accessible = "Controlla l'IBAN", .hint = "Controlla l'IBAN.",
       .action = FieldAction::Iban},
  };
  return list;
}

// The column on the right (groups 0 to 3) and the arrows at the bottom (group 4).
constexpr int kColumnGroups = 4;

// Five groups, in an order buildContent depends on: groups 0 to 3 go to the vertical column at the
// right and group 4, the navigation arrows, to the bottom row. A group inserted before the arrows
// needs kColumnGroups raised by one; otherwise the bottom row takes index 4, which is then no
// longer the arrows.
QList<ToolbarGroup> toolbar() {
  using families::act;
  const families::ToolbarButton recontact{
      .name = QStringLiteral("cmdRicontatta"),
      .picture = QStringLiteral("ricontatta.svg"),
      .size = QSize(37, 39),
      .accessibleName = QStringLiteral("Fornitori da ricontattare"),
      .hint = QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare."),
      .action = act(&TfrmFornitori::cmdRicontattaClick)};
  return {
      {{standardButton("cmdNuovo"), standardButton("cmdDuplica"),
        standardButton("cmdFile", act(&TfrmFornitori::cmdFileClick)), standardButton("cmdSalva"),
        standardButton("cmdTrova", act(&TfrmFornitori::cmdTrovaClick))}},
      {{standardButton("cmdAnteprima", act(&TfrmFornitori::cmdAnteprimaClick)),
        standardButton("cmdStampa", act(&TfrmFornitori::cmdStampaClick)),
        standardButton("cmdPDF", act(&TfrmFornitori::cmdPDFClick))}},
      {{recontact, standardButton("cmdEsporta", act(&TfrmFornitori::cmdEsportaClick))}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
      families::navigationGroup(),
  };
}

// Unlike the drug table, no message box kind is set here, so boxes keep their default-constructed
// values.
families::RecordBrowserTable supplierTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Anagrafica Fornitori");
  table.archivePath = &registers::supplierArchivePath;
  table.bindings = &registers::supplierBindings();
  table.firstField = QStringLiteral("Ditta");
  table.toolbar = toolbar();
  table.helpTitle = TfrmFornitori::helpTitle();
  table.helpText = dialogs::joinParagraphs(TfrmFornitori::helpParagraphs());
  return table;
}

}  // namespace

// Static, since supplierTable uses it while the base class is still being built.
QStringList TfrmFornitori::helpParagraphs() {
  return {
      QStringLiteral("L'Anagrafica Fornitori velocizza la compilazione delle schede del Tariffario, che importano da qui "
                     "la denominazione del fornitore e la modalità di ordine della merce. L'archivio funziona anche da "
                     "rubrica: da ogni scheda si può inviare una e-mail al fornitore e controllare il codice fiscale, la "
                     "partita IVA, il numero della carta di credito e l'IBAN."),
      QStringLiteral("Ogni scheda raccoglie la denominazione della ditta, il titolare o responsabile, l'indirizzo, la "
                     "modalità di pagamento concordata, i numeri di telefono di casa, dell'ufficio e del cellulare, il fax, "
                     "l'indirizzo e-mail, il recapito preferenziale, il codice fiscale, la partita IVA, il numero della "
                     "carta di credito con la sua scadenza e l'IBAN."),
      QStringLiteral("Nella scheda si annotano inoltre gli articoli acquistati abitualmente, le offerte e gli sconti "
                     "praticati, la modalità con cui ordinare la merce ed eventuali note libere."),
      QStringLiteral("Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e premere Salva. Per aggiornare "
                     "una scheda già in archivio basta modificarne i campi e premere di nuovo Salva. Le schede in archivio "
                     "si richiamano con la funzione Trova oppure con le frecce: scheda precedente, successiva, prima e "
                     "ultima."),
      QStringLiteral("Il pulsante Duplica serve a registrare una scheda per ogni tipologia di prodotto acquistata dallo "
                     "stesso fornitore, da richiamare poi nella compilazione delle schede del Tariffario. Richiamata la "
                     "scheda di partenza, fare clic su Duplica, modificare i dati che cambiano e premere Salva."),
      QStringLiteral("Le questioni ancora aperte con un fornitore si annotano nel campo Questioni in sospeso. Spuntando "
                     "la casella Da ricontattare la scheda entra nell'elenco dei fornitori da ricontattare, che si apre "
                     "con il pulsante omonimo."),
      QStringLiteral("La funzione Trova consente di combinare più filtri di ricerca contemporaneamente: si possono "
                     "cercare, ad esempio, tutti i fornitori di una certa città, oppure quelli che forniscono un certo "
                     "articolo e accettano un certo tipo di pagamento."),
      QStringLiteral("A ogni scheda si possono allegare fino a tre file di qualsiasi genere, ad esempio il listino prezzi "
                     "del fornitore."),
      QStringLiteral("La scheda corrente può essere stampata o salvata in formato PDF, e l'intero archivio dei fornitori "
                     "può essere esportato in un file di Microsoft Excel."),
  };
}

TfrmFornitori::TfrmFornitori(QWidget* owner) : RecordBrowserForm(supplierTable(), owner) {
  setGradientBackground(true);
}

// Lays the board out as a two-row grid: the sections at top left, the column toolbar at top right,
// and, across both columns below them, the status bar beside the arrow group.
void TfrmFornitori::buildContent() {
  QWidget* board = buildBoard();

  auto* cards = new QVBoxLayout;
  cards->setSpacing(8);
  // fieldButtons goes with the sections so each named button can be placed next to its field.
  for (QWidget* section : buildCardSections(sections(), fieldButtons())) cards->addWidget(section);
  // Added after the sections, so control() can find chkRicontatta.
  statusHint()->add(control(QStringLiteral("chkRicontatta")),
                    QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso."));

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(10);
  // Stretch 1 gives the status bar all the spare width; the toolbar keeps its own size.
  bottom->addWidget(buildStatusBar(readyText()), 1);
  // Starts at group kColumnGroups and takes one group: with the five groups of toolbar(), that is
  // index 4, the navigation arrows.
  bottom->addWidget(buildToolbar(Qt::Horizontal, kColumnGroups, 1));

  // Passing board installs the grid as its layout; the cards and bottom layouts added below are
  // reparented to the grid.
  auto* grid = new QGridLayout(board);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(10);
  grid->addLayout(cards, 0, 0);
  // Starts at group 0 and takes kColumnGroups groups, i.e. indexes 0, 1, 2 and 3.
  grid->addWidget(buildToolbar(Qt::Vertical, 0, kColumnGroups), 0, 1);
  grid->addLayout(bottom, 1, 0, 1, 2);
  // Extra width goes to the card column, not to the toolbar column.
  grid->setColumnStretch(0, 1);
  centreBoard(board);
}

// The company name is the only required field.
bool TfrmFornitori::checkBeforeSave() { return requireField(QStringLiteral("txtDitta"), companyWarning()); }

void TfrmFornitori::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("fornitori")); }

// The text "fornitori" selects this register for the search and, above, for the attachments.
void TfrmFornitori::cmdTrovaClick() { registers::openSupplierSearch(this, QStringLiteral("fornitori")); }

void TfrmFornitori::cmdRicontattaClick() { platform::runTransient<TfrmRicontattaFor>(this); }

void TfrmFornitori::cmdEsportaClick() { platform::runTransient<TfrmExpFornitori>(this); }

void TfrmFornitori::cmdAnteprimaClick() { registers::previewSupplierCard(this); }

void TfrmFornitori::cmdStampaClick() { registers::printSupplierCard(this); }

// The returned DocumentOutcome is not used here.
void TfrmFornitori::cmdPDFClick() { registers::writeSupplierCardPdf(this); }
