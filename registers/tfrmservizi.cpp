/*
 * Describes the price list register as data handed to RecordBrowserForm: two card sections of
 * field rows, the buttons placed beside fields by name, a toolbar, and a table tying these to the
 * archive path and bindings. The form's own logic covers the stock value and the save checks. The
 * + and − buttons open TfrmGiacenza preset with the current stock and the chosen mode; the dialog
 * writes the new stock back into txtGiacenza. The value is refreshed only by "Calcola valore" or
 * by the next save.
 */
#include "registers/tfrmservizi.h"


#include "common/decimal.h"
#include "common/text.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerbindings.h"
#include "registers/registerwindows.h"
#include "registers/tfrmgiacenza.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"

namespace {

using common::Decimal;
using families::FieldButton;
using families::FieldRow;
using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// Each row list is built once, on first use, and returned by reference.
const std::vector<FieldRow>& serviceRows() {
  static const std::vector<FieldRow> rows = {
      {{.field = "Descrizione", .caption = "Descrizione prodotto o servizio:", .stretch = 4},
       {.field = "Prezzo", .caption = "Importo:", .rule = Rule::Amount, .align = Qt::AlignRight}},
      {{.field = "Tipologia", .caption = "Tipologia:", .stretch = 2},
       {.field = "Tempi", .caption = "Tempi e orari di erogazione:", .stretch = 3}},
      {{.field = "Supplementi", .caption = "Codice articolo:", .stretch = 2},
       {.field = "Personale", .caption = "Personale addetto:", .stretch = 3}},
      {{"Note", "Note:"}},
  };
  return rows;
}

// The space-separated names in .buttons must match the .name entries in fieldButtons(); renaming
// one side without the other leaves the button out of the card.
const std::vector<FieldRow>& storeRows() {
  static const std::vector<FieldRow> rows = {
      {{"Marca", "Marca e modello:"}, {"Collocazione", "Collocazione in magazzino:"}},
      {{.field = "Giacenza", .caption = "Giacenza:", .rule = Rule::WholeNumber, .align = Qt::AlignCenter,
        .buttons = "btnAggiungi btnSottrai"},
       {.field = "Sottoscorta", .caption = "Avviso sottoscorta n.", .rule = Rule::WholeNumber, .align = Qt::AlignCenter,
        .trailer = "pezzi rimasti."}},
      {{.field = "Costo", .caption = "Costo:", .rule = Rule::Amount, .align = Qt::AlignRight},
       {.field = "Valore", .caption = "Valore (costo x giacenza):", .rule = Rule::Amount, .align = Qt::AlignRight,
        .buttons = "btnValore"}},
      {{.field = "Fornitore", .caption = "Fornitore:", .buttons = "impFornitore"}},
      {{"Ordine", "Modalità di ordine merce:"}},
  };
  return rows;
}

// The service, then the goods kept in the store.
const std::vector<families::CardSection>& sections() {
  static const std::vector<families::CardSection> list = {
      {"Servizio", "sez_prezzo.svg", "Prodotto o servizio", serviceRows()},
      {"Magazzino", "sez_merce.svg", "INFORMAZIONI SU PRODOTTO IN MAGAZZINO", storeRows(),
       "INFORMAZIONI SU PRODOTTO IN MAGAZZINO"},
  };
  return list;
}

const QList<FieldButton>& fieldButtons() {
  using families::act;
  static const QList<FieldButton> list = {
      {.name = "btnAggiungi", .caption = "+", .accessible = "Aggiungi alla giacenza",
       .hint = "Aggiorna la giacenza aggiungendo una certa quantità.", .command = act(&TfrmServizi::btnAggiungiClick)},
      {.name = "btnSottrai", .caption = "-", .accessible = "Sottrai dalla giacenza",
       .hint = "Aggiorna la giacenza sottraendo una certa quantità.", .command = act(&TfrmServizi::btnSottraiClick)},
      {.name = "btnValore", .caption = "Calcola valore",
       .hint = "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
       .command = act(&TfrmServizi::btnValoreClick)},
      {.name = "impFornitore", .picture = "fornitore_small.svg", .accessible = "Importa i dati dall'Anagrafica Fornitori",
       .hint = "Importa i dati dall'Anagrafica Fornitori.", .command = act(&TfrmServizi::impFornitoreClick)},
  };
  return list;
}

// Built afresh on each call, unlike the static tables above. The low-stock button is the only
// entry not made through standardButton.
QList<ToolbarGroup> toolbar() {
  using families::act;
  const families::ToolbarButton lowStock{.name = QStringLiteral("cmdSottoscorta"),
                                         .picture = QStringLiteral("sottoscorta.svg"),
                                         .size = QSize(37, 39),
                                         .accessibleName = QStringLiteral("Prodotti sottoscorta"),
                                         .hint = QStringLiteral("Visualizza l'elenco dei prodotti in esaurimento."),
                                         .action = act(&TfrmServizi::cmdSottoscortaClick)};
  return {
      {{standardButton("cmdNuovo"), standardButton("cmdDuplica"), standardButton("cmdSalva"),
        standardButton("cmdTrova", act(&TfrmServizi::cmdTrovaClick))}},
      {{standardButton("cmdFile", act(&TfrmServizi::cmdFileClick))}},
      {{standardButton("cmdStampa", act(&TfrmServizi::cmdStampaClick))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", act(&TfrmServizi::cmdEsportaClick)), lowStock}},
      {{standardButton("cmdGuida", QStringLiteral("Visualizza la guida in linea.")), standardButton("cmdEsci")}},
  };
}

// The save box is a warning, and help text is joined from helpParagraphs. The archive path is held
// by address, not copied.
families::RecordBrowserTable priceListTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Tariffario Prodotti e Servizi");
  table.archivePath = &registers::priceListArchivePath;
  table.bindings = &registers::priceListBindings();
  table.firstField = QStringLiteral("Descrizione");
  table.boxes = {.save = platform::BoxKind::Warning};
  table.toolbar = toolbar();
  table.helpTitle = TfrmServizi::helpTitle();
  table.helpText = dialogs::joinParagraphs(TfrmServizi::helpParagraphs());
  return table;
}

}  // namespace

QStringList TfrmServizi::helpParagraphs() {
  return {
      QStringLiteral("Le voci del Tariffario si richiamano con un clic nei preventivi e nelle fatture. Per ogni prodotto "
                     "o servizio si registrano la descrizione, l'importo in euro, la tipologia, i tempi e gli orari di "
                     "erogazione, il codice articolo e il personale addetto; per la merce tenuta in magazzino, come i "
                     "farmaci consegnati ai pazienti, anche marca e modello, collocazione, giacenza, costo, valore "
                     "(costo x giacenza), fornitore e modalità di ordine."),
      QStringLiteral("Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e premere Salva. Per aggiornare "
                     "una scheda già in archivio basta modificarne i campi e premere di nuovo Salva. Le schede in archivio "
                     "si richiamano con la funzione Trova oppure con le frecce."),
      QStringLiteral("Il pulsante Duplica è utile per registrare i prezzi delle diverse confezioni di uno stesso farmaco: "
                     "richiamata la scheda di partenza, fare clic su Duplica, modificare confezione e prezzo e premere "
                     "Salva."),
      QStringLiteral("Due appositi pulsanti aggiornano la giacenza aggiungendo o sottraendo una certa quantità. Nel campo "
                     "Avviso sottoscorta si indica il numero di pezzi rimasti al quale occorre effettuare un nuovo ordine; "
                     "il pulsante con la lettera S mostra l'elenco dei prodotti scesi sotto tale soglia."),
      QStringLiteral("La funzione Trova consente di combinare più filtri di ricerca contemporaneamente. A ogni scheda si "
                     "possono allegare fino a tre file di qualsiasi genere; la scheda corrente può essere stampata e "
                     "l'intero Tariffario può essere esportato in un foglio di lavoro di Microsoft Excel."),
  };
}

TfrmServizi::TfrmServizi(QWidget* owner) : RecordBrowserForm(priceListTable(), owner) {
  setGradientBackground(true);
}

void TfrmServizi::buildContent() { buildColumnCard(sections(), fieldButtons(), readyText()); }

// Trimming here means a field holding only spaces counts as empty in every check below and is
// replaced by its zero text.
QString TfrmServizi::text(const QString& controlName) const {
  return common::trimmed(platform::controlText(control(controlName)));
}

void TfrmServizi::setText(const QString& controlName, const QString& text) {
  platform::setControlText(control(controlName), text);
}

// Blanks are filled before parsing, so an empty cost or stock is computed as zero instead of
// failing. These zero texts stay in the card even when the method ends with NotConverted.
TfrmServizi::ValueResult TfrmServizi::calculateValue() {
  const QString zeroAmount = QStringLiteral("0,00");
  if (text(QStringLiteral("txtCosto")).isEmpty()) setText(QStringLiteral("txtCosto"), zeroAmount);
  if (text(QStringLiteral("txtGiacenza")).isEmpty()) setText(QStringLiteral("txtGiacenza"), QStringLiteral("0"));
  if (text(QStringLiteral("txtValore")).isEmpty()) setText(QStringLiteral("txtValore"), zeroAmount);
  const auto cost = Decimal::parse(text(QStringLiteral("txtCosto")));
  const auto stock = Decimal::parse(text(QStringLiteral("txtGiacenza")));
  // A cost or stock that does not convert leaves both as they are: only the value is reset.
  if (!cost || !stock) {
    setText(QStringLiteral("txtValore"), zeroAmount);
    return ValueResult::NotConverted;
  }
  const auto value = cost->times(*stock);
  if (!value) {
    setText(QStringLiteral("txtValore"), zeroAmount);
    return ValueResult::TooLarge;
  }
  // For example, cost "2,50" and stock "4" give "10,00".
  setText(QStringLiteral("txtValore"), value->rounded(2).toText(2));
  return ValueResult::Done;
}

// Uses the same text() trimming as the other checks. For example, a stock that parses as 12,6 is
// written back as "13"; text that does not parse keeps its content and blocks the save.
bool TfrmServizi::roundWholeNumber(const QString& controlName) {
  const auto value = Decimal::parse(text(controlName));
  if (!value) {
    platform::warning(this, notAWholeNumberMessage());
    control(controlName)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  setText(controlName, value->rounded(0).toText(0));
  return true;
}

// Order matters. Description and price are checked first, then blanks are filled so an empty stock
// or threshold never raises the whole-number warning, then both are rounded, and finally the value
// is recalculated from the rounded stock.
bool TfrmServizi::checkBeforeSave() {
  if (!requireField(QStringLiteral("txtDescrizione"), descriptionWarning())) return false;
  if (text(QStringLiteral("txtPrezzo")).isEmpty()) {
    platform::warning(this, priceWarning());
    control(QStringLiteral("txtPrezzo"))->setFocus(Qt::OtherFocusReason);
    return false;
  }
  for (const char* name : {"txtGiacenza", "txtSottoscorta"})
    if (text(QString::fromLatin1(name)).isEmpty()) setText(QString::fromLatin1(name), QStringLiteral("0"));
  for (const char* name : {"txtCosto", "txtValore"})
    if (text(QString::fromLatin1(name)).isEmpty()) setText(QString::fromLatin1(name), QStringLiteral("0,00"));
  if (!roundWholeNumber(QStringLiteral("txtGiacenza")) || !roundWholeNumber(QStringLiteral("txtSottoscorta"))) return false;
  // Only TooLarge stops the save, with the focus on the cost. A cost that does not convert gives
  // NotConverted, so the card is saved with value "0,00".
  if (calculateValue() == ValueResult::TooLarge) {
    platform::warning(this, numberTooLongMessage());
    control(QStringLiteral("txtCosto"))->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// A blank stock is written into the card as "0" first, so the form and the dialog start from the
// same number. The dialog opens with quantity "0" and a total equal to the stock, so applying
// without typing leaves the stock unchanged. The caption set here is the mode the dialog compares
// against.
void TfrmServizi::openStockDialog(bool adding) {
  if (text(QStringLiteral("txtGiacenza")).isEmpty()) setText(QStringLiteral("txtGiacenza"), QStringLiteral("0"));
  const QString stock = text(QStringLiteral("txtGiacenza"));
  platform::runTransient<TfrmGiacenza>(this, [&](TfrmGiacenza& dialog) {
    dialog.lblAggiunta->setText(adding ? TfrmGiacenza::addingCaption() : TfrmGiacenza::subtractingCaption());
    dialog.txtGiacenza->setText(stock);
    dialog.txtAggiunta->setText(QStringLiteral("0"));
    dialog.txtTotale->setText(stock);
  });
}

void TfrmServizi::impFornitoreClick() { registers::openSupplierSearch(this, QStringLiteral("servizi")); }

void TfrmServizi::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("servizi")); }

void TfrmServizi::cmdTrovaClick() { registers::openPriceListSearch(this, QStringLiteral("servizi")); }

void TfrmServizi::cmdStampaClick() { platform::runTransient<TfrmStampaServizi>(this); }

void TfrmServizi::cmdEsportaClick() { platform::runTransient<TfrmExpServizi>(this); }

// The low-stock list reads records from the price-list archive and keeps those accepted by
// isLowStock.
void TfrmServizi::cmdSottoscortaClick() { platform::runTransient<TfrmSottoscorta>(this); }
