#pragma once

#include <QString>
#include <QStringList>

namespace patients {

// The topic line of the help window opened from the patient window.
QString helpTitle();

// The help of the patient window: one entry per paragraph, in reading order, without line
// breaks. The help window joins them with an empty line.
QStringList helpParagraphs();

}  // namespace patients
