/*
 * Builds the drug register window on the generic RecordBrowserForm. The card's sections, the
 * toolbar and a table of archive path, bindings and help are assembled in an anonymous namespace
 * and handed to the base constructor. The class then overrides the content builder, the check
 * before saving and what duplicating clears. Its click handlers open the attachment, search,
 * print, export and to-order windows, each with the form as owner.
 */
#include "registers/tfrmfarmaci.h"

#include <QCheckBox>

#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerbindings.h"
#include "registers/registerwindows.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"

namespace {

using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// Four sections, each with a name, picture, heading and rows of captioned fields; there are 14
// rows in all, the count buildContent's comment refers to. Designated entries add the Amount rule
// and right alignment for the price and the Flag rule for the to-order mark. Stretch 4 lets
// Annotazioni take most of its row beside the mark.
const std::vector<families::CardSection>& sections() {
  static const std::vector<families::CardSection> list = {
      {"Farmaco", "sez_farmaco.svg", "Nomi e codici del farmaco",
       {{{"Farmaco", "Nome farmaco:"}, {"Produttore", "Produttore:"}},
        {{"Principio", "Principio attivo:"}, {"Composizione", "Composizione:"}},
        {{"Categoria", "Categoria:"}, {"TipoRic", "Tipo ricetta:"}},
        {{"CodMin", "Codice Minsan:"}, {"Classe", "Classe:"}, {"NotaAifa", "Nota AIFA:"}, {"Atc", "ATC:"}},
        {{"Forma", "Forma farmaceutica:"}, {"Regime", "Regime S.S.N."}}}},
      {"Dosaggio", "sez_flacone.svg", "Dosaggi e confezione",
       {{{"Durata", "Durata trattamento:"}, {"Periodo", "Periodo validità:"}},
        {{"DosaggioBam", "Dosaggio bambini:"}, {"DosaggioAdu", "Dosaggio adulti:"}},
        {{"DosaggioAnz", "Dosaggio anziani:"}, {"Conservazione", "Conservazione:"}},
        {{"Confezione", "Confezione:"}, {.field = "Prezzo", .caption = "Prezzo: €", .rule = Rule::Amount, .align = Qt::AlignRight}}}},
      {"Indicazioni", "sez_foglietto.svg", "Indicazioni",
       {{{"Indicazioni", "Indicazioni:"}},
        {{"Controindicazioni", "Controindicazioni:"}},
        {{"Interazioni", "Interazioni:"}}}},
      {"Avvertenze", "sez_avvertenze.svg", "Avvertenze e annotazioni",
       {{{"Avvertenze", "Avvertenze speciali:"}},
        {{.field = "Annotazioni", .caption = "Annotazioni:", .stretch = 4},
         {.field = "DaOrdinare", .caption = "Da ordinare", .rule = Rule::Flag}}}},
  };
  return list;
}

// Groups in display order. cmdTrova, cmdFile, cmdStampa and cmdEsporta call this class's handlers,
// cmdNuovo gets only its own hint, and the other standard buttons are given no action here. The
// to-order button is the only one described in full.
QList<ToolbarGroup> toolbar() {
  using families::act;
  const families::ToolbarButton toOrder{.name = QStringLiteral("cmdDisponibili"),
                                        .picture = QStringLiteral("telefono.svg"),
                                        .size = QSize(37, 39),
                                        .accessibleName = QStringLiteral("Farmaci da ordinare"),
                                        .hint = QStringLiteral("Visualizza il riepilogo dei farmaci da ordinare."),
                                        .action = act(&TfrmFarmaci::cmdDisponibiliClick)};
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda.")),
        standardButton("cmdDuplica"), standardButton("cmdSalva"),
        standardButton("cmdTrova", act(&TfrmFarmaci::cmdTrovaClick))}},
      {{standardButton("cmdFile", act(&TfrmFarmaci::cmdFileClick))}},
      {{standardButton("cmdStampa", act(&TfrmFarmaci::cmdStampaClick))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", act(&TfrmFarmaci::cmdEsportaClick)), toOrder}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
  };
}

// Runs inside the constructor's base-class argument, so it calls only static and free functions.
// Only the duplicate box kind is set, to a warning.
families::RecordBrowserTable drugTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Archivio Farmaci");
  table.archivePath = &registers::drugArchivePath;
  table.bindings = &registers::drugBindings();
  table.firstField = QStringLiteral("Farmaco");
  table.boxes = {.duplicate = platform::BoxKind::Warning};
  table.toolbar = toolbar();
  table.helpTitle = TfrmFarmaci::helpTitle();
  table.helpText = dialogs::joinParagraphs(TfrmFarmaci::helpParagraphs());
  return table;
}

}  // namespace

