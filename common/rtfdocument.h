#pragma once
// The RTF documents: one group in Windows-1252, no byte-order mark, no line break of the
// writer's own. A document is its fixed fragments (RTF code, written as they stand) and the
// values read from a window's controls between them, each escaped so that what the user
// typed stays text and cannot become RTF code.

#include <QByteArray>
#include <functional>
#include <span>
#include <QString>

namespace common {

// A value as RTF text: "\", "{" and "}" escaped with a backslash; a line break (CR LF, LF
// or CR) as "\line "; a character Windows-1252 lacks as "\uN?" (N the UTF-16 unit as a
// signed 16-bit decimal, "?" the substitute for readers without Unicode; a character
// beyond U+FFFF takes two such units). Every other character stays as it is.
QString rtfEscaped(const QString& value);

// One piece of a document template: a fixed fragment, or the name of the control (or
// field) whose value stands there.
struct RtfPiece {
  bool value;
  const char* text;  // UTF-8 fixed fragment, or the value's name
};
constexpr RtfPiece rtfFixed(const char* fragment) { return {false, fragment}; }
constexpr RtfPiece rtfValue(const char* name) { return {true, name}; }

class RtfText {
public:
  // A fixed fragment, written as it stands in Windows-1252.
  RtfText& fixed(const QString& fragment);
  // A value (the caller trims it), escaped.
  RtfText& value(const QString& text);
  // A template's pieces in order, each value taken from `valueOf(name)`.
  RtfText& pieces(std::span<const RtfPiece> pieces, const std::function<QString(const QString& name)>& valueOf);

  QByteArray bytes() const { return bytes_; }

private:
  QByteArray bytes_;
};

// The start every document shares: the header with code page 1252, default font 0 and
// Italian as default language, the font table (0 Times New Roman, 1 Verdana) and the
// colour table (automatic, black).
QString rtfOpening();

}  // namespace common
