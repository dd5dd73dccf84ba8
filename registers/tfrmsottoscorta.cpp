#include "registers/tfrmsottoscorta.h"

#include <stdexcept>
#include <string>

#include "common/decimal.h"
#include "common/recordlayout.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmtrovaservizi.h"

namespace registers {

namespace {

const common::Field& priceListField(const char* name) {
  const common::Field* field = priceListLayout().field(QString::fromLatin1(name));
  if (!field) throw std::invalid_argument(std::string("no price-list field ") + name);
  return *field;
}

std::optional<common::Decimal> number(const common::Field& field, const char* record) {
  return common::Decimal::parse(common::decodeField(field, record + field.offset));
}

}  // namespace

bool isLowStock(const char* record) {
  static const common::Field& stockField = priceListField("Giacenza");
  static const common::Field& thresholdField = priceListField("Sottoscorta");
  // A stock the price-list window did not write (empty, letters, a thousands separator)
  // leaves this article out and lets the list go on to the next one.
  const auto stock = number(stockField, record);
  if (!stock) return false;
  const auto threshold = number(thresholdField, record);
  return threshold && *stock <= *threshold;
}

const families::FilterListTable& lowStockListTable() {
  static const families::FilterListTable table{
      QStringLiteral(" Materiali in esaurimento"),
      priceListArchivePath,
      &priceListLayout(),
      isLowStock,
      priceListSearchTable().line,  // the price-list search's line: the stock, not the threshold
      1400,
      QStringLiteral("Materiali in esaurimento"),
      families::registerWindowTarget(QStringLiteral("frmServizi")),
  };
  return table;
}

}  // namespace registers

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : FilterListWindow(registers::lowStockListTable(), owner) {}
