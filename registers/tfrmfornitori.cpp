#include "registers/tfrmfornitori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/text.h"
#include "families/pendingwindows.h"
#include "platform/formats.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "registers/registerrecords.h"
#include "registers/registerwindows.h"
#include "dialogs/shareddialogs.h"
#include "dialogs/tfrmguida.h"

namespace {

using families::FieldAction;
using families::FieldButton;
using families::standardButton;
using families::ToolbarGroup;
using Rule = families::InputRule;

constexpr Qt::Alignment kLeft = Qt::AlignLeft;

const std::vector<families::CardSection>& sections() {
  static const std::vector<families::CardSection> list = {
      {"Ditta", "sez_ditta.svg", "Dati della ditta",
       {{{"Ditta", "Denominazione Ditta:"}, {"Titolare", "Titolare o responsabile:"}},
        {{"Recapito", "Recapito preferenziale:"},
         {"IndirizzoRes", "Via / Piazza e numero civico:", Rule::None, kLeft, nullptr, 2},
         {"ProvRes", "Prov.", Rule::Province, kLeft, nullptr, 0}},
        {{"ComuneRes", "Città:"}, {"CapRes", "CAP:", Rule::None, Qt::AlignCenter, nullptr, 0},
         {"Pagamento", "Modalità di pagamento:", Rule::None, kLeft, nullptr, 2}}}},
      {"Contatti", "sez_contatti.svg", "Recapiti",
       {{{"TelCasa", "Tel. casa:"}, {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}},
        {{"Fax", "Fax:"}, {"Email", "E-mail:", Rule::Email, kLeft, "btnEmail", 2}}}},
      {"Fiscale", "sez_fiscale.svg", "Dati fiscali e di pagamento",
       {{{"CodFisc", "Codice fiscale:", Rule::Upper, kLeft, "btnCodFisc"},
         {"Carta", "Carta di credito n.", Rule::Digits, kLeft, "btnCarta"},
         {"ScadeCarta", "Scadenza:"}},
        {{"PartitaIva", "Partita IVA:", Rule::Digits, kLeft, "btnPartitaIva"},
         {"Iban", "IBAN:", Rule::Upper, kLeft, "btnIban", 2}}}},
      {"Merce", "sez_merce.svg", "Articoli e ordini",
       {{{"Articoli", "Articoli forniti:"}}, {{"Offerte", "Offerte e sconti:"}, {"Ordine", "Modalità di ordine merce:"}}}},
      {"Note", "sez_note.svg", "Questioni in sospeso e note",
       {{{"Questioni", "Questioni in sospeso:", Rule::None, kLeft, nullptr, 3},
         {"Ricontatta", "Da ricontattare", Rule::Flag, kLeft, nullptr, 1}},
        {{"Note", "Note:"}}}},
  };
  return list;
}

const QList<FieldButton>& fieldButtons() {
  static const QList<FieldButton> list = {
      {"btnEmail", "email_small.svg", nullptr, "Invia una e-mail", "Invia una e-mail all'indirizzo indicato.",
       FieldAction::Email},
      {"btnCodFisc", "spunta.svg", nullptr, "Controlla il codice fiscale", "Controlla il codice fiscale.",
       FieldAction::TaxCode},
      {"btnCarta", "spunta.svg", nullptr, "Controlla la carta di credito", "Controlla il numero di carta di credito.",
       FieldAction::Card},
      {"btnPartitaIva", "spunta.svg", nullptr, "Controlla la partita IVA", "Controlla il numero di partita IVA.",
       FieldAction::VatNumber},
      {"btnIban", "spunta.svg", nullptr, "Controlla l'IBAN", "Controlla l'IBAN.", FieldAction::Iban},
  };
  return list;
}

// The column on the right (groups 0 to 3) and the arrows at the bottom (group 4).
constexpr int kColumnGroups = 4;

QList<ToolbarGroup> toolbar() {
  const families::ToolbarButton recontact{QStringLiteral("cmdRicontatta"), QStringLiteral("ricontatta.svg"), QSize(37, 39),
                                          QStringLiteral("Fornitori da ricontattare"),
                                          QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare.")};
  return {
      {{standardButton("cmdNuovo", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")),
        standardButton("cmdDuplica",
                       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")),
        standardButton("cmdFile", QStringLiteral("Allega file alla scheda corrente.")),
        standardButton("cmdSalva", QStringLiteral("Salva la scheda corrente in archivio.")),
        standardButton("cmdTrova", QStringLiteral("Trova una scheda in archivio."))}},
      {{standardButton("cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa.")),
        standardButton("cmdStampa", QStringLiteral("Stampa la scheda corrente.")),
        standardButton("cmdPDF", QStringLiteral("Esporta la scheda in formato PDF."))}},
      {{recontact, standardButton("cmdEsporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."))}},
      {{standardButton("cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")),
        standardButton("cmdEsci", QStringLiteral("Esci da questa schermata di lavoro."))}},
      families::navigationGroup(),
  };
}

families::RecordBrowserTable supplierTable() {
  families::RecordBrowserTable table;
  table.caption = QStringLiteral(" Velkaro 3.0 - Anagrafica Fornitori");
  table.archivePath = &registers::supplierArchivePath;
  table.layout = &registers::supplierLayout();
  table.controlName = &registers::controlNameOf;
  table.firstField = QStringLiteral("Ditta");
  table.toolbar = toolbar();
  table.helpTitle = TfrmFornitori::helpTitle();
  table.helpText = dialogs::joinParagraphs(TfrmFornitori::helpParagraphs());
  return table;
}

}  // namespace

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
  platform::setFormats();  // FormCreate: the formats; the maximum lengths are set as the fields are built
  setGradientBackground(true);
}

void TfrmFornitori::buildContent() {
  QWidget* board = buildBoard();

  auto* cards = new QVBoxLayout;
  cards->setSpacing(8);
  for (QWidget* section : buildCardSections(sections(), fieldButtons())) cards->addWidget(section);
  statusHint()->add(control(QStringLiteral("chkRicontatta")),
                    QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso."));

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(10);
  bottom->addWidget(buildStatusBar(readyText()), 1);
  bottom->addWidget(buildToolbar(Qt::Horizontal, kColumnGroups, 1));

  auto* grid = new QGridLayout(board);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(10);
  grid->addLayout(cards, 0, 0);
  grid->addWidget(buildToolbar(Qt::Vertical, 0, kColumnGroups), 0, 1);
  grid->addLayout(bottom, 1, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  centreBoard(board);
}

bool TfrmFornitori::checkBeforeSave() { return requireField(QStringLiteral("txtDitta"), companyWarning()); }

void TfrmFornitori::ownCommand(const QString& buttonName) {
  if (buttonName == QLatin1String("cmdFile")) {
    dialogs::openAttachments(this, QStringLiteral("fornitori"));
  } else if (buttonName == QLatin1String("cmdTrova")) {
    registers::openSupplierSearch(this, QStringLiteral("fornitori"));
  } else if (buttonName == QLatin1String("cmdRicontatta")) {
    platform::runTransient<TfrmRicontattaFor>(this);
  } else if (buttonName == QLatin1String("cmdEsporta")) {
    platform::runTransient<TfrmExpFornitori>(this);
  } else if (buttonName == QLatin1String("cmdAnteprima")) {
    registers::previewSupplierCard(this);
  } else if (buttonName == QLatin1String("cmdStampa")) {
    registers::printSupplierCard(this);
  } else if (buttonName == QLatin1String("cmdPDF")) {
    registers::writeSupplierCardPdf(this);
  }
}
