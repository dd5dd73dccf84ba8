// The numbering settings dialog: the four sections of "Velkaro.ini", the start number's
// rule, and a settings file that cannot be written.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/tfrmnumerazione.h"
#include "tests/support/filelimit.h"
#include "tests/support/shellfixture.h"

namespace {

// The settings file's name, relative to the fixture's `folder`; each test reads and writes the
// file only under this name.
const QString kIni = QStringLiteral("Velkaro.ini");

// Builds on RegistryTest, whose `modal` runs each dialog's script and records the boxes shown, and
// whose `folder` is where the dialog's settings file is read back.
class Numbering : public testing_support::RegistryTest {
protected:
  // The dialog as an editor opens it; `script` runs while it is shown.
  void openAs(const QString& tag, const std::function<void(TfrmNumerazione&)>& script) {
    // The callback captures `script` by reference. That only works because openNumbering runs the
    // dialog to its end before openAs returns.
    modal.onDialog([&](QDialog& d) {
      script(static_cast<TfrmNumerazione&>(d));
      // Returns the result the dialog already holds once the script is done, so the script's own
      // button presses decide the outcome.
      return d.result();
    });
    // The tag passed here picks both the dialog's caption and the settings section it reads and
    // writes.
    dialogs::openNumbering(&editor, tag);
  }

  // Raw bytes, so the tests compare the "\r\n" line endings and the one-byte mark exactly as
  // stored.
  QByteArray ini() const { return folder.read(kIni); }

  // Parent of the dialog, and it lives as long as the fixture.
  QWidget editor;
};

// wholeStartNumber reads a comma as the decimal separator and accepts an exponent. Anything that
// does not parse, such as "1.5", "1,2,3" or blanks, gives 1. For example "12,6" is 12.6 + 0.5 =
// 13.1, which gives 13, and "-0,3" is 0.2, which gives 0.
TEST(StartNumber, TheFieldKeepsTheNearestWholeNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1"},       {"   ", "1"},    {"abc", "1"},   {"1.5", "1"},   {"1,2,3", "1"},
      {"007", "7"},    {"0", "0"},      {"00012", "12"}, {"12,6", "13"}, {"12,5", "13"},
      {"12,4", "12"},  {" 250 ", "250"}, {"99999", "99999"}, {"1e3", "1000"},
      // The integer part of the value plus one half, cut toward zero.
      {"-2,7", "-2"},  {"-0,3", "0"},
  };
  // `<< text` names the input of a failing case, since the table is checked in one loop.
  for (const auto& [text, whole] : cases)
    EXPECT_EQ(dialogs::wholeStartNumber(QString::fromLatin1(text)), QString::fromLatin1(whole)) << text;
}

// With no settings file the dialog shows 1 with the box unticked and focus in the field. "Applica
// e chiudi" hides it and creates the section from nothing.
TEST_F(Numbering, FirstUseShowsOneUntickedAndApplyCreatesTheSection) {
  openAs(QStringLiteral("fatture"), [](TfrmNumerazione& d) {
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("1"));
    EXPECT_FALSE(d.chkTipo->isChecked());
    EXPECT_EQ(d.focusWidget(), d.txtInizio);
    d.btnApplica->click();
    EXPECT_FALSE(d.isVisible());
  });
  // The section name is capitalised even though the tag is lower case. It has no blank line after
  // it, and the unticked box is stored as "No".
  EXPECT_EQ(ini(), QByteArray("[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"));
  // A successful write shows no message box.
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Each tag has its own section name and caption. The "referti" caption alone starts with a blank,
// and the table pins that exactly.
TEST_F(Numbering, EachTagReadsAndWritesItsOwnSectionUnderItsCaption) {
  // The comment line, the unrelated section and the blank lines between sections must all come
  // through byte for byte.
  const QByteArray before =
      "; impostazioni\r\n[Ditta Emittente]\r\nNome=Studio\r\n\r\n"
      "[Numerazione Fatture]\r\nInizio=11\r\nIndicazione Anno Solare=S\xEC\r\n\r\n"
      "[Numerazione Preventivi]\r\nInizio=22\r\nIndicazione Anno Solare=No\r\n\r\n"
      "[Numerazione Referti]\r\nInizio=33\r\nIndicazione Anno Solare=S\xEC\r\n\r\n"
      "[Numerazione Prescrizioni]\r\nInizio=44\r\nIndicazione Anno Solare=No\r\n";
  // Each case gives the tag, the start number stored for it, whether its box starts ticked, and
  // its caption.
  const std::tuple<const char*, const char*, bool, const char*> cases[] = {
      {"fatture", "11", true, "Impostazione inizio numerazione fatture"},
      {"preventivi", "22", false, "Impostazione inizio numerazione preventivi"},
      {"referti", "33", true, " Impostazione inizio numerazione referti"},
      {"prescrizioni", "44", false, "Impostazione inizio numerazione prescrizioni"},
  };
  for (const auto& [tag, start, marked, caption] : cases) {
    SCOPED_TRACE(tag);
    // The file is rewritten each time, so one tag's apply cannot leak into the next case.
    folder.write(kIni, before);
    openAs(QString::fromLatin1(tag), [&](TfrmNumerazione& d) {
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8(caption));
      EXPECT_EQ(d.txtInizio->text(), QString::fromLatin1(start));
      EXPECT_EQ(d.chkTipo->isChecked(), marked);
      d.txtInizio->setText(QStringLiteral("5"));
      // The box is flipped so that both keys of the section change on apply.
      d.chkTipo->setChecked(!marked);
      d.btnApplica->click();
    });
    // Only the two keys of the tag's section change.
    QByteArray expected = before;
    // The expected file is built by replacing only the section header plus its old keys. Each
    // section's start number differs, so the replacement can match just one block.
    const QByteArray section = "[" + dialogs::numberingSection(QString::fromLatin1(tag)).toLatin1() + "]\r\n";
    const QByteArray oldKeys = "Inizio=" + QByteArray(start) + "\r\nIndicazione Anno Solare=" +
                               (marked ? QByteArray("S\xEC") : QByteArray("No"));
    const QByteArray newKeys = "Inizio=5\r\nIndicazione Anno Solare=" + (marked ? QByteArray("No") : QByteArray("S\xEC"));
    expected.replace(section + oldKeys, section + newKeys);
    // This proves the replacement matched. Without it, a dialog that wrote nothing would leave
    // `expected` equal to `before` and still pass.
    EXPECT_NE(expected, before);
    EXPECT_EQ(ini(), expected);
  }
}

