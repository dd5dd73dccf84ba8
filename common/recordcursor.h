#pragma once
// The record commands of a register, without a window: new, save, first, previous, next,
// last and the archive check before duplicate, as rules over one archive of fixed-size
// records and the position the window shows.
//
// The cursor keeps no state of its own: the position lives where the user sees it (the
// window's position label), so each command takes the position text as shown and returns
// an outcome saying what the window is to show next: a record and its position, a notice
// (an empty archive, a record stored), or a failure with the error behind it. Each command
// opens the archive, does its work and closes it before it returns.

#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "common/recordlayout.h"

namespace common {

// Which command an outcome comes from: a member window shows each command's failure in a
// box of its own choosing.
enum class CursorCommand { Browse, Save, Duplicate };

// Which of the four browse commands a Browse outcome comes from: a member may show the
// failure of each in a box of its own (a warning in First, an error in the others).
enum class BrowseCommand { First, Previous, Next, Last };

enum class CursorStatus {
  Loaded,      // a record was read: show `values` at `position`
  Unchanged,   // nothing to do and nothing to say (next at the end, previous at the first)
  Empty,       // the archive holds no record: "L'archivio non contiene nessuna scheda."
  NotStored,   // duplicate of a card not yet saved: there is nothing to duplicate from
  Ready,       // duplicate may go on: the archive can be opened
  Appended,    // the record was stored as a new one at `position`
  Updated,     // the record was stored over the one at `position`
  Failed,      // the archive could not be used: `error` says why
};

struct CursorOutcome {
  CursorCommand command = CursorCommand::Browse;
  BrowseCommand browse = BrowseCommand::First;  // Browse outcomes: which of the four
  CursorStatus status = CursorStatus::Unchanged;
  // The 1-based position the window shows from now on; 0 when it is to be emptied; nullopt
  // when it stays as it is. A save that wrote its record but failed to close the archive
  // still sets the position, so that a second save updates the record instead of adding
  // a copy.
  std::optional<qint64> position;
  RecordValues values;     // Loaded: the record's texts as stored, field by field
  QByteArray record;       // Loaded, by a cursor that gives records undecoded: its bytes
  std::exception_ptr error;  // Failed: the error behind it (an ArchiveError as a rule)

  bool failed() const { return status == CursorStatus::Failed; }
};

class RecordCursor {
public:
  // `archivePath` is asked each time a command runs (a year archive follows the year).
  RecordCursor(const RecordLayout& layout, std::function<QString()> archivePath);

  const RecordLayout& layout() const { return *layout_; }

  // Whether a load gives the record's texts (`values`, the default) or its bytes (`record`):
  // for a window that decodes only the fields it does not already show.
  void setDecoding(bool decoding) { decoding_ = decoding; }

  // The first and the last record; Empty for an empty archive.
  CursorOutcome first() const;
  CursorOutcome last() const;
  // The record after the one shown: a card not yet stored (empty position) counts as
  // position 0, so next shows the first record. At the last record: Unchanged, no message.
  // An empty archive gives Empty and empties the position.
  CursorOutcome next(const QString& positionText) const;
  // The record before the one shown: at position 1, Unchanged; a card not yet stored shows
  // the first record. A position that is not a number, or past the end, fails.
  CursorOutcome previous(const QString& positionText) const;
  // Stores `values` over the record at the position shown, or appends it when the position
  // is empty. A position that is not a number or no longer in the archive (another copy of
  // the program shortened it) fails: a record is never written past the end.
  CursorOutcome save(const QString& positionText, const RecordValues& values) const;
  // What comes before duplicate changes anything on screen: a card must be stored
  // (NotStored otherwise) and the archive must open (Failed otherwise).
  CursorOutcome checkDuplicate(const QString& positionText) const;

private:
  CursorOutcome load(BrowseCommand command) const;

  const RecordLayout* layout_;
  bool decoding_ = true;
  std::function<QString()> archivePath_;
};

// A position text as a 1-based number: decimal digits only, blanks around it ignored;
// nullopt for anything else.
std::optional<qint64> positionNumber(const QString& text);

}  // namespace common
