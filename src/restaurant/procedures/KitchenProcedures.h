#pragma once
// The kitchen's print procedure, registered by RegisterRestaurant().
//
//   GetKitchen4Output(FolioId, ReceiptLayoutId, NoteIdCSV): one row per folio
//     line not printed yet (its link's Changed null or true) and kitchen printer
//     of its ware (WarePrinterXtab), in the columns of KitchenOutputColumns();
//     with NoteIdCSV only the wares of those kitchen notes. NoteIdCSV "o" asks
//     for the online order FolioId, whose items are not kept in this database:
//     no rows. ReceiptLayoutId is accepted and not used.

#include <QStringList>

namespace vendrix {

void RegisterKitchenProcedures();

// The print rows' column names, in their order: the layout of a statement
// without lines, then PrinterNumber and TransactionNumber.
QStringList KitchenOutputColumns();
// The procedure's statement for the checked note numbers (empty: every ware),
// with the parameter :Folio.
QString KitchenOutputStatement(const QString& ANoteNumbers);

} // namespace vendrix
