// The class-level operations of the manager that reach stored reservations
// without loading them: new reservation numbers by a copy on the server, copies
// to another database, the hotel, product, room mates' mail addresses, the
// name-list persons on a room type, the default segment and point of sale, the
// update stamps of a product's bookings, and the tablet and registration-card
// tasks.

#include "reservations/manager/ReservationMX.h"

#include "core/Log.h"
#include "customers/CustomerFX.h"
#include "customers/ReservationAddressFX.h"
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

QString TReservationMX::GiveResNewNumber(TDbState* XState, int OldReferenceNumber, int OldGuestNumber,
                                         int& NewReferenceNumber, int& NewGuestNumber, bool WholeGroup,
                                         int AHotelNumber)
{
    try {
        int hotel = AHotelNumber;
        if (hotel == -1 && NewReferenceNumber != 0)
            hotel = 0;
        else if (hotel == -1 && !TReservationMainFX::GetHotelNumberFromReferenceNumber(OldReferenceNumber, hotel))
            hotel = 0;
        TExtStoredProc proc(WholeGroup ? QStringLiteral("CopyReservationGroup") : QStringLiteral("CopyReservation"),
                            XState);
        proc.ParamByName(QStringLiteral("OldReferenceNumber")).Value = OldReferenceNumber;
        if (!WholeGroup)
            proc.ParamByName(QStringLiteral("OldGuestNumber")).Value = OldGuestNumber;
        proc.ParamByName(QStringLiteral("UserIDNumber")).Value = SignedInUser();
        const int guest = WholeGroup ? 0 : OldGuestNumber;
        proc.ParamByName(QStringLiteral("FirstAddressNumber")).Value = FirstOfBlock(
            idtAddress, TReservationCopyFX::AddressLinkCount(XState, OldReferenceNumber, guest), -1, XState);
        proc.ParamByName(QStringLiteral("FirstRoomLineNumber")).Value = FirstOfBlock(
            idtRoomline,
            TReservationCopyFX::HallLineCount(XState, OldReferenceNumber)
                + TReservationCopyFX::RoomLineLinkCount(XState, OldReferenceNumber, guest),
            -1, XState);
        if (NewReferenceNumber == 0)
            NewReferenceNumber = FirstOfBlock(idtReservation, 1, hotel, XState);
        proc.ParamByName(QStringLiteral("NewReferenceNumberOverwrite")).Value = NewReferenceNumber > 0
                                                                                    ? NewReferenceNumber
                                                                                    : 0;
        proc.ExecProc();
        NewReferenceNumber = proc.ParamByName(QStringLiteral("NewReferenceNumber")).AsInteger();
        if (!WholeGroup)
            NewGuestNumber = proc.ParamByName(QStringLiteral("NewGuestNumber")).AsInteger();
        if (NewReferenceNumber < 0)
            return QCoreApplication::translate("vendrix::TReservationMX",
                                               "Reservation cannot be booked because of mainreservation's status!");
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

bool TReservationMX::CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int aReferenceNumber,
                                         int AUserIDNumber, TReservationNumber& ReservationNumber)
{
    // The numbers are the first of each block, as the series gives them.
    const int firstAddress = FirstOfBlock(idtAddress, TReservationAddressFX::GetCount(aReferenceNumber), -1, AXState);
    const int firstLine = FirstOfBlock(idtRoomline,
                                       TReservationRoomLineFX::GetCount(aReferenceNumber)
                                           + TReservationCopyFX::HallLineCount(AXState, aReferenceNumber),
                                       -1, AXState);
    const int reference = FirstOfBlock(idtReservation, 1, 0, AXState);
    return TReservationFX::CopyReservationToDB(AXState, ADatabaseName, aReferenceNumber, firstAddress, firstLine,
                                               AUserIDNumber, reference, ReservationNumber);
}

int TReservationMX::GetHotelNumber(int aReferenceNumber, int aGuestNumber)
{
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)) {
        bool any = false;
        return GetHotelNumberFromRoom(aReferenceNumber, aGuestNumber, any);
    }
    return TReservationMainFX::GetHotelNumberFromReferenceNumber(aReferenceNumber);
}

int TReservationMX::GetHotelCustomerNumber(int aReferenceNumber, int aGuestNumber)
{
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)) {
        bool any = false;
        return GetHotelCustomerNumberFromRoom(aReferenceNumber, aGuestNumber, any);
    }
    return TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(aReferenceNumber);
}

