#pragma once
// A fiscal control unit in memory, for training and for trying a till without a
// unit: it is always ready and accepts every receipt, giving each a control code
// of its own ("SIM" and a running number) and the manufacturing id "SIMULATOR".

#include "cashbox/fiscal/FiscalControlUnit.h"

namespace vendrix {

class TFcuSimulator : public IFcuLibrary {
public:
    bool Load(QString& AError) override;
    bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                  const QString& ACashRegisterMarking) override;
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;

private:
    int FRegistered = 0;
};

} // namespace vendrix
