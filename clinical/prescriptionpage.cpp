/*
 * Designs the one-page prescription report and lists the boxes a run fills from the prescription
 * editor's controls. prescriptionPage draws six bands from top to bottom (header, patient,
 * request, the rows, doctor and footer), each helper placing its boxes by rectangles in
 * millimetres. prescriptionPageFills names the same boxes the design draws with their own names,
 * some behind a fixed prefix. pageTable ties the design and the fills to the two print windows,
 * which differ only in caption, button text and ending.
 */
#include "clinical/prescriptionpage.h"

namespace clinical {

using families::BoxFill;
using families::controlValue;
using families::fixedText;
using platform::ReportObject;
using platform::ReportPage;
namespace design = families::design;
namespace colours = families::colours;

namespace {

// The number of prescription rows both drawRows and prescriptionPageFills loop over, k from 1 to
// 7, so the page draws and fills txtPresc01 to txtPresc07 and the same for Quant and Nota.
constexpr int kRows = 7;

// Pads to two digits with zeros, so 3 gives "03" and 12 gives "12"; this builds the numbered box
// names.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A box with the thin black outline; a bar is one filled with Alice blue.
void framed(ReportPage& page, const QRectF& mm) { design::box(page, mm, QColor(), Qt::black); }
void bar(ReportPage& page, const QRectF& mm) { design::box(page, mm, colours::aliceBlue(), Qt::black); }

// A bar with its centred bold title.
void titledBar(ReportPage& page, const QString& name, const QRectF& mm, const QString& title) {
  // Here the title's own text object is filled and framed, so no separate box is drawn under it.
  ReportObject& o = design::text(page, name, mm, title, 9, true, Qt::AlignCenter);
  o.fill = colours::aliceBlue();
  o.frame = Qt::black;
}

// A box the run fills, showing its own name until then.
ReportObject& filled(ReportPage& page, const char* name, const QRectF& mm, double points, bool bold = false,
                     Qt::Alignment align = Qt::AlignLeft) {
  // The same string is the object's name and its placeholder; prescriptionPageFills lists these
  // names, so renaming a box here needs the same change there.
  const QString box = QString::fromLatin1(name);
  return design::text(page, box, mm, box, points, bold, align);
}

// A vertical rule at x, from y = from to y = to, used to cut the patient, row and header boxes
// into columns.
void vertical(ReportPage& page, double x, double from, double to) { design::line(page, QPointF(x, from), QPointF(x, to)); }

// The header: the logo, the practice's four lines and the number, date and place.
void drawHeader(ReportPage& page) {
  // The logo takes the left 79 by 39 mm; everything else in the header shares the column from x 83
  // to 189.
  design::picture(page, QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39));
  filled(page, "txtStudioMedico", QRectF(83, 1.5, 106, 4), 9);
  filled(page, "txtIntRigo02", QRectF(83, 6, 106, 4), 9);
  filled(page, "txtIntRigo03", QRectF(83, 11, 106, 3.5), 8);
  filled(page, "txtIntRigo04", QRectF(83, 15.5, 106, 3.5), 8);
  // The bar runs from y 20 to 40 and encloses the number, date and place, placed at 22.5, 28 and
  // 33.5.
  bar(page, QRectF(83, 20, 106, 20));
  filled(page, "txtNumFatt", QRectF(86, 22.5, 101, 4), 9, true);
  filled(page, "txtData", QRectF(86, 28, 101, 4), 9);
  filled(page, "txtLuogo", QRectF(86, 33.5, 101, 4), 9);
}

// The patient: a box of two lines, then two boxes of one line each.
void drawPatient(ReportPage& page) {
  titledBar(page, QStringLiteral("titCliente"), QRectF(1, 46, 188, 5.8), QStringLiteral("DATI PAZIENTE"));
  // One frame holds both lines, from y 52 to 64, split by the rule at 58; the verticals then cut
  // each line into its columns.
  framed(page, QRectF(1, 52, 188, 12));
  design::line(page, QPointF(1, 58), QPointF(189, 58));
  filled(page, "txtPaziente", QRectF(2, 53, 113, 4), 8);
  vertical(page, 116.5, 52, 58);
  filled(page, "txtCodFisc", QRectF(118.5, 53, 69, 4), 8);
  filled(page, "txtSesso", QRectF(2, 59, 16.8, 4), 8);
  vertical(page, 20, 58, 64);
  filled(page, "txtDataNasc", QRectF(21, 59, 47.8, 4), 8);
  vertical(page, 70, 58, 64);
  filled(page, "txtRecapito", QRectF(71.5, 59, 116, 4), 8);
  // Two more one-line boxes follow, each 6 mm tall, at 64 and 70, closing the patient block at 76.
  framed(page, QRectF(1, 64, 188, 6));
  filled(page, "txtTessera", QRectF(2, 65.2, 88, 4), 8);
  vertical(page, 91, 64, 70);
  filled(page, "txtAsl", QRectF(92, 65.2, 96, 4), 8);
  framed(page, QRectF(1, 70, 188, 6));
  filled(page, "txtIndirizzo", QRectF(2, 71.2, 137, 4), 8);
  vertical(page, 140, 70, 76);
  filled(page, "txtEsenzione", QRectF(141, 71.2, 47, 4), 8);
}

// The request: three captions, each with its value in a box.
void drawRequest(ReportPage& page) {
  // Each request line sits 8 mm below the previous one: its caption at top + 1.2, its framed box
  // from top to top + 6 and the value inside at top + 1, so Quesito's box spans 96 to 102.
  const struct {
    const char* title;
    const char* caption;
    const char* value;
    double top;
  } request[] = {
      {"titTipologia", "Tipologia prescrizione :", "txtTipologia", 80},
      {"titPriorita", "Priorità :", "txtPriorita", 88},
      {"titQuesito", "Quesito diagnostico :", "txtQuesito", 96},
  };
  for (const auto& r : request) {
    // The captions go through fromUtf8 because "Priorità" carries an accented letter in the
    // source, while the box names are plain ASCII and go through fromLatin1.
    design::text(page, QString::fromLatin1(r.title), QRectF(1, r.top + 1.2, 34, 4), QString::fromUtf8(r.caption), 8);
    framed(page, QRectF(37, r.top, 152, 6));
    filled(page, r.value, QRectF(38, r.top + 1, 150, 4), 8);
  }
}

// The seven rows under their column titles: prescription and note wrap within 15 mm from
// their top, the quantity stands centred on the same baseline as their first lines.
void drawRows(ReportPage& page) {
  // The title bar spans 106 to 111.8 and the row frame spans 112 to 227; the verticals at 118 and
  // 139 run through both, from 106 to 227.
  bar(page, QRectF(1, 106, 188, 5.8));
  design::text(page, QStringLiteral("titPrescrizione"), QRectF(2, 106, 114.8, 5.8), QStringLiteral("PRESCRIZIONE"), 9, true,
               Qt::AlignCenter);
  design::text(page, QStringLiteral("titQuantita"), QRectF(119, 106, 18.8, 5.8), QStringLiteral("Q.TA'"), 9, true,
               Qt::AlignCenter);
  design::text(page, QStringLiteral("titNota"), QRectF(140, 106, 47.9, 5.8), QStringLiteral("NOTA"), 9, true,
               Qt::AlignCenter);
  framed(page, QRectF(1, 112, 188, 115));
  vertical(page, 118, 106, 227);
  vertical(page, 139, 106, 227);
  for (int k = 1; k <= kRows; ++k) {
    // Rows are 16 mm apart: k = 1 starts at 114 and k = 7 at 210, whose 15 mm wrapped box ends at
    // 225, inside the frame's bottom at 227.
    const double top = 114 + 16 * (k - 1);
    const QString presc = QStringLiteral("txtPresc") + two(k);
    const QString quant = QStringLiteral("txtQuant") + two(k);
    const QString nota = QStringLiteral("txtNota") + two(k);
    design::wrappedText(page, presc, QRectF(2, top, 115, 15), presc, 8);
    // The quantity box is only 4 mm tall and top-aligned at the row's top, so its text meets the
    // first wrapped line of the prescription and the note.
    design::text(page, quant, QRectF(119, top, 18.8, 4), quant, 8, false, Qt::AlignHCenter | Qt::AlignTop);
    design::wrappedText(page, nota, QRectF(140, top, 47.5, 15), nota, 8);
  }
}

// The doctor: name and tax code under their bars, the signature line.
void drawDoctor(ReportPage& page) {
  // Two equal columns, from x 1 to 91 and from 99 to 189, each with its bar from 231 and its value
  // box from 237 to 243.
  titledBar(page, QStringLiteral("titStato"), QRectF(1, 231, 90, 5.8), QStringLiteral("COGNOME E NOME DEL MEDICO"));
  titledBar(page, QStringLiteral("titRiconsegnato"), QRectF(99, 231, 90, 5.8), QStringLiteral("CODICE FISCALE DEL MEDICO"));
  framed(page, QRectF(1, 237, 90, 6));
  framed(page, QRectF(99, 237, 90, 6));
  filled(page, "txtMedico", QRectF(2, 238, 87.9, 4), 8, false, Qt::AlignHCenter);
  filled(page, "txtCodFiscMed", QRectF(100, 238, 87.9, 4), 8, false, Qt::AlignHCenter);
  design::text(page, QStringLiteral("titFirmaCliente"), QRectF(99, 246, 89, 5), QStringLiteral("FIRMA DEL MEDICO"), 9);
  // The signature line at y 264 runs under the signature caption's column, from x 99 to 177.
  design::line(page, QPointF(99, 264), QPointF(177, 264));
}

// The footer with the print stamp.
void drawFooter(ReportPage& page) {
  // The footer bar spans 270 to 275.8; txtCalce is not among prescriptionPageFills and keeps the
  // caption set here.
  bar(page, QRectF(1, 270, 188, 5.8));
  design::text(page, QStringLiteral("txtCalce"), QRectF(2, 271, 186, 4), QStringLiteral("Stampa eseguita in data"), 8, false,
               Qt::AlignHCenter);
}

}  // namespace

