/*
 * Defines the patient window's printouts. The patient card is a card table of labels and
 * compositions, and the therapy-history and clinical-analysis printouts are designed report pages
 * paired with document print tables. A composition mixes fixed text with the values of the patient
 * window's controls, so each printout shows what the window holds. The page functions draw named
 * text boxes, and each table lists box fills under those same names, so a name must match in both.
 * The three print windows are built from these tables and opened modally from the patient window.
 */
#include "patients/printouts.h"

#include "patients/tfrmpazienti.h"
#include "platform/modal.h"

namespace patients {

using families::BoxFill;
using families::Composition;
using families::controlValue;
using families::fixedText;
using platform::ReportPage;
namespace design = families::design;
namespace colours = families::colours;

namespace {

// Zero-padded two-digit suffix of the row controls: 1 gives "01" and 18 gives "18". A value of 100
// or more would give three digits.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A prefix and the trimmed control after it.
Composition prefixed(const char* prefix, const char* control) {
  // The prefix is read as UTF-8 so accented prefixes such as "Modalità di pagamento:" print
  // correctly; control names are plain Latin-1.
  return {fixedText(QString::fromUtf8(prefix)), controlValue(QString::fromLatin1(control))};
}

// ---------------------------------------------------------------------------------------
// The patient card

families::CardTable patientCardTable() {
  // value wraps a single control; withProvince adds the province after a fixed separator, so town
  // "Roma" with province "RM" prints as "Roma  -  Prov. RM".
  const auto value = [](const char* control) { return Composition{controlValue(QString::fromLatin1(control))}; };
  const auto withProvince = [](const char* town, const char* province) {
    return Composition{controlValue(QString::fromLatin1(town)), fixedText(QStringLiteral("  -  Prov. ")),
                       controlValue(QString::fromLatin1(province))};
  };
  // The card title, then each row as a label and the composition printed beside it, in print
  // order. The codice fiscale row also carries the sex.
  return {QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"),
          {
              {QStringLiteral("Cognome paziente:"), value("txtCognome")},
              {QStringLiteral("Nome paziente:"), value("txtNome")},
              {QStringLiteral("Codice fiscale:"),
               {controlValue(QStringLiteral("txtCodFisc")), fixedText(QStringLiteral("  -  Sesso: ")),
                controlValue(QStringLiteral("txtSesso"))}},
              {QStringLiteral("Data di nascita:"), value("txtDataNasc")},
              {QStringLiteral("Comune di nascita:"), withProvince("txtComuneNasc", "txtProvNasc")},
              {QStringLiteral("Partita IVA:"), value("txtIva")},
              {QStringLiteral("Via e numero civico:"), value("txtIndirizzo")},
              {QStringLiteral("CAP:"), value("txtCap")},
              {QStringLiteral("Comune di residenza:"), withProvince("txtComuneRes", "txtProvRes")},
              {QStringLiteral("Tel. casa:"), value("txtTelCasa")},
              {QStringLiteral("Tel. ufficio:"), value("txtTelUff")},
              {QStringLiteral("Tel. cellulare:"), value("txtTelCel")},
              {QStringLiteral("Fax:"), value("txtFax")},
              {QStringLiteral("Recapito preferenziale:"), value("txtRecapito")},
              {QStringLiteral("E-mail:"), value("txtEmail")},
              {QStringLiteral("Giorni e orari preferiti:"), value("txtOrari")},
              {QStringLiteral("Tessera sanitaria n."), value("txtTessera")},
              {QStringLiteral("Modalità di pagamento:"), value("txtPagamento")},
              {QStringLiteral("Note:"), value("txtNote")},
              {QStringLiteral("Professione:"), value("txtProfessione")},
              {QStringLiteral("IBAN:"), value("txtIban")},
              {QStringLiteral("Intestatario C/C:"), value("txtIntestatario")},
              {QStringLiteral("Medico:"), value("txtMedico")},
              {QStringLiteral("Raccomandazioni mediche:"), value("txtRaccomandazioni")},
          }};
}

// ---------------------------------------------------------------------------------------
// The pages of the therapy history and of the clinical-analysis notes

const QString& privacySentence() {
  // One shared instance, printed at size 6 under the closing box of both pages.
  static const QString text = QStringLiteral(
      "I dati personali del Paziente saranno trattati in base alla normativa vigente sulla privacy esclusivamente per "
      "l'erogazione del servizio e non saranno forniti a terzi.");
  return text;
}

// A filled title bar with its fixed text.
void titleBar(ReportPage& page, const QString& name, double top, const QString& text, bool bold) {
  // Every title bar spans x 1 to 189 and is 5.8 high, with centred size-9 text; the fill colour is
  // set on the text item the call returns.
  design::text(page, name, QRectF(1, top, 188, 5.8), text, 9, bold, Qt::AlignCenter).fill = colours::lightSteelBlue();
}

// Logo, patient box and address box, the same on both pages.
void header(ReportPage& page, bool boldName) {
  // Fixed geometry shared by both pages: logo at the left, patient box from y 1 to 15, address box
  // from 18 to 40. Page content therefore starts below 40.
  design::picture(page, QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39));
  design::box(page, QRectF(83, 1, 106, 14), colours::lightSteelBlue());
  // The boxes are named txtPaziente, txtCodFisc, txtIndirizzo and txtRecapito because headerFills
  // uses these names to give them their printed text.
  design::text(page, QStringLiteral("txtPaziente"), QRectF(86, 3.5, 101, 4), QStringLiteral("Paziente:"), 9, boldName);
  design::text(page, QStringLiteral("txtCodFisc"), QRectF(86, 9, 101, 4), QStringLiteral("Codice fiscale:"), 9);
  design::box(page, QRectF(83, 18, 106, 22), colours::lavender());
  design::text(page, QStringLiteral("titIndirizzo"), QRectF(86, 20.5, 101, 4), QStringLiteral("Indirizzo di residenza:"), 8);
  design::text(page, QStringLiteral("txtIndirizzo"), QRectF(91, 25, 96, 4), QStringLiteral("Indirizzo"), 9);
  design::text(page, QStringLiteral("titRecapito"), QRectF(86, 30, 101, 4),
               QStringLiteral("Recapito telefonico preferenziale:"), 8);
  design::text(page, QStringLiteral("txtRecapito"), QRectF(91, 34.5, 96, 4), QStringLiteral("Recapito"), 9);
}

// One row of the information blocks: two half-width boxes, or one full-width box when
// `right` is empty. `top` is the top of the text boxes.
struct InfoRow {
  // Top of the text boxes; the frames are drawn 0.5 higher.
  double top;
  const char* left;
  // nullptr selects a single full-width box.
  const char* right;
};

void infoRows(ReportPage& page, const std::vector<InfoRow>& rows) {
  for (const InfoRow& row : rows) {
    // Each frame is 4.6 high and starts 0.5 above its text. With rows 5 apart this leaves 0.4
    // between frames; for example, row top 153.5 gives a frame from 153 to 157.6.
    const double boxTop = row.top - 0.5;
    if (row.right) {
      design::box(page, QRectF(1, boxTop, 93, 4.6), QColor(), Qt::black);
      design::box(page, QRectF(96, boxTop, 93, 4.6), QColor(), Qt::black);
      // The box name and the design-time text are both the control name; the matching fill from
      // contact supplies the printed text.
      design::text(page, QString::fromLatin1(row.left), QRectF(2, row.top, 91, 3.5), QString::fromLatin1(row.left), 7);
      design::text(page, QString::fromLatin1(row.right), QRectF(97, row.top, 91, 3.5), QString::fromLatin1(row.right), 7);
    } else {
      design::box(page, QRectF(1, boxTop, 188, 4.6), QColor(), Qt::black);
      design::text(page, QString::fromLatin1(row.left), QRectF(2, row.top, 186, 3.5), QString::fromLatin1(row.left), 7);
    }
  }
}

// A titled one-line box (recommendations, notes), the privacy sentence and the footer.
void closing(ReportPage& page, const QString& title, bool boldTitle, const QString& box, double privacyWidth) {
  // The closing sits at fixed positions from 250 to 275.8, so each page body must end above 250.
  titleBar(page, QStringLiteral("titChiusura"), 250, title, boldTitle);
  design::box(page, QRectF(1, 256, 188, 6), QColor(), Qt::black);
  design::text(page, box, QRectF(2, 257, 185.9, 4), box, 8);
  // The width differs per page: 186 on the therapy page and 191 on the analysis page.
  design::text(page, QStringLiteral("titPrivacy"), QRectF(2, 264, privacyWidth, 3.5), privacySentence(), 6);
  design::box(page, QRectF(1, 270, 188, 5.8), colours::gold());
  design::text(page, QStringLiteral("txtCalce"), QRectF(2, 271, 185.8, 4.2), QStringLiteral("Stampa eseguita in data"), 8,
               false, Qt::AlignCenter);
}

// The texts of the header's boxes, the same on both pages.
std::vector<BoxFill> headerFills() {
  // txtPaziente prints "Paziente:  " followed by surname, a space and name. txtIndirizzo joins
  // street, town and province. txtRecapito is listed without a composition.
  return {
      {QStringLiteral("txtPaziente"),
       {fixedText(QStringLiteral("Paziente:  ")), controlValue(QStringLiteral("txtCognome")), fixedText(QStringLiteral(" ")),
        controlValue(QStringLiteral("txtNome"))}},
      {QStringLiteral("txtCodFisc"), prefixed("Codice fiscale:  ", "txtCodFisc")},
      {QStringLiteral("txtIndirizzo"),
       {controlValue(QStringLiteral("txtIndirizzo")), fixedText(QStringLiteral(" - ")),
        controlValue(QStringLiteral("txtComuneRes")), fixedText(QStringLiteral(" ")),
        controlValue(QStringLiteral("txtProvRes"))}},
      {QStringLiteral("txtRecapito")},
  };
}

// The prefixed contact and anamnesis boxes; the box txtGiorni shows the control txtOrari.
BoxFill contact(const char* box) {
  struct Prefix {
    const char* box;
    const char* prefix;
    const char* control;
  };
  // Looked up by box name, so the order of entries does not matter. txtGiorni is the only box
  // whose control, txtOrari, has a different name.
  static const Prefix prefixes[] = {
      {"txtTelCasa", "Tel. casa:  ", "txtTelCasa"},
      {"txtTelUff", "Tel. ufficio:  ", "txtTelUff"},
      {"txtTelCel", "Tel. cellulare:  ", "txtTelCel"},
      {"txtFax", "Fax:  ", "txtFax"},
      {"txtEmail", "E-mail:  ", "txtEmail"},
      {"txtIva", "Partita IVA:  ", "txtIva"},
      {"txtTessera", "Tessera sanitaria n.  ", "txtTessera"},
      {"txtPagamento", "Modalità di pagamento:  ", "txtPagamento"},
      {"txtGiorni", "Giorni e orari preferiti:  ", "txtOrari"},
      {"txtMedico", "Medico:  ", "txtMedico"},
      {"txtPeso", "Peso:  ", "txtPeso"},
      {"txtAltezza", "Altezza:  ", "txtAltezza"},
      {"txtGruppo", "Gruppo sanguigno:  ", "txtGruppo"},
      {"txtAsl", "ASL:  ", "txtAsl"},
      {"txtDisfunzioni", "Disfunzioni articolari:  ", "txtDisfunzioni"},
      {"txtProtesi", "Protesi:  ", "txtProtesi"},
      {"txtHandicap", "Handicap psicomotori:  ", "txtHandicap"},
      {"txtInterventi", "Interventi subiti:  ", "txtInterventi"},
      {"txtVaccinazioni", "Vaccinazioni:  ", "txtVaccinazioni"},
      {"txtMalattie", "Malattie infettive:  ", "txtMalattie"},
      {"txtPatologie", "Altre patologie:  ", "txtPatologie"},
      {"txtTerapie", "Terapie seguite:  ", "txtTerapie"},
      {"txtFarmaci", "Farmaci assunti:  ", "txtFarmaci"},
      {"txtAllergie", "Allergie accertate:  ", "txtAllergie"},
  };
  // qstrcmp compares the C strings by content; the first match returns the box with its prefix and
  // control.
  for (const Prefix& p : prefixes)
    if (qstrcmp(p.box, box) == 0) return {QString::fromLatin1(box), prefixed(p.prefix, p.control)};
  // A box missing from the table gets a fill without a composition.
  return {QString::fromLatin1(box)};
}

// therapyPage indexes this array together with heads and columnLeft by position, so all three must
// keep the same order.
const char* const kTherapyColumns[] = {"txtInizioTerap", "txtFineTerap", "txtTerapia", "txtCosto"};

// All 24 info boxes drawn on the therapy page. Each one has an entry in contact's table, so each
// gets a prefix.
const char* const kTherapyInfo[] = {"txtTelCasa", "txtTelUff",  "txtTelCel",   "txtFax",         "txtEmail",
                                    "txtIva",     "txtTessera", "txtPagamento", "txtGiorni",      "txtMedico",
                                    "txtPeso",    "txtAltezza", "txtGruppo",   "txtAsl",         "txtDisfunzioni",
                                    "txtProtesi", "txtHandicap", "txtInterventi", "txtVaccinazioni", "txtMalattie",
                                    "txtPatologie", "txtTerapie", "txtFarmaci", "txtAllergie"};

// The nine info boxes drawn on the analysis page, all of them prefixed by contact.
const char* const kAnalysisInfo[] = {"txtTelCasa", "txtTelUff", "txtTelCel",    "txtFax",   "txtEmail",
                                     "txtIva",     "txtTessera", "txtPagamento", "txtGiorni"};

// The fills are 4 header boxes, 4 × 18 = 72 row boxes, 24 info boxes and the recommendations box,
// 101 in all.
families::DocumentPrintTable therapyTable() {
  std::vector<BoxFill> boxes = headerFills();
  for (const char* column : kTherapyColumns)
    for (int k = 1; k <= 18; ++k) boxes.push_back({QString::fromLatin1(column) + two(k)});
  for (const char* box : kTherapyInfo) boxes.push_back(contact(box));
  boxes.push_back({QStringLiteral("txtRaccomandazioni")});
  return {QStringLiteral(" Stampa storico terapie"),
          QStringLiteral("Stampa"),
          families::PrintEnding::Print,
          QStringLiteral("Storico Terapie"),
          QStringLiteral("frmPazienti"),
          true,
          true,
          therapyPage,
          std::move(boxes)};
}

families::DocumentPrintTable analysisTable(const QString& caption, const QString& buttonText,
                                           families::PrintEnding ending) {
  // The fills are 4 header boxes, 32 notes, 9 info boxes and txtNote, 46 in all. Note 3, for
  // example, prints "3) " followed by the value of txtDente03.
  std::vector<BoxFill> boxes = headerFills();
  for (int k = 1; k <= 32; ++k)
    boxes.push_back({QStringLiteral("txtDente") + two(k),
                     {fixedText(QStringLiteral("%1) ").arg(k)), controlValue(QStringLiteral("txtDente") + two(k))}});
  for (const char* box : kAnalysisInfo) boxes.push_back(contact(box));
  boxes.push_back({QStringLiteral("txtNote")});
  // The preview table and the print table differ only in caption, button text and ending.
  return {caption, buttonText, ending, QStringLiteral("Analisi Cliniche"), QStringLiteral("frmPazienti"), true, true,
          analysisPage, std::move(boxes)};
}

}  // namespace

