#pragma once
// The register window: the editor of one archive of fixed-size records, with its toolbar
// of record commands (new, duplicate, save, first, previous, next, last, and the window's
// own search, attach, print, export, help and exit) and the position label. The record on
// screen lives in the window's controls, each named after its record field; a member
// window gives its table, builds its sections from tables of captioned fields and adds its
// own checks and clears.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/recordcursor.h"
#include "families/fieldbindings.h"
#include "families/fieldinput.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/windows.h"

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QLineEdit;
namespace platform {
class StatusHint;
}

namespace families {

class RecordBrowserForm;

// What a button does: a command run on the window it belongs to. Tables name a member's
// handler with act(&TfrmServizi::btnValoreClick).
using Command = std::function<void(RecordBrowserForm&)>;

template <class Window>
Command act(void (Window::*handler)()) {
  return [handler](RecordBrowserForm& window) { (static_cast<Window&>(window).*handler)(); };
}

// One button of the toolbar.
struct ToolbarButton {
  QString name;            // "cmdSalva"
  QString picture;         // its picture file
  QSize size;              // 37 x 39, or 148 x 32 for a picture that carries its caption
  QString accessibleName;  // what it does, for screen readers and tests
  QString hint;            // its status text
  Command action;          // what a click runs
};

// A button of the usual toolbar set (cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile,
// cmdAnteprima, cmdStampa, cmdPDF, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo, cmdEsporta,
// cmdGuida, cmdEsci) with its picture, size and accessible name. `hint` replaces the usual
// status text, `action` the family's command (new, duplicate, save, browse, help, exit); a
// button the family has no command for (search, attach, print, export) must be given one.
ToolbarButton standardButton(const char* name, const QString& hint = QString(), Command action = {});
ToolbarButton standardButton(const char* name, Command action);

// The usual status text of a toolbar button; empty for one that has none.
QString standardHint(const QString& buttonName);

// One white group of the toolbar; the position label stands in the group that holds it.
struct ToolbarGroup {
  QList<ToolbarButton> buttons;
  bool holdsPosition = false;  // the position label sits after the group's second button
};

// The browse group every register has: first, previous, the position label, next, last.
ToolbarGroup navigationGroup();
// The same group with a member's own hints, in the order first, previous, next, last.
ToolbarGroup navigationGroup(const QString& first, const QString& previous, const QString& next, const QString& last);

// Which box shows a failed command; each member names its own.
struct FailureBoxes {
  platform::BoxKind browse = platform::BoxKind::Error;  // the four browse commands
  platform::BoxKind save = platform::BoxKind::Error;
  platform::BoxKind duplicate = platform::BoxKind::Error;
  platform::BoxKind newDocument = platform::BoxKind::Error;  // a numbered editor's New
  // A browse command whose failure a member shows in a box of its own (the document
  // editors: a warning in First, an error in the other three); the others use `browse`.
  std::optional<platform::BoxKind> first = std::nullopt;
  std::optional<platform::BoxKind> previous = std::nullopt;
  std::optional<platform::BoxKind> next = std::nullopt;
  std::optional<platform::BoxKind> last = std::nullopt;

