#pragma once
// The manager of the program execution log viewer: the log rows of a period in the
// log query's client dataset. The rows are only ever written by the database log;
// here they are read.

#include "data/framework/BaseMX.h"
#include "diagnostics/OrvantaExecuterLogFX.h"

#include <QDate>
#include <memory>

namespace vendrix {

class TOrvantaExecuterLogMX : public TBaseMX {
public:
    explicit TOrvantaExecuterLogMX(TDbState* AState = nullptr) : TBaseMX(AState) {}
    QString ClassName() const override { return QStringLiteral("TOrvantaExecuterLogMX"); }

    // Loads the rows of the whole days from AFromDate to AToDate on AState (the log
    // query is made on the first refresh and reused). True.
    bool RefreshData(TDbState* AState, const QDate& AFromDate, const QDate& AToDate);
    using TBaseMX::RefreshData;

    TBasicClient* GetMasterDataset() override { return nullptr; }
    // The log rows; none before the first refresh.
    TBasicClient* GetDetailDataset() override;
    bool ApplyData() override;
    void DiscardData() override {}
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;

    TOrvantaExecuterLogFX* LogFX() const { return FLogFX.get(); }

private:
    std::unique_ptr<TOrvantaExecuterLogFX> FLogFX;
};

} // namespace vendrix
