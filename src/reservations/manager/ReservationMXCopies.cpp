// The class-level operations of the manager that reach stored reservations
// without loading them: new reservation numbers by a copy on the server, copies
// to another database, the hotel, product, room mates' mail addresses, the
// name-list persons on a room type, the default segment and point of sale, the
// update stamps of a product's bookings, and the tablet and registration-card
// tasks.

#include "reservations/manager/ReservationMX.h"

#include "core/Log.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/manager/ReservationCopyFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationMX");

// Without a session or a signed-in user the number is 0, so this can also be called where nobody
// is logged in.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// The first number of a block of ACount numbers of the series; 0 (nothing to
// number) for an empty block.
int FirstOfBlock(TIdentityType AType, int ACount, int AHotelNumber, TDbState* AState)
{
    return ACount > 0 ? TIdentityFX::GetNext(AType, ACount, AHotelNumber, -1, QDateTime::currentDateTime(), AState) : 0;
}

// Runs the store's call on the shared pool; a failure is logged with the numbers.
void StartTask(const QString& AName, int AReferenceNumber, int AGuestNumber, std::function<void()> ACall)
{
    // The task may run after the caller has returned, so it owns copies of the name and numbers
    // and the moved call. Errors are caught inside, because no caller is left on that thread to
    // receive them.
    QThreadPool::globalInstance()->start([AName, AReferenceNumber, AGuestNumber, call = std::move(ACall)] {
        try {
            call();
        } catch (const std::exception& e) {
            Log().Add(letError, kClass + QLatin1Char('.') + AName, QString::fromUtf8(e.what()),
                      QStringLiteral("ReferenceNumber;GuestNumber"), TConstArray{AReferenceNumber, AGuestNumber},
                      ppsBasic);
        }
    });
}

} // namespace

// An empty result means success; otherwise it is the text to show. ANewReferenceNumber goes both
// ways: 0 asks for a new number, a positive one is used as the target, and the number the
// procedure reports comes back in it. It may have changed even when an error text is returned, so
// the text has to be looked at first.
QString TReservationMX::GiveResNewNumber(TDbState* AXState, int AOldReferenceNumber, int AOldGuestNumber,
                                         int& ANewReferenceNumber, int& ANewGuestNumber, bool AWholeGroup,
                                         int AHotelNumber)
{
    try {
        // The hotel matters only for drawing a reservation number. It is therefore looked up only
        // when -1 was passed and a number is still to be drawn; if the lookup fails, 0 is used.
        int hotel = AHotelNumber;
        if (hotel == -1 && ANewReferenceNumber != 0)
            hotel = 0;
        else if (hotel == -1 && !TReservationMainFX::GetHotelNumberFromReferenceNumber(AOldReferenceNumber, hotel))
            hotel = 0;
        TExtStoredProc proc(AWholeGroup ? QStringLiteral("CopyReservationGroup") : QStringLiteral("CopyReservation"),
                            AXState);
        proc.ParamByName(QStringLiteral("OldReferenceNumber")).Value = AOldReferenceNumber;
        // Only the copy of a single guest has a guest number to send, and only it reads one back.
        // A group copy leaves ANewGuestNumber as the caller passed it.
        if (!AWholeGroup)
            proc.ParamByName(QStringLiteral("OldGuestNumber")).Value = AOldGuestNumber;
        proc.ParamByName(QStringLiteral("UserIDNumber")).Value = SignedInUser();
        // For a whole group the address links and room line links are counted with guest 0.
        const int guest = AWholeGroup ? 0 : AOldGuestNumber;
        proc.ParamByName(QStringLiteral("FirstAddressNumber")).Value = FirstOfBlock(
            idtAddress, TReservationCopyFX::AddressLinkCount(AXState, AOldReferenceNumber, guest), -1, AXState);
        // Hall lines and room lines draw from one series, so one block must hold both: 2 hall
        // lines and 3 room line links take 5 numbers.
        proc.ParamByName(QStringLiteral("FirstRoomLineNumber")).Value = FirstOfBlock(
            idtRoomline,
            TReservationCopyFX::HallLineCount(AXState, AOldReferenceNumber)
                + TReservationCopyFX::RoomLineLinkCount(AXState, AOldReferenceNumber, guest),
            -1, AXState);
        if (ANewReferenceNumber == 0)
            ANewReferenceNumber = FirstOfBlock(idtReservation, 1, hotel, AXState);
        // A negative number is sent as 0 and so never becomes the overwrite number.
        proc.ParamByName(QStringLiteral("NewReferenceNumberOverwrite")).Value = ANewReferenceNumber > 0
                                                                                    ? ANewReferenceNumber
                                                                                    : 0;
        proc.ExecProc();
        ANewReferenceNumber = proc.ParamByName(QStringLiteral("NewReferenceNumber")).AsInteger();
        if (!AWholeGroup)
            ANewGuestNumber = proc.ParamByName(QStringLiteral("NewGuestNumber")).AsInteger();
        // The procedure reports a refusal by a negative reference number and not by an exception,
        // so this has to be tested after the call. The negative value also stays in
        // ANewReferenceNumber.
        if (ANewReferenceNumber < 0)
            return QCoreApplication::translate("vendrix::TReservationMX",
                                               "Reservation cannot be booked because of mainreservation's status!");
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Draws the numbers for the addresses, the lines and the reservation through AXState before the
// copy is made. Exceptions pass to the caller here, unlike in GiveResNewNumber, which turns them
// into text.
bool TReservationMX::CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                         int AUserIDNumber, TReservationNumber& AReservationNumber)
{
    // The numbers are the first of each block, as the series gives them.
    const int firstAddress = FirstOfBlock(idtAddress, TReservationAddressFX::GetCount(AReferenceNumber), -1, AXState);
    // Room and hall lines share this block, so its size is the sum of both counts. If there are
    // none, no number is drawn and 0 is passed on.
    const int firstLine = FirstOfBlock(idtRoomline,
                                       TReservationRoomLineFX::GetCount(AReferenceNumber)
                                           + TReservationCopyFX::HallLineCount(AXState, AReferenceNumber),
                                       -1, AXState);
    const int reference = FirstOfBlock(idtReservation, 1, 0, AXState);
    return TReservationFX::CopyReservationToDB(AXState, ADatabaseName, AReferenceNumber, firstAddress, firstLine,
                                               AUserIDNumber, reference, AReservationNumber);
}

int TReservationMX::GetHotelNumber(int AReferenceNumber, int AGuestNumber)
{
    // With mixed resources the hotel comes from the room, otherwise from the main reservation. The
    // flag for found records is dropped here; a caller that needs it uses GetHotelNumberFromRoom
    // directly.
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)) {
        bool any = false;
        return GetHotelNumberFromRoom(AReferenceNumber, AGuestNumber, any);
    }
    return TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
}

