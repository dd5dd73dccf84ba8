#pragma once
// The message boxes a test saw, each written as its kind and its text ("avviso: ..."), so
// that a table of expected boxes reads as the user meets them and a failure prints both.

#include <QString>
#include <QStringList>

#include "tests/support/scriptedmodal.h"

namespace testing_support {

inline QString boxKindName(platform::BoxKind kind) {
  switch (kind) {
    case platform::BoxKind::Warning: return QStringLiteral("avviso");
    case platform::BoxKind::Error: return QStringLiteral("errore");
    case platform::BoxKind::Information: return QStringLiteral("informazione");
    case platform::BoxKind::Question: return QStringLiteral("domanda");
    case platform::BoxKind::Plain: return QStringLiteral("messaggio");
  }
  return QStringLiteral("?");
}

// One expected box: its kind ("avviso", "errore", "informazione", "domanda", "messaggio")
// and its text, UTF-8.
inline QString box(const char* kind, const char* text) {
  return QString::fromLatin1(kind) + QStringLiteral(": ") + QString::fromUtf8(text);
}

// Every box asked so far, in order, as "kind: text".
inline QStringList boxesShown(const ScriptedModal& modal) {
  QStringList list;
  for (const Asked& a : modal.asked())
    if (a.what == QLatin1String("box")) list << boxKindName(a.kind) + QStringLiteral(": ") + a.text;
  return list;
}

}  // namespace testing_support
