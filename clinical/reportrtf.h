#pragma once
// The medical report as an RTF document, "Referto_Medico.rtf" in the program folder: the
// report on screen (never the archive) between the document's fixed fragments, for the
// practice to adjust and print in its word processor.

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace clinical {

inline QString reportDocumentFileName() { return QStringLiteral("Referto_Medico.rtf"); }

// The two questions of the document, before writing it and after.
QString reportDocumentQuestion();
QString reportDocumentWrittenQuestion();

// The document's bytes: its fixed fragments as they stand and, between them, the text of each
// editor control as `valueOf` gives it (trimmed), escaped so that it stays text.
QByteArray reportDocument(const std::function<QString(const QString& control)>& valueOf);

// The print command of the report editor `editor`: asks, writes the document from the
// editor's controls in one replacement of the file (a failure is reported in the plain box and
// leaves the earlier file whole), and offers to open it. The editor stays as it was.
void writeReportDocument(QWidget* editor);

}  // namespace clinical
