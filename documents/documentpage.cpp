#include "documents/documentpage.h"

#include <cstring>

#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "platform/registry.h"

namespace documents {

using families::BoxFill;
using families::controlValue;
using families::fixedText;
using families::givenValue;
using platform::ReportObject;
using platform::ReportPage;
namespace design = families::design;

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QColor lavender() { return families::colours::lavender(); }
QColor orange() { return QColor(0xFF, 0xA5, 0x00); }

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// A text box standing at its top, one line, cut at its edges.
ReportObject& memo(ReportPage& page, const char* name, double left, double top, double width, double height,
                   double points, const char* designText, bool bold = false, Qt::Alignment align = kLeft) {
  return design::topText(page, QString::fromLatin1(name), QRectF(left, top, width, height), text(designText), points,
                         bold, align);
}

void rectangle(ReportPage& page, const char* name, double left, double top, double width, double height,
               const QColor& fill = QColor()) {
  design::box(page, QRectF(left, top, width, height), fill, Qt::black, QString::fromLatin1(name));
}

void horizontal(ReportPage& page, const char* name, double left, double top, double length) {
  design::line(page, QPointF(left, top), QPointF(left + length, top), QString::fromLatin1(name));
}

void vertical(ReportPage& page, const char* name, double left, double top, double length) {
  design::line(page, QPointF(left, top), QPointF(left, top + length), QString::fromLatin1(name));
}

// The six columns of the article table: a title box and thirty row boxes sharing one left
// edge and width.
struct Column {
  const char* title;      // the title box
  const char* caption;    // its text
  const char* stem;       // the row boxes: stem + "01" .. "30"
  double left;
  double width;
  Qt::Alignment align;    // of the rows
  const char* designText;  // of the rows
};

constexpr Column kColumns[] = {
    {"titQuant", "Quant.", "txtQuant", 4.0, 13.0, kCentre, "1"},
    {"titCodice", "Codice art.", "txtCodice", 19.0, 39.0, kLeft, "Codice articolo"},
    {"titDesc", "Descrizione", "txtDesc", 60.0, 75.0, kLeft, "Descrizione articolo"},
    {"titPrezzo", "Prezzo", "txtPrezzo", 137.0, 17.0, kRight, "1,00"},
    {"titPercSconto", "% Sc.", "txtPercSconto", 156.0, 11.0, kCentre, "20"},
    {"titImporto", "Imp. tot.", "txtImporto", 169.0, 17.2, kRight, "23,00"},
};

// The six cells of the totals strip: a filled title and the value under it.
struct TotalCell {
  const char* title;
  const char* caption;  // nullptr: the kind's total title
  double titleLeft;
  double titleWidth;
  bool orangeFill;
  const char* value;
  double valueLeft;
  double valueTop;
  double valueHeight;
  bool bold;
  Qt::Alignment align;
  const char* designText;
};

constexpr TotalCell kTotals[] = {
    {"titTotImponibile", "TOT. IMPONIBILE", 3.2, 31.6, false, "txtTotImponibile", 4.0, 245.4, 3.8, false, kRight, "0,00"},
    {"titPercIva", "% IVA", 35.2, 21.6, false, "txtPercIva", 35.8, 245.0, 3.8, false, kCentre, "0"},
    {"titTotImposta", "TOT. IMPOSTA", 57.4, 31.8, false, "txtTotImposta", 58.2, 245.4, 3.8, false, kRight, "0,00"},
    {"titTotIva", "TOT. IVA INCLUSA", 89.8, 32.4, false, "txtTotIva", 91.0, 245.4, 3.8, false, kRight, "0,00"},
    {"titTotEsente", "TOT. ESENTE", 122.8, 31.8, false, "txtTotEsente", 123.8, 245.4, 3.8, false, kRight, "0,00"},
    {"titTotFattura", nullptr, 155.2, 31.8, true, "txtTotFattura", 156.0, 245.4, 3.8, true, kRight, "0,00"},
};

// The six boxes of the additional information: each prints the field's caption in the
// additional-information dialog, two blanks and the editor's hidden label.
struct ExtraField {
  const char* box;
  const char* designText;
  double left;
  double top;
  const char* label;
  const char* prefix;
};

constexpr ExtraField kExtras[] = {
    {"txtVeicolo", "Esenzioni:", 5.0, 252.0, "memVeicolo", "Tessera sanitaria n.  "},
    {"txtMarca", "Sconti applicati:", 97.0, 252.0, "memMarca", "Sconti applicati:  "},
    {"txtColore", "Totale terapia:", 5.0, 258.0, "memColore", "Totale terapia:  "},
    {"txtImmatricolazione", "Rateazione:", 97.0, 258.0, "memImmatricolazione", "Rateazione:  "},
    {"txtAlimentazione", "Stato pagamenti:", 5.0, 263.4, "memAlimentazione", "Stato pagamenti:  "},
    {"txtTarga", "Interessi di mora:", 97.0, 263.4, "memTarga", "Interessi di mora:  "},
};

constexpr char kPrivacy[] =
    "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy esclusivamente per "
    "l'erogazione del servizio e non saranno forniti a terzi.";

constexpr DocumentPageKind kInvoice = {
    "frmFatture",
    "Fattura Proforma",
    "Fattura Proforma n. ",
    "TOT. DOCUMENTO",
    "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente al "
    "pagamento dei corrispettivi.",
    true,
    " Stampa fattura proforma",
    "Fattura.pdf",
    "Fattura",
};

constexpr DocumentPageKind kQuote = {
    "frmPreventivi",
    "Preventivo",
    "Preventivo n. ",
    "TOT. PREVENTIVO",
    "Il presente preventivo non ha valore fiscale. La fattura fiscale sarà emessa contestualmente al pagamento dei "
    "corrispettivi.",
    false,
    " Stampa preventivo",
    "Preventivo.pdf",
    "Preventivo",
};

std::vector<BoxFill> fillsOf(const DocumentPageKind& kind) {
  const auto value = [](const char* control) { return controlValue(QString::fromLatin1(control)); };
  const auto fixed = [](const char* fragment) { return fixedText(text(fragment)); };
  const auto plain = [](const char* box) { return BoxFill{QString::fromLatin1(box)}; };
  const auto prefixed = [&](const char* box, const char* prefix) {
    return BoxFill{QString::fromLatin1(box), {fixed(prefix), value(box)}};
  };
  // The blanks of every prefix and join count: two after "Data emissione:", two before
  // "C.F." in the issuer's line, one after every other prefix and in every join.
  std::vector<BoxFill> boxes = {
      prefixed("txtNumFatt", kind.numberPrefix),
      prefixed("txtData", "Data emissione:  "),
      plain("txtDitta"),
      plain("txtViaDitta"),
      {QStringLiteral("txtCittaDitta"),
       {value("txtCapDitta"), fixed(" "), value("txtCittaDitta"), fixed(" "), value("txtProvDitta")}},
      {QStringLiteral("txtIvaDitta"),
       {fixed("P.IVA: "), value("txtIvaDitta"), fixed("  C.F. "), value("txtCodFiscDitta")}},
      plain("txtLibero01"),
      plain("txtLibero02"),
      plain("txtCliente"),
      plain("txtViaCliente"),
      {QStringLiteral("txtCittaCliente"),
       {value("txtCapCliente"), fixed(" "), value("txtCittaCliente"), fixed(" "), value("txtProvCliente")}},
      {QStringLiteral("txtCodFiscCliente"), {givenValue(QStringLiteral("C.F. "), QStringLiteral("txtCodFiscCliente"))}},
      {QStringLiteral("txtIvaCliente"), {givenValue(QStringLiteral("P.IVA: "), QStringLiteral("txtIvaCliente"))}},
      plain("txtRiferimenti"),
      prefixed("txtPagamento", "Pagamento: "),
      prefixed("txtBanca", "Banca d'appoggio: "),
      prefixed("txtIban", "IBAN: "),
      prefixed("txtNote", "Note: "),
  };
  for (const Column& c : kColumns)
    for (int n = 1; n <= kDocumentPageRows; ++n) boxes.push_back({QString::fromLatin1(c.stem) + two(n)});
  for (const TotalCell& t : kTotals) boxes.push_back(plain(t.value));
  for (const ExtraField& e : kExtras)
    boxes.push_back({QString::fromLatin1(e.box), {fixed(e.prefix), value(e.label)}});
  return boxes;
}

}  // namespace

