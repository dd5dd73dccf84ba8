/*
 * Builds the fixed-size help window (a banner, a title label, a read-only wrapping text area, a
 * link with a PDF icon and a close button) and the helpers that fill it. showHelp creates the
 * window through runTransient and sets the title and text before the window is shown modally.
 * joinParagraphs builds text whose paragraphs are separated by an empty line. The window centres
 * itself on the screen each time it is shown.
 */
#include "dialogs/tfrmguida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/programfolder.h"
#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/opener.h"
#include "platform/widgets.h"

TfrmGuida::TfrmGuida(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
  // Only a title bar, with no close or size buttons of its own, so the window is left through
  // Chiudi, which accepts it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(670, 572);

  auto* banner = new platform::Picture(QStringLiteral("imgBanner"), QStringLiteral("banner_guida.svg"), QSize(670, 90), this);
  banner->setAccessibleName(QStringLiteral("Guida all'utilizzo del software"));

  lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(platform::font(QStringLiteral("Arial"), 16, true));
  lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));  // crimson

  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
  txtGuida->setFixedSize(625, 350);
  txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));

  lnkWeb = new platform::LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
  imgPDF = new platform::Picture(QStringLiteral("imgPDF"), QStringLiteral("icon_pdf.svg"), QSize(32, 32), this);
  lnkWeb->bindIcon(imgPDF);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);

  auto* link = new QHBoxLayout;
  link->addWidget(imgPDF);
  link->addWidget(lnkWeb);
  link->addStretch(1);
  link->addWidget(btnChiudi);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(22, 6, 22, 14);
  body->addWidget(lblTitolo);
  // The 670-pixel window less the 22-pixel margins on both sides leaves 626 pixels, so the
  // 625-wide text area fits with one pixel to spare.
  body->addWidget(txtGuida, 0, Qt::AlignHCenter);
  body->addLayout(link);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(banner);
  layout->addLayout(body);

  platform::on(lnkWeb, &platform::LinkLabel::activated, this, &TfrmGuida::lnkWebClick);
  platform::on(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmGuida::showEvent(QShowEvent* event) {
  // Centred before the base class shows the window, so the window is placed again on every
  // showing.
  platform::centreOnScreen(this);
  TransientModalDialog::showEvent(event);
}

void TfrmGuida::lnkWebClick() { TMisc::Open(platform::quoted(common::inProgramFolder(QStringLiteral("Guida.pdf")))); }

namespace dialogs {

// For example, {"A", "B"} becomes "A\r\n\r\nB", which showHelp turns into "A\n\nB": one empty line
// between the two paragraphs.
QString joinParagraphs(const QStringList& paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

void showHelp(QWidget* owner, const QString& title, const QString& text) {
  // Capturing by reference is enough because the lambda runs inside this call, while title and
  // text are still alive.
  platform::runTransient<TfrmGuida>(owner, [&](TfrmGuida& help) {
    help.lblTitolo->setText(title);
    // The text area breaks paragraphs at each line end; CR LF is one line end.
    help.txtGuida->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  });
}

}  // namespace dialogs
