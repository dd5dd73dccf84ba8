/*
 * Builds the privacy consent as RTF and runs the dialog that gathers its values. openPrivacy
 * creates the dialog and copies the patient's data into it from the patient window. On first
 * showing, FormShow loads the practice data from the settings file. "Crea file RTF" hands
 * privacyDocument to the document writer, and privacyDocument reads each control through value()
 * by name. The fields_ hash, filled once by the constructor from kFields, is the shared map from
 * control name to widget. settingsShown_ remembers what was read so that saveSettings, run by
 * "Chiudi" and after the document is opened, writes back only what changed.
 */
#include "patients/tfrmprivacy.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <span>

#include "common/datetext.h"
#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/rtfdocument.h"
#include "common/text.h"
#include "families/controlfilledreport.h"
#include "families/fieldinput.h"
#include "families/generateddocument.h"
#include "patients/tfrmpazienti.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/widgets.h"

namespace patients {

namespace {

// One piece of the document: fixed RTF text, or the value of a control.
using Piece = common::RtfPiece;
// Short names keep the piece tables readable: an F piece is written as it stands, while a V piece
// names a control whose value is fetched through the builder's valueOf when the document is built.
constexpr Piece F(const char* fixed) { return common::rtfFixed(fixed); }
constexpr Piece V(const char* control) { return common::rtfValue(control); }

// The document after the opening font and colour tables, piece by piece, in parts: the
// opening, the patient, the notice, the patient again, the declaration. Accented letters
// stand as the document writes them: mostly as \'xx escapes, as plain Windows-1252
// letters in the data controller's paragraph and in rights 3 and 4.
const Piece kOpening[] = {
    F(R"(\viewkind4\uc1\pard\qc\b\f0\fs40 Consenso al trattamento dei dati personali e sensibili)"),
    F(R"(\par \b0\fs28 (Informativa ai sensi del Regolamento UE 2016/679))"),
    F(R"(\par ______________________________________________________)"),
    F(R"(\par)"),
    F(R"(\par \pard\qj\fs24 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla Protezione )"
      R"(dei Dati - General Data Protection Regulation - GDPR), il presente Studio Medico \b )"),
    V("txtStudioDent"),
    F(R"(\b0 , con sede a \b )"),
    V("txtCittaDent"),
    F(R"(\b0  (\b )"),
    V("txtProvDent"),
    F(R"(\b0 ), CAP: \b )"),
    V("txtCapDent"),
    F(R"(\b0 , in \b )"),
    V("txtIndirizzoDent"),
    F(R"(\b0 , codice fiscale: \b )"),
    V("txtCodFiscDent"),
    F(R"(\b0 , partita IVA: \b )"),
    V("txtIvaDent"),
    F(R"(\b0 , recapiti telefonici: \b )"),
    V("txtTelDent"),
    F(R"(\b0 , informa che i dati anagrafici e sanitari qualificati come personali dalla legge (ivi )"
      R"(compresi dati personali inerenti allo stato di salute, alla vita sessuale e all'origine )"
      R"(razziale ed etnica), ad esso forniti dal Paziente Sig. \b )"),
};

// The patient as both the notice and the declaration name them: name, birth, residence and
// tax code.
const Piece kPatient[] = {
    V("txtPaziente"),
    F(R"(\b0 , nato a \b )"),
    V("txtComuneNasc"),
    F(R"(\b0  (\b )"),
    V("txtProvNasc"),
    F(R"(\b0 ) il \b )"),
    V("txtDataNasc"),
    F(R"(\b0 , residente a \b )"),
    V("txtComuneRes"),
    F(R"(\b0  (\b )"),
    V("txtProvRes"),
    F(R"(\b0 ), CAP: \b )"),
    V("txtCapRes"),
    F(R"(\b0  in \b )"),
    V("txtIndirizzo"),
    F(R"(\b0 , codice fiscale: \b )"),
    V("txtCodFisc"),
};

// Begins right after the patient's tax code in the first pass over kPatient, and ends inside "Io
// sottoscritto \b " so that the second pass over kPatient continues that sentence in bold. Every V
// piece in all parts sits between \b and \b0, so each inserted value prints bold and the text
// after it does not.
const Piece kNotice[] = {
    F(R"(\b0 , recapito telefonico: \b )"),
    V("txtRecapito"),
    F(R"(\b0 , saranno trattati come di seguito descritto:)"),
    F(R"(\par)"),
    F(R"(\par \b 1. Finalit\'e0 e modalit\'e0 del trattamento cui sono destinati i dati.)"),
    F(R"(\par \b0 I dati verranno trattati per le esigenze contrattuali e per i conseguenti adempimenti )"
      R"(degli obblighi legali e contrattuali da esse derivanti (adempimenti amministrativi e contabili )"
      R"(quali la gestione dei contratti, la fatturazione, il recupero dei crediti e l'archiviazione )"
      R"(storica). I dati verranno raccolti, conservati e trattati su supporti cartacei, elettronici o )"
      R"(telematici in modo da garantirne la sicurezza e la riservatezza, secondo la politica di )"
      R"(sicurezza adottata dallo Studio. Il trattamento avr\'e0 luogo per tutta la durata del rapporto )"
      R"(contrattuale e, successivamente, per l'espletamento degli adempimenti previsti dalla legge e )"
      R"(per future finalit\'e0 fiscali tra lo Studio e il Paziente.)"),
    F(R"(\par)"),
    F(R"(\par \b 2. Natura obbligatoria o facoltativa del conferimento e conseguenze al rifiuto del )"
      R"(consenso.)"),
    F(R"(\par \b0 Il conferimento dei dati \'e8 obbligatorio per tutto quanto richiesto dagli obblighi )"
      R"(legali e contrattuali: l'eventuale rifiuto a fornirli o al successivo trattamento potr\'e0 )"
      R"(determinare l'impossibilit\'e0 per lo Studio di proseguire il rapporto. Il mancato conferimento )"
      R"(di dati non riconducibili a tali obblighi sar\'e0 valutato di volta in volta dallo Studio, in )"
      R"(relazione all'importanza dei dati richiesti per la gestione del rapporto.)"),
    F(R"(\par)"),
    F(R"(\par \b 3. Soggetti che possono venire a conoscenza dei dati.)"),
    F(R"(\par \b0 I dati potranno essere comunicati a, o venire a conoscenza di: medici sostituti, )"
      R"(laboratori di analisi, medici specialisti, farmacisti, aziende ospedaliere, case di cura )"
      R"(private e consulenti fiscali; ove previsto dalla legge, Agenzia delle Entrate, Aziende )"
      R"(Sanitarie Locali, Servizio Sanitario Nazionale, INPS e INAIL; soggetti terzi operanti in Italia )"
      R"(che forniscono servizi o consulenze allo Studio. I dati non saranno comunicati all'estero n\'e9 )"
      R"(a organizzazioni internazionali, non saranno diffusi senza l'autorizzazione degli interessati e )"
      R"(non saranno comunicati a categorie di soggetti diverse da quelle indicate nella presente )"
      R"(informativa. Potranno accedere ai dati il personale amministrativo e tecnico dello Studio, )"
      R"(tenuto al segreto dal codice civile e dal codice penale, i collaboratori esterni nominati dal )"
      R"(titolare e vincolati da apposita clausola contrattuale, e il personale addetto alla )"
      R"(manutenzione delle banche dati e della rete, anch'esso vincolato da apposita clausola )"
      R"(contrattuale.)"),
    F(R"(\par)"),
    F(R"(\par \b 4. Diritti degli interessati.)"),
    F(R"(\par \b0 Gli interessati potranno esercitare i diritti loro riconosciuti dal Regolamento )"
      R"(Generale sulla Protezione dei Dati, nei limiti e alle condizioni da esso previsti.)"),
    F(R"(\par)"),
    F(R"(\par \b 5. Titolare del trattamento dati.)"),
    F(R"(\par \b0 Titolare del trattamento dei dati, nonché Responsabile del trattamento e Responsabile )"
      R"(protezione dati (RPD) o Data Protection Officer (DPO) è lo Studio Medico, rappresentato dal )"
      R"(Dott. \b )"),
    V("txtPrivacy"),
    F(R"(\b0 , domiciliato per la carica nella sede dello stesso Studio.)"),
    F(R"(\par)"),
    F(R"(\par \pard\qc\b Consenso dell'interessato)"),
    F(R"(\par \pard\qj\b0 Ricevuta l'informativa, il Paziente acconsente al trattamento e alla )"
      R"(comunicazione dei propri dati personali nei limiti, per le finalit\'e0 e per la durata )"
      R"(indicati, consapevole che il rifiuto anche di una sola delle finalit\'e0 obbliga lo Studio a )"
      R"(non erogare le prestazioni. Il consenso al trattamento dei dati sensibili deve essere espresso )"
      R"(in forma scritta. I dati personali restano conservati per tutto il periodo di cura ed entro i )"
      R"(limiti previsti per la conservazione dei dati e delle cartelle cliniche; i dati utilizzati per )"
      R"(gli adempimenti fiscali per i periodi previsti dalla normativa fiscale e dal codice civile.)"),
    F(R"(\par)"),
    F(R"(\par \pard\qc\b Diritto di accesso ai dati personali ed altri diritti)"),
    F(R"(\par \pard\qj 1.\b0  L'interessato ha diritto di ottenere la conferma dell'esistenza o meno di )"
      R"(dati personali che lo riguardano, anche se non ancora registrati, e la loro comunicazione in )"
      R"(forma intelligibile.)"),
    F(R"(\par \b 2.\b0  L'interessato ha diritto di ottenere l'indicazione: a) dell'origine dei dati )"
      R"(personali; b) delle finalit\'e0 e modalit\'e0 del trattamento; c) della logica applicata in )"
      R"(caso di trattamento effettuato con l'ausilio di strumenti elettronici; d) degli estremi )"
      R"(identificativi del titolare, dei responsabili e del rappresentante designato; e) dei soggetti o )"
      R"(delle categorie di soggetti ai quali i dati personali possono essere comunicati.)"),
    F(R"(\par \b 3.\b0  L’interessato ha diritto di ottenere: a) l’aggiornamento, la rettificazione )"
      R"(ovvero, quando vi ha interesse, l’integrazione dei dati; b) la cancellazione, la trasformazione )"
      R"(in forma anonima o il blocco dei dati trattati in violazione di legge; c) l’attestazione che le )"
      R"(operazioni di cui alle lettere a) e b) sono state portate a conoscenza di coloro ai quali i )"
      R"(dati sono stati comunicati, eccettuato il caso in cui tale adempimento si riveli impossibile o )"
      R"(comporti un impiego di mezzi manifestamente sproporzionato rispetto al diritto tutelato; d) la )"
      R"(portabilità dei dati verso un altro titolare del trattamento.)"),
    F(R"(\par \b 4.\b0  L’interessato ha diritto di opporsi, in tutto o in parte: a) per motivi )"
      R"(legittimi al trattamento dei dati personali che lo riguardano; b) al trattamento dei dati a )"
      R"(fini di invio di materiale pubblicitario, di vendita diretta, di ricerche di mercato o di )"
      R"(comunicazione commerciale. L’interessato ha inoltre il diritto di revocare il consenso in )"
      R"(qualsiasi momento, senza pregiudicare la liceità del trattamento basata sul consenso prestato )"
      R"(prima della revoca, e di proporre reclamo all’autorità di controllo. Tali diritti potranno )"
      R"(essere esercitati nei confronti del titolare del trattamento dei dati.)"),
    F(R"(\par)"),
    F(R"(\par \pard\qc\b DICHIARAZIONE DEL PAZIENTE)"),
    F(R"(\par)"),
    F(R"(\par \pard\qj\b0 Io sottoscritto \b )"),
};

// Follows the patient's tax code in the second pass. txtPrivacy appears here and in kNotice, so
// one field fills both places. \cf1 and \f1 refer to the colour and font tables written before
// kOpening, and the final brace closes the RTF group, so no part can follow this one.
const Piece kDeclaration[] = {
    F(R"(\b0 , esprimo il mio libero consenso al trattamento dei dati personali e particolari. A tal )"
      R"(fine dichiaro di essere stato informato su:)"),
    F(R"(\par \b 1)\b0  le finalit\'e0 e le modalit\'e0 del trattamento cui sono destinati i dati, )"
      R"(connesse alle attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte dal medico a )"
      R"(tutela della mia salute;)"),
    F(R"(\par \b 2)\b0  i soggetti ai quali i dati possono essere comunicati (medici sostituti, )"
      R"(laboratorio di analisi, medici specialisti, farmacisti, aziende ospedaliere, case di cura )"
      R"(private e consulenti fiscali) o che possono venirne a conoscenza in qualit\'e0 di incaricati;)"),
    F(R"(\par \b 3)\b0  il diritto di accesso ai dati e di chiederne l'aggiornamento, la rettificazione, )"
      R"(l'integrazione e la cancellazione, nonch\'e9 di opporsi all'invio di comunicazioni commerciali;)"),
    F(R"(\par \b 4)\b0  il nome del medico che sar\'e0 titolare del trattamento dei dati personali, )"
      R"(domiciliato per la carica presso il presente Studio;)"),
    F(R"(\par \b 5)\b0  la necessit\'e0 di fornire i dati richiesti per poter ottenere prestazioni )"
      R"(mediche adeguate.)"),
    F(R"(\par Con la presente, esprimo il mio consenso al trattamento dei dati personali e sensibili al )"
      R"(Dottor \b )"),
    V("txtPrivacy"),
    F(R"(\b0  esclusivamente per le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte a )"
      R"(tutela della mia salute.)"),
    F(R"(\par)"),
    F(R"(\par \b )"),
    V("txtLuogo"),
    F(R"(\b0 , \b )"),
    V("txtData"),
    F(R"(\b0 .)"),
    F(R"(\par)"),
    F(R"(\par \pard\qr\b Firma del Paziente per accettazione)"),
    F(R"(\par)"),
    F(R"(\par _______________________________)"),
    F(R"(\par \b0)"),
    F(R"(\par \pard\cf1\b\f1)"),
    F(R"(\par })"),
};

}  // namespace

// Writes the font and colour tables first, then the five parts in order. Each V piece calls
// valueOf again, so txtPaziente, for example, is read twice because kPatient is written twice:
// once in the notice and once in the declaration.
QByteArray privacyDocument(const std::function<QString(const QString& control)>& valueOf) {
  common::RtfText document;
  document.fixed(common::rtfOpening());
  // The order is fixed because each part ends mid-sentence where the next begins: kOpening stops
  // at "Paziente Sig. \b " and kPatient starts with the name.
  for (std::span<const Piece> part : {std::span<const Piece>(kOpening), std::span<const Piece>(kPatient),
                                       std::span<const Piece>(kNotice), std::span<const Piece>(kPatient),
                                       std::span<const Piece>(kDeclaration)})
    document.pieces(part, valueOf);
  return document.bytes();
}

// Reads the patient window's controls by name and writes them into the new dialog before it is
// shown. Names the dialog does not have are ignored by setValue.
void openPrivacy(TfrmPazienti* window) {
  const families::ControlSource patient(window);
  platform::runTransient<TfrmPrivacy>(window, [&patient](TfrmPrivacy& privacy) {
    // Surname, a space, then given name. With both empty this gives a single space, which value()
    // trims to an empty name in the document.
    privacy.setValue(QStringLiteral("txtPaziente"),
                     patient.text(QStringLiteral("txtCognome")) + QLatin1Char(' ') + patient.text(QStringLiteral("txtNome")));
    // These controls carry the same names in both windows, so each is copied one to one, including
    // the data controller's name in txtPrivacy.
    for (const char* name : {"txtComuneNasc", "txtProvNasc", "txtDataNasc", "txtComuneRes", "txtProvRes", "txtIndirizzo",
                             "txtCodFisc", "txtRecapito", "txtPrivacy"})
      privacy.setValue(QString::fromLatin1(name), patient.text(QString::fromLatin1(name)));
    // The patient window calls the postcode txtCap, while this dialog calls it txtCapRes.
    privacy.setValue(QStringLiteral("txtCapRes"), patient.text(QStringLiteral("txtCap")));
    // The signature date defaults to today, in the text form common::dateText gives. It can still
    // be edited before the document is built.
    privacy.setValue(QStringLiteral("txtData"), common::dateText(QDate::currentDate()));
  });
}

}  // namespace patients

