#pragma once
// The standard PDF fonts that report pages are measured and written with, their character
// widths in WinAnsi encoding, and the conversion of text to that encoding. Inside the report
// layer only: layout, renderer and PDF writer share these tables so that every output places
// every glyph run at the same position.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace platform {

struct ReportFont;

namespace stdfont {

enum class Face : std::uint8_t {
  Helvetica,
  HelveticaBold,
  HelveticaOblique,
  HelveticaBoldOblique,
  Courier,
  CourierBold,
  CourierOblique,
  CourierBoldOblique,
};
constexpr int kFaceCount = 8;

// Arial, Verdana, Tahoma and any other family → Helvetica; Courier New (any family naming
// Courier or Mono) → Courier; bold and italic choose the form.
Face faceOf(const ReportFont& font);
bool isCourier(Face face);
const char* pdfName(Face face);  // "Helvetica-Bold"

// Widths of the codes 32 to 255 in thousandths of the font size (the AFM widths).
using WidthTable = std::array<std::uint16_t, 224>;
const WidthTable& widths(Face face);
inline int width(Face face, unsigned char code) { return code < 32 ? widths(face)[0] : widths(face)[code - 32]; }

// Ascent and descent, in font sizes, of the Windows fonts the families stand for (Arial
// and Courier New): they place the baseline inside a line.
double ascent(Face face);
double descent(Face face);

// The text in WinAnsi bytes: a character the encoding lacks becomes '?', a control
// character a blank.
QByteArray winAnsi(const QString& text);
// The same text back as a string: what will actually be printed.
QString printable(const QString& text);

}  // namespace stdfont
}  // namespace platform