  // The box of a failed browse command.
  platform::BoxKind browseBox(common::BrowseCommand command) const;
};

// The notices and confirmations of the record commands. A member whose wording differs gives
// its own; the others keep the family's.
struct BrowserMessages {
  QString duplicateNotStored = QStringLiteral(
      "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
  QString duplicated = QStringLiteral(
      "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
      "inserire la scheda in archivio.");
  QString updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
  QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
};

struct RecordBrowserTable {
  QString caption;
  std::function<QString()> archivePath;  // the archive, worked out when a command runs
  const FieldBindings* bindings = nullptr;  // the record's layout and each field's control
  QString firstField;                    // the focus after new, duplicate and a refused save
  FailureBoxes boxes;
  QList<ToolbarGroup> toolbar;
  QString helpTitle;
  QString helpText;
  // How the card's edits limit their length: Typing keeps a text that a picker or a loaded
  // record puts in whole on screen until the save cuts the stored copy.
  LengthLimit lengthLimit = LengthLimit::Cut;
  BrowserMessages messages = {};
};

// What a check button beside a field does with the field's text.
enum class FieldAction {
  Command,    // the button's own command
  TaxCode,    // the tax-code check (a code of digits only goes to the VAT-number check)
  VatNumber,  // the VAT-number check
  Card,       // the payment-card check
  Iban,       // the IBAN check
  Email,      // the address as a "mailto:" link to the opener
};

// A button beside a field: a small picture, or a push button showing its caption.
struct FieldButton {
  const char* name;
  const char* picture = nullptr;     // nullptr for a push button
  const char* caption = nullptr;     // the push button's text
  const char* accessible = nullptr;  // what it does; nullptr: the caption
  const char* hint = nullptr;        // its status text
  FieldAction action = FieldAction::Command;
  Command command = {};              // FieldAction::Command: what a click runs
};

// One field of a row: its record field, the caption above it, its input rule, its
// alignment, the buttons right of it (their names separated by blanks), its share of the
// row's width, a caption right of it, if any, and the text it usually holds at its longest
// (`families::usual`), which its edit always shows whole.
struct FieldCell {
  const char* field;
  const char* caption;
  InputRule rule = InputRule::None;
  Qt::Alignment align = Qt::AlignLeft;
  const char* buttons = nullptr;
  int stretch = 1;
  const char* trailer = nullptr;
  const char* usual = nullptr;
  // A province (InputRule::Province): whether leaving it turns its text into capitals.
  platform::ProvinceLeaving leaving = platform::ProvinceLeaving::Capitals;
};
using FieldRow = std::vector<FieldCell>;

// One check of a save: a control that must not be blank and the warning shown when it is.
struct RequiredField {
  const char* control;
  const char* warning;
};

// Where a field's caption stands: above it, or on its left (a compact card of many rows;
// the captions of a column then share one width, so that the fields line up).
enum class CaptionPlacement { Above, Beside };

// The controls buildFieldRows made: the field controls in table order (without the check
// boxes, which Enter skips), for the Enter ring, and the captions beside their fields by
// column (none for captions above).
struct FieldRows {
  QWidget* content = nullptr;
  QList<QWidget*> order;
  std::vector<std::vector<QLabel*>> besideColumns;
};

// One framed section of a card: its name (the panel `shp<name>`, the picture `img<name>`),
// its picture file, what the picture shows, its rows of fields and its title, if any.
struct CardSection {
  const char* name;
  const char* picture;
  const char* description;
  std::vector<FieldRow> rows;
  const char* title = nullptr;
};

class RecordBrowserForm : public platform::ReturnToMenuWindow {
  Q_OBJECT
public:
  // The family's messages (a member's table may word the first five its own way).
  static QString duplicateNotStoredMessage() { return BrowserMessages{}.duplicateNotStored; }
  static QString duplicatedMessage() { return BrowserMessages{}.duplicated; }
  static QString updatedMessage() { return BrowserMessages{}.updated; }
  static QString appendedMessage() { return BrowserMessages{}.appended; }
  static QString emptyArchiveMessage() { return BrowserMessages{}.emptyArchive; }
  static QString numberTooLongMessage() {
    return QStringLiteral(
        "Attenzione: il numero indicato è troppo lungo per essere salvato in archivio.\n\r\n\rCorreggere il valore e "
        "premere di nuovo Salva.");
  }
  // The save's refusal of a value its field would store cut; `subject` names the value ("il
  // campo \"Cognome\"", "l'importo della riga 12").
  static QString fieldTooLongMessage(const QString& subject, int capacity) {
    return QStringLiteral(
               "Attenzione: %1 supera i %2 caratteri che l'archivio può contenere e non può essere salvato senza "
               "cambiarne il valore.\n\r\n\rCorreggere i dati e premere di nuovo Salva.")
        .arg(subject)
        .arg(capacity);
  }

