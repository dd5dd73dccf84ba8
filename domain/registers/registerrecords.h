#pragma once
// The three archives of the registers and the layouts of their records: the suppliers
// "Fornitori.pro", the price list "Magazzino.pro" and the drugs "Farmaci.pro". Each field is
// named after the control of its register window without the control's prefix
// (Ditta <-> txtDitta, Ricontatta <-> chkRicontatta, File01 <-> lblFile01).

#include <QString>

#include "common/recordlayout.h"

namespace registers {

inline constexpr int kSupplierRecordSize = 3643;
inline constexpr int kSupplierFieldCount = 30;
inline constexpr int kPriceListRecordSize = 3136;
inline constexpr int kPriceListFieldCount = 21;
inline constexpr int kDrugRecordSize = 3949;
inline constexpr int kDrugFieldCount = 32;

// Company, address, contacts, tax and payment data, goods, follow-up with the re-contact
// mark, attachments.
const common::RecordLayout& supplierLayout();
// Description, price and service data, then the stored goods (make, place, stock, low-stock
// threshold, cost, value, supplier, ordering), attachments.
const common::RecordLayout& priceListLayout();
// Names and codes, classification, dosages, storage, pack, price, indications and warnings,
// the to-order mark, attachments.
const common::RecordLayout& drugLayout();

// The program folder + "Fornitori.pro", "Magazzino.pro", "Farmaci.pro".
QString supplierArchivePath();
QString priceListArchivePath();
QString drugArchivePath();

}  // namespace registers
