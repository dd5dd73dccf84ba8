#pragma once
// The help texts of the clinical documents. The year menus and the editors of reports and
// prescriptions show the same title and text in the help window.

#include <QString>
#include <QStringList>

namespace clinical {

QString reportsHelpTitle();
QStringList reportsHelpParagraphs();
QString reportsHelpText();  // the paragraphs joined by an empty line

QString prescriptionsHelpTitle();
QStringList prescriptionsHelpParagraphs();
QString prescriptionsHelpText();

}  // namespace clinical
