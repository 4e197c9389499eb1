/*
 * Builds two guest name lists as row sets sorted by the printable name, each returned positioned
 * on its first row. The room list sets filters on a query table held in FRooms, runs it and hands
 * out that same table, so a later call changes the rows an earlier caller still holds. The hall
 * list instead copies participants from a query into a new row set on each call, joining names and
 * converting dates on the way, so its results are independent of each other.
 */
#include "reports/lists/ReceiptNameLists.h"

#include "conference/halls/ReservationMeetingXTabFX.h"
#include "customers/CustomerFX.h"
#include "reports/engine/ListFieldDefs.h"
#include "reports/lists/MemQueryTable.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kNameToPrint = QStringLiteral("NameToPrint");

// Every hotel number of the database, comma-separated.
QString AllHotelNumbers()
{
    QStringList names;
    QList<int> hotels;
    // The call fills both lists, but just the numbers are used here.
    TCustomerFX::HotelsOnlyAsStrings(names, hotels);
    QStringList numbers;
    for (int hotel : hotels)
        numbers << QString::number(hotel);
    // Hotels 1, 4 and 7 give "1,4,7"; without hotels the result is an empty string.
    return numbers.join(QLatin1Char(','));
}

} // namespace

TListReceiptNameLists::TListReceiptNameLists() = default;
TListReceiptNameLists::~TListReceiptNameLists() = default;

std::shared_ptr<TRowSet> TListReceiptNameLists::RoomNameList(int AReferenceNumber, const QDate& AFromDate,
                                                             const QDate& AToDate)
{
    // Created on first use and then kept, so settings from the previous call are still in place
    // when the next one starts. That is why the filters below are assigned or cleared each time,
    // even those set to false or empty.
    if (!FRooms)
        FRooms = std::make_shared<TMemQueryTable>();
    TMemQueryTable& list = *FRooms;
    list.NameList = true;
    list.IncludeNotes = true;
    list.FromDate = AFromDate.startOfDay();
    // Both bounds are midnight at the start of their day, so ToDate holds the beginning of the
    // last day, not its end.
    list.ToDate = AToDate.startOfDay();
    list.SwitchFullName = false;
    list.HotelNumbers = AllHotelNumbers();
    list.IncludeSingle = list.IncludeGroups = list.IncludeConference = list.IncludeDayroom = list.IncludeMeetings =
        list.IncludeWalkin = list.IncludeOther1 = list.IncludeOther2 = true;
    list.IncludeConfirmed = list.IncludeProvisional = list.IncludeGuaranteed = list.IncludeWaitinglist =
        list.IncludeTentativ = list.IncludeInHouse = list.IncludeOutOfHouse = true;
    // Unlike the other statuses, cancelled and no-show bookings are left out.
    list.IncludeXCancelled = list.IncludeNoShow = false;
    list.QueryType = qtNameList;
    list.VATFactor = TCurrency::FromInt(1);
    list.Products.clear();
    list.ShowWithOutNameList = false;
    list.ReferenceNumberStr = QString::number(AReferenceNumber);
    list.ShowRoomName = false;
    list.CustomerNumbers.clear();
    list.IsOPITOReport = false;
    list.ReportOwnerReservation = rorIncluded;
    // Runs with the values set above, so a new filter has to be assigned before this call.
    list.DoIt();
    // The table outlives the call, so the index may already exist from an earlier run.
    if (!list.IndexExists(kNameToPrint))
        list.AddIndex(kNameToPrint, kNameToPrint);
    list.SetIndexName(kNameToPrint);
    list.First();
    return FRooms;
}

std::shared_ptr<TRowSet> TListReceiptNameLists::HallNameList(int AReferenceNumber, int AHotelCustomerNumber)
{
    TNLCriteria criteria;
    criteria.NLCReferenceNumber = AReferenceNumber;
    criteria.NLCHotelCustomerNumber = AHotelCustomerNumber;
    TReservationMeetingXTabFX participants;
    participants.SelectForHallNameList(criteria);
    participants.Open();
    QList<TFieldDef> fields;
    DefineHallListFields(fields, true);
    auto rows = std::make_shared<TRowSet>(fields);
    // Copies one participant per pass; the lambda reads from the current record, so its values
    // must be taken before Next moves on.
    for (participants.First(); !participants.Eof(); participants.Next()) {
        const auto value = [&](const char* AName) { return participants.FieldByName(QLatin1String(AName)); };
        const QString first = value("FirstName").toString().trimmed();
        const QString last = value("LastName").toString().trimmed();
        // "Anna" and "Berg" become "Berg, Anna"; with a blank first name the result is just
        // "Berg", without a trailing comma. Trimming beforehand makes a name of spaces count as
        // blank.
        const QString name = first.isEmpty() ? last : last + QStringLiteral(", ") + first;
        rows->Append();
        rows->SetFieldByName(QStringLiteral("ReferenceNumber"), value("ReferenceNumber"));
        rows->SetFieldByName(QStringLiteral("GuestNumber"), value("GuestNumber"));
        rows->SetFieldByName(QStringLiteral("ReservationConfLineNumber"), value("ReservationConfLineNumber"));
        rows->SetFieldByName(QStringLiteral("BookingStatus"), value("Status").toString());
        rows->SetFieldByName(QStringLiteral("FirstName"), first);
        rows->SetFieldByName(QStringLiteral("LastName"), last);
        rows->SetFieldByName(QStringLiteral("Fullname"), name);
        rows->SetFieldByName(kNameToPrint, name);
        rows->SetFieldByName(QStringLiteral("Product"), value("ProductName"));
        rows->SetFieldByName(QStringLiteral("AddressNumber"), value("AddressNumber"));
        // Two adults, one child and an empty Children2 give 3, since a null value converts to 0.
        rows->SetFieldByName(QStringLiteral("Pax"),
                             value("Adults").toInt() + value("Children").toInt() + value("Children2").toInt());
        for (const char* field : {"ArrivalTime", "DepartureTime"})
            rows->SetFieldByName(QLatin1String(field), value(field).toString());
        for (const char* field : {"ArrivalDate", "DepartureDate"}) {
            const QVariant date = value(field);
            // A real date is written as compact text, 5 March 2024 as "20240305", which sorts
            // chronologically; a value of another type keeps its own text form.
            rows->SetFieldByName(QLatin1String(field), date.typeId() == QMetaType::QDate
                                                           ? date.toDate().toString(QStringLiteral("yyyyMMdd"))
                                                           : date.toString());
        }
        rows->Post();
    }
    rows->AddIndex(kNameToPrint, kNameToPrint);
    // The index is selected before First so that the caller starts at the first name in sort
    // order, not at the first row appended.
    rows->SetIndexName(kNameToPrint);
    rows->First();
    return rows;
}

} // namespace vendrix