const families::CardReport& patientCard() {
  // Built on first use from patientCardTable and kept for every later preview and print.
  static const families::CardReport card(patientCardTable());
  return card;
}

void previewPatientCard(TfrmPazienti* window) { patientCard().preview(window); }

void printPatientCard(TfrmPazienti* window) { patientCard().print(window); }

void openTherapyPrintout(TfrmPazienti* window) { platform::runTransient<TfrmStampaTerapia>(window); }

void openAnalysisPreview(TfrmPazienti* window) { platform::runTransient<TfrmAnteprimaDentale>(window); }

void openAnalysisPrintout(TfrmPazienti* window) { platform::runTransient<TfrmStampaDentale>(window); }

ReportPage therapyPage() {
  ReportPage page(QPageLayout::Portrait, 10);
  header(page, true);

  titleBar(page, QStringLiteral("titTerapie"), 43, QStringLiteral("STORICO TERAPIE"), true);
  // x positions and widths of start date, end date, therapy and cost. The headings all use width
  // 21 whatever the column width.
  const double columnLeft[] = {2, 25.5, 49, 166.5};
  const double columnWidth[] = {21, 21, 115, 21};
  const char* const heads[] = {"Data inizio:", "Data fine:", "Terapia:", "Costo:"};
  for (int c = 0; c < 4; ++c)
    design::text(page, QStringLiteral("tit") + QString::fromLatin1(kTherapyColumns[c]).mid(3), QRectF(columnLeft[c], 50, 21, 3.5),
                 QString::fromLatin1(heads[c]), 8);
  for (int k = 1; k <= 18; ++k) {
    // Rows are 5 apart starting at 54, so row 18 is at 139 and its frame ends at 143.6.
    const double top = 54 + 5 * (k - 1);
    design::box(page, QRectF(1, top, 188, 4.6), QColor(), Qt::black);
    for (int c = 0; c < 4; ++c)
      design::text(page, QString::fromLatin1(kTherapyColumns[c]) + two(k), QRectF(columnLeft[c], top + 0.5, columnWidth[c], 3.5),
                   QString(), 7, false, c == 3 ? Qt::AlignRight : Qt::AlignLeft);
  }
  // Each separator lies midway in a gap between columns: 24.5 between 23 and 25.5, 48 between 46
  // and 49, and 165.5 between 164 and 166.5. The lines run from the first row to just below the
  // last frame.
  for (double x : {24.5, 48.0, 165.5}) design::line(page, QPointF(x, 54), QPointF(x, 143.8));

  titleBar(page, QStringLiteral("titAltreInfo"), 147, QStringLiteral("ALTRE INFORMAZIONI"), true);
  // Fixed rows from 153.5 in steps of 5; txtGiorni and txtPagamento take the full width.
  std::vector<InfoRow> rows = {
      {153.5, "txtTelCasa", "txtTelUff"}, {158.5, "txtTelCel", "txtFax"},   {163.5, "txtEmail", "txtIva"},
      {168.5, "txtTessera", "txtMedico"}, {173.5, "txtGiorni", nullptr},   {178.5, "txtPagamento", nullptr},
      {183.5, "txtPeso", "txtAltezza"},   {188.5, "txtGruppo", "txtAsl"},
  };
  const char* const anamnesis[] = {"txtDisfunzioni", "txtProtesi", "txtHandicap", "txtInterventi", "txtVaccinazioni",
                                   "txtMalattie",    "txtPatologie", "txtTerapie", "txtFarmaci",    "txtAllergie"};
  // The anamnesis rows continue the same step, so the tenth is at 238.5 and its frame ends at
  // 242.6, clear of the closing at 250.
  double top = 193.5;
  for (const char* box : anamnesis) {
    rows.push_back({top, box, nullptr});
    top += 5;
  }
  infoRows(page, rows);

  closing(page, QStringLiteral("RACCOMANDAZIONI MEDICHE"), false, QStringLiteral("txtRaccomandazioni"), 186);
  return page;
}

