#pragma once
// The help text of the appointment book: its start panel and its card show the same title
// and paragraphs in the help window.

#include <QString>
#include <QStringList>

namespace appointments {

QString bookHelpTitle();
QStringList bookHelpParagraphs();  // eleven paragraphs
QString bookHelpText();            // the paragraphs joined by an empty line

}  // namespace appointments