  const RecordBrowserTable& table() const { return table_; }
  const FieldBindings& bindings() const { return *table_.bindings; }
  const common::RecordLayout& layout() const { return table_.bindings->layout(); }
  // The archive commands as rules over the archive, without the window.
  const common::RecordCursor& cursor() const { return cursor_; }

  QLabel* lblPosizione = nullptr;
  QLabel* panInfo = nullptr;

  // The control of a record field, or of any named control of the window.
  QWidget* control(const QString& objectName) const;
  // The control a record field is bound to.
  QWidget* controlOf(const QString& field) const;
  QAbstractButton* toolbarButton(const QString& objectName) const;

  // `text` as the record field bound to `controlName` keeps it (when it does not fit: trimmed
  // and cut to its capacity), for a value the program writes into the card itself: the card then shows what
  // the save stores. A control bound to no field, or to a number (an amount, a whole number),
  // gets `text` as it is: a number cut would be another number, and the save refuses it.
  QString fittedToField(const QString& controlName, const QString& text) const;

  // The record on screen, field by field in record order, as the controls hold it.
  common::RecordValues storeForm() const;
  // Puts a record into the controls, each text by its binding's load rule.
  void fillForm(const common::RecordValues& values);
  // The same from a record's bytes as read from the archive.
  void fillForm(const QByteArray& record);

  platform::StatusHint* statusHint() const { return hints_; }

  // The window's controls are built when it is first shown or first asked for a control,
  // not at start-up: the program starts as fast as a bare window however large the card.
  void ensureBuilt() const;
  bool isBuilt() const { return built_; }
  void setVisible(bool visible) override;

  // The commands.
  virtual void cmdNuovoClick();
  void cmdDuplicaClick();
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdGuidaClick();
  void cmdEsciClick();

protected:
  RecordBrowserForm(RecordBrowserTable table, QWidget* owner);

  // Builds the toolbar of the table, each button wired to its action: the groups from
  // `first` on (`count` of them, or all the rest), in a row or in a column.
  QWidget* buildToolbar(Qt::Orientation orientation = Qt::Horizontal, int first = 0, int count = -1);

  // Builds rows of captioned fields: each field under its caption, on its highlight
  // (`eff` + field name), the control its binding names, limited to the field's capacity
  // (as the table's `lengthLimit` says), its input rule applied and the buttons of `buttons` that the cell names right of it,
  // wired to their actions and hints. A separator follows each row listed in
  // `separatorsAfter` (1-based). Amount and whole-number fields keep a longer text set by
  // code, so that the save can refuse it instead of cutting it.
  FieldRows buildFieldRows(const std::vector<FieldRow>& rows, const QList<FieldButton>& buttons,
                           std::initializer_list<int> separatorsAfter = {},
                           CaptionPlacement captions = CaptionPlacement::Above);

  // A framed section of a card: a white panel `shp<name>` with the picture `img<name>` (its
  // accessible name `description`) at its left and, when given, a title `lblTitolo<name>`
  // above the content.
  QWidget* buildSection(const QString& name, const QString& picture, const QString& description, QWidget* content,
                        const QString& title = QString());

  // Builds the sections of a card (buildFieldRows, buildSection) and closes the Enter ring
  // over all their fields in table order; returns the section panels in order.
  QList<QWidget*> buildCardSections(const std::vector<CardSection>& sections, const QList<FieldButton>& buttons,
                                    CaptionPlacement captions = CaptionPlacement::Above);

  // The hidden labels that hold the card's attachment slots (lblFile01 ... lblDesc03),
  // filled by the attachments dialog and stored by the save; none for a record without.
  void buildAttachmentSlots();

  // New: every field control but those of `keep` shows its binding's cleared text, check
  // boxes are unticked, combos lose their selection, the position is emptied, and the
  // focus goes to the first field.
  void clearRecord(const QStringList& keep = {});

  // Runs a field button's check on the text of its field.
  void runFieldAction(FieldAction action, const QWidget* field);
  // The status bar holding panInfo.
  QWidget* buildStatusBar(const QString& readyText);