// Only the exact stored mark ticks the box. Other letter cases, other spellings and other words
// all leave it unticked.
TEST_F(Numbering, OnlyTheExactMarkTicksTheBox) {
  for (const char* mark : {"s\xEC", "S\xCC", "Si", "SI", "S\xEC ", "Yes"}) {
    SCOPED_TRACE(mark);
    folder.write(kIni, "[Numerazione Referti]\r\nInizio=3\r\nIndicazione Anno Solare=" + QByteArray(mark) + "\r\n");
    openAs(QStringLiteral("referti"), [&](TfrmNumerazione& d) {
      // Blanks around a value are not part of it.
      EXPECT_EQ(d.chkTipo->isChecked(), QByteArray(mark) == "S\xEC ");
      d.btnApplica->click();
    });
    // Apply writes the value back normalised: the exact mark when ticked, otherwise "No".
    EXPECT_TRUE(ini().endsWith(QByteArray(mark) == "S\xEC " ? "Solare=S\xEC\r\n" : "Solare=No\r\n"));
  }
}

// The field takes digits only, at most five. Typing "0a0, -0123" drops the letter, comma, blank
// and minus, which leaves 0,0,0,1,2,3; the sixth digit is refused, so "00012" remains.
TEST_F(Numbering, TypingTakesFiveDigitsAndLeavingKeepsTheWholeNumber) {
  openAs(QStringLiteral("preventivi"), [&](TfrmNumerazione& d) {
    // Focus and key events only reach the field once its window is the active one, which is why
    // the window is activated first.
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.txtInizio->setFocus();
    // The text is selected so that typing replaces the "1" shown on first use.
    d.txtInizio->selectAll();
    type(d.txtInizio, QStringLiteral("0a0, -0123"));
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("00012"));
    // effInizio is shown while the field is being edited and hidden once focus leaves it.
    EXPECT_FALSE(d.effInizio->isHidden());
    // Enter moves to "Applica e chiudi"; leaving normalises; nothing is stored yet.
    QTest::keyClick(d.txtInizio, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.btnApplica);
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("12"));
    EXPECT_TRUE(d.effInizio->isHidden());
    // Nothing is written while the dialog is open; only apply writes.
    EXPECT_FALSE(folder.exists(kIni));
    // Return on the focused button applies and closes the dialog.
    QTest::keyClick(d.btnApplica, Qt::Key_Return);
  });
  EXPECT_EQ(ini(), QByteArray("[Numerazione Preventivi]\r\nInizio=12\r\nIndicazione Anno Solare=No\r\n"));
}

// A stored value is shown as read, even when it is not a number or is longer than typing allows,
// and is written as its whole number. An empty value shows and writes 1, and "x" writes 1.
TEST_F(Numbering, AStoredValueIsShownAsReadAndStoredAsTheWholeNumber) {
  for (const auto& [storedValue, shown, written] :
       {std::tuple{"12,6", "12,6", "13"}, std::tuple{"", "1", "1"}, std::tuple{"x", "x", "1"},
        // Longer than what can be typed: kept whole, not cut to five digits.
        std::tuple{"250000", "250000", "250000"}}) {
    SCOPED_TRACE(storedValue);
    // The file has no "Indicazione Anno Solare" key, so apply adds it as "No".
    folder.write(kIni, "[Numerazione Prescrizioni]\r\nInizio=" + QByteArray(storedValue) + "\r\n");
    openAs(QStringLiteral("prescrizioni"), [&](TfrmNumerazione& d) {
      EXPECT_EQ(d.txtInizio->text(), QString::fromLatin1(shown));
      d.btnApplica->click();
    });
    EXPECT_EQ(ini(), "[Numerazione Prescrizioni]\r\nInizio=" + QByteArray(written) + "\r\nIndicazione Anno Solare=No\r\n");
  }
}

