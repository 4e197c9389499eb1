/*
 * Prepares, runs and times the invoice search and turns a position in its result into the numbers
 * that open a row. The hotel list and the recent folios are built on first use and then kept.
 * Search ticks the hotels before it asks the search manager for data, and ResultRow then reads the
 * rows that search left behind.
 */
#include "receipts/ui/SearchInvoiceXX.h"

#include "data/sets/BasicClient.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "session/LoginSMX.h"
#include "session/SystemConstants.h"
#include "settings/HotelList.h"

#include <QElapsedTimer>

namespace vendrix {

namespace {

int IntField(TBasicClient& ARows, const QString& AName)
{
    // A result without the column reads as 0.
    return ARows.FieldExists(AName) ? ARows.FieldByName(AName).toInt() : 0;
}

} // namespace

TSearchInvoiceXX::TSearchInvoiceXX(QObject* AOwner, const QString& ARecentKind, const QString& APropSaverName)
    : QObject(AOwner), FRecentKind(ARecentKind), FPropSaverName(APropSaverName)
{
    FMX.VisibleFieldNames = DefaultVisibleFields();
}

TSearchInvoiceXX::~TSearchInvoiceXX() = default;

TRecentlyUsedObjectFX* TSearchInvoiceXX::Recent()
{
    if (!FRecent) {
        FRecent = std::make_unique<TRecentlyUsedObjectFX>();
        // FRecent has to be set by now, since RefreshRecent returns at once while it is null.
        RefreshRecent();
    }
    return FRecent.get();
}

void TSearchInvoiceXX::RefreshRecent()
{
    if (!FRecent)
        return;
    FRecent->Client().Close();
    FRecent->Close();
    TLoginSMX* login = GetLoginSMX();
    // With nobody signed in, the list is asked for user -1.
    FRecent->SelectInvoice(RecentInvoice, login->SignedIn() ? login->UserIDNumber() : -1);
    // The window's grid shows the client's rows.
    FRecent->Client().Open();
}

void TSearchInvoiceXX::TickLoginHotels()
{
    // The row set doubles as the "already done" mark, so later calls leave changed ticks alone.
    if (FHotels)
        return;
    FHotels = std::make_unique<TRowSet>(QList<TFieldDef>{
        TFieldDef{"HotelNumber", ftInteger}, TFieldDef{"Name", ftString, 60}, TFieldDef{"Checked", ftInteger}});
    for (const THotelRow& hotel : THotelList::LoginHotels())
        FHotels->LoadRow({hotel.HotelNumber, hotel.Name, 1});
    Criteria().SelectedHotels.SetCheckedHotels(FHotels.get());
}

TRowSet& TSearchInvoiceXX::Hotels()
{
    TickLoginHotels();
    return *FHotels;
}

QString TSearchInvoiceXX::DefaultVisibleFields()
{
    // The optional ones of the columns the result shows at first.
    return QStringLiteral("HotelName;BillNumber;InvoiceNumber;Number;LINK;FIRSTNAME;LASTNAME;ADDRESS1;ZIPCODE;CITY;"
                          "PHONE;TableNumber;ChairNumber");
}

bool TSearchInvoiceXX::Search(qint64& ATimeSpentMs)
{
    TickLoginHotels();
    QElapsedTimer timer;
    // The time covers the data call alone, not the ticking of the hotels.
    timer.start();
    const bool found = FMX.RefreshData();
    ATimeSpentMs = timer.elapsed();
    return found;
}

bool TSearchInvoiceXX::ResultRow(int ARow, int& AFolioNumber, int& APkInvoice, int& AHallLineNumber)
{
    TBasicClient& rows = FMX.Result();
    // With three rows, 0 to 2 pass; -1 and 3 return false and leave the caller's numbers
    // untouched.
    if (!rows.Active() || ARow < 0 || ARow >= rows.RecordCount())
        return false;
    // This moves the current record of the shared result.
    rows.SetRecNo(ARow);
    AFolioNumber = IntField(rows, QStringLiteral("FolioNumber"));
    APkInvoice = IntField(rows, QStringLiteral("PkInvoice"));
    AHallLineNumber = IntField(rows, QStringLiteral("HallLineNumber"));
    return true;
}

} // namespace vendrix