// Static, because drugTable needs the help text before the form exists.
QStringList TfrmFarmaci::helpParagraphs() {
  return {
      QStringLiteral("Nelle prescrizioni i nomi dei farmaci si importano da questo archivio con appositi pulsanti, senza "
                     "doverli digitare ogni volta."),
      QStringLiteral("Per ogni farmaco prescritto di frequente la scheda raccoglie il nome, il produttore, il principio "
                     "attivo, la composizione, la categoria, il tipo di ricetta, il codice Minsan, la classe, la nota "
                     "AIFA, il codice ATC, la forma farmaceutica, il regime S.S.N. per il ticket, la durata del "
                     "trattamento, il periodo di validità, i dosaggi per bambini, adulti e anziani, la conservazione, la "
                     "confezione, il prezzo, le indicazioni, le controindicazioni, le interazioni, le avvertenze speciali "
                     "e le annotazioni."),
      QStringLiteral("Se un farmaco tenuto nello studio sta per esaurirsi, basta spuntare la casella Da ordinare: il "
                     "farmaco entra nell'elenco dei medicinali da ordinare, che si apre con il pulsante del telefono."),
      QStringLiteral("Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e premere Salva. Per aggiornare "
                     "una scheda già in archivio basta modificarne i campi e premere di nuovo Salva. Le schede in archivio "
                     "si richiamano con la funzione Trova oppure con le frecce."),
      QStringLiteral("Il pulsante Duplica serve a registrare un farmaco che differisce da uno già in archivio soltanto per "
                     "alcune caratteristiche, ad esempio la confezione: richiamata la scheda di partenza, fare clic su "
                     "Duplica, modificare i dati che cambiano e premere Salva."),
      QStringLiteral("A ogni scheda si possono allegare documenti esterni di qualsiasi genere, come una fotografia del "
                     "farmaco o il foglietto illustrativo."),
      QStringLiteral("La funzione Trova consente di combinare più filtri di ricerca, ad esempio il principio attivo e il "
                     "produttore. La scheda corrente può essere stampata e l'intero archivio può essere esportato in un "
                     "file di Microsoft Excel."),
  };
}

TfrmFarmaci::TfrmFarmaci(QWidget* owner) : RecordBrowserForm(drugTable(), owner) {
  setGradientBackground(true);
}

// Passes no field buttons, unlike the supplier card. The status hint is added after the card is
// built, so control() can find chkDaOrdinare.
void TfrmFarmaci::buildContent() {
  // Captions beside their fields keep the fourteen rows on a screen 768 pixels high.
  buildColumnCard(sections(), {}, readyText(), families::CaptionPlacement::Beside);
  statusHint()->add(control(QStringLiteral("chkDaOrdinare")),
                    QStringLiteral("Contrassegna questa casella per indicare che il farmaco va ordinato."));
}

// Only the drug name is required; requireField's answer is returned as is.
bool TfrmFarmaci::checkBeforeSave() { return requireField(QStringLiteral("txtFarmaco"), nameWarning()); }

// qobject_cast gives null when the control is missing or is not a check box, and then nothing is
// cleared.
void TfrmFarmaci::duplicateClears() {
  // The copy is not yet to be ordered: the mark is not duplicated.
  if (auto* mark = qobject_cast<QCheckBox*>(control(QStringLiteral("chkDaOrdinare")))) mark->setChecked(false);
}

// The text "farmaci" selects this register for the shared attachment window and, below, for the
// drug search.
void TfrmFarmaci::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("farmaci")); }

void TfrmFarmaci::cmdTrovaClick() { registers::openDrugSearch(this, QStringLiteral("farmaci")); }

// runTransient opens a window of the named class with this form as owner; the two handlers below
// do the same for the export and the to-order list.
void TfrmFarmaci::cmdStampaClick() { platform::runTransient<TfrmStampaFarmaco>(this); }

void TfrmFarmaci::cmdEsportaClick() { platform::runTransient<TfrmExpFarmaci>(this); }

void TfrmFarmaci::cmdDisponibiliClick() { platform::runTransient<TfrmDaOrdinare>(this); }
