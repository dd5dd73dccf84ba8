#pragma once
// Records written straight into an archive, for tests that start from stored cards.

#include <QString>
#include <utility>
#include <vector>

#include "common/recordarchive.h"
#include "common/recordlayout.h"

namespace testing_support {

// One record as the fields set by name; every other field is empty.
using NamedFields = std::vector<std::pair<QString, QString>>;

// Appends records whose fields are set by name; every other field is empty.
inline void storeRecords(const QString& path, const common::RecordLayout& layout, const std::vector<NamedFields>& records) {
  common::RecordArchive a(path, layout.size());
  for (const NamedFields& fields : records) {
    common::RecordValues values(layout.fields().size());
    for (const auto& [field, value] : fields) values[layout.indexOf(field)] = value;
    a.append(common::encodeRecord(layout, values));
  }
}

}  // namespace testing_support
