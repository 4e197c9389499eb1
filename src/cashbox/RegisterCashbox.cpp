#include "cashbox/RegisterCashbox.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "schema/DatabaseSchema.h"

void RegisterCashbox()
{
    // The library is chosen when the unit is first used, from the workstation's
    // settings file. A second registration keeps the wrapper and what it learnt.
    if (!TFiscalDLL::GetFCU(0))
        TFiscalDLL::Install(std::make_shared<TFcuDLL>(&TFiscalDLL::ConfiguredLibrary));
    TDatabaseSchema::SetMigrationStep(QStringLiteral("SYSTEM_CASH_BOX"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (TCashBoxFX::CreateSystemCashBox(&state) && progress)
                                              progress(QStringLiteral("Created the System cash box"));
                                      });
}
