/*
 * Keeps one guest record between calls: GetGuest fills it, Post charges that guest, and
 * GetMsgByErrorCode explains the last failure from the same record. A Post therefore needs a
 * successful GetGuest before it, and a successful Post uses the guest up. Hotels the library has
 * confirmed are remembered separately and answered without asking it again.
 */
#include "folio/manager/XpmsSMX.h"

#include "core/Log.h"
#include "folio/manager/XpmSystem.h"

#include <QCoreApplication>

namespace vendrix {

TXpmsSMX& TXpmsSMX::Singleton()
{
    static TXpmsSMX instance;
    return instance;
}

bool TXpmsSMX::Exists(TWindowToken AHandle, int AHotelNo)
{
    bool refNoSupp = false;
    QString name;
    return Exists(AHandle, AHotelNo, refNoSupp, name);
}

// Only a found hotel is remembered, so one that was not found is asked for again at the next call.
// When the answer is false, ARefNoSupp and AName keep the caller's values.
bool TXpmsSMX::Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName, int ANameLength)
{
    if (const auto cached = FHotels.find(AHotelNo); cached != FHotels.end()) {
        ARefNoSupp = cached->second.RefNoSupp;
        AName = cached->second.Name.left(ANameLength);
        return true;
    }
    TXpmsInfo info;
    if (!TXpmSystem::Exists(AHandle, AHotelNo, info.RefNoSupp, info.Name))
        return false;
    // The cache holds the name up to kNameLength, not cut to this caller's ANameLength, so a later
    // caller with a larger limit still gets the longer name.
    info.Name.truncate(TXpmsInfo::kNameLength);
    ARefNoSupp = info.RefNoSupp;
    AName = info.Name.left(ANameLength);
    // Comes last because the move empties info, from which the results above are taken.
    FHotels.emplace(AHotelNo, std::move(info));
    return true;
}

bool TXpmsSMX::GetGuest(TWindowToken AHandle, int ARefNo, int ARoomNo, int AFolioNumber, int ATerminalNumber,
                        int AWaiterNumber, int AHotelNo)
{
    // Cleared before anything can fail, so that a failed look-up cannot leave the previous guest
    // for Post to charge.
    FGuestXpmsInfo.Clear();
    FGuestFound = false;
    FNoGuestRefused = false;
    FGuestXpmsInfo.FolioNumber = AFolioNumber;
    FGuestXpmsInfo.TerminalNumber = ATerminalNumber;
    FGuestXpmsInfo.WaiterNumber = AWaiterNumber;
    FGuestXpmsInfo.HotelNo = AHotelNo;
    // The reference number wins over the room: reference 12 with room 305 looks up "12" as a
    // reference, while reference 0 with room 305 looks up "305" as a room. With neither, the
    // library is not called and the error code is set here.
    if (ARefNo >= 1) {
        FGuestXpmsInfo.Number = QString::number(ARefNo);
        FGuestXpmsInfo.NumberIsRefNo = true;
    } else if (ARoomNo >= 1) {
        FGuestXpmsInfo.Number = QString::number(ARoomNo);
        FGuestXpmsInfo.NumberIsRefNo = false;
    } else {
        FGuestXpmsInfo.ErrorCode = kNumberNeeded;
        return false;
    }
    Log().Add(letInfo, QStringLiteral("TXpmsSMX.GetGuest"), QString(),
              QStringLiteral("Reference;Room;Folio;Terminal;Waiter;Hotel"),
              TConstArray{ARefNo, ARoomNo, AFolioNumber, ATerminalNumber, AWaiterNumber, AHotelNo}, ppsBasic);
    FGuestFound = TXpmSystem::GetGuest(AHandle, FGuestXpmsInfo);
    return FGuestFound;
}

bool TXpmsSMX::Post(TWindowToken AHandle, TCurrency AAmount)
{
    if (!FGuestFound) {
        // A record that holds no found guest (none looked up, the look-up failed, or
        // the guest was posted to already) would post to nobody or to the wrong one.
        FNoGuestRefused = true;
        Log().Add(letWarning, QStringLiteral("TXpmsSMX.Post"), QStringLiteral("no guest looked up"),
                  QStringLiteral("Amount"), TConstArray{AAmount}, ppsBasic);
        return false;
    }
    FGuestXpmsInfo.Amount = AAmount;
    bool posted = TXpmSystem::Post(AHandle, FGuestXpmsInfo);
    // Logged before the record is cleared below, while it still holds the guest's numbers.
    Log().Add(letInfo, QStringLiteral("TXpmsSMX.Post"), QString(),
              QStringLiteral("Amount;NoIsRef;Number;Terminal;Waiter;Hotel"),
              TConstArray{FGuestXpmsInfo.Amount, FGuestXpmsInfo.NumberIsRefNo, FGuestXpmsInfo.Number,
                          FGuestXpmsInfo.TerminalNumber, FGuestXpmsInfo.WaiterNumber, FGuestXpmsInfo.HotelNo},
              ppsBasic);
    // With this code the posting counts as done even when the library answered false; otherwise
    // the guest would stay chargeable and a repeated Post could charge twice.
    if (FGuestXpmsInfo.ErrorCode == kPostedAnyway)
        posted = true;
    // After a failure the record stays, so Post can be tried again without a new look-up and
    // GetMsgByErrorCode can still read the error code.
    if (posted) {
        FGuestXpmsInfo.Clear();
        FGuestFound = false;
    }
    return posted;
}

QString TXpmsSMX::GetMsgByErrorCode() const
{
    // Tested first because a refused Post never reaches the library and sets no error code. The
    // flag holds until the next GetGuest.
    if (FNoGuestRefused)
        return QCoreApplication::translate("TXpmsSMX", "No guest of the external system has been looked up for "
                                                       "this transfer.");
    if (FGuestXpmsInfo.ErrorCode == kNumberNeeded)
        return QCoreApplication::translate("TXpmsSMX", "Reference or Room No needed by transfer to external system.");
    return QCoreApplication::translate("TXpmsSMX", "Unknown error reported (ErrorCode = %1).")
        .arg(int(FGuestXpmsInfo.ErrorCode));
}

} // namespace vendrix
