/*
 * Loads an INI file once into a list of lines, each keeping its own line end, and answers reads by
 * scanning that list. Writes are applied to a copy of the list, which is turned back into
 * Windows-1252 bytes and replaced on disk before the copy becomes the object's state. Reading and
 * writing use the same small parsers for section and key lines, so both agree on which lines
 * count. New lines take the line-end style of the first line break in the loaded file.
 */
#include "common/inifile.h"

#include <QFile>
#include <QFileInfo>

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/text.h"

namespace common {
namespace {

std::string describe(const QString& what, const QString& path, const QString& reason) {
  return (what + QStringLiteral(" '") + path + QStringLiteral("': ") + reason).toStdString();
}

// Both names are trimmed and passed through upperAZ, so " main " and "MAIN" name the same section.
bool sameName(const QString& a, const QString& b) { return upperAZ(trimmed(a)) == upperAZ(trimmed(b)); }

// A section header "[Name]" (blanks around the line and the name ignored, text after the
// first ']' ignored).
bool sectionOf(const QString& line, QString* name) {
  const QString t = trimmed(line);
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype close = t.indexOf(QLatin1Char(']'));
  if (close < 0) return false;
  // For "[ Main ] x", close is 7; mid(1, 6) gives " Main ", which trims to "Main".
  if (name) *name = trimmed(t.mid(1, close - 1));
  return true;
}

// A key line "Key=Value"; not a comment (';', '#'), not a section, with a non-empty key.
bool keyOf(const QString& line, QString* key, QString* rawValue) {
  const QString t = trimmed(line);
  if (t.isEmpty()) return false;
  const QChar first = t.at(0);
  if (first == QLatin1Char(';') || first == QLatin1Char('#') || first == QLatin1Char('[')) return false;
  const qsizetype eq = t.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  const QString k = trimmed(t.left(eq));
  if (k.isEmpty()) return false;
  if (key) *key = k;
  // The raw value keeps everything after the first '=', so "A=b=c" gives key "A" and value "b=c";
  // readString trims and unquotes it afterwards.
  if (rawValue) *rawValue = t.mid(eq + 1);
  return true;
}

bool hasLineBreak(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
  QFile file(path_);
  if (!file.exists()) return;
  if (QFileInfo(path_).isDir()) throw IniError(describe(QStringLiteral("cannot read INI file"), path_, QStringLiteral("is a directory")));
  if (!file.open(QIODevice::ReadOnly)) {
    throw IniError(describe(QStringLiteral("cannot open INI file"), path_, file.errorString()));
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw IniError(describe(QStringLiteral("cannot read INI file"), path_, file.errorString()));
  }
  const QString text = fromCp1252(data);

  // Only the first line break decides the style: a LF with no CR before it switches new lines to
  // "\n". A file with no line break keeps the CRLF default.
  const qsizetype firstNl = text.indexOf(QLatin1Char('\n'));
  if (firstNl >= 0 && !(firstNl > 0 && text.at(firstNl - 1) == QLatin1Char('\r'))) {
    eol_ = QStringLiteral("\n");
  }

  qsizetype start = 0;
  // The text is split at each LF, and a CR just before the LF goes into that line's end. Text
  // after the last LF becomes a last line with an empty end. An empty file gives no lines, and a
  // file ending in LF gives no empty last line.
  while (start < text.size()) {
    const qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
    if (nl < 0) {
      lines_.push_back({text.mid(start), QString()});
      break;
    }
    if (nl > start && text.at(nl - 1) == QLatin1Char('\r')) {
      lines_.push_back({text.mid(start, nl - 1 - start), QStringLiteral("\r\n")});
    } else {
      lines_.push_back({text.mid(start, nl - start), QStringLiteral("\n")});
    }
    start = nl + 1;
  }
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
  bool inSection = false;
  bool seen = false;  // the first matching section has been entered
  for (const Line& line : lines_) {
    QString name;
    if (sectionOf(line.text, &name)) {
      // Only the first section with a matching name is searched. The next header ends the search,
      // so a key in a later section of the same name gives the default.
      if (inSection) break;  // the end of the first matching section
      if (!seen && sameName(name, section)) {
        inSection = true;
        seen = true;
      }
      continue;
    }
    if (!inSection) continue;
    QString k, raw;
    if (keyOf(line.text, &k, &raw) && sameName(k, key)) {
      QString value = trimmed(raw);
      // Quotes are removed only when the value both starts and ends with one: "\"x\"" gives x,
      // while a lone '"' (size 1) is kept.
      if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
        value = value.mid(1, value.size() - 2);
      }
      return value;
    }
  }
  return def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString& section, const std::vector<std::pair<QString, QString>>& keysAndValues) {
  const QString sectionName = trimmed(section);
  // Every name and value is checked before any line changes, so one bad pair in a list writes
  // nothing.
  if (hasLineBreak(sectionName) || sectionName.contains(QLatin1Char(']'))) {
    throw IniError(describe(QStringLiteral("invalid section name for INI file"), path_, sectionName));
  }
  for (const auto& [key, value] : keysAndValues) {
    const QString keyName = trimmed(key);
    if (keyName.isEmpty() || hasLineBreak(keyName) || keyName.contains(QLatin1Char('=')) ||
        keyName.startsWith(QLatin1Char('[')) || keyName.startsWith(QLatin1Char(';')) ||
        keyName.startsWith(QLatin1Char('#'))) {
      throw IniError(describe(QStringLiteral("invalid key name for INI file"), path_, keyName));
    }
    if (hasLineBreak(value)) {
      throw IniError(describe(QStringLiteral("value with a line break for INI file"), path_, keyName));
    }
  }
  if (keysAndValues.empty()) return;

  // Edits go to a copy. lines_ is replaced only after writeFileAtomically returns, so a throwing
  // write leaves the object as it was.
  std::vector<Line> lines = lines_;
  for (const auto& [key, value] : keysAndValues) setIn(lines, sectionName, trimmed(key), value);

  QString text;
  for (const Line& line : lines) text += line.text + line.end;
  writeFileAtomically(path_, toCp1252(text));  // throws before this object changes
  lines_ = std::move(lines);
}

void IniFile::setIn(std::vector<Line>& lines, const QString& sectionName, const QString& keyName,
                    const QString& value) const {
  // The first matching section: its header and the lines up to the next header.
  qsizetype header = -1;
  // When the matching section is the last one, it runs to the end of the file.
  qsizetype sectionEnd = static_cast<qsizetype>(lines.size());
  for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
    QString name;
    if (!sectionOf(lines[i].text, &name)) continue;
    if (header >= 0) {
      sectionEnd = i;
      break;
    }
    if (sameName(name, sectionName)) header = i;
  }

