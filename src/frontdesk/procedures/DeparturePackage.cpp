/*
 * Registers a handler under a stored procedure's name, so code that executes that procedure by
 * name runs the C++ function here. The handler looks up the guest's folios and passes one of them
 * to a second procedure, with the caller's database state used throughout.
 */
#include "frontdesk/procedures/DeparturePackage.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

// Returns 0 whether or not a folio was found, so the result does not tell a caller if anything was
// posted.
int ChargeDeparturePackageWhenErlyCheckout(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    TBaseQuery folios(&AState);
    folios.SetCommand(QStringLiteral("/*ChargeDeparturePackageWhenErlyCheckout.Folios*/SELECT FolioNumber FROM Folios"
                                     " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest"
                                     " ORDER BY FolioNumber"));
    folios.CommandParams().Set(QStringLiteral("pReference"), reference);
    folios.CommandParams().Set(QStringLiteral("pGuest"), guest);
    folios.Open();
    if (folios.IsEmpty())
        return 0;
    // The statement sorts by folio number, so a guest with folios 120 and 135 has the package
    // posted on 120 only.
    folios.First();
    TExtStoredProc package(QStringLiteral("PostMissingPackageTransaction"), &AState);
    package.ParamByName(QStringLiteral("FolioNumber")).Value = folios.FieldValue(0).toInt();
    package.ExecProc();
    return 0;
}

TProcParam In(const char* AName)
{
    return TProcParam{QString::fromLatin1(AName), ftInteger, ptInput, {}};
}

} // namespace

// Has to run before the procedure is first executed by name. The names declared here must match
// those the handler reads with ParamByName.
void RegisterDeparturePackage()
{
    TStoredProcRegistry::Register(QStringLiteral("ChargeDeparturePackageWhenErlyCheckout"),
                                  {In("ReferenceNumber"), In("GuestNumber"), In("FK_TurnoverDepartment")},
                                  &ChargeDeparturePackageWhenErlyCheckout);
}

} // namespace vendrix