  // The board of a card, `panContenuto`, at most 1240 by 900 pixels; the window and the board
  // clear the status hint, and the card's attachment slots are made first.
  QWidget* buildBoard();
  // Places `board` in the middle of the window, 10 pixels from its edges: as wide as the
  // window allows up to the board's largest width, as high as its content.
  void centreBoard(QWidget* board);
  // A card laid out in one column of the board: the toolbar, the sections of the table
  // (buildCardSections), the status bar showing `readyText` at the bottom; the board centred
  // in the window.
  void buildColumnCard(const std::vector<CardSection>& sections, const QList<FieldButton>& buttons,
                       const QString& readyText, CaptionPlacement captions = CaptionPlacement::Above);

  // The save's check of a field that must not be blank: with a blank field it shows
  // `warning`, puts the focus on the first field and returns false.
  bool requireField(const QString& controlName, const QString& warning);

  // The save's checks of fields that must not be blank, in their order: the first blank one
  // (trimmed) shows its warning, takes the focus and stops the save (false).
  bool requireFields(std::span<const RequiredField> fields);
  // The save's check of a date as typed, blanks and all (a character the trimming would drop
  // makes it invalid): an invalid one shows `warning`, takes the focus and stops the save.
  bool requireValidDate(const QString& controlName, const QString& warning);

  // A number field the save must be able to store whole (built by the member itself).
  void addNumberField(const QString& controlName);

  // Builds the window's sections and toolbar; runs once, before the first show.
  virtual void buildContent() = 0;

  // New: empties the window for a new record.
  virtual void clearForm() = 0;
  // The save's first step, before its checks (a document's calculation): it runs at every
  // save, also one that a check then refuses. False stops the save at once (the window has
  // said why).
  virtual bool prepareSave() { return true; }
  // The save's checks before the archive is opened; false stops the save (the window has
  // said why).
  virtual bool checkBeforeSave() { return true; }
  // Whether the save may store `text` cut to `field`'s capacity because what is cut off
  // changes nothing of its value (a document's ",00" that the amount completion added).
  virtual bool cutKeepsValue(const common::Field& field, const QString& text) const {
    (void)field;
    (void)text;
    return false;
  }
  // Brings a field's control into view before a check puts the focus on it (the section or
  // page that holds it). The family turns the paged rows to the page that holds it; a member
  // with sections shows the section first.
  virtual void revealField(QWidget* control);
  // What duplicate empties besides the attachment slots and the position.
  virtual void duplicateClears() {}

  void focusFirstField();
  // Shows what a cursor command came to: the record loaded and its position, the empty
  // archive, the save's confirmation or the failure in the member's box for the command.
  // Returns true when a record was loaded or stored.
  bool showOutcome(const common::CursorOutcome& outcome);
  void reportArchiveFailure(platform::BoxKind kind, const std::exception_ptr& error = nullptr);

private:
  void indexControls() const;
  QWidget* buildFieldCell(const FieldCell& spec, const QList<FieldButton>& buttons, QWidget* parent,
                          QList<QWidget*>& order, CaptionPlacement captions, QLabel** caption);
  QAbstractButton* buildFieldButton(const FieldButton& spec, QWidget* field, QWidget* parent);
  // False, with a warning and the focus on the field, when a number field holds more than
  // its field can store.
  bool numbersFit();
  // The save's last check, before anything is written: false, with the family's warning
  // naming the field and the focus on it, when a field's value would be stored cut.
  // `values` are the window's as storeForm() reads them, the very texts the save writes.
  bool fieldsFit(const common::RecordValues& values);
  // What the warning calls a field: its control's accessible name or caption.
  QString fieldSubject(const QWidget* control, const FieldBinding& binding) const;
  void run(const Command& command);

  RecordBrowserTable table_;
  common::RecordCursor cursor_;
  mutable bool built_ = false;
  platform::StatusHint* hints_ = nullptr;
  QHash<QString, QAbstractButton*> buttons_;
  mutable QHash<QString, QPointer<QWidget>> controls_;
  mutable std::vector<QWidget*> fieldControls_;  // in record order
  struct NumberField {
    QString control;
    int capacity;
  };
  std::vector<NumberField> numberFields_;
};

}  // namespace families
