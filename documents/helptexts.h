#pragma once
// The help text of quotes and pro-forma invoices, the same in both year menus and both
// editors.

#include <QString>
#include <QStringList>

namespace documents {

QString commercialHelpTitle();
QStringList commercialHelpParagraphs();
QString commercialHelpText();  // the paragraphs joined by an empty line

}  // namespace documents
