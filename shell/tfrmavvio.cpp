/*
 * Builds the maximised picture menu on a fixed-size board, with corner buttons, a title header, a
 * grid of work areas taken from areas() and a web strip. Each area's picture and caption strip
 * both call showArea with the area's target, which shows that start-up window and hides the menu.
 * The corner buttons open dialogs, the help window or the web address, and both the exit button
 * and closing the window request termination.
 */
#include "shell/tfrmavvio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/guard.h"
#include "platform/modal.h"
#include "platform/opener.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "shell/helptext.h"
#include "shell/maker.h"
#include "dialogs/tfrmguida.h"
#include "shell/tfrminfo.h"

// Ten areas in display order, and the grid fills five per band from this order, so moving an entry
// moves its picture. The file field builds both picture names: 'fatture' gives fatture.svg and
// caption_fatture.svg. The caption can differ from the file name, as PROFORMA does.
const QList<TfrmAvvio::Area>& TfrmAvvio::areas() {
  static const QList<Area> list = {
      {"imgPazienti", "btnPazienti", "pazienti", "PAZIENTI", "Archivio pazienti", "frmPazienti"},
      {"imgTariffario", "btnTariffario", "tariffario", "TARIFFARIO", "Tariffario prodotti e servizi", "frmServizi"},
      {"imgFornitori", "btnFornitori", "fornitori", "FORNITORI", "Archivio fornitori", "frmFornitori"},
      {"imgFarmaci", "btnFarmaci", "farmaci", "FARMACI", "Archivio farmaci", "frmFarmaci"},
      {"imgAnalisi", "btnAnalisi", "analisi", "ANALISI", "Archivio analisi cliniche", "frmAnalisi"},
      {"imgAppuntamenti", "btnAppuntamenti", "appuntamenti", "APPUNTAMENTI", "Agenda appuntamenti", "frmScadenzario"},
      {"imgReferti", "btnReferti", "referti", "REFERTI", "Emissione referti", "frmMenuReferti"},
      {"imgPrescrizioni", "btnPrescrizioni", "prescrizioni", "PRESCRIZIONI", "Emissione prescrizioni", "frmMenuPrescrizioni"},
      {"imgPreventivi", "btnPreventivi", "preventivi", "PREVENTIVI", "Emissione preventivi", "frmMenuPreventivi"},
      {"imgFatture", "btnFatture", "fatture", "PROFORMA", "Emissione fatture proforma", "frmMenuFatture"},
  };
  return list;
}

// Topic line for the help window opened by imgGuidaClick, shown with the paragraphs from
// shell::generalHelpParagraphs().
QString TfrmAvvio::generalHelpTitle() { return QStringLiteral("Uno sguardo a Velkaro 3.0."); }

