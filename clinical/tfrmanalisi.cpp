/*
 * Builds the clinical-test catalogue editor from tables that the record-browser family reads.
 * sections() lays out the card, fieldButtons() supplies the e-mail button that the Email field
 * names, and toolbar() lists the command groups. analysisTable() joins these with the archive
 * path, bindings, first field, message boxes and help into the table the constructor hands to
 * RecordBrowserForm. The overrides then build the card, refuse a save without the laboratory or
 * test name, and untick the covered mark on a duplicate. The toolbar commands open attachments,
 * search, print, export and the covered list as transient windows over this form.
 */
#include "clinical/tfrmanalisi.h"

#include <QCheckBox>

#include "clinical/analysiscard.h"
#include "clinical/analysisexport.h"
#include "clinical/analysisbindings.h"
#include "clinical/tfrmmutuabili.h"
#include "clinical/tfrmtrovaanalisi.h"
#include "common/text.h"
#include "dialogs/tfrmallegacartella.h"
#include "dialogs/tfrmguida.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace {

using families::FieldAction;
using families::FieldButton;
using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

// The four sections, two fields to a row where the card pairs them; the Enter ring follows
// the table, which is the record's order.
const std::vector<families::CardSection>& sections() {
  // Built on the first call and kept for the program's life, so the reference returned stays
  // valid. A two-string entry is the field and its caption; the named entries add an input rule,
  // buttons, alignment or stretch. For example, Costo takes the Amount rule and right alignment,
  // and Annotazioni takes a stretch of 4 beside the Mutuabile flag.
  static const std::vector<families::CardSection> list = {
      {"Laboratorio", "sez_laboratorio.svg", "Laboratorio analisi",
       {{{"Laboratorio", "Laboratorio analisi:"}, {"Direttore", "Direttore:"}},
        {{"Citta", "CAP, città, provincia:"}, {"Via", "Via / Piazza:"}},
        {{"Tel", "Telefono:"}, {.field = "Email", .caption = "E-mail:", .rule = Rule::Email, .buttons = "btnEmail"}},
        {{"Orario", "Orario al pubblico:"}},
        {{"Ritiro", "Ritiro referti:"}, {"Contatto", "Contatto:"}}}},
      {"Esame", "sez_provetta.svg", "Esame",
       {{{"Esame", "Nome esame:"}, {"Valori", "Valori normali:"}},
        {{"UM", "Unità di misura:"}, {"Materiali", "Materiali:"}},
        {{"Procedura", "Procedura:"}, {"Tempi", "Tempi richiesti:"}},
        {{"Responsabile", "Responsabile analisi:"},
         {.field = "Costo", .caption = "Costo: €", .rule = Rule::Amount, .align = Qt::AlignRight}}}},
      {"Preparazione", "sez_avvertenze.svg", "Indicazioni per il paziente",
       {{{"Preparazione", "Preparazione:"}},
        {{"Controindicazioni", "Controindicazioni:"}},
        {{"Collaterali", "Esami collaterali:"}}}},
      {"Note", "sez_note.svg", "Consigli e annotazioni",
       {{{"Consigli", "Consigli utili:"}},
        {{.field = "Annotazioni", .caption = "Annotazioni:", .stretch = 4},
         {.field = "Mutuabile", .caption = "Mutuabile", .rule = Rule::Flag}}}},
  };
  return list;
}

const QList<FieldButton>& fieldButtons() {
  // The name "btnEmail" is the one the Email field lists in its .buttons in sections(), so the two
  // strings must be changed together.
  static const QList<FieldButton> list = {
      {.name = "btnEmail", .picture = "email_small.svg", .accessible = "Invia una e-mail al laboratorio",
       .hint = "Invia una e-mail all'indirizzo indicato.", .action = FieldAction::Email},
  };
  return list;
}

QList<ToolbarGroup> toolbar() {
  using families::act;
  // The covered-tests button is spelled out rather than taken from standardButton, with its own
  // picture, size and hint, and is bound to cmdMutuabiliClick.
  const families::ToolbarButton covered{
      .name = QStringLiteral("cmdMutuabili"),
      .picture = QStringLiteral("croce_rossa.svg"),
      .size = QSize(37, 39),
      .accessibleName = QStringLiteral("Analisi cliniche mutuabili"),
      .hint = QStringLiteral("Visualizza il riepilogo delle analisi cliniche mutuabili."),
      .action = act(&TfrmAnalisi::cmdMutuabiliClick)};
  // Groups in toolbar order: new, duplicate, save and find; attachments; print; the navigation
  // arrows; export with the covered list; help and exit. Only the buttons given an act(...) here
  // are bound to this form's handlers by this table.
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda.")),
        standardButton("cmdDuplica"), standardButton("cmdSalva"),
        standardButton("cmdTrova", act(&TfrmAnalisi::cmdTrovaClick))}},
      {{standardButton("cmdFile", act(&TfrmAnalisi::cmdFileClick))}},
      {{standardButton("cmdStampa", act(&TfrmAnalisi::cmdStampaClick))}},
      families::navigationGroup(),
      {{standardButton("cmdEsporta", act(&TfrmAnalisi::cmdEsportaClick)), covered}},
      {{standardButton("cmdGuida"), standardButton("cmdEsci")}},
  };
}

