#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/programfolder.h"
#include "platform/widgets.h"
#include "shell/tfrmavvio.h"
#include "dialogs/tfrmguida.h"
#include "shell/tfrminfo.h"
#include "tests/support/shellfixture.h"

namespace {

class Boxes : public testing_support::RegistryTest {
protected:
  // Registering the menu and then showing it as the startup window makes it visible, so mouse
  // clicks on its pictures reach their handlers.
  Boxes() {
    menu = add<TfrmAvvio>();
    platform::showStartupWindow(QStringLiteral("frmAvvio"));
  }
  TfrmAvvio* menu;
};

TEST_F(Boxes, TheMenuHelpShowsTheGeneralTextOverTheMenu) {
  QString title, text;
  bool menuVisible = false;
  // The callback runs while the help dialog is still open, so reading `menu->isVisible()` here
  // shows whether the menu stayed up underneath it.
  modal.onDialog([&](QDialog& d) {
    auto& help = static_cast<TfrmGuida&>(d);
    title = help.lblTitolo->text();
    text = help.txtGuida->toPlainText();
    menuVisible = menu->isVisible();
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(menu->imgGuida, Qt::LeftButton);
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmGuida")});
  EXPECT_TRUE(menuVisible);
  EXPECT_EQ(title, QStringLiteral("Uno sguardo a Velkaro 3.0."));
  // QPlainTextEdit turns "\r\n" into paragraph breaks; 72 paragraphs with empty lines between.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // 72 paragraphs with one blank line between each pair give 72 + 71 = 143 lines, with no trailing
  // blank line.
  ASSERT_EQ(lines.size(), 72 * 2 - 1);
  // Separators sit at the odd indices 1, 3, …, 141, between text lines at the even indices.
  for (int i = 1; i < lines.size(); i += 2) EXPECT_TRUE(lines[i].trimmed().isEmpty()) << i;
  // With 143 lines, index 138 is the third-last paragraph and index 140 (size − 3) is the
  // second-last; the last is 142.
  EXPECT_TRUE(lines[lines.size() - 5].contains(QStringLiteral("bromweldipsock")));
  EXPECT_TRUE(lines[lines.size() - 3].startsWith(QStringLiteral("Velkaro 3.0 può essere utilizzato anche su chiavetta USB.")));
}

TEST_F(Boxes, EachHelpOpeningShowsOnlyItsOwnCallersText) {
  QStringList titles;
  auto capture = [&](QDialog& d) {
    titles << static_cast<TfrmGuida&>(d).lblTitolo->text() + QLatin1Char('|') +
                  static_cast<TfrmGuida&>(d).txtGuida->toPlainText();
    return int(QDialog::Accepted);
  };
  // Two callbacks are queued, one for each `showHelp` call, so each dialog's title and text are
  // captured separately.
  modal.onDialog(capture);
  modal.onDialog(capture);
  dialogs::showHelp(menu, QStringLiteral("Primo."), dialogs::joinParagraphs({QStringLiteral("a"), QStringLiteral("b")}));
  dialogs::showHelp(menu, QStringLiteral("Secondo."), QStringLiteral("c"));
  // `joinParagraphs` puts an empty line between paragraphs, so "a" and "b" read back as "a\n\nb".
  // The second entry shows that nothing from the first call carries over.
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Primo.|a\n\nb"), QStringLiteral("Secondo.|c")}));
}

TEST_F(Boxes, TheHelpLinkHandsTheQuotedManualToTheOpenerEvenWhenMissing) {
  modal.onDialog([&](QDialog& d) {
    auto& help = static_cast<TfrmGuida&>(d);
    // Clicking the link must hand the command to the opener without closing the help dialog.
    QTest::mouseClick(help.lnkWeb, Qt::LeftButton);
    EXPECT_TRUE(help.isVisible());
    return int(QDialog::Accepted);
  });
  dialogs::showHelp(menu, QStringLiteral("t"), QStringLiteral("x"));
  // The manual's path, the program folder followed by Guida.pdf, is wrapped in double quotes. No
  // message box appears even though the fixture's folder has no such file.
  EXPECT_EQ(modal.opened(), QStringList{QLatin1Char('"') + common::programFolder() + QStringLiteral("Guida.pdf\"")});
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Pressing the PDF picture recolours the link's text, and releasing it restores the colour and
// opens once. The picture and the link therefore act as one control.
TEST_F(Boxes, PressingTheIconColoursTheLinkTextNotTheIcon) {
  TfrmGuida help(menu);
  help.show();
  QTest::mousePress(help.imgPDF, Qt::LeftButton);
  EXPECT_EQ(help.lnkWeb->textColour(), platform::LinkLabel::pressedColour());
  QTest::mouseRelease(help.imgPDF, Qt::LeftButton);
  EXPECT_EQ(help.lnkWeb->textColour(), platform::LinkLabel::normalColour());
  EXPECT_EQ(modal.opened().size(), 1);
}

TEST_F(Boxes, TheInformationBoxMailsTheMakerWithoutPercentEncoding) {
  modal.onDialog([&](QDialog& d) {
    QTest::mouseClick(static_cast<TfrmInfo&>(d).lnkWeb, Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(menu->imgInfo, Qt::LeftButton);
  ASSERT_EQ(modal.opened().size(), 1);
  const QString command = modal.opened()[0];
  // The mail command is quoted, and its subject and body keep their spaces and accents literally,
  // with no %-escapes.
  EXPECT_TRUE(command.startsWith(QStringLiteral("\"mailto:")));
  EXPECT_TRUE(command.endsWith(QStringLiteral(
      "?subject=Software Velkaro 3.0&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:\"")));
}

TEST_F(Boxes, TheCopyrightBoxAndTheWebPictureOpenTheSiteBare) {
  modal.onDialog([&](QDialog& d) {
    QTest::mouseClick(static_cast<TfrmSplash&>(d).lnkWeb, Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(menu->imgCopyright, Qt::LeftButton);
  QTest::mouseClick(menu->imgSito, Qt::LeftButton);
  ASSERT_EQ(modal.opened().size(), 2);
  // Both clicks hand the same unquoted site command to the opener. Only TfrmSplash appears as a
  // dialog, because the web picture opens the site directly.
  EXPECT_EQ(modal.opened()[0], modal.opened()[1]);
  EXPECT_FALSE(modal.opened()[0].startsWith(QLatin1Char('"')));
  EXPECT_EQ(modal.dialogsShown(), QStringList{QStringLiteral("TfrmSplash")});
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(Boxes, ChiudiClosesEachBox) {
  // The unary + turns each captureless lambda into a plain function pointer, so the braced list
  // has a single element type.
  for (auto run : {+[](QWidget* o) { return platform::runTransient<TfrmInfo>(o); },
                   +[](QWidget* o) { return platform::runTransient<TfrmSplash>(o); },
                   +[](QWidget* o) { return platform::runTransient<TfrmGuida>(o); }}) {
    modal.onDialog([](QDialog& d) {
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnChiudi")), Qt::LeftButton);
      // Returning `d.result()` passes on whatever the Chiudi click set. `run` therefore yields
      // Accepted only if Chiudi accepts the box.
      return d.result();
    });
    EXPECT_EQ(run(menu), int(QDialog::Accepted));
  }
}

}  // namespace
