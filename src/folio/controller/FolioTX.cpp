/*
 * Decides whether a folio or a guest's folios may close, then settles the meters, checks the guest
 * out and closes, each step running only if the one before allowed it. Total0 first turns away
 * lines it does not handle, then counts unbilled lines, and falls back on the balance only where
 * some remain and the setting allows it. ReadBalance and IsZeroBalance serve that fallback and are
 * built so that a failed read keeps the folio open. The writing steps share one state guard, which
 * ends in a commit only when the close itself succeeded.
 */
#include "folio/controller/FolioTX.h"

#include "core/Log.h"
#include "data/XState.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/RoomMeters.h"
#include "folio/controller/VendrixUtilityMX.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"

#include <exception>

namespace vendrix {

namespace {

const QString kClassName = QStringLiteral("TFolioTX");

// What a balance that could not be read counts as: not zero, so nothing closes.
const TCurrency kUnreadBalance = TCurrency::FromInt(-1);

// A folio total this close to zero needs no bill.
bool IsZeroBalance(const TCurrency& ABalance)
{
    // The limit itself is excluded: 0.0009 and -0.0009 count as zero, 0.001 does not. The unread
    // balance of -1 lies far outside, so it fails this test.
    const TCurrency limit = TCurrency::FromUnits(10); // 0.001
    return ABalance > -limit && ABalance < limit;
}

// The folio's (AFolioNumber > 0) or the reservation guest's balance; -1 when it
// cannot be read, logged.
TCurrency ReadBalance(bool AByFolio, int AFolioNumber, int AReferenceNumber, int AGuestNumber)
{
    TCurrency balance;
    bool read = false;
    QString reason;
    try {
        // The number checks come first, so an unusable key runs no query and ends like a failed
        // read. Guest 0 is accepted, reference 0 is not.
        if (AByFolio)
            read = AFolioNumber >= 1 && TFolioFX::GetBalance(balance, AFolioNumber);
        else
            read = AReferenceNumber >= 1 && AGuestNumber >= 0
                   && TFolioFX::GetBalance(balance, AReferenceNumber, AGuestNumber);
    } catch (const std::exception& e) {
        read = false;
        reason = QString::fromUtf8(e.what());
    }
    if (read)
        return balance;
    // The reason stays empty when the read was refused without an exception.
    Log().Add(letWarning, kClassName + QStringLiteral(".Total0"), QStringLiteral("Balance not read: ") + reason,
              QStringLiteral("Folio;Reference;Guest"), TConstArray{AFolioNumber, AReferenceNumber, AGuestNumber},
              ppsBasic);
    return kUnreadBalance;
}

} // namespace

bool TFolioTX::Total0(QObject* AOwner, const QDateTime& ADepartureDate, TLineType ALineType, int AHotelCustomerNumber,
                      int AFolioNumber, int AReferenceNumber, int AGuestNumber, bool AChargeInterfaces,
                      int ASpecRoomNumber)
{
    // An invalid departure becomes a null date, which makes a hall or room line not due.
    const QDate departure = ADepartureDate.isValid() ? ADepartureDate.date() : QDate();
    const bool reservationLine = ALineType == ltHall || ALineType == ltRoom;
    // Only a reservation line asks for the business date: a sale closes on any day.
    const bool due = reservationLine && departure.isValid() && departure <= THotelSetupTX::SystemDateGet();
    // Logged before the refusal below, so a refused line leaves this entry but no output entry.
    // The Departure value is the due flag, not the date.
    Log().Add(letInfo, kClassName + QStringLiteral(".Total0 input"),
              QStringLiteral("Linetype;Departure;Folio;Reference;Guest"),
              TConstArray{LineTypeName(ALineType), due, AFolioNumber, AReferenceNumber, AGuestNumber}, ppsBasic);
    const bool folioLine = ALineType == ltSale || ALineType == ltInvoice;
    if (!folioLine && !(reservationLine && due))
        return false;

    TVendrixUtilityMX utility(AOwner);
    TFolioFX& folios = utility.FolioComp();
    // CloseFolios is later handed only the state and the hotel number, so the folio or guest is
    // selected here, on cleared values.
    folios.Close();
    folios.ClearValues(true);
    const bool withoutBill = THotelSetupTX::SettingBool(hsTotal0WithoutBill, 0);
    bool allPrinted = true;
    // Stays at -1 unless unbilled lines remain and the setting is on.
    TCurrency balance = kUnreadBalance;
    TTransactionFX lines;
    if (folioLine) {
        folios.Properties().SetFolioNumber(AFolioNumber);
        // Folio number 0 counts as not fully billed without a query; ReadBalance refuses it too,
        // so nothing closes.
        allPrinted = AFolioNumber >= 1 && lines.Count(AFolioNumber, false) == 0;
        if (!allPrinted && withoutBill)
            balance = ReadBalance(true, AFolioNumber, 0, -1);
    } else {
        folios.Properties().SetReferenceNumber(AReferenceNumber);
        folios.Properties().SetGuestNumber(AGuestNumber);
        allPrinted = AReferenceNumber >= 1 && AGuestNumber >= 0
                     && lines.CountOnRes(ynNo, AReferenceNumber, AGuestNumber, false) == 0;
        if (!allPrinted && withoutBill)
            balance = ReadBalance(false, 0, AReferenceNumber, AGuestNumber);
    }

    bool interfaceOK = true;
    bool checkedOut = false;
    bool result = false;
    bool heatPosted = false;
    // With the setting on, unbilled lines and a balance of 0.0004 pass; a balance of 0.50 does
    // not.
    if (allPrinted || (withoutBill && IsZeroBalance(balance))) {
        TXStateGuard unit(kClassName + QStringLiteral(".Total0"));
        std::shared_ptr<IRoomMeters> meters = TRoomMeters::Get();
        // The flag alone picks the branch: when it is set, the heat meter is left alone even if
        // energy metering is disabled.
        if (AChargeInterfaces) {
            if (meters->EnergyEnabled() && ASpecRoomNumber > 0) {
                const TEnergyCharge charge = meters->EnergyCharge(AReferenceNumber, AGuestNumber);
                const int energyFolio = TFolioFX::GetVeradineFolioNumber(unit.State(), AReferenceNumber, AGuestNumber,
                                                                         charge.ProductNumber, charge.SplitBillNumber);
                // The energy charge does not hold the close up, as the heat
                // posting does; a refused one is left for the log.
                if (!meters->PostEnergy(unit.State(), ASpecRoomNumber, energyFolio, AHotelCustomerNumber))
                    Log().Add(letWarning, kClassName + QStringLiteral(".Total0"),
                              QStringLiteral("Energy meter not posted"), QStringLiteral("Room;Folio"),
                              TConstArray{ASpecRoomNumber, energyFolio}, ppsBasic);
            }
        } else if (meters->HeatEnabled() && ASpecRoomNumber > 0) {
            // A reading of 0 posts nothing and leaves interfaceOK true, so the check-out still
            // goes ahead.
            if (meters->ReadHeatMeter(ASpecRoomNumber) != 0) {
                interfaceOK = meters->PostHeatAndZero(unit.State(), ASpecRoomNumber, AHotelCustomerNumber, AFolioNumber,
                                                      AGuestNumber);
                heatPosted = interfaceOK;
            }
        }
        // Sale and invoice lines have no guest to check out and count as checked out at once.
        if (interfaceOK)
            checkedOut = folioLine || TFrontDeskCheckout::Get()->CheckOut(unit.State(), AReferenceNumber, AGuestNumber);
        if (checkedOut)
            result = utility.CloseFolios(unit.State(), AHotelCustomerNumber);
        if (result)
            unit.Commit();
        else
            unit.Rollback();
    }
    // The meter starts again only for a posting that was kept.
    if (result && heatPosted)
        TRoomMeters::Get()->CreateNulFile(ASpecRoomNumber);

    // PreResult true with EndResult false means that the close failed after the check-out step;
    // InterfaceOK false points to the heat posting.
    Log().Add(letInfo, kClassName + QStringLiteral(".Total0 output"),
              QStringLiteral("EndResult;PreResult;Folio;Reference;Guest;InterfaceOK;AllTransPrinted"),
              TConstArray{result, checkedOut, AFolioNumber, AReferenceNumber, AGuestNumber, interfaceOK, allPrinted},
              ppsBasic);
    return result;
}

} // namespace vendrix