namespace {

// Edit gives a line edit with a label in front. Province gives a fixed-width province combo with
// no label.
enum class Kind { Edit, Province };
// Digits filters keys to digits, and Upper turns typed letters to upper case. Both apply to line
// edits only, since the combo branch ignores the rule.
enum class Rule { None, Digits, Upper };
// The enumerator order is used as the index into the constructor's panels array (practice,
// patient, signature), so the two must stay in step.
enum class Group { Practice, Patient, Signature };

// The fields in the order of the Enter chain; `row` places them in their group, `key` is
// the practice datum's settings key, `usual` the text the field usually holds at its longest,
// which it always shows whole.
struct Field {
  // The control's object name and its key in fields_. It must match the names used by the V pieces
  // and, for the copied fields, the names in the patient window.
  const char* name;
  const char* caption;  // the label; for a province, its accessible name (it has no label)
  // Chooses the widget built for the field.
  Kind kind;
  // Applied only when kind is Edit.
  Rule rule;
  // Centres the text of the line edit.
  bool centred;
  // The panel the field goes into.
  Group group;
  // Consecutive entries with the same group and row share one horizontal line. A row split by
  // another entry would open a second line.
  int row;
  // When set, the field is loaded from the settings section on showing and written back by
  // saveSettings. This also holds for txtLuogo in the signature group.
  const char* key;
  // When set, the line edit is sized by families::fitUsualText to show this text.
  const char* usual = nullptr;
};

namespace usual = families::usual;

// The order here is the layout order, the Enter order, and the order keys are read and written.
// For example, txtIvaDent and txtCodFiscDent are adjacent with row 2 in the practice group, so
// they share one line with their labels.
const Field kFields[] = {
    {"txtStudioDent", "Studio Medico:", Kind::Edit, Rule::None, false, Group::Practice, 0, "Studio Medico"},
    {"txtTelDent", "Recapiti telefonici:", Kind::Edit, Rule::None, false, Group::Practice, 1, "Recapiti Studio"},
    {"txtIvaDent", "Partita IVA:", Kind::Edit, Rule::Digits, false, Group::Practice, 2, "Partita Iva Studio",
     usual::kVatNumber},
    {"txtCodFiscDent", "C.F.", Kind::Edit, Rule::Upper, false, Group::Practice, 2, "Codice Fiscale Studio",
     usual::kTaxCode},
    {"txtCittaDent", "Comune sede legale:", Kind::Edit, Rule::None, false, Group::Practice, 3, "Comune Sede",
     usual::kTown},
    {"txtProvDent", "Provincia sede legale", Kind::Province, Rule::Upper, false, Group::Practice, 3, "Provincia Sede"},
    {"txtIndirizzoDent", "Via e numero civico:", Kind::Edit, Rule::None, false, Group::Practice, 4, "Via Sede"},
    {"txtCapDent", "CAP:", Kind::Edit, Rule::None, false, Group::Practice, 4, "Cap Sede", usual::kPostcode},
    {"txtPaziente", "Cognome e nome Paziente:", Kind::Edit, Rule::None, false, Group::Patient, 0, nullptr},
    {"txtComuneNasc", "Comune di nascita:", Kind::Edit, Rule::None, false, Group::Patient, 1, nullptr, usual::kTown},
    {"txtProvNasc", "Provincia di nascita", Kind::Province, Rule::Upper, false, Group::Patient, 1, nullptr},
    // The date of birth opens the next row: beside a whole town and its province it would
    // not fit in the form's width.
    {"txtDataNasc", "Data di nascita:", Kind::Edit, Rule::None, true, Group::Patient, 2, nullptr, usual::kDate},
    {"txtCodFisc", "C.F.", Kind::Edit, Rule::Upper, false, Group::Patient, 2, nullptr, usual::kTaxCode},
    {"txtComuneRes", "Comune di residenza:", Kind::Edit, Rule::None, false, Group::Patient, 3, nullptr, usual::kTown},
    {"txtProvRes", "Provincia di residenza", Kind::Province, Rule::Upper, false, Group::Patient, 3, nullptr},
    {"txtIndirizzo", "Via e numero civico:", Kind::Edit, Rule::None, false, Group::Patient, 4, nullptr},
    {"txtCapRes", "CAP:", Kind::Edit, Rule::None, false, Group::Patient, 4, nullptr, usual::kPostcode},
    {"txtRecapito", "Tel.", Kind::Edit, Rule::None, false, Group::Patient, 5, nullptr},
    {"txtPrivacy", "Titolare Privacy:", Kind::Edit, Rule::None, false, Group::Patient, 5, nullptr},
    {"txtData", "Data:", Kind::Edit, Rule::None, true, Group::Signature, 0, nullptr, usual::kDate},
    {"txtLuogo", "Luogo:", Kind::Edit, Rule::None, false, Group::Signature, 0, "Luogo"},
};

// The stretch of a field in its row: provinces, postcodes and dates stay small.
int stretchOf(const Field& field) {
  // A province has a fixed width of 52, so it takes no spare width.
  if (field.kind == Kind::Province) return 0;
  const QByteArray name(field.name);
  // Postcodes and dates get 1 against 3 for the others. In practice row 4, for example, the
  // address gets three quarters of the spare width and the postcode one quarter.
  if (name.startsWith("txtCap") || name == "txtDataNasc" || name == "txtData") return 1;
  return 3;
}

}  // namespace