  // A last line without a line end gets eol_ before anything is placed after it; otherwise the new
  // line would join it.
  const auto terminate = [&](qsizetype index) {
    if (lines[index].end.isEmpty()) lines[index].end = eol_;
  };

  if (header >= 0) {
    qsizetype lastKey = -1;
    qsizetype found = -1;
    for (qsizetype i = header + 1; i < sectionEnd; ++i) {
      QString k;
      if (!keyOf(lines[i].text, &k, nullptr)) continue;
      if (sameName(k, keyName)) {
        found = i;
        break;
      }
      lastKey = i;
    }
    if (found >= 0) {
      QString k;
      // The file's spelling of the key is kept: "MyKey = old", set through "mykey", becomes
      // "MyKey=new". The blanks around '=' go, and the line's own end stays.
      keyOf(lines[found].text, &k, nullptr);
      lines[found].text = k + QLatin1Char('=') + value;
    } else {
      // Inserting after the last key line, not at sectionEnd, keeps blank lines and comments that
      // end the section below the new key.
      const qsizetype after = lastKey >= 0 ? lastKey : header;
      terminate(after);
      lines.insert(lines.begin() + after + 1, Line{keyName + QLatin1Char('=') + value, eol_});
    }
  } else {
    if (!lines.empty()) {
      terminate(static_cast<qsizetype>(lines.size()) - 1);
      // A blank line goes before the new section unless the last line is already blank or holds
      // only whitespace.
      if (!trimmed(lines.back().text).isEmpty()) lines.push_back(Line{QString(), eol_});
    }
    lines.push_back(Line{QLatin1Char('[') + sectionName + QLatin1Char(']'), eol_});
    lines.push_back(Line{keyName + QLatin1Char('=') + value, eol_});
  }
}

QByteArray IniFile::bytes() const {
  QString text;
  for (const Line& line : lines_) text += line.text + line.end;
  return toCp1252(text);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
  try {
    replaceFile(path, bytes);
  } catch (const FileWriteError& e) {
    throw IniError(e.what(), e.errorNumber());
  }
}

}  // namespace common
