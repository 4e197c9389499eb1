#pragma once
// A fiscal control unit in memory, for training and for trying a till without a
// unit: it is always ready and accepts every receipt, giving each a control code
// of its own ("SIM" and a running number) and the manufacturing id "SIMULATOR".
// Like a unit's journal it answers whether it holds a receipt (by the till's
// register marking and the receipt number) with the code it gave it; a receipt
// sent again is registered again, as a unit does.

#include "cashbox/fiscal/FiscalControlUnit.h"

#include <QHash>

namespace vendrix {

class TFcuSimulator : public IFcuLibrary {
public:
    bool Load(QString& AError) override;
    bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                  const QString& ACashRegisterMarking) override;
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;
    TReceiptHeld FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                               const QString& ABillNo) override;

private:
    int FRegistered = 0;
    // The control code of each receipt registered, by till and receipt number.
    QHash<QString, QString> FJournal;
};

} // namespace vendrix