namespace {
// Makes one 56×56 corner button on the board: name becomes its objectName, file its picture, and
// opens is read as UTF-8 for the accessible name.
platform::PictureButton* corner(QWidget* parent, const char* name, const char* file, const char* opens) {
  return new platform::PictureButton(QString::fromLatin1(name), QString::fromLatin1(file), QSize(56, 56),
                                     QString::fromUtf8(opens), parent);
}

// The white board with the light blue border on which the pictures stand.
class Board : public QWidget {
public:
  explicit Board(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shpPannello"));
    // WA_StyledBackground lets the style sheet paint the background and border of this plain
    // QWidget. Without it the board would stay unpainted.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#shpPannello { background: white; border: 2px solid #9cc3e6; border-radius: 10px; }"));
    // Fixed at 995×692 so the content does not stretch with the maximised window, and the outer
    // grid centres it.
    setFixedSize(995, 692);
  }
};
}  // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent) : ResidentWindow(Placement::Maximised, parent) {
  setWindowTitle(QStringLiteral(" Velkaro 3.0"));
  setGradientBackground(true);

  auto* board = new Board(this);
  imgInfo = corner(board, "imgInfo", "info.svg", "Informazioni su Velkaro 3.0");
  imgGuida = corner(board, "imgGuida", "guida.svg", "Guida");
  imgCopyright = corner(board, "imgCopyright", "copyright.svg", "Copyright");
  imgEsci = corner(board, "imgEsci", "esci.svg", "Esci dal programma");
  imgSito = new platform::PictureButton(QStringLiteral("imgSito"), QStringLiteral("sito.svg"), QSize(960, 34),
                                        QStringLiteral("Sito web: ") + shell::makerWebText(), board);

  auto* imgLogo = new platform::Picture(QStringLiteral("imgLogo"), QStringLiteral("logo.svg"), QSize(110, 110), board);
  imgLogo->setAccessibleName(QStringLiteral("Logo Velkaro"));
  auto* imgTitolo = new platform::Picture(QStringLiteral("imgTitolo"), QStringLiteral("titolo.svg"), QSize(520, 70), board);
  imgTitolo->setAccessibleName(QStringLiteral("Velkaro 3.0"));
  auto* imgSottotitolo =
      new platform::Picture(QStringLiteral("imgSottotitolo"), QStringLiteral("sottotitolo.svg"), QSize(580, 28), board);
  imgSottotitolo->setAccessibleName(QStringLiteral("Gestione dello Studio Medico"));
  auto* icoVersione = new platform::Picture(QStringLiteral("icoVersione"), QStringLiteral("versione.svg"), QSize(110, 110), board);
  icoVersione->setAccessibleName(QStringLiteral("Versione 3.0"));

  auto* header = new QHBoxLayout;
  header->addWidget(imgInfo, 0, Qt::AlignTop);
  header->addWidget(imgLogo);
  auto* titles = new QVBoxLayout;
  titles->addWidget(imgTitolo, 0, Qt::AlignHCenter);
  titles->addWidget(imgSottotitolo, 0, Qt::AlignHCenter);
  header->addStretch(1);
  header->addLayout(titles);
  header->addStretch(1);
  header->addWidget(icoVersione);
  header->addWidget(imgGuida, 0, Qt::AlignTop);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(16);
  int index = 0;
  for (const Area& area : areas()) {
    const QString target = QString::fromLatin1(area.target);
    auto* picture = new platform::PictureButton(QString::fromLatin1(area.picture),
                                                QString::fromLatin1(area.file) + QStringLiteral(".svg"), QSize(176, 160),
                                                QString::fromUtf8(area.opens), board);
    auto* strip = new platform::PictureButton(QString::fromLatin1(area.strip),
                                              QStringLiteral("caption_") + QString::fromLatin1(area.file) + QStringLiteral(".svg"),
                                              QSize(180, 36), QString::fromLatin1(area.caption), board);
    // target is captured by value, so each lambda keeps its own area's target after the loop moves
    // on.
    platform::on(picture, &platform::PictureButton::clicked, this, [this, target] { showArea(target); });
    platform::on(strip, &platform::PictureButton::clicked, this, [this, target] { showArea(target); });
    // Each area takes two grid rows, picture above strip, five areas per band. Index 7 gives row
    // (7/5)*2 = 2 and column 7%5 = 2, so its strip lands in row 3; ten areas fill rows 0 to 3.
    const int row = (index / 5) * 2;
    const int column = index % 5;
    grid->addWidget(picture, row, column, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(strip, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
    ++index;
  }

  auto* footer = new QHBoxLayout;
  footer->addWidget(imgCopyright);
  footer->addStretch(1);
  footer->addWidget(imgEsci);

  auto* boardLayout = new QVBoxLayout(board);
  boardLayout->setContentsMargins(16, 12, 16, 10);
  boardLayout->addLayout(header);
  boardLayout->addStretch(1);
  boardLayout->addLayout(grid);
  boardLayout->addStretch(1);
  boardLayout->addLayout(footer);
  boardLayout->addWidget(imgSito, 0, Qt::AlignHCenter);

  // The board keeps its fixed size; this grid only centres it in whatever space the maximised
  // window gives.
  auto* layout = new QGridLayout(this);
  layout->addWidget(board, 0, 0, Qt::AlignCenter);

  platform::on(imgInfo, &platform::PictureButton::clicked, this, &TfrmAvvio::imgInfoClick);
  platform::on(imgGuida, &platform::PictureButton::clicked, this, &TfrmAvvio::imgGuidaClick);
  platform::on(imgCopyright, &platform::PictureButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
  platform::on(imgSito, &platform::PictureButton::clicked, this, &TfrmAvvio::imgSitoClick);
  platform::on(imgEsci, &platform::PictureButton::clicked, this, &TfrmAvvio::imgEsciClick);
}

// Shows the start-up window registered under target, then hides this menu rather than closing it.
void TfrmAvvio::showArea(const QString& target) {
  platform::showStartupWindow(target);
  hide();
}

void TfrmAvvio::imgInfoClick() { platform::runTransient<TfrmInfo>(this); }

void TfrmAvvio::imgCopyrightClick() { platform::runTransient<TfrmSplash>(this); }

// Joins the help paragraphs into one text for dialogs::showHelp, keeping their reading order.
void TfrmAvvio::imgGuidaClick() {
  dialogs::showHelp(this, generalHelpTitle(), dialogs::joinParagraphs(shell::generalHelpParagraphs()));
}

// Opens the full web address, not the shorter display text shown on the strip.
void TfrmAvvio::imgSitoClick() { TMisc::Open(shell::makerWebAddress()); }

void TfrmAvvio::imgEsciClick() { platform::requestTerminate(); }

// Closing the menu ends the program, just as the exit button does.
void TfrmAvvio::FormClose() { platform::requestTerminate(); }
