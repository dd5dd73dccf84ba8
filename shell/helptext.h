#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The general help shown from the picture menu and printed in the user manual:
// one entry per paragraph, in reading order, without line breaks between them.
QStringList generalHelpParagraphs();

// The topic line of the general help window.
QString generalHelpTitle();

}  // namespace shell
