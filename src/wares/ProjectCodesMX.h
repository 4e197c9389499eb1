#pragma once
// The manager of the project-code list: the rows of the lookup dialogs, filtered
// to the codes valid for the filter period. A code without a period is always
// valid, one with a period when the period covers the asked dates, any other kind
// never. Key 0 ("No project") and a code a caller asks to keep are always listed.

#include "data/framework/BaseMX.h"

#include <QDateTime>

namespace vendrix {

class TProjectCodesFX;

class TProjectCodesMX : public TImplementedFilterBaseMX {
public:
    explicit TProjectCodesMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TProjectCodesMX"); }

    TProjectCodesFX* MasterFX() const;
    // The filter period; an invalid date is no bound on that side.
    const QDateTime& FilterFromDate() const { return FFilterFromDate; }
    void SetFilterFromDate(const QDateTime& AValue) { FFilterFromDate = AValue; }
    const QDateTime& FilterToDate() const { return FFilterToDate; }
    void SetFilterToDate(const QDateTime& AValue) { FFilterToDate = AValue; }

    // Whether the code is valid from AFromDate to AToDate; an invalid date takes
    // the filter's. A code without a row reads as valid always.
    bool Check(int APK_ProjectCode, const QDateTime& AFromDate = QDateTime(), const QDateTime& AToDate = QDateTime());
    // Refreshes with the code kept in the filtered list even when it is out of
    // its period.
    bool RefreshDataEx(int APK_ProjectCode);

protected:
    TExtQueryClass GetMasterFXClass() override;
    bool CheckFiltration(const QVariantList& AValues) override;

private:
    QDateTime FFilterFromDate;
    QDateTime FFilterToDate;
    int FPK_ProjectCode = -1;
};

} // namespace vendrix
