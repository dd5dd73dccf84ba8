/*
 * Checks the help text the patient window shows: its exact title, that there are exactly seventeen
 * paragraphs, the whole first paragraph, the opening, closing or inner wording of the others, and
 * the layout rules every paragraph keeps. Quoted pairs a paragraph number, counted from 1, with
 * the wording expected in it. The three table-driven tests run these pairs through paragraph() to
 * reach the text. Each test fetches helpParagraphs() afresh, and every test that indexes by number
 * first asserts the count.
 */
#include "patients/helptext.h"

#include <gtest/gtest.h>

namespace {

// Tests compare the list's size against this with ASSERT_EQ before indexing, so a shorter list
// stops the test before paragraph() calls at() past the end.
constexpr qsizetype kParagraphs = 17;

// Paragraphs are counted from 1, as the user reads them in the help window.
QString paragraph(const QStringList& p, int number) {
  // There is no range check here. Number 1 reads index 0 and number 17 reads index 16, so callers
  // must have checked the size first.
  return p.at(number - 1);
}

// The title must match exactly, including its closing full stop.
TEST(PatientHelp, TitleAndParagraphCount) {
  EXPECT_EQ(patients::helpTitle(), QStringLiteral("Applicazione Archivio Pazienti."));
  EXPECT_EQ(patients::helpParagraphs().size(), kParagraphs);
}

// This is the only paragraph compared whole. The others are checked by prefix, suffix or inner
// sentence, so their remaining wording can change without failing these tests.
TEST(PatientHelp, FirstParagraphIsWordForWord) {
  const QStringList p = patients::helpParagraphs();
  ASSERT_EQ(p.size(), kParagraphs);
  EXPECT_EQ(paragraph(p, 1),
            QStringLiteral("L'applicazione Archivio Pazienti permette di memorizzare non solo i dati anagrafici di ciascun "
                           "assistito ma anche l'ASL di provenienza, il codice del servizio sanitario nazionale, la "
                           "situazione dei pagamenti effettuati o in sospeso e un'articolata cartella clinica in cui "
                           "riportare patologie, malattie pregresse, allergie, anamnesi, vaccinazioni, visite mediche, "
                           "esami, interventi, terapie e farmaci assunti."));
}

// Used by the prefix, suffix and inner-sentence tests. number is the reader's paragraph number,
// not a list index.
struct Quoted {
  int number;
  QString text;
};

TEST(PatientHelp, ParagraphsOpenWithTheirWording) {
  const Quoted cases[] = {
      {2, QStringLiteral("In particolare, la sezione Informazioni Anagrafiche permette di registrare i dati di ciascun "
                         "paziente")},
      {3, QStringLiteral("La sezione Anamnesi Medica \u00e8 pensata per memorizzare")},
      {4, QStringLiteral("La sezione Analisi Cliniche mette a disposizione dei campi di testo")},
      {5, QStringLiteral("La sezione Prestazioni Eseguite serve a tenere traccia di ogni singolo intervento")},
      {6, QStringLiteral("La sezione Storico Terapie \u00e8 pensata per annotare")},
      {7, QStringLiteral("La sezione Cartella Clinica permette al medico di gestire una cartella abbinata alla scheda "
                         "corrente")},
      {8, QStringLiteral("Per inserire una nuova scheda, \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi "
                         "di testo e premere Salva.")},
      {9, QStringLiteral("Il pulsante Trova consente di effettuare ricerche avanzate in archivio funzionanti anche con "
                         "chiave parziale")},
      {10, QStringLiteral("Il pulsante Duplica \u00e8 utile se si ha bisogno di registrare due o pi\u00f9 schede relative "
                          "allo stesso paziente")},
      {11, QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun paziente fino a tre file di "
                          "qualsiasi genere")},
      {12, QStringLiteral("Appositi pulsanti consentono di controllare la validit\u00e0 del codice fiscale del paziente")},
      {13, QStringLiteral("La scheda anagrafica di ogni singolo paziente pu\u00f2 essere visualizzata in anteprima o "
                          "stampata su carta")},
      {14, QStringLiteral("L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la "
                          "compilazione dei preventivi e delle fatture")},
      {15, QStringLiteral("La funzione Duplica \u00e8 particolarmente utile se si vuole registrare le diverse tariffe "
                          "applicate alle varie confezioni dello stesso farmaco.")},
      {16, QStringLiteral("Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo "
                          "una certa quantit\u00e0.")},
      {17, QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando pi\u00f9 "
                          "filtri di ricerca contemporaneamente.")},
  };
  const QStringList p = patients::helpParagraphs();
  ASSERT_EQ(p.size(), kParagraphs);
  for (const Quoted& c : cases) {
    // Tags any failure inside the loop with the paragraph number, because every case runs the same
    // EXPECT line.
    SCOPED_TRACE(c.number);
    // Streams the actual paragraph into the failure message, so a mismatch shows the full text
    // that was found.
    EXPECT_TRUE(paragraph(p, c.number).startsWith(c.text)) << paragraph(p, c.number).toStdString();
  }
}

