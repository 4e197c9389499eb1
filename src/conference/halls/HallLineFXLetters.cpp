// The hall lines other parts of the suite are fed from: a letter's hall data, the
// outside meeting and calendar systems' synchronisation, the hotel managers'
// report, a table booking's folios, the priced lines of a reservation's hall
// total, the lines copied with a reservation and one line with its product note.
// Each sets the statement; the caller adds its own values and opens it. Numbers
// and days are bound.

#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallReads.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The translation of an object of a kind for the letter's country, else its own text.
QString Translated(const QString& AAlias, const QString& AColumn, const QString& AOwn, const QString& AName)
{
    return QStringLiteral(" COALESCE(CAST(%1.%2 AS VARCHAR(8000)), %3) AS %4,").arg(AAlias, AColumn, AOwn, AName);
}

QString TranslationJoin(const QString& AAlias, int AKind, const QString& AObject)
{
    return QStringLiteral(" LEFT JOIN Translation %1 ON %1.ObjectNumber = %3 AND %1.Type = %2"
                          " AND %1.CountryNumber = :Country")
        .arg(AAlias)
        .arg(AKind)
        .arg(AObject);
}

// The synchronisations' window: lines that run through the whole window, else
// the lines running on the system date.
void AddSyncWindow(THallLineFX& AQuery, const QDateTime& AFromdate, const QDateTime& ATodate, bool AUseParameters)
{
    if (AUseParameters) {
        AQuery.SelectSQL().Add(QStringLiteral(" AND ReservationConferenceLine.ArrivalDate <= :FromDay AND "
                                              "ReservationConferenceLine.DepartureDate >= :ToDay"));
        AQuery.Params().Set(QStringLiteral("FromDay"), RoomDayText(AFromdate.date()));
        AQuery.Params().Set(QStringLiteral("ToDay"), RoomDayText(ATodate.date()));
    } else {
        AQuery.SelectSQL().Add(QStringLiteral(" AND ReservationConferenceLine.ArrivalDate <= :SystemDay AND "
                                              "ReservationConferenceLine.DepartureDate >= :SystemDay"));
        AQuery.Params().Set(QStringLiteral("SystemDay"), RoomDayText(THotelSetupTX::SystemDateGet()));
    }
}

// The lines of the synchronisations with their person's reservation row, after
// each statement's own "SELECT ReservationConferenceLine.*".
const QString kSyncFrom = QStringLiteral(
    " FROM ReservationConferenceLine"
    " INNER JOIN Reservations R ON R.ReferenceNumber = ReservationConferenceLine.ReferenceNumber AND R.GuestNumber = "
    "COALESCE(ReservationConferenceLine.GuestNo, 0)");
const QString kSyncCondition = QStringLiteral(
    " R.Status <= 5 AND COALESCE(ReservationConferenceLine.TableBooking, 0) = 0");

} // namespace

