#pragma once
// The folio unit's constant tables: the names of the folio types and the columns
// of the folio and invoice search list. The captions are translated; the folio
// reloader (TFolioRAH) reads them again when the user switches language.

#include "core/Translation.h"
#include "types/FolioType.h"
#include "uisettings/ColumnLayout.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vendrix {

// What a roll-back of a folio may remove: nothing, every line, the ledger and
// voucher payments, or today's lines.
enum TRollbackMode { rbmNone, rbmAll, rbmLedgerVoucher, rbmAllToday };

namespace TFolioKL {
// "None", "Sales", "Invoice", "Room", "Hall", "Table", "Main", "Invalid Reservation".
QString FolioTypeName(TFolioType AType);
// The 28 columns of the folio and invoice search list, captions in the language in use.
const std::vector<TColumnProperty>& SearchColumns();
// Reads the translated captions again.
void ReloadTexts();
// The 38 columns of the folio content, in their order ("State", "Date", ...,
// "UserIdNumber"); "ShowDeleted" and "ShowMoved" also name the content's switches.
const QStringList& FolioContentColumns();
} // namespace TFolioKL

class TFolioRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TFolioKL::ReloadTexts(); }
};

} // namespace vendrix
