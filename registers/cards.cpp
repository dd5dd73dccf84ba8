/*
 * Describes the printed cards of the registers. The supplier card is a table of captions and
 * control values. The price-list and drug cards are arrays of rows that one routine turns into a
 * page layout and another into a list of box fills. Both routines read the same CardRow arrays, so
 * each row's control name names both the value box on the page and the control whose text fills
 * it. The supplier card report is built once and reused for preview, print and PDF. The two print
 * forms at the end receive the page function and the fill list for their card.
 */
#include "registers/cards.h"

#include <span>

#include "common/atomicfile.h"
#include "common/programfolder.h"
#include "platform/modal.h"
#include "platform/opener.h"

namespace registers {

using families::BoxFill;
using families::Composition;
using families::controlValue;
using families::fixedText;
using platform::ReportPage;
namespace design = families::design;
namespace colours = families::colours;

namespace {

// ---------------------------------------------------------------------------------------
// The supplier card

families::CardTable supplierCardTable() {
  // Each value is a composition holding only the named control's value.
  const auto value = [](const char* control) { return Composition{controlValue(QString::fromLatin1(control))}; };
  return {QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"),
          {
              {QStringLiteral("Denominazione Ditta:"), value("txtDitta")},
              {QStringLiteral("Titolare o responsabile:"), value("txtTitolare")},
              {QStringLiteral("Recapito preferenziale:"), value("txtRecapito")},
              {QStringLiteral("Indirizzo:"), value("txtIndirizzoRes")},
              {QStringLiteral("Città:"), value("txtComuneRes")},
              {QStringLiteral("Provincia:"), value("txtProvRes")},
              {QStringLiteral("CAP:"), value("txtCapRes")},
              {QStringLiteral("Modalità pagamento:"), value("txtPagamento")},
              {QStringLiteral("Tel. casa:"), value("txtTelCasa")},
              {QStringLiteral("Tel. ufficio:"), value("txtTelUff")},
              {QStringLiteral("Tel. cellulare:"), value("txtTelCel")},
              {QStringLiteral("Fax:"), value("txtFax")},
              {QStringLiteral("E-mail:"), value("txtEmail")},
              {QStringLiteral("Codice fiscale:"), value("txtCodFisc")},
              {QStringLiteral("Partita IVA:"), value("txtPartitaIva")},
              {QStringLiteral("Carta di credito n."), value("txtCarta")},
              {QStringLiteral("Scadenza carta di credito:"), value("txtScadeCarta")},
              {QStringLiteral("IBAN:"), value("txtIban")},
              {QStringLiteral("Articoli forniti:"), value("txtArticoli")},
              {QStringLiteral("Offerte e sconti:"), value("txtOfferte")},
              {QStringLiteral("Modalità di ordine merce:"), value("txtOrdine")},
              {QStringLiteral("Questioni in sospeso:"), value("txtQuestioni")},
              {QStringLiteral("Da ricontattare:"), value("chkRicontatta")},  // "Sì" when ticked, "No" when not
              {QStringLiteral("Note:"), value("txtNote")},
          }};
}

// ---------------------------------------------------------------------------------------
// The price-list and drug cards: a title bar, one outlined row per value (fixed caption, a
// vertical rule, the value box) and the footer bar with the print stamp.

struct CardRow {
  // The caption is read as UTF-8 and the control name as Latin-1, as the conversions below treat
  // them.
  const char* caption;
  const char* control;          // the register window's control, and the name of the value box
  const char* before = nullptr;  // fixed texts around the value, where the card has them
  const char* after = nullptr;
  const char* lookup = nullptr;  // the name the fill uses for the box, when it is spelt otherwise
};

// Positions are in the page's units from the left edge. captionWidth bounds the caption text, and
// valueLeft and valueWidth bound the value box.
struct CardDesign {
  const char* title;
  double captionWidth;
  double rule;  // the vertical rule between captions and values
  double valueLeft;
  double valueWidth;
  std::span<const CardRow> rows;
};

// Rows start at 7 and step by 5, and each is 4.6 tall, leaving 0.4 between outlines: row 2 spans
// 17 to 21.6.
constexpr double kFirstRow = 7;
constexpr double kRowPitch = 5;
constexpr double kRowHeight = 4.6;

constexpr CardRow kPriceListRows[] = {
    {"Descrizione prodotto o servizio:", "txtDescrizione"},
    {"Importo in euro:", "txtPrezzo"},
    {"Tipologia:", "txtTipologia"},
    {"Tempi e orari di erogazione:", "txtTempi"},
    {"Codice articolo:", "txtSupplementi"},
    {"Personale addetto:", "txtPersonale"},
    {"Note:", "txtNote"},
    {"Marca e modello:", "txtMarca"},
    {"Collocazione in magazzino:", "txtCollocazione"},
    {"Giacenza:", "txtGiacenza", "N. ", " pezzi disponibili"},
    {"Sottoscorta:", "txtSottoscorta", "Avviso a n. ", " pezzi rimasti"},
    {"Costo in euro:", "txtCosto"},
    {"Valore (costo x giacenza):", "txtValore"},
    {"Fornitore:", "txtFornitore"},
    {"Modalità di ordine merce:", "txtOrdine"},
};

constexpr CardRow kDrugRows[] = {
    {"Nome farmaco:", "txtFarmaco"},
    {"Produttore:", "txtProduttore"},
    {"Principio attivo:", "txtPrincipio"},
    {"Composizione:", "txtComposizione"},
    {"Categoria:", "txtCategoria"},
    {"Tipo ricetta:", "txtTipoRic"},
    {"Codice Minsan:", "txtCodMin"},
    {"Classe:", "txtClasse"},
    {"Nota AIFA:", "txtNotaAifa"},
    {"ATC:", "txtAtc", nullptr, nullptr, "txtATC"},  // boxes are found without regard to case
    {"Forma farmaceutica:", "txtForma"},
    {"Regime S.S.N.", "txtRegime"},
    {"Durata trattamento:", "txtDurata"},
    {"Periodo validità:", "txtPeriodo"},
    {"Dosaggio bambini:", "txtDosaggioBam"},
    {"Dosaggio adulti:", "txtDosaggioAdu"},
    {"Dosaggio anziani:", "txtDosaggioAnz"},
    {"Conservazione:", "txtConservazione"},
    {"Confezione:", "txtConfezione"},
    {"Prezzo in euro:", "txtPrezzo"},
    {"Indicazioni:", "txtIndicazioni"},
    {"Controindicazioni:", "txtControindicazioni"},
    {"Interazioni:", "txtInterazioni"},
    {"Avvertenze speciali:", "txtAvvertenze"},
    {"Annotazioni:", "txtAnnotazioni"},
};

// The rule lies between the captions and the values. On the price-list card, captions end at 2 +
// 44.8 = 46.8, the rule is at 48 and the values start at 50.
constexpr CardDesign kPriceListCard{"TARIFFA PRODOTTO O SERVIZIO", 44.8, 48, 50, 138, kPriceListRows};
constexpr CardDesign kDrugCard{"SCHEDA FARMACO", 37.8, 42, 44, 144, kDrugRows};

ReportPage rowCardPage(const CardDesign& card) {
  ReportPage page(QPageLayout::Portrait, 10);
  design::text(page, QStringLiteral("titScheda"), QRectF(1, 1, 188, 5.8), QString::fromUtf8(card.title), 9, false,
               Qt::AlignCenter)
      .fill = colours::lightSteelBlue();
  // With the 15 price-list rows, the last row starts at 7 + 5 × 14 = 77, so the rule runs from 7
  // to 81.6 and the footer starts at 77 + 5 + 2 = 84.
  const double last = kFirstRow + kRowPitch * double(card.rows.size() - 1);
  for (std::size_t k = 0; k < card.rows.size(); ++k) {
    const CardRow& row = card.rows[k];
    const double top = kFirstRow + kRowPitch * double(k);
    const QString control = QString::fromLatin1(row.control);
    design::box(page, QRectF(1, top, 188, kRowHeight), QColor(), Qt::black);
    // The caption box is named "tit" followed by the control name minus its first three
    // characters, so txtPrezzo gives titPrezzo.
    design::text(page, QStringLiteral("tit") + control.mid(3), QRectF(2, top + 0.5, card.captionWidth, 3.5),
                 QString::fromUtf8(row.caption), 7);
    // The value box is named after its control and holds the control's name as its design text.
    design::text(page, control, QRectF(card.valueLeft, top + 0.5, card.valueWidth, 3.5), control, 7);
  }
  design::line(page, QPointF(card.rule, kFirstRow), QPointF(card.rule, last + kRowHeight));
  const double foot = last + kRowPitch + 2;
  design::box(page, QRectF(1, foot, 188, 5.8), colours::gold());
  design::text(page, QStringLiteral("txtCalce"), QRectF(2, foot + 0.8, 185.8, 4.2),
               QStringLiteral("Stampa eseguita in data"), 8, false, Qt::AlignCenter);
  return page;
}

// One fill per row, in row order: the control's value, with the row's fixed texts before and after
// it. Giacenza gives "N. ", then the value, then " pezzi disponibili". The fill is keyed by lookup
// when the row has one, and by the control name otherwise.
std::vector<BoxFill> rowCardFills(const CardDesign& card) {
  std::vector<BoxFill> boxes;
  for (const CardRow& row : card.rows) {
    const QString control = QString::fromLatin1(row.control);
    Composition text{controlValue(control)};
    if (row.before) text.insert(text.begin(), fixedText(QString::fromUtf8(row.before)));
    if (row.after) text.push_back(fixedText(QString::fromUtf8(row.after)));
    boxes.push_back({row.lookup ? QString::fromLatin1(row.lookup) : control, std::move(text)});
  }
  return boxes;
}

// The fill list comes from the card passed here, while the page is drawn by the page function, so
// the two must belong to the same card: priceListCardPage goes with kPriceListCard.
families::DocumentPrintTable rowCardTable(const char* reportName, const char* sourceWindow,
                                          ReportPage (*page)(), const CardDesign& card) {
  return {QStringLiteral(" Stampa scheda"),
          QStringLiteral("Stampa"),
          families::PrintEnding::Print,
          QString::fromUtf8(reportName),
          QString::fromLatin1(sourceWindow),
          false,
          true,
          page,
          rowCardFills(card)};
}

}  // namespace

const families::CardReport& supplierCard() {
  // A function-local static builds the card report on first use and keeps it for the rest of the
  // program.
  static const families::CardReport card(supplierCardTable());
  return card;
}

void previewSupplierCard(QWidget* window) { supplierCard().preview(window); }

void printSupplierCard(QWidget* window) { supplierCard().print(window); }

QString supplierPdfFileName() { return QStringLiteral("Fornitore.pdf"); }

QString supplierPdfQuestion() { return families::DocumentPrintForm::pdfQuestion(); }

QString supplierPdfFailureMessage() { return families::DocumentPrintForm::pdfFailedMessage(supplierPdfFileName()); }

platform::PdfSettings supplierPdfSettings() {
  platform::PdfSettings settings;
  // Title and subject both take the card report's name.
  settings.title = families::CardReport::reportName();
  settings.subject = families::CardReport::reportName();
  settings.author = QStringLiteral("Velkaro Software");
  settings.creator = QStringLiteral("Velkaro Software");
  // No viewer preference is asked for: the viewer shows the file as it always does.
  settings.displayDocTitle = false;
  settings.noPrintScaling = false;
  return settings;
}

families::DocumentOutcome writeSupplierCardPdf(QWidget* window) {
  // Builds the supplier card document for the window, writes it under the fixed file name, and
  // offers to open it only on a yes.
  return families::writePdfAndOffer(window, supplierCard().document(window), supplierPdfFileName(),
                                    supplierPdfSettings(), families::OpenPdf::OnYes);
}

ReportPage priceListCardPage() { return rowCardPage(kPriceListCard); }

ReportPage drugCardPage() { return rowCardPage(kDrugCard); }

}  // namespace registers

// The price-list print form gets the page function and the fill list of kPriceListCard, with
// frmServizi as its source window.
TfrmStampaServizi::TfrmStampaServizi(QWidget* owner)
    : DocumentPrintForm(owner, registers::rowCardTable("Scheda Prodotto o Servizio", "frmServizi",
                                                       registers::priceListCardPage, registers::kPriceListCard)) {}

// The drug print form gets the page function and the fill list of kDrugCard, with frmFarmaci as
// its source window.
TfrmStampaFarmaco::TfrmStampaFarmaco(QWidget* owner)
    : DocumentPrintForm(owner, registers::rowCardTable("Scheda Farmaco", "frmFarmaci", registers::drugCardPage,
                                                       registers::kDrugCard)) {}