ReportPage analysisPage() {
  ReportPage page(QPageLayout::Portrait, 10);
  header(page, false);

  titleBar(page, QStringLiteral("titAnalisi"), 43, QStringLiteral("ANALISI CLINICHE ED ESITI"), false);
  for (int k = 1; k <= 32; ++k) {
    // Rows are 5 apart starting at 49, so row 32 is at 204 and its frame ends at 208.6, before the
    // title bar at 215.
    const double top = 49 + 5 * (k - 1);
    design::box(page, QRectF(1, top, 188, 4.6), QColor(), Qt::black);
    // The design text "k)" stands in for the fill from analysisTable, which prints "k) " followed
    // by the note.
    design::text(page, QStringLiteral("txtDente") + two(k), QRectF(2, top + 0.5, 186, 3.5), QStringLiteral("%1)").arg(k), 7);
  }

  titleBar(page, QStringLiteral("titAltreInfo"), 215, QStringLiteral("ALTRE INFO PAZIENTE"), false);
  // The last row is at 243.5 and its frame ends at 247.6, just above the closing at 250.
  infoRows(page, {{223.5, "txtTelCasa", "txtTelUff"},
                  {228.5, "txtTelCel", "txtFax"},
                  {233.5, "txtEmail", "txtIva"},
                  {238.5, "txtTessera", "txtPagamento"},
                  {243.5, "txtGiorni", nullptr}});

  closing(page, QStringLiteral("ANNOTAZIONI"), false, QStringLiteral("txtNote"), 191);
  return page;
}

}  // namespace patients

// Each window builds its own table, and through it the page that therapyPage designs.
TfrmStampaTerapia::TfrmStampaTerapia(QWidget* owner) : DocumentPrintForm(owner, patients::therapyTable()) {}

TfrmAnteprimaDentale::TfrmAnteprimaDentale(QWidget* owner)
    : DocumentPrintForm(owner, patients::analysisTable(QStringLiteral(" Anteprima di stampa"),
                                                       QStringLiteral("Mostra anteprima"),
                                                       families::PrintEnding::Preview)) {}

TfrmStampaDentale::TfrmStampaDentale(QWidget* owner)
    : DocumentPrintForm(owner, patients::analysisTable(QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"),
                                                       families::PrintEnding::Print)) {}