TEST(PatientHelp, ParagraphsCloseWithTheirWording) {
  // Only paragraphs 5 and 9 have their closing sentence pinned down.
  const Quoted cases[] = {
      {5, QStringLiteral("L'elenco delle prestazioni pu\u00f2 essere esportato in un foglio di Excel.")},
      {9, QStringLiteral("I risultati di ciascuna ricerca possono essere stampati.")},
  };
  const QStringList p = patients::helpParagraphs();
  ASSERT_EQ(p.size(), kParagraphs);
  for (const Quoted& c : cases) {
    SCOPED_TRACE(c.number);
    // The closing sentence must stand on its own, not as the tail of a longer one.
    EXPECT_TRUE(paragraph(p, c.number).endsWith(QLatin1Char(' ') + c.text)) << paragraph(p, c.number).toStdString();
  }
}

TEST(PatientHelp, ParagraphsHoldTheirSentences) {
  // Checks sentences that sit inside a paragraph, wherever they fall in it.
  const Quoted cases[] = {
      {10, QStringLiteral("In tal caso, pu\u00f2 essere utile inserire il numero 2 dopo il nome")},
      {12, QStringLiteral("Se il numero di partita IVA \u00e8 esatto, il software indicher\u00e0 quale Ufficio provinciale "
                          "lo ha rilasciato.")},
  };
  const QStringList p = patients::helpParagraphs();
  ASSERT_EQ(p.size(), kParagraphs);
  for (const Quoted& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_TRUE(paragraph(p, c.number).contains(c.text)) << paragraph(p, c.number).toStdString();
  }
}

// The help window joins the paragraphs with an empty line, so a paragraph may hold no line
// break of its own and must not be blank.
TEST(PatientHelp, ParagraphsAreSingleLinesOfText) {
  // Unlike the other tests, this does not assert the count. It checks every paragraph that is
  // returned, so an empty list passes this test.
  const QStringList p = patients::helpParagraphs();
  for (qsizetype i = 0; i < p.size(); ++i) {
    // i + 1 reports the paragraph by the number the user reads, matching the other tests' traces.
    SCOPED_TRACE(i + 1);
    const QString& t = p.at(i);
    // trimmed() makes a paragraph of only spaces or tabs count as blank too.
    EXPECT_FALSE(t.trimmed().isEmpty());
    EXPECT_FALSE(t.contains(QLatin1Char('\r')));
    EXPECT_FALSE(t.contains(QLatin1Char('\n')));
    // Comparing with its trimmed form catches any whitespace at either end, including tabs, not
    // only spaces.
    EXPECT_EQ(t, t.trimmed()) << "blank at the start or end";
    EXPECT_FALSE(t.contains(QStringLiteral("  "))) << "double blank";
  }
}

}  // namespace
