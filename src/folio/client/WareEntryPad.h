#pragma once
// What the folio client controller asks of the entry pad when a ware, a discount
// or a searched ware is entered: the pad's set-up going in, the user's answer
// coming back. The folio screens show it on the till's entry pad; the pad is
// always opened with 1 as its default, between -1,000,000 and 1,000,000 and with
// no preset discount.

#include "core/Currency.h"
#include "wares/WareTL.h"

#include <QString>

namespace vendrix {

struct TWareEntryPad {
    enum TMode { pmWare, pmWareSearch, pmService };
    enum TEnter { peNotDefined, pePLUNumber, peAmount, pePieces };
    // The pad's line kind: a ware, a discount, or the kind the ware's type and its
    // group's payment kind give.
    enum TLineKind { plWare, plDiscount, plOfWare };

    TMode Mode = pmWare;
    TEnter EnterType = peNotDefined;
    TLineKind LineKind = plWare;
    int FolioNumber = 0;
    // The department whose wares the search offers; -1: any.
    int SelectWareByDepartment = -1;
    // The ware record the pad starts from (WareNumber 0: none).
    int WareNumber = 0;
    QString WareName;
    int Pieces = 1;
    TCurrency Price;
    bool AllowZeroPrice = true;
    TWareTypeWare WareType = wtWare;
    TWareGroupType WaregroupPayment = wgtNotDefined;

    // The answer: escape, or the pieces, amount, ware text and (in a search) the
    // chosen ware.
    bool Escaped = true;
    double AnswerPieces = 0;
    TCurrency AnswerAmount;
    QString AnswerText;
    int AnswerWareNumber = 0;
};

} // namespace vendrix