int TReservationMX::GetHotelCustomerNumber(int AReferenceNumber, int AGuestNumber)
{
    // Chooses its source by the same setting as GetHotelNumber, so the two must be changed
    // together or the hotel and its customer number could come from different places.
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)) {
        bool any = false;
        return GetHotelCustomerNumberFromRoom(AReferenceNumber, AGuestNumber, any);
    }
    return TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(AReferenceNumber);
}

int TReservationMX::GetHotelNumberFromRoom(int AReferenceNumber, int AGuestNumber, bool& AAnyRecords)
{
    int hotel = 0;
    // AAnyRecords carries the answer of the lookup, as the number alone can't show whether a 0 was
    // found or is just the starting value.
    AAnyRecords = TReservationCopyFX::HotelNumberFromRoom(AReferenceNumber, AGuestNumber, hotel);
    return hotel;
}

int TReservationMX::GetHotelCustomerNumberFromRoom(int AReferenceNumber, int AGuestNumber, bool& AAnyRecords)
{
    int customer = 0;
    AAnyRecords = TReservationCopyFX::HotelCustomerNumberFromRoom(AReferenceNumber, AGuestNumber, customer);
    return customer;
}

// A guest's product comes from the person row; for guest 0 it is read from the room lines, with 0
// as the second argument.
int TReservationMX::GetFirstProductNumber(int AReferenceNumber, int AGuestNumber)
{
    return AGuestNumber != 0 ? TReservationFX::GetProductNumber(AReferenceNumber, AGuestNumber)
                             : TReservationRoomLineFX::GetProductNumber(AReferenceNumber, 0);
}

QString TReservationMX::GetMailAddressesForAllGuestInSameRoom(int ALineNumber)
{
    QStringList items;
    for (QString mail : TReservationCopyFX::MailAddressesOfLine(ALineNumber)) {
        // An entry with a space or a quote is wrapped in quotes and its inner quotes are doubled,
        // so a "b" becomes "a ""b""". Other entries go into the list unchanged. An entry with a
        // semicolon but neither of these two characters is not quoted.
        if (mail.contains(QLatin1Char(' ')) || mail.contains(QLatin1Char('"')))
            mail = QLatin1Char('"') + mail.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        items << mail;
    }
    return items.join(QLatin1Char(';'));
}

int TReservationMX::GetNumberOfSubResWithRoomType(int AReferenceNumber, int ARoomTypeNumber)
{
    return TReservationCopyFX::SubResWithRoomType(AReferenceNumber, ARoomTypeNumber);
}