void THallLineFX::SelectLetterExtended(int ACountry, bool AVatSpecified, bool ASortByHallScreenLine)
{
    const bool translated = ACountry > 0;
    QString columns = QStringLiteral(
        "/*THallLineFX.SelectLetterExtended*/SELECT ReservationConferenceLine.ReservationConfLineNumber, "
        "ReservationConferenceLine.BookedConferenceRoomTypeNumber, ReservationConferenceLine.NumberOfRooms, "
        "ReservationConferenceLine.ArrivalDate,"
        " ReservationConferenceLine.ArrivalTime, ReservationConferenceLine.DepartureDate, "
        "ReservationConferenceLine.DepartureTime, ReservationConferenceLine.ProductNumber, "
        "ReservationConferenceLine.PackageNumber, ReservationConferenceLine.Price, "
        "ReservationConferenceLine.TotalPrice,"
        " ReservationConferenceLine.PriceOverWritten, ReservationConferenceLine.ConferenceRoomSetupNumber, "
        "ReservationConferenceLine.ConferenceRoomNumber, ReservationConferenceLine.Adults, "
        "ReservationConferenceLine.Children1,"
        " ReservationConferenceLine.Children2, ReservationConferenceLine.ScreenLine, "
        "ReservationConferenceLine.ReferenceNumber,"
        " CASE WHEN COALESCE(ReservationConferenceLine.TableBooking, 0) <> 0 THEN 1 ELSE 0 END AS TableBooking,"
        " CASE WHEN COALESCE(P.FixedPrice, 0) <> 0 THEN 1 ELSE 0 END AS FixedPrice, H.Number,"
        " CRT1.Type AS HallType, CRT1.ConferenceRoomTypeNumber AS HallTypeNumber, CRT1.ResourceType,"
        " CRT2.Type AS BookedType, CRT2.ConferenceRoomTypeNumber AS BookedTypeNumber,"
        " CRT2.ResourceType AS BookedResourceType,");
    if (AVatSpecified)
        columns += QStringLiteral(" ReservationConferenceLine.Price AS VatArrival, ReservationConferenceLine.Price AS "
                                  "VatTotal, ReservationConferenceLine.Price AS Vat,");
    if (translated)
        columns += Translated(QStringLiteral("TRL1"), QStringLiteral("Name"), QStringLiteral("CRT1.Text"),
                              QStringLiteral("HallTypeName"))
                   + Translated(QStringLiteral("TRL2"), QStringLiteral("Name"), QStringLiteral("CRT2.Text"),
                                QStringLiteral("BookedTypeName"))
                   + Translated(QStringLiteral("TRL3"), QStringLiteral("Name"), QStringLiteral("H.Name"),
                                QStringLiteral("HallName"))
                   + Translated(QStringLiteral("TRL3"), QStringLiteral("Description1"), QStringLiteral("H.Description"),
                                QStringLiteral("HallDescrition"))
                   + Translated(QStringLiteral("TRL4"), QStringLiteral("Name"), QStringLiteral("P.ProductName"),
                                QStringLiteral("ProductName"))
                   + Translated(QStringLiteral("TRL4"), QStringLiteral("Description1"), QStringLiteral("P.Description"),
                                QStringLiteral("ProductDescription"))
                   + Translated(QStringLiteral("TRL5"), QStringLiteral("Name"), QStringLiteral("CT.Text"),
                                QStringLiteral("HallTableName"))
                   + QStringLiteral(" COALESCE(CAST(TRL6.Name AS VARCHAR(8000)), "
                                    "ReservationConferenceLine.TableSetupNote) AS TableSetupNote");
    else
        columns += QStringLiteral(
            " CRT1.Text AS HallTypeName, CRT2.Text AS BookedTypeName, H.Name AS HallName,"
            " H.Description AS HallDescrition, P.ProductName, P.Description AS ProductDescription,"
            " CT.Text AS HallTableName, ReservationConferenceLine.TableSetupNote AS TableSetupNote");
    QString from = QStringLiteral(
        " FROM ReservationConferenceLine"
        " LEFT JOIN ConferenceroomTables CT ON CT.ConferenceRoomTableNumber = "
        "ReservationConferenceLine.ConferenceRoomSetupNumber"
        " LEFT JOIN Products P ON P.ProductNumber = ReservationConferenceLine.ProductNumber"
        " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = ReservationConferenceLine.ConferenceRoomNumber"
        " LEFT JOIN ConferenceRoomTypes CRT1 ON CRT1.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber"
        " LEFT JOIN ConferenceRoomTypes CRT2 ON CRT2.ConferenceRoomTypeNumber = "
        "ReservationConferenceLine.BookedConferenceRoomTypeNumber");
    if (translated)
        from += TranslationJoin(QStringLiteral("TRL1"), 6, QStringLiteral("CRT1.ConferenceRoomTypeNumber"))
                + TranslationJoin(QStringLiteral("TRL2"), 6, QStringLiteral("CRT2.ConferenceRoomTypeNumber"))
                + TranslationJoin(QStringLiteral("TRL3"), 4, QStringLiteral("H.ConferenceRoomNumber"))
                + TranslationJoin(QStringLiteral("TRL4"), 2, QStringLiteral("P.ProductNumber"))
                + TranslationJoin(QStringLiteral("TRL5"), 5, QStringLiteral("CT.ConferenceRoomTableNumber"))
                + TranslationJoin(QStringLiteral("TRL6"), 5,
                                  QStringLiteral("ReservationConferenceLine.ConferenceRoomSetupNumber"));
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(columns + from);
    if (translated)
        Params().Set(QStringLiteral("Country"), ACountry);
    SetOrderBySQL(
        ASortByHallScreenLine
            ? QStringLiteral("ORDER BY ReservationConferenceLine.ScreenLine")
            : QStringLiteral(
                "ORDER BY ReservationConferenceLine.ArrivalDate, ReservationConferenceLine.ArrivalTime, "
                "ReservationConferenceLine.DepartureDate,"
                " ReservationConferenceLine.DepartureTime, ReservationConferenceLine.ReservationConfLineNumber"));
}