// Fixed size 553 by 611: banner, three stacked groups of fields, then the buttons.
TfrmPrivacy::TfrmPrivacy(QWidget* owner)
    : FixedDialog(owner, QStringLiteral(" Esporta e stampa Modulo Privacy"), QSize(553, 611), Placement::Screen) {
  imgTitolo = new platform::Picture(QStringLiteral("imgTitolo"), QStringLiteral("banner_privacy.svg"), QSize(529, 78), this);
  imgTitolo->setAccessibleName(QStringLiteral("Modulo per il consenso al trattamento dei dati personali e sensibili"));

  // The practice panel is white and the patient panel tinted, both with the same border colour and
  // a radius argument of 6.
  auto* practice = new platform::Panel(QStringLiteral("shpStudio"), Qt::white, QColor(0x9C, 0xC3, 0xE6), 6, this);
  auto* patient = new platform::Panel(QStringLiteral("shpPaziente"), QColor(0xE6, 0xEE, 0xF7), QColor(0x9C, 0xC3, 0xE6), 6, this);
  // The signature group has no frame, which is why its margins below are zero.
  auto* signature = new QWidget(this);
  QWidget* const panels[] = {practice, patient, signature};
  QVBoxLayout* rows[3];
  // g follows Group: 0 practice, 1 patient, 2 signature, the signature one without margins.
  for (int g = 0; g < 3; ++g) {
    rows[g] = new QVBoxLayout(panels[g]);
    rows[g]->setContentsMargins(g == 2 ? 0 : 10, g == 2 ? 0 : 8, g == 2 ? 0 : 10, g == 2 ? 0 : 8);
    rows[g]->setSpacing(4);
  }

  // Collects the inputs in kFields order for the Enter chain, with labels left out.
  QList<QWidget*> order;
  QHBoxLayout* line = nullptr;
  const Field* previous = nullptr;
  for (const Field& entry : kFields) {
    const int group = static_cast<int>(entry.group);
    QWidget* parent = panels[group];
    // A new line opens on the first entry and whenever group or row changes from the previous
    // entry.
    if (!previous || previous->group != entry.group || previous->row != entry.row) {
      line = new QHBoxLayout;
      line->setSpacing(6);
      rows[group]->addLayout(line);
    }
    previous = &entry;
    const QString name = QString::fromLatin1(entry.name);
    QWidget* input = nullptr;
    // A province gets no label, so its caption becomes the accessible name instead.
    if (entry.kind == Kind::Province) {
      QComboBox* combo = platform::provinceCombo(name, parent);
      combo->setAccessibleName(QString::fromUtf8(entry.caption));
      combo->setFixedWidth(52);
      input = combo;
    } else {
      auto* edit = new QLineEdit(parent);
      edit->setObjectName(name);
      if (entry.centred) edit->setAlignment(Qt::AlignCenter);
      // Sizing is applied before the key filters; none of these steps depend on each other.
      if (entry.usual) families::fitUsualText(edit, QString::fromLatin1(entry.usual));
      if (entry.rule == Rule::Digits) platform::applyDigitKeyFilter(edit);
      if (entry.rule == Rule::Upper) platform::applyUpperCaseOnTyping(edit);
      // The label goes into the line before the field, so each line reads label, field, label,
      // field.
      line->addWidget(platform::labelFor(edit, QString::fromUtf8(entry.caption), parent));
      input = edit;
    }
    // The name is the key, so two entries with one name would leave only the later widget
    // reachable.
    fields_.insert(name, input);
    order << input;
    // The highlight wrapper's name drops the "txt" prefix: "txtCapDent" becomes "effCapDent". The
    // field's stretch is set on the wrapper, not on the input.
    line->addWidget(new platform::HighlightField(input, QStringLiteral("eff") + name.mid(3), parent), stretchOf(entry));
  }
  // The three province members point at the same combos held in fields_. FormShow dereferences
  // them without a check.
  txtProvDent = qobject_cast<QComboBox*>(fields_.value(QStringLiteral("txtProvDent")));
  txtProvNasc = qobject_cast<QComboBox*>(fields_.value(QStringLiteral("txtProvNasc")));
  txtProvRes = qobject_cast<QComboBox*>(fields_.value(QStringLiteral("txtProvRes")));
  new platform::EnterChain(order, true, this);

  // Both buttons get the same minimum size, the hand cursor, and a press on Enter.
  btnChiudi = platform::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
  btnRTF = platform::button(QStringLiteral("btnRTF"), QStringLiteral("Crea file RTF"), this);
  for (QPushButton* b : {btnChiudi, btnRTF}) {
    b->setMinimumSize(137, 28);
    b->setCursor(Qt::PointingHandCursor);
    platform::pressOnEnter(b);
  }
  // "Chiudi" sits on the left and "Crea file RTF" on the right, with the free space between them.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnChiudi);
  buttons->addStretch(1);
  buttons->addWidget(btnRTF);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(imgTitolo, 0, Qt::AlignHCenter);
  layout->addWidget(practice);
  layout->addWidget(patient);
  layout->addWidget(signature);
  // In the fixed-size dialog the spare height gathers here, keeping the buttons at the bottom.
  layout->addStretch(1);
  layout->addLayout(buttons);

  platform::on(btnChiudi, &QPushButton::clicked, this, &TfrmPrivacy::btnChiudiClick);
  platform::on(btnRTF, &QPushButton::clicked, this, &TfrmPrivacy::btnRTFClick);
}

