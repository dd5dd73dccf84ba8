// The medical report as an RTF document, on bytes: the document's 46 writes with everyday
// values (accented letters, a two-line section, an empty section) and with values that hold
// RTF syntax, which must stay text.
#include <gtest/gtest.h>

#include <QHash>

#include "clinical/reportrtf.h"
#include "tests/support/files.h"

namespace {

using Values = QHash<QString, QString>;

// Passes reportDocument a lookup from control name to text. QHash::value returns an empty string
// for a missing key, so any control left out of the map reads as empty.
QByteArray document(const Values& values) {
  return clinical::reportDocument([&values](const QString& control) { return values.value(control); });
}

// Concatenates the expected writes with nothing between them, matching a document that contains no
// line breaks of its own.
QByteArray joined(std::initializer_list<const char*> writes) {
  QByteArray bytes;
  for (const char* w : writes) bytes += w;
  return bytes;
}

// Whether the document is one group: its braces, other than escaped ones, balance and close
// only at the very end.
bool oneGroup(const QByteArray& rtf) {
  // Only unescaped braces change the depth. "{a}{b}" fails because the depth returns to zero at
  // index 2, before the last byte, and a stray "}" fails once the depth goes negative.
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    // For "\{" the skipped byte is the brace itself. For a control word such as "\par", skipping
    // only its first letter is harmless because the letters after it are not braces.
    if (c == '\\') {
      ++i;  // an escaped character, or the first letter of a control word
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0 && i != rtf.size() - 1) return false;
    if (depth < 0) return false;
  }
  // An unclosed "{" leaves the depth above zero, so the check fails.
  return depth == 0;
}

