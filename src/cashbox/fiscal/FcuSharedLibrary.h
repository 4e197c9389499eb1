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

private:
    using TIsReady = int (*)(TFCUResponse*, const char*, const char*, const char*);
    using TRegister = int (*)(TFCUResponse*, const char*, const TFCUBillData*);

    QString FFileName;
    QLibrary FLibrary;
    TIsReady FIsReady = nullptr;
    TRegister FRegister = nullptr;
};

} // namespace vendrix