void THallLineFX::SelectForOrvantaOutlookSync()
{
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForOrvantaOutlookSync"),
        QStringLiteral(
            "SELECT MX.ReferenceNumber, MX.GuestNumber, MX.OutlookEntryID, MX.OutlookMailboxAddress,"
            " RA.FIRSTNAME, RA.LASTNAME, RA.LINK, ReservationConferenceLine.ArrivalDate, "
            "ReservationConferenceLine.ArrivalTime, ReservationConferenceLine.DepartureDate, "
            "ReservationConferenceLine.DepartureTime,"
            " ReservationConferenceLine.ReservationConfLineNumber, R.Status, MA.MailAddress, P.ProductName, "
            "P.Description, RM.HotelNumber"
            " FROM ReservationMeetingXTab MX"
            " INNER JOIN Reservations R ON R.ReferenceNumber = MX.ReferenceNumber AND R.GuestNumber = MX.GuestNumber"
            " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = MX.ReferenceNumber"
            " AND RAX.GUESTNUMBER = MX.GuestNumber AND RAX.AddressTypeNumber = 1"
            " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
            " INNER JOIN ReservationConferenceLine ON ReservationConferenceLine.ReservationConfLineNumber = "
            "MX.ReservationConfLineNumber"
            " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = "
            "ReservationConferenceLine.BookedConferenceRoomTypeNumber"
            " AND T.ResourceType = :Instructor"
            " LEFT JOIN Products P ON P.ProductNumber = ReservationConferenceLine.ProductNumber"
            " INNER JOIN Customer C ON C.CustomerNumber = RA.LINK"
            " INNER JOIN MailAddresses MA ON MA.CustomerNumber = C.CustomerNumber AND MA.MailAddressType = 0"
            " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = MX.ReferenceNumber"
            " WHERE R.DepartureDate >= :SystemDay"));
    Params().Set(QStringLiteral("Instructor"), int(htrtInstructor));
    Params().Set(QStringLiteral("SystemDay"), RoomDayText(THotelSetupTX::SystemDateGet()));
    SetOrderBySQL(QStringLiteral("ORDER BY MA.MailAddress, MX.ReferenceNumber, MX.GuestNumber"));
}

void THallLineFX::SelectForPronestorSync(int AReferenceNumber, int AGuestNumber, const QDateTime& AFromDate,
                                         const QDateTime& AToDate, bool AUseParameters)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(QStringLiteral("/*THallLineFX.SelectForPronestorSync*/SELECT ReservationConferenceLine.*")
                    + kSyncFrom
                    + QStringLiteral(" WHERE ReservationConferenceLine.ReferenceNumber = :Reference AND "
                                     "COALESCE(ReservationConferenceLine.GuestNo, 0) = :Guest AND")
                    + kSyncCondition);
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
    AddSyncWindow(*this, AFromDate, AToDate, AUseParameters);
    SetOrderBySQL(QStringLiteral("ORDER BY ReservationConferenceLine.ArrivalDate DESC"));
}

void THallLineFX::SelectForMeetingSync(int AHotelNumber, bool AUsePerHotel, const QDateTime& AFromDate,
                                       const QDateTime& AToDate, bool AUseParameters, bool AInternalCourseProduction)
{
    QString sql = QStringLiteral("/*THallLineFX.SelectForMeetingSync*/SELECT ReservationConferenceLine.*") + kSyncFrom
                  + QStringLiteral(
                      " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = ReservationConferenceLine.ReferenceNumber"
                      " LEFT JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = "
                      "ReservationConferenceLine.BookedConferenceRoomTypeNumber");
    if (AInternalCourseProduction)
        sql += QStringLiteral(
            " LEFT JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumberSub = R.ReferenceNumber");
    sql += QStringLiteral(" WHERE") + kSyncCondition;
    if (AUsePerHotel)
        sql += QStringLiteral(" AND RM.HotelNumber = :Hotel");
    // A course's attendee reservations carry no lines of their own to sync.
    if (AInternalCourseProduction)
        sql += QStringLiteral(
            " AND (RRX.FK_ReferenceNumber IS NULL OR RRX.FK_ReferenceNumber = RRX.FK_ReferenceNumberSub)");
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    if (AUsePerHotel)
        Params().Set(QStringLiteral("Hotel"), AHotelNumber);
    AddSyncWindow(*this, AFromDate, AToDate, AUseParameters);
    SetOrderBySQL(QStringLiteral("ORDER BY ReservationConferenceLine.ArrivalDate DESC"));
}