// Builds a new page on every call; pageTable stores this function as the design, not a finished
// page.
ReportPage prescriptionPage() {
  ReportPage page(QPageLayout::Portrait, 10);
  drawHeader(page);
  drawPatient(page);
  drawRequest(page);
  drawRows(page);
  drawDoctor(page);
  drawFooter(page);
  return page;
}

// Built once, by the lambda, on the first call: 21 header boxes followed by 21 row boxes, 42 fills
// in all.
const std::vector<BoxFill>& prescriptionPageFills() {
  static const std::vector<BoxFill> fills = [] {
    // Each prefix as it prints, its blanks included: one after "Prescrizione n.", two after
    // every colon and after "Tessera sanitaria n.".
    const struct {
      const char* box;
      const char* prefix;  // nullptr: the value alone
    } header[] = {
        {"txtStudioMedico", nullptr},
        {"txtIntRigo02", nullptr},
        {"txtIntRigo03", nullptr},
        {"txtIntRigo04", nullptr},
        {"txtNumFatt", "Prescrizione n. "},
        {"txtData", "Data emissione:  "},
        {"txtLuogo", "Luogo:  "},
        {"txtPaziente", "Cognome e nome:  "},
        {"txtSesso", "Sesso:  "},
        {"txtDataNasc", "Data di nascita:  "},
        {"txtCodFisc", "Codice fiscale:  "},
        {"txtRecapito", "Recapito:  "},
        {"txtTessera", "Tessera sanitaria n.  "},
        {"txtAsl", "ASL di provenienza:  "},
        {"txtIndirizzo", "Indirizzo:  "},
        {"txtEsenzione", "Esenzione:  "},
        {"txtMedico", nullptr},
        {"txtCodFiscMed", nullptr},
        {"txtTipologia", nullptr},
        {"txtPriorita", nullptr},
        {"txtQuesito", nullptr},
    };
    std::vector<BoxFill> boxes;
    // With a prefix the box gets two parts, the fixed text and then its control's value, so
    // txtData prints "Data emissione:  " followed by the date; without one, only the box name is
    // given.
    for (const auto& h : header) {
      const QString box = QString::fromLatin1(h.box);
      if (h.prefix)
        boxes.push_back({box, {fixedText(QString::fromLatin1(h.prefix)), controlValue(box)}});
      else
        boxes.push_back({box});
    }
    // Column by column: all seven Presc boxes, then the Quant ones, then the Nota ones.
    for (const char* column : {"txtPresc", "txtQuant", "txtNota"})
      for (int k = 1; k <= kRows; ++k) boxes.push_back({QString::fromLatin1(column) + two(k)});
    return boxes;
  }();
  return fills;
}

namespace {

// Holds everything the two windows share: report name, source window, logo, print stamp, design,
// fills, illustration and button width; only caption, button text and ending come from the caller.
families::DocumentPrintTable pageTable(const QString& caption, const QString& buttonText, families::PrintEnding ending) {
  return {.caption = caption,
          .buttonText = buttonText,
          .ending = ending,
          .reportName = QStringLiteral("Prescrizione Medica"),
          .sourceWindow = QStringLiteral("frmPrescrizioni"),
          .logo = true,
          .printStamp = true,
          .design = prescriptionPage,
          .boxes = prescriptionPageFills(),
          .illustrationName = QStringLiteral("imgLogo02"),
          .buttonWidth = 145};
}

}  // namespace

}  // namespace clinical

// The preview window: ending Preview, with the button "Mostra anteprima".
TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner)
    : DocumentPrintForm(owner, clinical::pageTable(QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
                                                   families::PrintEnding::Preview)) {}

// The print window: ending Print, with the button "Stampa".
TfrmStampaPresc::TfrmStampaPresc(QWidget* owner)
    : DocumentPrintForm(owner, clinical::pageTable(QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"),
                                                   families::PrintEnding::Print)) {}
