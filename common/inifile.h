#pragma once
// The settings file and the password store: INI text in Windows-1252.
//
// Sections and keys are matched without regard to case (a to z). Reading a missing file,
// section or key gives the default. Writing sets one key, or several keys of a section,
// and rewrites the file at once, atomically, with the program's one writer
// (common::replaceFile: a temporary file synced and renamed over the old one), creating the
// file, the section and the keys when missing; every other line of the file is kept exactly
// as it was, comments and foreign lines included. A failed write throws IniError and leaves
// the old file untouched.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "common/fileerror.h"

namespace common {

// A failure of the settings file: a file that cannot be read or replaced, or a name or
// value that would corrupt it. A failed replacement keeps the writer's error number, so
// that lackOfSpace() tells a full disk.
class IniError : public FileSystemError {
public:
  using FileSystemError::FileSystemError;
};

class IniFile {
public:
  // Reads the file now; a missing file reads as empty and nothing is created.
  // An existing file that cannot be read throws IniError.
  explicit IniFile(QString path);

  const QString& path() const { return path_; }

  // The value of the key: the text after the first '=', blanks around it removed, and a
  // pair of double quotes around the whole value removed. `def` when missing.
  QString readString(const QString& section, const QString& key, const QString& def = QString()) const;

  // Sets the key and rewrites the file. Throws IniError on failure (the file on disk stays
  // as it was, and so does this object's view of it).
  //  - an existing key (first occurrence in the first matching section) becomes
  //    "Key=Value", keeping the file's spelling of the key and the line's own line end;
  //  - a missing key is inserted after the section's last key line (after its header when
  //    it has none), so blank lines and comments that end the section stay after it;
  //  - a missing section is appended, after a blank line unless the file is empty or
  //    already ends with a blank line;
  //  - new lines use the file's line-end style (CRLF for a new file);
  //  - a section name holding ']' or a line break, a key that is blank or holds '=' or a
  //    line break or starts with '[', ';' or '#', and a value holding a line break would
  //    corrupt the file: they throw IniError and nothing is written.
  void writeString(const QString& section, const QString& key, const QString& value);

  // Sets several keys of one section, in order, as writeString() would one after the
  // other, and rewrites the file once: all of them are written or, on failure, none (the
  // file and this object stay as they were). Every name and value is checked before
  // anything is written. An empty list writes nothing.
  void writeStrings(const QString& section, const std::vector<std::pair<QString, QString>>& keysAndValues);

  // The whole text as it would be written.
  QByteArray bytes() const;

private:
  // One line of the file: its text and its own line end ("\r\n", "\n", or empty for a
  // last line without one), so that every line not written is kept byte for byte.
  struct Line {
    QString text;
    QString end;
  };
  // Sets one key in `lines` (names already checked), as writeString() describes.
  void setIn(std::vector<Line>& lines, const QString& sectionName, const QString& keyName, const QString& value) const;

  QString path_;
  std::vector<Line> lines_;
  QString eol_ = QStringLiteral("\r\n");  // the line end of new lines: the file's own style
};

// common::replaceFile() for callers that report IniError: the same atomic replacement,
// its failure thrown as IniError naming the file, with the writer's error number.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace common
