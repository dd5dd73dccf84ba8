/*
 * Maps a report font to one of eight standard PDF faces, holds their character widths and vertical
 * metrics, and turns text into the WinAnsi bytes those faces print. Layout, renderer and PDF
 * writer all measure and encode through these functions, so a run's width computed here is the
 * width the PDF declares. A Face packs family and form as one number: Courier adds 4, bold 1 and
 * italic 2, the order that isCourier, pdfName and widths rely on. printable sends text through the
 * same conversion, so callers measure and draw exactly the characters the PDF will hold.
 */
#include "platform/standardfonts.h"

#include "common/cp1252.h"
#include "platform/report.h"

namespace platform::stdfont {
namespace {

// Helvetica and Helvetica-Oblique, codes 32 to 255 in WinAnsi encoding (the codes the
// encoding leaves undefined carry the width of the bullet, 350).
constexpr WidthTable kHelvetica = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,            // 32
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,            // 48
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,           // 64
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,            // 80
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,            // 96
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 350,            // 112
    556, 350, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,         // 128
    350, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 350, 500, 667,          // 144
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,            // 160
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,            // 176
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,           // 192
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,            // 208
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,            // 224
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,            // 240
};

// Helvetica-Bold and Helvetica-BoldOblique.
constexpr WidthTable kHelveticaBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,            // 32
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,            // 48
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,            // 64
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,            // 80
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,            // 96
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 350,            // 112
    556, 350, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,         // 128
    350, 278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333, 944, 350, 500, 667,          // 144
    278, 333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333,            // 160
    400, 584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611,            // 176
    722, 722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,           // 192
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,            // 208
    556, 556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278,            // 224
    611, 611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,            // 240
};

constexpr WidthTable makeCourier() {
  WidthTable t{};
  for (auto& w : t) w = 600;
  return t;
}
constexpr WidthTable kCourier = makeCourier();

}  // namespace

// Any family containing "courier" or "mono" in any case picks Courier, so "Courier New" and
// "Liberation Mono" both do, while "Tahoma" falls to Helvetica.
Face faceOf(const ReportFont& font) {
  const bool courier = font.family.contains(QLatin1String("courier"), Qt::CaseInsensitive) ||
                       font.family.contains(QLatin1String("mono"), Qt::CaseInsensitive);
  // For example Courier New bold italic gives 4 + 1 + 2 = 7, CourierBoldOblique.
  const int form = (font.bold ? 1 : 0) + (font.italic ? 2 : 0);
  return static_cast<Face>((courier ? 4 : 0) + form);
}

bool isCourier(Face face) { return static_cast<int>(face) >= 4; }

const char* pdfName(Face face) {
  switch (face) {
    case Face::Helvetica: return "Helvetica";
    case Face::HelveticaBold: return "Helvetica-Bold";
    case Face::HelveticaOblique: return "Helvetica-Oblique";
    case Face::HelveticaBoldOblique: return "Helvetica-BoldOblique";
    case Face::Courier: return "Courier";
    case Face::CourierBold: return "Courier-Bold";
    case Face::CourierOblique: return "Courier-Oblique";
    case Face::CourierBoldOblique: return "Courier-BoldOblique";
  }
  // Reached only for a value outside the enum, such as one cast from an integer.
  return "Helvetica";
}

// Oblique forms share the upright widths, so only the weight chooses between the two Helvetica
// tables.
const WidthTable& widths(Face face) {
  if (isCourier(face)) return kCourier;
  return (face == Face::HelveticaBold || face == Face::HelveticaBoldOblique) ? kHelveticaBold : kHelvetica;
}

// Arial: 1854 and 434 of 2048 units; Courier New: 1705 and 615.
double ascent(Face face) { return isCourier(face) ? 0.8325 : 0.9053; }
// Both are fractions of the font size: at 10 pt Helvetica, glyphs rise 9.053 pt above the baseline
// and reach 2.119 pt below it.
double descent(Face face) { return isCourier(face) ? 0.3003 : 0.2119; }

QByteArray winAnsi(const QString& text) {
  QByteArray bytes = common::toCp1252(text);
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Every code below 0x20, tabs and line breaks included, becomes a blank; width() measures such
    // codes as a space anyway.
    if (b < 0x20) {
      c = ' ';
    } else if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
      c = '?';  // no glyph in the encoding
    }
  }
  return bytes;
}

QString printable(const QString& text) {
  // Text made only of characters 0x20 to 0x7E comes back as it is, without the two conversions;
  // any other character sends the whole text through winAnsi and back, so "a\tb" returns as "a b".
  bool plain = true;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u >= 0x7F) {
      plain = false;
      break;
    }
  }
  return plain ? text : common::fromCp1252(winAnsi(text));
}

}  // namespace platform::stdfont