// Tags match only in lower case and in full, so "Fatture", the singular, the empty tag and an
// unrelated word are all unknown. Each shows the generic caption and the defaults, closes on
// apply, leaves the file byte-identical and shows no box.
TEST_F(Numbering, AnUnknownTagReadsAndWritesNothing) {
  folder.write(kIni, "[Numerazione Fatture]\r\nInizio=9\r\nIndicazione Anno Solare=S\xEC\r\n");
  const QByteArray before = ini();
  for (const char* tag : {"Fatture", "fattura", "", "avvio"}) {
    SCOPED_TRACE(tag);
    openAs(QString::fromLatin1(tag), [&](TfrmNumerazione& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral(" Impostazione inizio numerazione"));
      EXPECT_EQ(d.txtInizio->text(), QStringLiteral("1"));
      EXPECT_FALSE(d.chkTipo->isChecked());
      d.btnApplica->click();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(ini(), before);
  }
  EXPECT_TRUE(modal.boxTexts().isEmpty());
}

// Escape does not close the dialog; only Annulla does. Neither of them creates the settings file.
TEST_F(Numbering, AnnullaWritesNothing) {
  openAs(QStringLiteral("referti"), [&](TfrmNumerazione& d) {
    d.txtInizio->setText(QStringLiteral("77"));
    d.chkTipo->setChecked(true);
    QTest::keyClick(d.txtInizio, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.btnAnnulla->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_FALSE(folder.exists(kIni));
}

// With a folder in the file's place, the read falls back to the default 1. The write fails, so an
// error box appears and the dialog stays open with the typed text kept.
TEST_F(Numbering, AFailedWriteIsReportedAndTheDialogStaysOpen) {
  // A folder where the settings file should be: it can be neither read nor replaced.
  QDir(folder.path()).mkdir(kIni);
  // Set inside the script, because Annulla closes the dialog before openAs returns.
  bool openAfterApply = false;
  openAs(QStringLiteral("fatture"), [&](TfrmNumerazione& d) {
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("1"));
    d.txtInizio->setText(QStringLiteral("40"));
    d.btnApplica->click();
    openAfterApply = d.isVisible();
    EXPECT_EQ(d.txtInizio->text(), QStringLiteral("40"));
    d.btnAnnulla->click();
  });
  EXPECT_TRUE(openAfterApply);
  // Exactly one box appears, and it carries writeFailedMessage.
  EXPECT_EQ(modal.boxTexts(), QStringList{TfrmNumerazione::writeFailedMessage()});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Error);
}

// The 34-byte file must come through whole when the new content does not fit. That new content is
// 23 header bytes + 12 for "Inizio=250\r\n" + 28 for the mark line = 63 bytes.
TEST_F(Numbering, BothKeysGoInOneReplacementAndAFullDiskIsNamed) {
  const QByteArray before = "[Numerazione Fatture]\r\nInizio=11\r\n";  // 34 bytes
  folder.write(kIni, before);
  bool openAfterApply = false;
  openAs(QStringLiteral("fatture"), [&](TfrmNumerazione& d) {
    d.txtInizio->setText(QStringLiteral("250"));
    d.chkTipo->setChecked(true);
    {
      // Room for the new start number alone (35 bytes), not for both keys (63 bytes).
      testing_support::ScopedFileSizeLimit limit(40);
      // If the limit cannot be set, the test stops here rather than pass for the wrong reason.
      ASSERT_TRUE(limit.ok());
      // The limit is lifted at the end of this block, before Annulla is pressed.
      d.btnApplica->click();
    }
    openAfterApply = d.isVisible();
    d.btnAnnulla->click();
  });
  EXPECT_TRUE(openAfterApply);
  // The original bytes are intact, so neither key alone was written.
  EXPECT_EQ(ini(), before);
  // No other file, temporary or otherwise, is left beside the settings file.
  EXPECT_EQ(folder.entries(), QStringList{kIni});
  EXPECT_EQ(modal.boxTexts(),
            QStringList{QStringLiteral(
                "Attenzione: non è stato possibile salvare le impostazioni di numerazione nel file Velkaro.ini.\r\n\r\n"
                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.\r\n\r\n"
                "Il disco è pieno: liberare spazio sul disco e ripetere l'operazione.")});
  EXPECT_EQ(modal.asked().back().kind, platform::BoxKind::Error);
}

}  // namespace