void THallLineFX::SelectForDalvorOnlineSessionSync(const QDateTime& AFromDate, const QDateTime& AToDate)
{
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForDalvorOnlineSessionSync"),
        QStringLiteral(
            "SELECT ReservationConferenceLine.* FROM ReservationConferenceLine"
            " INNER JOIN Reservations R ON R.ReferenceNumber = ReservationConferenceLine.ReferenceNumber"
            " INNER JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumber = "
            "ReservationConferenceLine.ReferenceNumber"
            " AND RRX.FK_ReferenceNumber = RRX.FK_ReferenceNumberSub"
            " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = "
            "ReservationConferenceLine.BookedConferenceRoomTypeNumber"
            " INNER JOIN Products P ON P.ProductNumber = ReservationConferenceLine.ProductNumber"
            " INNER JOIN ProductExtended PE ON PE.FK_ProductNumber = P.ProductNumber"
            " WHERE R.Status < 5 AND T.ResourceType = :Course"
            " AND ReservationConferenceLine.ArrivalDate >= :FromDay AND ReservationConferenceLine.ArrivalDate <= :ToDay"
            " AND COALESCE(PE.PublishProductOnline, 0) = 1"));
    Params().Set(QStringLiteral("Course"), int(htrtMainReservation));
    Params().Set(QStringLiteral("FromDay"), RoomDayText(AFromDate.date()));
    Params().Set(QStringLiteral("ToDay"), RoomDayText(AToDate.date()));
}

void THallLineFX::OfficeHotelManagerReservation(const QString& AStartDate, const QString& AEndDate,
                                                const QString& AHotelNumberStr, bool AGroupBySegment,
                                                const QString& ASegmentCSV)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("OfficeHotelManagerReservation"),
                    QStringLiteral("EXEC OfficeHotelManagerReservation :AStartDate, :AEndDate, :AHotelNumberStr,"
                                   " :AGroupBySegment, :ASegmentCSV"));
    Params().Set(QStringLiteral("AStartDate"), AStartDate);
    Params().Set(QStringLiteral("AEndDate"), AEndDate);
    Params().Set(QStringLiteral("AHotelNumberStr"), AHotelNumberStr);
    Params().Set(QStringLiteral("AGroupBySegment"), AGroupBySegment);
    Params().Set(QStringLiteral("ASegmentCSV"), ASegmentCSV);
}

void THallLineFX::SelectFolioByHallLine()
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByHallLine"),
                    QStringLiteral("SELECT FRXtab.FolioNumber FROM FolioRestResTableChairsXTab FRXtab%1"
                                   " INNER JOIN ReservationConferenceLine%1"
                                   " ON FRXtab.RestaurantReservationNumber"
                                   " = ReservationConferenceLine.ReservationConfLineNumber")
                        .arg(GetTableHintSQL()));
}

void THallLineFX::SelectForCalculateTotalPrice(int AReferenceNumber, bool ATableBooking)
{
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForCalculateTotalPrice"),
        QStringLiteral(
            "SELECT ReservationConferenceLine.TotalPrice, P.FixedPrice FROM ReservationConferenceLine"
            " LEFT JOIN Products P ON P.ProductNumber = ReservationConferenceLine.ProductNumber"
            " WHERE ReservationConferenceLine.ReferenceNumber = :Reference AND ReservationConferenceLine.TotalPrice > 0"
            " AND COALESCE(ReservationConferenceLine.SchemePattern, 0) = 0")
            + (ATableBooking ? QStringLiteral(" AND COALESCE(ReservationConferenceLine.TableStatus, 0) < 7")
                             : QString()));
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
}

void THallLineFX::SelectForHallLineCopy(int AReferenceNumber)
{
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForHallLineCopy"),
        QStringLiteral("SELECT ReservationConferenceLine.* FROM ReservationConferenceLine"
                       " INNER JOIN ConferenceRoomTypes T"
                       " ON T.ConferenceRoomTypeNumber = ReservationConferenceLine.BookedConferenceRoomTypeNumber"
                       " WHERE T.DoCopyType = 1 AND ReservationConferenceLine.ReferenceNumber = :Reference"));
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
}

void THallLineFX::SelectConferenceLine(int AConfLineID)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectConferenceLine"),
                    QStringLiteral("SELECT * FROM ReservationConferenceLine"
                                   " LEFT JOIN Notes ON ReservationConferenceLine.ProductNoteNumber = Notes.NoteNumber"
                                   " WHERE ReservationConferenceLine.ReservationConfLineNumber = :Line"));
    Params().Set(QStringLiteral("Line"), AConfLineID);
}

} // namespace vendrix
