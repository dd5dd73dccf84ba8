/*
 * Two fixed-size modal boxes built the same way: a picture on top, then a row with an icon, a link
 * and a Chiudi button that accepts the dialog. TfrmInfo sizes itself to its contents, centres on
 * the screen, and its link opens a mail request. TfrmSplash has a set size, centres on its owner,
 * and its link opens the maker's web address.
 */
#include "shell/tfrminfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "platform/opener.h"
#include "platform/widgets.h"
#include "shell/maker.h"

namespace {
// With CustomizeWindowHint, only the hints listed are kept, so the title bar shows a title but no
// title-bar buttons, and MSWindowsFixedSizeDialogHint keeps the box from being resized on Windows.
constexpr Qt::WindowFlags kFixedBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// The stretch takes the spare width, so the icon and link stay at the left and the close button
// sits at the right edge.
QHBoxLayout* linkRow(QWidget* icon, QWidget* link, QWidget* close) {
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(link);
  row->addStretch(1);
  row->addWidget(close);
  return row;
}
}  // namespace

TfrmInfo::TfrmInfo(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral(" Informazioni su Velkaro 3.0"));
  setWindowFlags(kFixedBox);
  auto* banner = new platform::Picture(QStringLiteral("imgBanner"), QStringLiteral("banner_info.svg"), QSize(460, 120), this);
  banner->setAccessibleName(QStringLiteral("Velkaro 3.0"));
  lnkWeb = new platform::LinkLabel(QStringLiteral("lnkWeb"), shell::makerEmail(), this);
  imgEmail = new platform::Picture(QStringLiteral("imgEmail"), QStringLiteral("icon_email.svg"), QSize(32, 32), this);
  lnkWeb->bindIcon(imgEmail);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner, 0, Qt::AlignHCenter);
  layout->addLayout(linkRow(imgEmail, lnkWeb, btnChiudi));
  // Taken after the banner and the row are in the layout, so the fixed size is exactly what they
  // need; called earlier, the size hint would not count them.
  setFixedSize(sizeHint());

  platform::on(lnkWeb, &platform::LinkLabel::activated, this, &TfrmInfo::lnkWebClick);
  platform::on(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

// Built again on each call from shell::makerEmail(), and the whole URI is passed through
// platform::quoted before TMisc::Open receives it.
QString TfrmInfo::mailCommand() {
  return platform::quoted(QStringLiteral("mailto:") + shell::makerEmail() + QStringLiteral("?subject=") +
                          QStringLiteral("Software Velkaro 3.0") + QStringLiteral("&body=") +
                          QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

// Placement is done before the base class shows the dialog, so the box appears already centred.
void TfrmInfo::showEvent(QShowEvent* event) {
  platform::centreOnScreen(this);
  TransientModalDialog::showEvent(event);
}

void TfrmInfo::lnkWebClick() { TMisc::Open(mailCommand()); }

TfrmSplash::TfrmSplash(QWidget* owner) : TransientModalDialog(owner) {
  setWindowTitle(QStringLiteral("Velkaro 3.0 - ") + shell::copyrightNotice());
  setWindowFlags(kFixedBox);
  // Unlike TfrmInfo, the size is set before the layout exists, so the 625 x 380 picture and the
  // row must fit within 661 x 467 less the 18/14 margins.
  setFixedSize(661, 467);
  auto* picture = new platform::Picture(QStringLiteral("imgCopyright"), QStringLiteral("banner_copyright.svg"), QSize(625, 380), this);
  picture->setAccessibleName(QStringLiteral("Velkaro 3.0 - ") + shell::copyrightNotice());
  lnkWeb = new platform::LinkLabel(QStringLiteral("lnkWeb"), shell::makerWebText(), this);
  imgWeb = new platform::Picture(QStringLiteral("imgWeb"), QStringLiteral("icon_web.svg"), QSize(32, 32), this);
  lnkWeb->bindIcon(imgWeb);
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  layout->addLayout(linkRow(imgWeb, lnkWeb, btnChiudi));

  platform::on(lnkWeb, &platform::LinkLabel::activated, this, &TfrmSplash::lnkWebClick);
  platform::on(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplash::showEvent(QShowEvent* event) {
  platform::centreOnOwner(this);
  TransientModalDialog::showEvent(event);
}

// Opens shell::makerWebAddress(), while the link shows shell::makerWebText(), so the visible text
// and the target can differ.
void TfrmSplash::lnkWebClick() { TMisc::Open(shell::makerWebAddress()); }