const DocumentPageKind& invoicePageKind() { return kInvoice; }
const DocumentPageKind& quotePageKind() { return kQuote; }

const DocumentPageKind& pageKindOf(const DocumentKind& kind) {
  return std::strcmp(kind.editorInstance, kInvoice.editorInstance) == 0 ? kInvoice : kQuote;
}

namespace {

// The frame, the logo and the number box (its lavender fill under its two lines).
void drawFrameAndNumber(ReportPage& page, const DocumentPageKind& kind) {
  rectangle(page, "shpGabbia", 1.0, 1.0, 188.0, 275.0);
  design::picture(page, QStringLiteral("imgLogo"), QRectF(3.0, 3.0, 77.0, 38.0));
  rectangle(page, "shpNumFatt", 84.0, 3.0, 103.0, 12.0, lavender());
  memo(page, "txtNumFatt", 87.0, 4.5, 97.0, 4.0, 9, kind.numberPrefix, true).text = text(kind.numberPrefix).trimmed();
  memo(page, "txtData", 87.0, 9.5, 97.0, 4.0, 9, "Data emissione:");
}

// The issuer under the logo; the client, payment and bank under the number box; the note line.
void drawParties(ReportPage& page, const DocumentPageKind& kind) {
  // The issuer, under the logo.
  memo(page, "txtDitta", 3.0, 46.0, 77.0, 5.0, 9, "Ditta", true);
  memo(page, "txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9, "ViaDitta");
  memo(page, "txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9, "CittaDitta");
  memo(page, "txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8, "IvaDitta");
  memo(page, "txtLibero01", 3.0, 65.0, 77.0, 4.0, 8, "Libero01");
  memo(page, "txtLibero02", 3.0, 69.5, 77.0, 4.0, 8, "Libero02");

  // The client, under the number box.
  memo(page, "titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, "Spettabile");
  memo(page, "txtCliente", 84.0, 23.0, 103.0, 5.0, 9, "Cliente", true);
  memo(page, "txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9, "ViaCliente", true);
  memo(page, "txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9, "CittaCliente", true);
  memo(page, "txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8, "IvaCliente", kind.boldClientTaxLines);
  memo(page, "txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8, "CodFiscCliente", kind.boldClientTaxLines);
  memo(page, "titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, "Riferimenti:");
  memo(page, "txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8, "Riferimenti");

  // Payment and bank, on lavender.
  rectangle(page, "shpBanca", 84.0, 58.0, 103.0, 17.0, lavender());
  memo(page, "txtPagamento", 86.0, 60.0, 98.0, 5.0, 8, "Pagamento");
  memo(page, "txtBanca", 86.0, 65.0, 98.0, 5.0, 8, "Banca");
  memo(page, "txtIban", 86.0, 70.0, 98.0, 5.0, 8, "Iban");

  // The note line, the one box vertically centred.
  horizontal(page, "linNote", 3.0, 75.0, 81.0);
  design::text(page, QStringLiteral("txtNote"), QRectF(3.0, 76.0, 184.0, 4.0), QStringLiteral("Note"), 8, false,
               Qt::AlignLeft | Qt::AlignVCenter);
}

// The article table: its outline, the rule under the titles, the five column lines over the
// whole height, the titles and the thirty rows of each column.
void drawArticles(ReportPage& page) {
  rectangle(page, "shpArticoli", 3.0, 81.5, 184.0, 157.0);
  horizontal(page, "linSepara01", 3.0, 87.0, 184.0);
  vertical(page, "linSepara06", 18.0, 81.5, 157.0);
  vertical(page, "linSepara05", 59.0, 81.5, 157.0);
  vertical(page, "linSepara07", 136.0, 81.5, 157.0);
  vertical(page, "linSepara09", 155.0, 81.5, 157.0);
  vertical(page, "linSepara08", 168.0, 81.5, 157.0);
  for (const Column& c : kColumns) {
    memo(page, c.title, c.left, 82.5, c.width, 4.0, 8, c.caption, true, kCentre);
    for (int n = 1; n <= kDocumentPageRows; ++n) {
      const QString name = QString::fromLatin1(c.stem) + two(n);
      design::topText(page, name, QRectF(c.left, 88.0 + 5.0 * (n - 1), c.width, 4.5), text(c.designText), 8, false,
                      c.align);
    }
  }
}

// The totals strip: outline and lines first, the filled titles above them.
void drawTotals(ReportPage& page, const DocumentPageKind& kind) {
  rectangle(page, "shpRiepilogo", 3.0, 240.0, 184.0, 9.5);
  horizontal(page, "linSepara02", 3.0, 244.5, 184.0);
  vertical(page, "linSepara10", 35.0, 240.0, 9.6);
  vertical(page, "linSepara11", 57.2, 240.0, 9.6);
  vertical(page, "linSepara12", 89.6, 240.0, 9.6);
  vertical(page, "linSepara13", 122.6, 240.0, 9.6);
  vertical(page, "linSepara14", 155.0, 240.0, 9.6);
  for (const TotalCell& t : kTotals) {
    memo(page, t.title, t.titleLeft, 240.1, t.titleWidth, 4.2, 8, t.caption ? t.caption : kind.totalTitle, true, kCentre)
        .fill = t.orangeFill ? orange() : lavender();
    memo(page, t.value, t.valueLeft, t.valueTop, 29.6, t.valueHeight, 8, t.designText, t.bold, t.align);
  }
  // The rate's box is narrower than the amounts'.
  page.find(QStringLiteral("txtPercIva"))->mm.setWidth(20.5);
}

// The grid of the additional information (two columns, three rows), then the footnotes.
void drawExtrasAndFootnotes(ReportPage& page, const DocumentPageKind& kind) {
  rectangle(page, "shpDatiVeicolo", 3.0, 251.0, 184.0, 17.0);
  vertical(page, "linSepara15", 95.0, 251.0, 17.0);
  horizontal(page, "linSepara03", 3.0, 257.0, 184.0);
  horizontal(page, "linSepara04", 3.0, 262.5, 184.0);
  for (const ExtraField& e : kExtras) memo(page, e.box, e.left, e.top, 88.0, 4.0, 8, e.designText);

  // The footnotes, a little wider than the frame; their texts end well before its edge.
  memo(page, "titPrivacy", 3.0, 269.0, 191.0, 3.5, 6, kPrivacy);
  memo(page, "titConai", 3.0, 272.5, 191.0, 3.2, 6, kind.footnote);
}

ReportPage designedPage(const DocumentPageKind& kind) {
  ReportPage page(QPageLayout::Portrait, 10);
  drawFrameAndNumber(page, kind);
  drawParties(page, kind);
  drawArticles(page);
  drawTotals(page, kind);
  drawExtrasAndFootnotes(page, kind);
  return page;
}

}  // namespace

ReportPage documentPage(const DocumentPageKind& kind) {
  // Designed once per kind; each window fills a copy of its own.
  static const ReportPage invoice = designedPage(kInvoice);
  static const ReportPage quote = designedPage(kQuote);
  return std::strcmp(kind.editorInstance, kInvoice.editorInstance) == 0 ? invoice : quote;
}

const std::vector<BoxFill>& documentPageFills(const DocumentPageKind& kind) {
  static const std::vector<BoxFill> invoice = fillsOf(kInvoice);
  static const std::vector<BoxFill> quote = fillsOf(kQuote);
  return std::strcmp(kind.editorInstance, kInvoice.editorInstance) == 0 ? invoice : quote;
}

platform::PdfSettings documentPdfSettings(const DocumentPageKind& kind) {
  platform::PdfSettings settings;
  settings.title = text(kind.pdfTitle);
  settings.subject = text(kind.pdfTitle);
  settings.author = QStringLiteral("Velkaro Software");
  settings.creator = QStringLiteral("Dorvanti Software");
  settings.producer = QString();
  settings.displayDocTitle = true;
  settings.noPrintScaling = true;
  return settings;
}

void FillDocumentPage(const DocumentPageKind& kind, ReportPage& page, const QImage& logo) {
  page.setOrientation(QPageLayout::Portrait);
  page.setPicture(QStringLiteral("imgLogo"), logo);
  families::fillFromControls(page, documentPageFills(kind),
                             platform::StartupRegistry::find(QString::fromLatin1(kind.editorInstance)));
}

}  // namespace documents