// Null for a name not in fields_.
QWidget* TfrmPrivacy::field(const QString& name) const { return fields_.value(name); }

// Null for a province combo as well as for an unknown name.
QLineEdit* TfrmPrivacy::edit(const QString& name) const { return qobject_cast<QLineEdit*>(field(name)); }

// Trimmed text, so " Rossi " gives "Rossi". An unknown name gives an empty string.
QString TfrmPrivacy::value(const QString& name) const {
  const QWidget* control = field(name);
  return control ? common::trimmed(platform::controlText(control)) : QString();
}

// A name that is not in fields_ is silently ignored.
void TfrmPrivacy::setValue(const QString& name, const QString& text) {
  if (QWidget* control = field(name)) platform::setControlText(control, text);
}

// Spontaneous show events come from the window system, for example on restoring a minimised
// window. Only a show by the program loads the settings, so text typed since is not overwritten.
void TfrmPrivacy::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TfrmPrivacy::FormShow() {
  // The province texts stay, those the opener wrote among them; no list entry is chosen.
  for (QComboBox* combo : {txtProvDent, txtProvNasc, txtProvRes}) {
    // The text is saved first because clearing the current index also clears an editable combo's
    // text.
    const QString text = combo->currentText();
    // Limits typing in the province to two characters.
    combo->lineEdit()->setMaxLength(2);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  }
  // The practice data as stored; a missing file or key shows an empty field, and so does a
  // file that cannot be read (saving will then say what is wrong).
  try {
    // Read here rather than in the constructor, so values copied in by openPrivacy are already
    // present. Only entries with a key are touched, and the settings values replace them.
    const common::IniFile settings(common::settingsPath());
    // show both displays the stored value and remembers it for saveSettings.
    for (const Field& entry : kFields)
      if (entry.key)
        settingsShown_.show(field(QString::fromLatin1(entry.name)),
                            settings.readString(settingsSection(), QString::fromLatin1(entry.key)));
  } catch (const common::IniError&) {
    // Every keyed field is still passed through show, so saveSettings has a remembered value for
    // each key.
    for (const Field& entry : kFields)
      if (entry.key) settingsShown_.show(field(QString::fromLatin1(entry.name)), QString());
  }
}

