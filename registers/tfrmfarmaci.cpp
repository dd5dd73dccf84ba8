#include "registers/tfrmfarmaci.h"

#include <QCheckBox>

#include "platform/formats.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerrecords.h"
#include "registers/registerwindows.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"

namespace {

using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

constexpr Qt::Alignment kLeft = Qt::AlignLeft;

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
        {{"Confezione", "Confezione:"}, {"Prezzo", "Prezzo: €", Rule::Amount, Qt::AlignRight}}}},
      {"Indicazioni", "sez_foglietto.svg", "Indicazioni",
       {{{"Indicazioni", "Indicazioni:"}},
        {{"Controindicazioni", "Controindicazioni:"}},
        {{"Interazioni", "Interazioni:"}}}},
      {"Avvertenze", "sez_avvertenze.svg", "Avvertenze e annotazioni",
       {{{"Avvertenze", "Avvertenze speciali:"}},
        {{"Annotazioni", "Annotazioni:", Rule::None, kLeft, nullptr, 4},
         {"DaOrdinare", "Da ordinare", Rule::Flag, kLeft, nullptr, 1}}}},
  };
  return list;
}

QList<ToolbarGroup> toolbar() {
  const families::ToolbarButton toOrder{QStringLiteral("cmdDisponibili"), QStringLiteral("telefono.svg"), QSize(37, 39),
                                        QStringLiteral("Farmaci da ordinare"),
                                        QStringLiteral("Visualizza il riepilogo dei farmaci da ordinare.")};
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda.")),
        standardButton("cmdDuplica",
                       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")),
        standardButton("cmdSalva", QStringLiteral("Salva la scheda corrente in archivio.")),
        standardButton("cmdTrova", QStringLiteral("Trova una scheda in archivio."))}},
      {{standardButton("cmdFile", QStringLiteral("Allega file alla scheda corrente."))}},
      {{standardButton("cmdStampa", QStringLiteral("Stampa la scheda corrente."))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")), toOrder}},
      {{standardButton("cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")),
        standardButton("cmdEsci", QStringLiteral("Esci da questa schermata di lavoro."))}},
  };
}

families::RecordBrowserTable drugTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Archivio Farmaci");
  table.archivePath = &registers::drugArchivePath;
  table.layout = &registers::drugLayout();
  table.controlName = &registers::controlNameOf;
  table.firstField = QStringLiteral("Farmaco");
  table.duplicateErrorBox = platform::BoxKind::Warning;
  table.toolbar = toolbar();
  table.helpTitle = TfrmFarmaci::helpTitle();
  table.helpText = dialogs::joinParagraphs(TfrmFarmaci::helpParagraphs());
  return table;
}

}  // namespace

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
  platform::setFormats();  // FormCreate: the formats; the maximum lengths are set as the fields are built
  setGradientBackground(true);
}

void TfrmFarmaci::buildContent() {
  // Captions beside their fields keep the fourteen rows on a screen 768 pixels high.
  buildColumnCard(sections(), {}, readyText(), families::CaptionPlacement::Beside);
  statusHint()->add(control(QStringLiteral("chkDaOrdinare")),
                    QStringLiteral("Contrassegna questa casella per indicare che il farmaco va ordinato."));
}

bool TfrmFarmaci::checkBeforeSave() { return requireField(QStringLiteral("txtFarmaco"), nameWarning()); }

void TfrmFarmaci::duplicateClears() {
  // The copy is not yet to be ordered: the mark is not duplicated.
  if (auto* mark = qobject_cast<QCheckBox*>(control(QStringLiteral("chkDaOrdinare")))) mark->setChecked(false);
}

void TfrmFarmaci::ownCommand(const QString& buttonName) {
  if (buttonName == QLatin1String("cmdFile")) {
    dialogs::openAttachments(this, QStringLiteral("farmaci"));
  } else if (buttonName == QLatin1String("cmdTrova")) {
    registers::openDrugSearch(this, QStringLiteral("farmaci"));
  } else if (buttonName == QLatin1String("cmdStampa")) {
    platform::runTransient<TfrmStampaFarmaco>(this);
  } else if (buttonName == QLatin1String("cmdEsporta")) {
    platform::runTransient<TfrmExpFarmaci>(this);
  } else if (buttonName == QLatin1String("cmdDisponibili")) {
    platform::runTransient<TfrmDaOrdinare>(this);
  }
}
