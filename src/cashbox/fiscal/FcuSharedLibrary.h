#pragma once
// The unit maker's library, loaded from the file the workstation names when that
// file and its folder belong to root or to this program's user and nobody else may
// change them (TrustedFile); a relative name is refused. Its two
// entries take the records as they are and the texts as UTF-8, and answer nonzero
// for success:
//   int IsFiscalControlUnitReady(TFCUResponse* response, const char* connection,
//                                const char* orgNo, const char* cashRegisterMarking);
//   int RegisterBillWithFCU(TFCUResponse* response, const char* connection,
//                           const TFCUBillData* bill);
// and, when the maker offers it, the question to the unit's journal whether it
// holds a receipt (by the till's register marking and the receipt number),
// answering 1 when it does (with the control code it gave the receipt in the
// response), 0 when it does not, anything else when the unit cannot be asked:
//   int FindBillInFCU(TFCUResponse* response, const char* connection,
//                     const char* tillId, const char* billNo);

#include "cashbox/fiscal/FiscalControlUnit.h"

#include <QLibrary>

namespace vendrix {

class TFcuSharedLibrary : public IFcuLibrary {
public:
    explicit TFcuSharedLibrary(const QString& AFileName);

    bool Load(QString& AError) override;
    bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                  const QString& ACashRegisterMarking) override;
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;
    TReceiptHeld FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                               const QString& ABillNo) override;

private:
    using TIsReady = int (*)(TFCUResponse*, const char*, const char*, const char*);
    using TRegister = int (*)(TFCUResponse*, const char*, const TFCUBillData*);
    using TFind = int (*)(TFCUResponse*, const char*, const char*, const char*);

    QString FFileName;
    QLibrary FLibrary;
    TIsReady FIsReady = nullptr;
    TRegister FRegister = nullptr;
    TFind FFind = nullptr;
};

} // namespace vendrix
