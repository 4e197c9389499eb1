/*
 * Changes the owner fields of a room row and ties the card's room list to the card's save. The two
 * room functions edit and post the current row of the set they are given. Show fills the list, and
 * the writer registered by the constructor for cwsRooms writes it, doing nothing until Show has
 * run and the mediator reports a change.
 */
#include "customers/card/CustomerRooms.h"

#include "customers/card/CustomerCardXX.h"
#include "data/sets/DataSet.h"
#include "numbers/CentralOfficeSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const QString fCustomerNumber = QStringLiteral("CustomerNumber");
const QString fSettlementType = QStringLiteral("OwnerSettlementType");
const QString fSettlementPercent = QStringLiteral("OwnerSettlementPercent");

constexpr int kPercentage = 1;
constexpr int kFixedRate = 2;

} // namespace

QList<int> OwnerSettlementTypeNumbers()
{
    return {0, 1, 2, 3, 4};
}

QString OwnerSettlementTypeText(int ANumber)
{
    // Indexed by the type number, so the order is fixed; entry 0 only fills the place, as the
    // range check answers 0 itself.
    static const char* const texts[] = {"", QT_TRANSLATE_NOOP("vendrix::TfrmCustomerRooms", "Percentage"),
                                        QT_TRANSLATE_NOOP("vendrix::TfrmCustomerRooms", "Fixed rate"),
                                        QT_TRANSLATE_NOOP("vendrix::TfrmCustomerRooms", "Product"),
                                        QT_TRANSLATE_NOOP("vendrix::TfrmCustomerRooms", "Rule")};
    if (ANumber < 1 || ANumber > 4)
        return QString();
    return QCoreApplication::translate("vendrix::TfrmCustomerRooms", texts[ANumber]);
}

bool AssignCustomerRoom(TRowSet& ARooms, int ACustomerNumber)
{
    // The type decides, not the owner: a row of type 3 is refused before Edit and stays untouched.
    if (ARooms.FieldByName(fSettlementType).toInt() != 0)
        return false;
    ARooms.Edit();
    ARooms.SetFieldByName(fCustomerNumber, ACustomerNumber);
    if (THotelSetupTX::SettingInt(hsTimeShare, 0) != 0) {
        ARooms.SetFieldByName(fSettlementType, kFixedRate);
        ARooms.SetFieldByName(fSettlementPercent, 0.0);
    } else {
        ARooms.SetFieldByName(fSettlementType, kPercentage);
        ARooms.SetFieldByName(fSettlementPercent, THotelSetupTX::SettingFloat(hsLoginSplit, 0));
    }
    ARooms.Post();
    return true;
}

void RemoveCustomerRoom(TRowSet& ARooms)
{
    ARooms.Edit();
    ARooms.SetFieldByName(fCustomerNumber, 0);
    // Type 0 is what lets AssignCustomerRoom take the room again.
    ARooms.SetFieldByName(fSettlementType, 0);
    ARooms.SetFieldByName(fSettlementPercent, 0.0);
    ARooms.Post();
}

TCardRoomsXX::TCardRoomsXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    // The writer keeps this object's address, so the object must live as long as the card can
    // still save.
    FCard.SetSaveWriter(cwsRooms, [this](TCardSaveContext& AContext) { Save(AContext.State); });
}

TCustomerMX& TCardRoomsXX::Show()
{
    FCustomerMX.SetCustomerNumber(FCard.CustomerNumber);
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS)
        FCustomerMX.SetHotelNumber(FCard.SelectedHotelNumber());
    FCustomerMX.CustomerRooms();
    FShown = true;
    return FCustomerMX;
}

void TCardRoomsXX::Save(TDbState* AState)
{
    if (!FShown || !FCustomerMX.Changed())
        return;
    // The save's unit of work is the mediator's only while it writes.
    FCustomerMX.SetState(AState);
    // The destructor clears the state even when ApplyData throws, so no pointer to a finished unit
    // of work stays in the mediator.
    struct TBack {
        TCustomerMX& MX;
        ~TBack() { MX.SetState(nullptr); }
    } back{FCustomerMX};
    FCustomerMX.ApplyData();
}

} // namespace vendrix
