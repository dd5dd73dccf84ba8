#pragma once
// The help window shared by every help button: the caller passes the topic and the text,
// the window adds a link to the manual "Guida.pdf".

#include <QStringList>

#include "platform/windows.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class LinkLabel;
class Picture;
}  // namespace platform

class TfrmGuida : public platform::TransientModalDialog {
  Q_OBJECT
public:
  explicit TfrmGuida(QWidget* owner = nullptr);

  QLabel* lblTitolo;
  QPlainTextEdit* txtGuida;
  platform::LinkLabel* lnkWeb;
  platform::Picture* imgPDF;
  QPushButton* btnChiudi;

protected:
  void showEvent(QShowEvent* event) override;

private slots:
  void lnkWebClick();
};

namespace dialogs {

// Paragraphs joined by an empty line, "\r\n\r\n".
QString joinParagraphs(const QStringList& paragraphs);

// The help window's use: create with `owner`, set title and text, show modally, free.
void showHelp(QWidget* owner, const QString& title, const QString& text);

}  // namespace dialogs
