/*
 * Holds the folio unit's constant tables as function-local data handed out by reference. The
 * search columns pass from a list of untranslated captions through TColumns::Load, which
 * translates them into one shared vector. ReloadTexts fills that same vector again, so a caller
 * that reads SearchColumns anew gets the captions of the language then installed. The folio type
 * names and the content's column names are plain literals that do not go through translation.
 */
#include "folio/store/FolioKL.h"

#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomsDef.h"

#include <QCoreApplication>
#include <QMutex>

namespace vendrix {

namespace {

// One search column before translation. Caption is the source text that translate looks up, so
// rewording it here loses its existing translations until they are redone.
struct TColumnSource {
    const char* Field;
    QString FieldName;
    const char* Caption;
};

// QT_TRANSLATE_NOOP marks a caption for the translation tools and yields it unchanged. Its context
// must stay the one Load passes to translate, or the look-up finds nothing and the source text
// shows. FieldName need not resemble the expression: RA.CompanyForm is found under EanNo.
std::vector<TColumnSource> Sources()
{
    // Field names without an expression are the catalogue's column names.
    return {
        {"C.LastName", QStringLiteral("HotelName"), QT_TRANSLATE_NOOP("TFolioKL", "Hotel name")},
        {"I.BillNumber", TInvoiceDef::BillNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Bill")},
        {"I.InvoiceNumber", TInvoiceDef::InvoiceNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Invoice")},
        {"", TFoliosDef::FolioNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Folio")},
        {"", TFoliosDef::OpenFolio(), QT_TRANSLATE_NOOP("TFolioKL", "Open")},
        {"", TFoliosDef::ReferenceNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Refer.")},
        {"", TFoliosDef::GuestNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Gst")},
        {"RM.Number", TRoomsDef::Number(), QT_TRANSLATE_NOOP("TFolioKL", "Rm")},
        {"RA.Link", TReservationAddressDef::LINK(), QT_TRANSLATE_NOOP("TFolioKL", "Cust.")},
        {"RA.FirstName", TReservationAddressDef::FIRSTNAME(), QT_TRANSLATE_NOOP("TFolioKL", "First name")},
        {"RA.LastName", TReservationAddressDef::LASTNAME(), QT_TRANSLATE_NOOP("TFolioKL", "Last name")},
        {"RA.Address1", TReservationAddressDef::ADDRESS1(), QT_TRANSLATE_NOOP("TFolioKL", "Address")},
        {"RA.Zipcode", TReservationAddressDef::ZIPCODE(), QT_TRANSLATE_NOOP("TFolioKL", "Zip")},
        {"RA.City", TReservationAddressDef::CITY(), QT_TRANSLATE_NOOP("TFolioKL", "City")},
        {"RA.Phone", TReservationAddressDef::PHONE(), QT_TRANSLATE_NOOP("TFolioKL", "Phone")},
        {"", TFolioRestResTableChairsXTabDef::TableNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Table")},
        {"", TFolioRestResTableChairsXTabDef::ChairNumber(), QT_TRANSLATE_NOOP("TFolioKL", "Chair")},
        {"RR.ArrivalDate", QStringLiteral("ArrivalDate"), QT_TRANSLATE_NOOP("TFolioKL", "Arrival Date")},
        {"RR.DepartureDate", QStringLiteral("DepartureDate"), QT_TRANSLATE_NOOP("TFolioKL", "Departure Date")},
        {"I.CreatedDate", QStringLiteral("DateTimeStamp"), QT_TRANSLATE_NOOP("TFolioKL", "Date")},
        {"OH.Number", QStringLiteral("OwnerHouseNo"), QT_TRANSLATE_NOOP("TFolioKL", "Owner House No")},
        {"CPR.MemberCardNumber", QStringLiteral("CprNo"), QT_TRANSLATE_NOOP("TFolioKL", "Cpr. No")},
        {"CPR.ExternDebitorNumber", QStringLiteral("DebtorNo"), QT_TRANSLATE_NOOP("TFolioKL", "Debtor No")},
        {"RA.CompanyForm", QStringLiteral("EanNo"), QT_TRANSLATE_NOOP("TFolioKL", "EAN No")},
        {"CPR.DebtorAccount", QStringLiteral("DebtorAccount"), QT_TRANSLATE_NOOP("TFolioKL", "Debtor Acc.")},
        {"RR.Status", TReservationsDef::Status(), QT_TRANSLATE_NOOP("TFolioKL", "Status")},
        {"Balance", QStringLiteral("Balance"), QT_TRANSLATE_NOOP("TFolioKL", "Balance")},
        {"RR.AltResNo", QStringLiteral("AltResId"), QT_TRANSLATE_NOOP("TFolioKL", "AltRes")},
    };
}

// Load does not take Lock itself: ReloadTexts calls it with Lock held, and locking the
// non-recursive QMutex again on the same thread would deadlock.
struct TColumns {
    QMutex Lock;
    std::vector<TColumnProperty> Items;
    void Load()
    {
        // The list grows aside and replaces Items in one move, so a throw halfway leaves the old
        // list in place. References to the old elements end with that move, though the vector
        // stays the same object.
        std::vector<TColumnProperty> items;
        for (const TColumnSource& source : Sources()) {
            TColumnProperty column;
            column.Field = QString::fromLatin1(source.Field);
            column.FieldName = source.FieldName;
            column.Caption = QCoreApplication::translate("TFolioKL", source.Caption);
            items.push_back(column);
        }
        Items = std::move(items);
    }
};

TColumns& Columns()
{
    static TColumns columns;
    // The initialiser of this static runs once, at the first call, so the captions are looked up
    // when a translator can already be installed.
    static const bool loaded = [] {
        columns.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return columns;
}

} // namespace

// The type's numeric value picks the name: 5 gives "Table", while -1 or 8 gives an empty string.
// The order of the names must follow TFolioType, and the bound of 8 must change with the length of
// the list.
QString TFolioKL::FolioTypeName(TFolioType AType)
{
    static const char* const names[] = {"None", "Sales", "Invoice", "Room", "Hall", "Table", "Main",
                                        "Invalid Reservation"};
    const int index = static_cast<int>(AType);
    return index >= 0 && index < 8 ? QString::fromLatin1(names[index]) : QString();
}

const std::vector<TColumnProperty>& TFolioKL::SearchColumns()
{
    return Columns().Items;
}

void TFolioKL::ReloadTexts()
{
    TColumns& columns = Columns();
    QMutexLocker locker(&columns.Lock);
    columns.Load();
}

const QStringList& TFolioKL::FolioContentColumns()
{
    // Same names and order as the column aliases of the kContent statement in
    // FolioTransactionFX.cpp, so a column added or moved in one has to change in the other.
    static const QStringList names = {
        QStringLiteral("State"), QStringLiteral("Date"), QStringLiteral("Grp"), QStringLiteral("No"),
        QStringLiteral("Text"), QStringLiteral("Note"), QStringLiteral("Pcs"), QStringLiteral("Price"),
        QStringLiteral("Total"), QStringLiteral("Bill"), QStringLiteral("UserID"), QStringLiteral("LastName"),
        QStringLiteral("Personel"), QStringLiteral("Departments"), QStringLiteral("Customer"),
        QStringLiteral("FolioNumber"), QStringLiteral("MovedFolioNr"), QStringLiteral("WareNumber"),
        QStringLiteral("HotelCustomerNumber"), QStringLiteral("MovedDeleted"), QStringLiteral("ShowOnBillFlag"),
        QStringLiteral("MGTN"), QStringLiteral("PWLN"), QStringLiteral("PaymentType"), QStringLiteral("KSN"),
        QStringLiteral("GlobalTransactionNumber"), QStringLiteral("TransactionNumber"),
        QStringLiteral("DepositfollowupNumber"), QStringLiteral("RealDate"), QStringLiteral("WaregroupPayment"),
        QStringLiteral("FkDepartment"), QStringLiteral("FkInvoice"), QStringLiteral("PrintZeroPrice"),
        QStringLiteral("BillDate"), QStringLiteral("ShowDeleted"), QStringLiteral("ShowMoved"),
        QStringLiteral("FK_DepartmentNumber"), QStringLiteral("UserIdNumber")};
    return names;
}

} // namespace vendrix