// Collects every keyed field and writes them in one call. An IniError from reading or writing
// leads to a message and false.
bool TfrmPrivacy::saveSettings() {
  try {
    // Each key as it was read unless its field shows something else now (a value longer than
    // its field shows cut, and is kept whole); all of them in one replacement of the file.
    std::vector<std::pair<QString, QString>> values;
    for (const Field& entry : kFields)
      if (entry.key) {
        const QString name = QString::fromLatin1(entry.name);
        // left receives the field and its current trimmed value and returns what should be stored
        // under the key.
        values.emplace_back(QString::fromLatin1(entry.key), settingsShown_.left(field(name), value(name)));
      }
    // The file is opened again at save time, not kept from FormShow.
    common::IniFile settings(common::settingsPath());
    settings.writeStrings(settingsSection(), values);
    return true;
  } catch (const common::IniError& e) {
    // A full disk is named after the message, which otherwise sends the user to the folder's
    // permissions.
    platform::error(this, common::withDiskFullSentence(settingsFailureMessage(), e, QStringLiteral("\n\r\n\r")));
    // Returning false keeps the dialog open in both callers, so the typed data are not lost.
    return false;
  }
}

// Closes as accepted only after the practice data are stored. Otherwise the dialog stays open.
void TfrmPrivacy::btnChiudiClick() {
  if (saveSettings()) closeDialog(Accepted);
}

// Passes the confirmation question, the file name, a builder that makes the document from the
// fields' trimmed values, and the question about opening it.
void TfrmPrivacy::btnRTFClick() {
  const auto outcome = families::writeGeneratedDocument(
      this, questionBefore(), documentName(),
      [this] { return patients::privacyDocument([this](const QString& control) { return value(control); }); },
      questionAfter());
  // Once the document is open the window closes, keeping the practice data typed here
  // like "Chiudi" does; if they cannot be stored the window stays open.
  if (outcome == families::DocumentOutcome::WrittenOpened && saveSettings()) closeDialog(Accepted);
}