// Characters from values come out as single bytes (à as 0xE0, è as 0xE8), while the fixed text
// writes its own è as the escape \'e8.
TEST(ReportDocument, AnEverydayReportIsTheFixedFragmentsWithItsValues) {
  const Values values = {
      {QStringLiteral("txtStudioMedico"), QStringLiteral("Studio Medico Associato")},
      {QStringLiteral("txtIntRigo02"), QString::fromUtf8("Via della Libertà 12")},
      {QStringLiteral("txtIntRigo03"), QStringLiteral("40100 Bologna")},
      {QStringLiteral("txtIntRigo04"), QStringLiteral("Tel. 051 123456")},
      {QStringLiteral("txtNumFatt"), QStringLiteral("12/2024")},
      {QStringLiteral("txtData"), QStringLiteral("15/03/2024")},
      {QStringLiteral("txtOraInizio"), QStringLiteral("09:05")},
      {QStringLiteral("txtOraFine"), QStringLiteral("09:40")},
      {QStringLiteral("txtPaziente"), QStringLiteral("Bianchi Anna")},
      {QStringLiteral("txtSesso"), QStringLiteral("F")},
      {QStringLiteral("txtDataNasc"), QStringLiteral("01/01/1980")},
      {QStringLiteral("txtCodFisc"), QStringLiteral("BNCNNA80A41H501U")},
      {QStringLiteral("txtRecapito"), QStringLiteral("333 1234567")},
      {QStringLiteral("txtTessera"), QStringLiteral("80380001")},
      {QStringLiteral("txtAsl"), QStringLiteral("Bologna")},
      {QStringLiteral("txtTipologia"), QStringLiteral("Visita cardiologica")},
      {QStringLiteral("txtEstremiRic"), QStringLiteral("RIC-45")},
      {QStringLiteral("txtMedicoRic"), QStringLiteral("Verdi")},
      {QStringLiteral("txtSintomi"), QStringLiteral("Dolore toracico\r\nda due giorni")},
      {QStringLiteral("txtReferto"), QString::fromUtf8("Perché è così: nulla di più.")},
      {QStringLiteral("txtInterventi"), QStringLiteral("Riposo")},
      {QStringLiteral("txtFarmaci"), QStringLiteral("Aspirina 100 mg")},
      {QStringLiteral("txtDiagnosi"), QStringLiteral("Nessuna patologia")},
      {QStringLiteral("txtLuogo"), QString::fromUtf8("Forlì")},
      {QStringLiteral("txtMedicoRef"), QStringLiteral("Rossi")},
  };
  // The CR LF inside the symptoms becomes \line, so the two lines stay in one paragraph. Esami is
  // absent from the map and leaves "\par \b0 " with nothing after it.
  const QByteArray expected = joined({
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fnil Verdana;}})",
      R"({\colortbl ;\red0\green0\blue0;})",
      R"(\viewkind4\uc1\pard\nowidctlpar\qc\b\f0\fs40 Studio Medico Associato)",
      "\\par \\fs28 Via della Libert\xE0 12",
      R"(\par 40100 Bologna)",
      R"(\par \fs24 Tel. 051 123456)",
      R"(\par \pard\nowidctlpar\b0\fs28 ______________________________________________________________\fs24)",
      R"(\par \pard\nowidctlpar\qc\fs28)",
      R"(\par \pard\nowidctlpar\qj\fs24 REFERTO N. \b 12/2024     -     \b0 DATA EMISSIONE: \b 15/03/2024)",
      R"(\par \b0)",
      R"(\par Ora inizio: \b 09:05     -     \b0 Ora fine: \b 09:40\b0)",
      R"(\par \pard\nowidctlpar\fs28 ______________________________________________________________\fs24)",
      R"(\par \pard\nowidctlpar\qj)",
      R"(\par In data odierna, il Paziente \b Bianchi Anna\b0 , sesso: \b F\b0 , data di nascita: \b 01/01/1980)"
      R"(\b0 , codice fiscale: \b BNCNNA80A41H501U\b0 , recapito preferenziale. \b 333 1234567\b0 , tessera )"
      R"(sanitaria n. \b 80380001\b0 , ASL di provenienza: \b Bologna\b0 , \'e8 stato sottoposto ai seguenti )"
      R"(esami medici: \b Visita cardiologica\b0 , come da richiesta n. \b RIC-45\b0  rilasciata dal medico )"
      R"(richiedente \b Dott.\b0  \b Verdi\b0 .)",
      R"(\par)",
      R"(\par Sulla base dei risultati degli stessi esami, si referta quanto segue:)",
      R"(\par \pard\nowidctlpar\fs28 ______________________________________________________________\fs24)",
      R"(\par \pard\nowidctlpar\qj)",
      R"(\par \b 1. SINTOMI RISCONTRATI)", R"(\par \b0 Dolore toracico\line da due giorni)", R"(\par)",
      R"(\par \b 2. REFERTO MEDICO)", "\\par \\b0 Perch\xE9 \xE8 cos\xEC: nulla di pi\xF9.", R"(\par)",
      R"(\par \b 3. ESAMI RICHIESTI)", R"(\par \b0 )", R"(\par)",
      R"(\par \b 4. INTERVENTI CONSIGLIATI)", R"(\par \b0 Riposo)", R"(\par)",
      R"(\par \b 5. FARMACI PRESCRITTI)", R"(\par \b0 Aspirina 100 mg)", R"(\par)",
      R"(\par \b 6. CONCLUSIONI DIAGNOSTICHE)", R"(\par \b0 Nessuna patologia)", R"(\par)",
      R"(\par \pard\nowidctlpar\fs28 ______________________________________________________________\fs24)",
      R"(\par \pard\nowidctlpar\qj)",
      "\\par \\b Forl\xEC\\b0 , \\b 15/03/2024\\b0 .",
      R"(\par)",
      R"(\par \pard\nowidctlpar\qr\b IL MEDICO REFERTATORE)",
      R"(\par)",
      R"(\par ___________________________)",
      R"(\par (\i Dott. Rossi\i0 ))",
      R"(\par \cf1\f1)",
      R"(\par })",
  });
  // document() builds the bytes from the values map through the lookup at the top of this file.
  const QByteArray actual = document(values);
  // sameBytes compares the whole document at once, so any stray or missing byte, separator or
  // escape fails here.
  EXPECT_TRUE(testing_support::sameBytes(actual, expected));
  // The document opens with "{" and its final "}" closes the only top-level group.
  EXPECT_TRUE(oneGroup(actual));
  // Line breaks from values must become RTF controls and never raw newlines.
  EXPECT_FALSE(actual.contains('\n'));
}

