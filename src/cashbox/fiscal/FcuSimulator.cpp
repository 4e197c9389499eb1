/*
 * Plays a unit from a counter and a hash: registering makes the next control code and files it
 * under till and receipt number, and the later question looks it up there. Both live in the
 * object, so a new one starts empty.
 */
#include "cashbox/fiscal/FcuSimulator.h"

namespace vendrix {

bool TFcuSimulator::Load(QString& AError)
{
    Q_UNUSED(AError)
    return true;
}

bool TFcuSimulator::IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                             const QString& ACashRegisterMarking)
{
    Q_UNUSED(ACS)
    Q_UNUSED(AOrgNo)
    Q_UNUSED(ACashRegisterMarking)
    AResponse = TFCUResponse();
    AResponse.Success = true;
    AResponse.DeviceManuFactureID.Assign(QStringLiteral("SIMULATOR"));
    return true;
}

bool TFcuSimulator::RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    Q_UNUSED(ACS)
    AResponse = TFCUResponse();
    AResponse.Success = true;
    // Counted up before use and padded to eight digits: the first receipt gets SIM00000001, the
    // twelfth SIM00000012.
    AResponse.ControlCode.Assign(QStringLiteral("SIM%1").arg(++FRegistered, 8, 10, QLatin1Char('0')));
    AResponse.DeviceManuFactureID.Assign(QStringLiteral("SIMULATOR"));
    // Inserting under an existing key replaces its value, so a receipt sent twice is found with
    // its latest code.
    FJournal.insert(AData.Till_ID.Text() + QLatin1Char(' ') + AData.BillNo.Text(), AResponse.ControlCode.Text());
    return true;
}

TReceiptHeld TFcuSimulator::FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                                          const QString& ABillNo)
{
    Q_UNUSED(ACS)
    AResponse = TFCUResponse();
    // The key must be built exactly as in RegisterBillWithFCU: till, one space, receipt number.
    const auto found = FJournal.constFind(ATillId + QLatin1Char(' ') + ABillNo);
    if (found == FJournal.constEnd())
        return TReceiptHeld::NotHeld;
    AResponse.Success = true;
    AResponse.ControlCode.Assign(*found);
    AResponse.DeviceManuFactureID.Assign(QStringLiteral("SIMULATOR"));
    return TReceiptHeld::Held;
}

} // namespace vendrix