int TReservationMX::GetHotelNumberFromRoom(int aReferenceNumber, int aGuestNumber, bool& AnyRecords)
{
    int hotel = 0;
    AnyRecords = TReservationCopyFX::HotelNumberFromRoom(aReferenceNumber, aGuestNumber, hotel);
    return hotel;
}

int TReservationMX::GetHotelCustomerNumberFromRoom(int aReferenceNumber, int aGuestNumber, bool& AnyRecords)
{
    int customer = 0;
    AnyRecords = TReservationCopyFX::HotelCustomerNumberFromRoom(aReferenceNumber, aGuestNumber, customer);
    return customer;
}

int TReservationMX::GetFirstProductNumber(int aReferenceNumber, int aGuestNumber)
{
    return aGuestNumber != 0 ? TReservationFX::GetProductNumber(aReferenceNumber, aGuestNumber)
                             : TReservationRoomLineFX::GetProductNumber(aReferenceNumber, 0);
}

QString TReservationMX::GetMailAddressesForAllGuestInSameRoom(int ALineNumber)
{
    QStringList items;
    for (QString mail : TReservationCopyFX::MailAddressesOfLine(ALineNumber)) {
        if (mail.contains(QLatin1Char(' ')) || mail.contains(QLatin1Char('"')))
            mail = QLatin1Char('"') + mail.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        items << mail;
    }
    return items.join(QLatin1Char(';'));
}

int TReservationMX::GetNumberOfSubResWithRoomType(int aReferenceNumber, int ARoomTypeNumber)
{
    return TReservationCopyFX::SubResWithRoomType(aReferenceNumber, ARoomTypeNumber);
}

int TReservationMX::GetBasicID(TReservationBasicKind AKind, int AProductNumber, int ACustomerNumber)
{
    const bool segment = AKind == rbkSegment;
    const bool blank = segment ? THotelSetupTX::SettingBool(hsBlankSegment, 0)
                               : THotelSetupTX::SettingInt(hsBlankPOS, 0) != 0;
    IRatePricing& pricing = *TRatePricing::Get();
    const bool productSets = pricing.SetsReservationBasic(AProductNumber, segment);
    if (blank && !productSets)
        return -1;
    int segmentNumber = 0;
    int pointOfSale = 0;
    if (blank || productSets)
        pricing.GetSegmentAndPOS(AProductNumber, segmentNumber, pointOfSale);
    else
        TCustomerFX::GetSegmentAndPOS(ACustomerNumber, segmentNumber, pointOfSale);
    return segment ? segmentNumber : pointOfSale;
}

void TReservationMX::SetLastUpdateDate(TDbState* aState, const QString& AProductNumberCSV, bool)
{
    if (AProductNumberCSV.trimmed().isEmpty())
        return;
    bool failed = false;
    try {
        QList<int> products;
        for (const QString& item : AProductNumberCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int product = item.trimmed().toInt(&ok);
            if (!ok)
                throw std::invalid_argument("not a product number: " + item.toStdString());
            products << product;
        }
        const QDate today = THotelSetupTX::SystemDateGet();
        const auto pass = [&](const QList<int>& ANumbers, void (*ATouch)(TDbState*, int)) {
            try {
                for (int number : ANumbers)
                    ATouch(aState, number);
            } catch (const std::exception&) {
                failed = true;
            }
        };
        pass(TReservationCopyFX::ReservationsForLastUpdate(aState, products, today),
             &TReservationCopyFX::TouchReservation);
        pass(TReservationCopyFX::RoomLinesForLastUpdate(aState, products, today), &TReservationCopyFX::TouchRoomLine);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!failed)
        return;
    // The mark is written in a unit of its own once the caller's has ended
    // (where the engine has one writer it could not be written inside it), whether
    // that unit is kept or not.
    const auto mark = [] { THotelSetupTX::SetSettingBool(hsMISTotalCalcNeeded, true, 0); };
    if (aState)
        aState->AtUnitEnd(mark);
    else
        mark();
}

void TReservationMX::SendToTabletAsync(TDbState*, int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                       int AUserID)
{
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
    if (!THotelSetupTX::SettingBool(hsVeskRegistrationCardOnTablet, AHotelCustomerNumber)
        && THotelSetupTX::Setting(hsOnlineURL_RegCard, AHotelCustomerNumber).isEmpty())
        return;
    StartTask(QStringLiteral("UpdateFromRegistrationCardAsync"), AReferenceNumber, AGuestNumber,
              [=] { TReservationFX::UpdateFromRegistrationCard(nullptr, AReferenceNumber, AGuestNumber); });
}

} // namespace vendrix
