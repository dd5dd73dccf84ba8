#include "common/recordcursor.h"

#include "common/recordarchive.h"
#include "common/text.h"

namespace common {

namespace {

CursorOutcome outcome(CursorCommand command, CursorStatus status, std::optional<qint64> position = std::nullopt) {
  CursorOutcome o;
  o.command = command;
  o.status = status;
  o.position = position;
  return o;
}

CursorOutcome failure(CursorCommand command, std::optional<qint64> position = std::nullopt) {
  CursorOutcome o = outcome(command, CursorStatus::Failed, position);
  o.error = std::current_exception();
  return o;
}

// An outcome of one of the four browse commands.
CursorOutcome browsed(BrowseCommand command, CursorStatus status, std::optional<qint64> position = std::nullopt) {
  CursorOutcome o = outcome(CursorCommand::Browse, status, position);
  o.browse = command;
  return o;
}

CursorOutcome browseFailure(BrowseCommand command) {
  CursorOutcome o = failure(CursorCommand::Browse);
  o.browse = command;
  return o;
}

// Reads the record at `index`, closes the archive and gives the record to show.
CursorOutcome loaded(BrowseCommand command, const RecordLayout& layout, RecordArchive& archive, qint64 index,
                     bool decoding) {
  CursorOutcome o = browsed(command, CursorStatus::Loaded, index + 1);
  // One buffer for every load: a record's few kilobytes taken afresh each time would make the
  // allocator gather the small blocks the last record's texts left (a pass over all of them).
  thread_local QByteArray record;
  archive.read(index, record);
  if (decoding)
    o.values = decodeRecord(layout, record);
  else
    o.record = record;  // shared with the buffer until the next load writes into it
  archive.close();
  return o;
}

}  // namespace

std::optional<qint64> positionNumber(const QString& text) {
  const QString digits = trimmed(text);
  if (digits.isEmpty() || digits.size() > 18 || !isAllDigits(digits)) return std::nullopt;
  return digits.toLongLong();
}

RecordCursor::RecordCursor(const RecordLayout& layout, std::function<QString()> archivePath)
    : layout_(&layout), archivePath_(std::move(archivePath)) {}

CursorOutcome RecordCursor::load(BrowseCommand command) const {
  try {
    RecordArchive archive(archivePath_(), layout_->size());
    const qint64 count = archive.countAtOpen();
    if (count == 0) {
      archive.close();
      return browsed(command, CursorStatus::Empty);
    }
    return loaded(command, *layout_, archive, command == BrowseCommand::Last ? count - 1 : 0, decoding_);
  } catch (const std::exception&) {
    return browseFailure(command);
  }
}

CursorOutcome RecordCursor::first() const { return load(BrowseCommand::First); }

CursorOutcome RecordCursor::last() const { return load(BrowseCommand::Last); }

CursorOutcome RecordCursor::next(const QString& positionText) const {
  try {
    RecordArchive archive(archivePath_(), layout_->size());
    // A record not yet in the archive counts as position 0: next shows the first record.
    const auto p = trimmed(positionText).isEmpty() ? std::optional<qint64>(0) : positionNumber(positionText);
    if (!p) throw ArchiveError("the position is not a number");
    const qint64 count = archive.countAtOpen();
    if (count == 0) {
      archive.close();
      return browsed(BrowseCommand::Next, CursorStatus::Empty, 0);
    }
    if (*p >= count) {
      archive.close();
      return browsed(BrowseCommand::Next, CursorStatus::Unchanged);
    }
    return loaded(BrowseCommand::Next, *layout_, archive, *p, decoding_);
  } catch (const std::exception&) {
    return browseFailure(BrowseCommand::Next);
  }
}

CursorOutcome RecordCursor::previous(const QString& positionText) const {
  try {
    RecordArchive archive(archivePath_(), layout_->size());
    const QString shown = trimmed(positionText);
    if (shown == QLatin1String("1")) {
      archive.close();
      return browsed(BrowseCommand::Previous, CursorStatus::Unchanged);
    }
    if (archive.countAtOpen() == 0) {
      archive.close();
      return browsed(BrowseCommand::Previous, CursorStatus::Empty);
    }
    if (shown.isEmpty()) return loaded(BrowseCommand::Previous, *layout_, archive, 0, decoding_);
    const auto p = positionNumber(shown);
    if (!p || *p < 2) throw ArchiveError("no record before this position");
    return loaded(BrowseCommand::Previous, *layout_, archive, *p - 2, decoding_);
  } catch (const std::exception&) {
    return browseFailure(BrowseCommand::Previous);
  }
}

CursorOutcome RecordCursor::save(const QString& positionText, const RecordValues& values) const {
  std::optional<qint64> written;
  try {
    const QByteArray record = encodeRecord(*layout_, values);
    RecordArchive archive(archivePath_(), layout_->size());
    const QString shown = trimmed(positionText);
    bool appended = false;
    if (!shown.isEmpty()) {
      const auto p = positionNumber(shown);
      // A record that is no longer in the archive (another copy of the program shortened
      // it) is not rewritten at a place past the end (the write checks the length again).
      if (!p || *p < 1 || *p > archive.countAtOpen()) throw ArchiveError("no such record to update");
      written = archive.write(*p - 1, record);
    } else {
      written = archive.append(record);
      appended = true;
    }
    // The record is written and synced: the card is at its position from now on, even if
    // closing the file fails.
    archive.close();
    return outcome(CursorCommand::Save, appended ? CursorStatus::Appended : CursorStatus::Updated, written);
  } catch (const std::exception&) {
    return failure(CursorCommand::Save, written);
  }
}

CursorOutcome RecordCursor::checkDuplicate(const QString& positionText) const {
  if (trimmed(positionText).isEmpty()) return outcome(CursorCommand::Duplicate, CursorStatus::NotStored);
  try {
    RecordArchive archive(archivePath_(), layout_->size());
    archive.close();
    return outcome(CursorCommand::Duplicate, CursorStatus::Ready);
  } catch (const std::exception&) {
    return failure(CursorCommand::Duplicate);
  }
}

}  // namespace common
