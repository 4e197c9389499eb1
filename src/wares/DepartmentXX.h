#pragma once
// The controller of the department set-up: the department list in the manager's
// editing mode (a new department gets the first free character and the next sort
// number), every added or changed row checked for its character and name before
// the save writes them in one short transaction. It loads and saves only for a user with
// the hotel set-up right.

#include "data/framework/BaseXX.h"
#include "wares/DepartmentMX.h"

#include <memory>

namespace vendrix {

class TDepartmentXX : public TBaseXX {
public:
    TDepartmentXX();
    ~TDepartmentXX() override;
    QString ClassName() const override { return QStringLiteral("TDepartmentXX"); }

    TDepartmentMX* MX() const { return FMX.get(); }
    // The departments of AHotelNumber to edit; false (Refusal says why, nothing
    // loaded) without the hotel set-up right.
    bool LoadSetUp(int AHotelNumber);
    // A new department after the others, of the hotel loaded, posted for the next
    // save; false when the list is not loaded.
    bool NewDepartment();
    // The texts of the last validation's findings, one per finding.
    const QStringList& ValidationMessages() const { return FMessages; }

    bool ApplyData() override;
    void DiscardData() override;
    bool GetModified() override;
    bool RefreshData() override;
    bool ValidateData() override;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    std::unique_ptr<TDepartmentMX> FMX;
    int FHotelNumber = 0;
    QStringList FMessages;
};

} // namespace vendrix