int TReservationMX::GetBasicID(TReservationBasicKind AKind, int AProductNumber, int ACustomerNumber)
{
    const bool segment = AKind == rbkSegment;
    // The segment's setting is a plain switch, while the one for the point of sale is a number, of
    // which any value but 0 counts as blank.
    const bool blank = segment ? THotelSetupTX::SettingBool(hsBlankSegment, 0)
                               : THotelSetupTX::SettingInt(hsBlankPOS, 0) != 0;
    IRatePricing& pricing = *TRatePricing::Get();
    const bool productSets = pricing.SetsReservationBasic(AProductNumber, segment);
    // -1 means that the field is to stay blank by the settings, which is different from a 0 found
    // in the lookups below.
    if (blank && !productSets)
        return -1;
    int segmentNumber = 0;
    int pointOfSale = 0;
    // A product that sets the value goes before the customer, also when the setting asks for a
    // blank. The customer's own values are used only when neither applies.
    if (blank || productSets)
        pricing.GetSegmentAndPOS(AProductNumber, segmentNumber, pointOfSale);
    else
        TCustomerFX::GetSegmentAndPOS(ACustomerNumber, segmentNumber, pointOfSale);
    // Both lookups deliver the two numbers together; AKind picks the one that was asked for.
    return segment ? segmentNumber : pointOfSale;
}

// Stamps the bookings that use the listed products. An exception derived from std::exception does
// not reach the caller: it sets the mark for a new total calculation instead, so a caller can't
// tell from the call that the stamping failed.
void TReservationMX::SetLastUpdateDate(TDbState* AState, const QString& AProductNumberCSV, bool AUsePO)
{
    if (AProductNumberCSV.trimmed().isEmpty())
        return;
    bool failed = false;
    try {
        const QDate today = THotelSetupTX::SystemDateGet();
        // Opens the prepared query, collects its first column and closes it again. It is generic
        // because the reservation and line queries have different types.
        const auto numbers = [](auto& AQuery) {
            QList<int> found;
            AQuery.Open();
            for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
                found << AQuery.FieldValue(0).toInt();
            AQuery.Close();
            return found;
        };
        TReservationFX reservations(AState);
        reservations.SelectForLastUpdDateStampUpdate(AProductNumberCSV, today, AUsePO);
        TReservationRoomLineFX lines(AState);
        lines.SelectForLastUpdDateStampUpdate(AProductNumberCSV, today, AUsePO);
        // The rows of the reservations found and the persons of the lines found.
        QList<QPair<int, int>> rows = TReservationCopyFX::RowsOfReservations(AState, numbers(reservations));
        rows += TReservationCopyFX::PersonsOfLines(AState, numbers(lines));
        // One time is taken for the whole list, so the rows of one call share the same stamp.
        TReservationCopyFX::TouchLastUpdate(AState, rows, QDateTime::currentDateTime());
    } catch (const std::exception&) {
        failed = true;
    }
    if (!failed)
        return;
    // The mark is written in a unit of its own once the caller's has ended
    // (where the engine has one writer it could not be written inside it), whether
    // that unit is kept or not.
    const auto mark = [] { THotelSetupTX::SetSettingBool(hsMISTotalCalcNeeded, true, 0); };
    // The mark captures nothing, so it can still run when this method's variables are gone.
    // Without a state there is no unit to wait for, and it is written at once.
    if (AState)
        AState->AtUnitEnd(mark);
    else
        mark();
}

// Starts the sending and returns at once. The state is not used: the task passes nullptr, so the
// caller's state is not carried to another thread.
void TReservationMX::SendToTabletAsync(TDbState*, int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                       int AUserID)
{
    // A user and all three settings of the hotel customer are needed. If one is missing, the call
    // ends quietly, with no task and no log entry.
    if (AUserID <= 0 || !THotelSetupTX::SettingBool(hsEnableDigitalCheckInOut, AHotelCustomerNumber)
        || !THotelSetupTX::SettingBool(hsVeskRegistrationCardOnTablet, AHotelCustomerNumber)
        || !THotelSetupTX::SettingBool(hsVeskRegistrationCardAutoSendToTabletOnCheckin, AHotelCustomerNumber))
        return;
    StartTask(QStringLiteral("SendToTabletAsync"), AReferenceNumber, AGuestNumber,
              [=] { TReservationFX::SendToTablet(nullptr, AReferenceNumber, AGuestNumber, AUserID); });
}

void TReservationMX::UpdateFromRegistrationCardAsync(TDbState*, int AReferenceNumber, int AGuestNumber,
                                                     int AHotelCustomerNumber)
{
    if (AReferenceNumber <= 0 || !THotelSetupTX::SettingBool(hsEnableDigitalCheckInOut, AHotelCustomerNumber))
        return;
    // One of two ways to a registration card is enough: the tablet setting, or an online address
    // that is not empty. With neither there is nothing to fetch.
    if (!THotelSetupTX::SettingBool(hsVeskRegistrationCardOnTablet, AHotelCustomerNumber)
        && THotelSetupTX::Setting(hsOnlineURL_RegCard, AHotelCustomerNumber).isEmpty())
        return;
    // The numbers are copied into the task, which again gets nullptr in place of the caller's
    // state. A failure shows up only in the log, under the name given here.
    StartTask(QStringLiteral("UpdateFromRegistrationCardAsync"), AReferenceNumber, AGuestNumber,
              [=] { TReservationFX::UpdateFromRegistrationCard(nullptr, AReferenceNumber, AGuestNumber); });
}

} // namespace vendrix
