#pragma once
// The statements of the table booking form: a booking's head, guest, addresses
// and table lines read on the shared read state while the form is open, and
// their writes on the form's unit of work when it saves. Values are bound.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace vendrix {

class TDbState;

// The reservation guest as the form shows it; a number 0 means none.
struct TTableBookGuest {
    int ReservationType = 0;
    int HotelNumber = -1;
    int Status = 0;
    int Segment = 0;
    int PointOfSale = 0;
    int GuestType = 0;
    int PurposeCode = 0;
    int Payment = 0;
    QString UserId;
};

// One address of the guest.
struct TTableBookAddress {
    int AddressNumber = 0;
    int AddressType = 0;
    QString LastName;
    QString FirstName;
    QString Phone;
    QString Address1;
    QString Address2;
    QString Address3;
    QString Email;
    QString Cell;
    int Link = 0;
    QString CountryCode;
    QString ZipCode;
    QString City;
};

// One stored table line.
struct TTableBookLine {
    int LineNumber = 0;
    int Status = 0;
    QString Type;
    int ScrTableNumber = 0;
    QDate ArrivalDate;
    QString ArrivalTime;
    QDate DepartureDate;
    QString DepartureTime;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    bool Smoker = false;
};

// A table line to write.
struct TTableBookLineWrite {
    int LineNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int ScreenLine = 0;
    int Table = 0; // 0: no table
    int TableType = 0;
    QString ArrivalDate; // yyyyMMdd
    QString ArrivalTime;
    QString DepartureDate;
    QString DepartureTime;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    int Status = 0;
    bool Smoker = false;
};

// A customer copied into the form.
struct TTableBookCustomer {
    int CustomerType = 0;
    QString LastName;
    QString FirstName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString Phone;
    QString Cell;
    QString CountryCode;
    QString ZipCode;
    QString City;
    int Segment = 0;
    int PointOfSale = 0;
    int PurposeCode = 0;
    int GuestType = 0;
};

class TTableBookFX {
public:
    static std::optional<TTableBookGuest> Guest(int AReferenceNumber, int AGuestNumber);
    static QList<TTableBookAddress> Addresses(int AReferenceNumber, int AGuestNumber);
    // The guest's table lines (guest 0 also those without guest) in screen order.
    static QList<TTableBookLine> Lines(int AReferenceNumber, int AGuestNumber);
    // The stored status of a line; -1 when there is none.
    static int LineStatus(int ALineNumber);
    // The line's stored arrival date (yyyyMMdd); "" when there is none.
    static QString LineArrivalDate(TDbState* AState, int ALineNumber);
    // The reservation has arrangement lines.
    static bool HasArrangementLines(TDbState* AState, int AReferenceNumber);
    static std::optional<TTableBookCustomer> Customer(int ACustomerNumber);
    // The user's last chosen object of each recently-used type (6 to 11): pairs of
    // type and number.
    static QList<QPair<int, int>> RecentChoices(int AUserIdNumber);

    // ---- Writes on the form's unit of work
    static bool HeadExists(TDbState* AState, int AReferenceNumber);
    static void InsertHead(TDbState* AState, int AReferenceNumber, int AStaffId, int AType, int AHotelNumber,
                           int AHotelCustomerNumber);
    // The reservation's project code (ReservationMain.FK_ProjectCode); 0 when none.
    static int ProjectCode(int AReferenceNumber);
    // Sets it on the state; 0 clears it.
    static void SetProjectCode(TDbState* AState, int AReferenceNumber, int AProjectCode);
    static void UpdateHead(TDbState* AState, int AReferenceNumber, int AType, int AHotelNumber);
    static bool GuestExists(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static void InsertGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ADay,
                            const QString& AArrivalTime, const QString& ADepartureTime, int AStatus);
    // APayment 0 writes no method of payment; AWritePayment false keeps it.
    static void UpdateGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const TTableBookGuest& AGuest,
                            bool AWritePayment);
    // Writes the address (AddressNumber given) and links it to the guest when it is not.
    static void WriteAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                             const TTableBookAddress& AAddress, bool AWithCustomer);
    static bool LineExists(TDbState* AState, int ALineNumber);
    static void WriteLine(TDbState* AState, const TTableBookLineWrite& ALine, bool AInsert);
    static void DeleteLine(TDbState* AState, int ALineNumber);
    static void WriteRecentChoice(TDbState* AState, int AUserIdNumber, int AType, int ANumber);
};

} // namespace vendrix