// With an empty map every value is empty, but each fixed label and its formatting are still
// written.
TEST(ReportDocument, AnEmptyReportLeavesEmptyPlacesBetweenItsLabels) {
  const QByteArray actual = document({});
  // Each empty value leaves its bold switches with nothing between them, "\b \b0", so the labels
  // keep their places.
  EXPECT_TRUE(actual.contains(R"(\b0 , sesso: \b \b0 , data di nascita: \b \b0 , codice fiscale: \b \b0 ,)"));
  // The closing place and date and the doctor's name are empty as well, down to "(\i Dott. \i0 )".
  EXPECT_TRUE(actual.endsWith(R"(\par \b \b0 , \b \b0 .\par\par \pard\nowidctlpar\qr\b IL MEDICO REFERTATORE\par)"
                              R"(\par ___________________________\par (\i Dott. \i0 )\par \cf1\f1\par })"));
  EXPECT_TRUE(oneGroup(actual));
}

// Text typed by the user that looks like RTF syntax must be escaped so it prints literally.
TEST(ReportDocument, ValuesHoldingRtfSyntaxStayText) {
  const Values values = {
      {QStringLiteral("txtStudioMedico"), QStringLiteral("Studio {Rossi")},
      {QStringLiteral("txtIntRigo02"), QStringLiteral(R"(C:\Referti\b)")},
      {QStringLiteral("txtPaziente"), QStringLiteral(R"(Bianchi \b Anna })")},
      {QStringLiteral("txtSintomi"), QStringLiteral(R"({\rtf1 \par} fine)")},
      {QString::fromUtf8("txtReferto"), QString::fromUtf8("€ 20 – ☃ \\'e8")},
      {QStringLiteral("txtMedicoRef"), QStringLiteral(R"(\i0 }}}})")},
  };
  const QByteArray actual = document(values);
  // Every "{", backslash and "}" in a value gets a backslash in front of it. IntRigo03 and
  // IntRigo04 are not in the map and give the bare writes "\par " and "\fs24 \par ".
  EXPECT_TRUE(actual.startsWith(
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fnil Verdana;}})"
      R"({\colortbl ;\red0\green0\blue0;})"
      R"(\viewkind4\uc1\pard\nowidctlpar\qc\b\f0\fs40 Studio \{Rossi\par \fs28 C:\\Referti\\b\par \par \fs24 \par )"));
  // The typed "\b" becomes "\\b", so it prints instead of turning bold on, and the typed "}"
  // becomes "\}".
  EXPECT_TRUE(actual.contains(R"(\par In data odierna, il Paziente \b Bianchi \\b Anna \}\b0 , sesso: )"));
  // A whole RTF group typed as symptoms stays text: both braces and the backslashes of "\rtf1" and
  // "\par" are escaped.
  EXPECT_TRUE(actual.contains(R"(\par \b 1. SINTOMI RISCONTRATI\par \b0 \{\\rtf1 \\par\} fine\par)"));
  // The euro and the dash are Windows-1252 bytes; a snowman, which the code page lacks, is a
  // Unicode escape with its one-byte substitute.
  EXPECT_TRUE(actual.contains("\\par \\b 2. REFERTO MEDICO\\par \\b0 \x80 20 \x96 \\u9731? \\\\'e8\\par"));
  // The typed "\i0" and the four braces are escaped, so the italics still end at the document's
  // own \i0.
  EXPECT_TRUE(actual.endsWith(R"(\par (\i Dott. \\i0 \}\}\}\}\i0 )\par \cf1\f1\par })"));
  // oneGroup confirms that none of the escaped braces opened or closed a group.
  EXPECT_TRUE(oneGroup(actual));
}

}  // namespace