families::RecordBrowserTable analysisTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Analisi Cliniche");
  table.archivePath = &clinical::analysisArchivePath;
  table.bindings = &clinical::analysisBindings();
  // The first field is the laboratory, which is also the first field of the first section.
  table.firstField = QStringLiteral("Laboratorio");
  // A duplicate whose archive cannot be opened is a warning; browse and save failures are
  // errors.
  table.boxes = {.duplicate = platform::BoxKind::Warning};
  table.toolbar = toolbar();
  table.helpTitle = TfrmAnalisi::helpTitle();
  // The seven paragraphs of helpParagraphs() become one help text here.
  table.helpText = dialogs::joinParagraphs(TfrmAnalisi::helpParagraphs());
  return table;
}

}  // namespace

QStringList TfrmAnalisi::helpParagraphs() {
  return {
      QStringLiteral("Nelle prescrizioni i nomi delle analisi cliniche si importano da questo catalogo con appositi "
                     "pulsanti, senza doverli digitare ogni volta."),
      QStringLiteral("Per ogni esame la scheda raccoglie il laboratorio a cui inviare il paziente con il suo indirizzo, i "
                     "telefoni, l'indirizzo e-mail, l'orario al pubblico, il ritiro dei referti e il contatto; il nome "
                     "dell'esame, i valori normali, l'unità di misura, i materiali, la procedura, i tempi richiesti, il "
                     "responsabile e il costo; la preparazione che il paziente deve seguire, le controindicazioni, gli "
                     "esami collaterali, i consigli utili e le annotazioni."),
      QStringLiteral("Spuntando la casella Mutuabile l'esame entra nell'elenco delle analisi cliniche a carico del "
                     "servizio sanitario nazionale, che si apre con il pulsante della croce rossa."),
      QStringLiteral("Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e premere Salva. Per aggiornare "
                     "una scheda già in archivio basta modificarne i campi e premere di nuovo Salva. Le schede in archivio "
                     "si richiamano con la funzione Trova oppure con le frecce."),
      QStringLiteral("Il pulsante Duplica serve a registrare un esame che differisce da uno già in archivio soltanto per "
                     "alcune caratteristiche, ad esempio la sede del laboratorio: richiamata la scheda di partenza, fare "
                     "clic su Duplica, modificare i dati che cambiano e premere Salva."),
      QStringLiteral("A ogni scheda si possono allegare documenti esterni di qualsiasi genere, come un opuscolo sulla "
                     "preparazione all'esame da consegnare al paziente."),
      QStringLiteral("La funzione Trova consente di combinare più filtri di ricerca, ad esempio il nome dell'esame e il "
                     "laboratorio. La scheda corrente può essere stampata e l'intero catalogo può essere esportato in un "
                     "file di Microsoft Excel."),
  };
}

TfrmAnalisi::TfrmAnalisi(QWidget* owner) : RecordBrowserForm(analysisTable(), owner) {
  setGradientBackground(true);
}

void TfrmAnalisi::buildContent() {
  // Captions beside their fields keep the fourteen rows on a screen 768 pixels high.
  buildColumnCard(sections(), fieldButtons(), readyText(), families::CaptionPlacement::Beside);
  // The hint is attached after buildColumnCard because the flag field's check box, chkMutuabile,
  // exists only once the card is built.
  statusHint()->add(control(QStringLiteral("chkMutuabile")),
                    QStringLiteral("Contrassegna questa casella per indicare che l'analisi clinica gode "
                                   "dell'assistenza mutualistica."));
}

bool TfrmAnalisi::checkBeforeSave() {
  if (!requireField(QStringLiteral("txtLaboratorio"), laboratoryWarning())) return false;
  // The test name is checked by hand after the laboratory. The text is trimmed, so a field holding
  // only spaces counts as blank: it warns, takes the focus and stops the save.
  QWidget* test = control(QStringLiteral("txtEsame"));
  if (!common::trimmed(platform::controlText(test)).isEmpty()) return true;
  platform::warning(this, testNameWarning());
  test->setFocus(Qt::OtherFocusReason);
  return false;
}

void TfrmAnalisi::duplicateClears() {
  // qobject_cast gives null when the control is not a check box, and then nothing is unticked.
  if (auto* mark = qobject_cast<QCheckBox*>(control(QStringLiteral("chkMutuabile")))) mark->setChecked(false);
}

// The tag "analisi" tells the attachments and the search that they serve this catalogue; the
// prescription editor opens the same search with its own row tags.
void TfrmAnalisi::cmdFileClick() { dialogs::openAttachments(this, QStringLiteral("analisi")); }

void TfrmAnalisi::cmdTrovaClick() { clinical::openAnalysisSearch(this, QStringLiteral("analisi")); }

void TfrmAnalisi::cmdStampaClick() { platform::runTransient<TfrmStampaAnalisi>(this); }

void TfrmAnalisi::cmdEsportaClick() { platform::runTransient<TfrmExpAnalisi>(this); }

void TfrmAnalisi::cmdMutuabiliClick() { platform::runTransient<TfrmMutuabili>(this); }
