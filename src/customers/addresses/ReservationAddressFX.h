#pragma once
// The business object of ReservationAddress: the copies of customers that
// reservations and folios bill to. It lists every address a folio may bill to (one
// statement built once and reopened per folio, ordered guest by guest), tells
// which kinds of address exist and which already have folios, checks whether a
// folio may be settled on the ledger, and answers single questions about a
// reservation guest's addresses. Its selects feed bills, letters and reports, and
// its class functions change addresses inside the caller's unit of work (they
// never commit or roll back).

#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "types/AddressType.h"
#include "types/FolioType.h"
#include "types/PostingTextInfo.h"
#include "types/ResultCodeFolio.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>

namespace vendrix {

// The name of the ordered view of the folio address list.
inline const QString ProperFolioOrder = QStringLiteral("ProperFolioOrder");

class TReservationAddressFX : public TBaseReservationAddressFX {
public:
    explicit TReservationAddressFX(TDbState* AState = nullptr);

    // ------------------------------------------------------------ folio addresses
    // Rows: the address columns plus GuestNumber (0 for an invoice address, NULL
    // for a folio's address that no guest links) and FolioNumber (NULL when no
    // folio bills to it), once per folio that bills to the address.
    void Setup4Folio(TFolioType AFolioType, int AAddressNumber, int AReferenceNumber, int AGuestNumber);
    void Select4Folio();
    bool Prepared4Folio() const { return FPrepared4Folio; }
    // Opens the client in ProperFolioOrder: guest number descending (the head,
    // guest 0, after the guests; addresses no guest links last), then address
    // type, address number and folio number. Logs and raises again when the order
    // cannot be made.
    void Open4Folio();
    void UpdateAddressTypeSet(const TDataSet& ABiDiDataset, int AGuest);

    TAddressTypeSet TypeSetGuest;
    TAddressTypeSet TypeSetMain;
    TAddressTypeSet TypeSetGuestFolio;
    TAddressTypeSet TypeSetMainFolio;

    // ------------------------------------------------------------ the current row
    bool FindAddressByType(TAddressType AAddressType);
    bool FindById(int AValue);
    bool FindGuestAddressByType(TAddressType AAddressType, int AGuestNumber);
    // The last name of the first row of the type; the cursor then goes to the
    // first row of the type that was current before.
    QString GetLastName(TAddressType AAddressType);
    QString GetCompanyName() { return GetLastName(atCompany); }
    QString GetAgencyName() { return GetLastName(atAgency); }
    QString GetAgentName() { return GetLastName(atAgent); }
    // "Last, First", or the last name alone; empty for no or a closed dataset.
    static QString GetAddressFullName(const TDataSet* ADataset);
    QString FullName() const { return GetAddressFullName(Cursor()); }
    bool CheckEAN() const;
    void UpdateEanText(const QString& AValue);
    bool CanPostLedger(bool AAhsForceClientNoOnSent) const;
    bool CanPostLedger(TResultCodeFolioSet& AResultCodeSet, bool AAhsForceClientNoOnSent, bool ASkipCityZipCheck) const;
    void DecorateLedger(QString& AWareText, TLedgerPaymentInfo ALedgerPaymentInfo) const;
    void DecorateVoucher(QString& AWareText, TVoucherPaymentInfo AVoucherPaymentInfo) const;
    bool DataProtected() const;
    void SetDataProtected(bool AValue);
    double DiscountRate() const;
    double HallDiscountRate() const;
    double MeetingDiscountRate() const;
    // Deciphered with the installation's current key, else its legacy key (both
    // from the installation's key file), for a user who may view protected data;
    // masked (TSettingsTable::MaskText) for anyone else. The stored text when
    // neither key fits, when it is not enciphered, or when member cards stand for
    // alternative reservation numbers.
    QString MemberCardNumber() const;

    // Every type ordinal 0 to 7 whose digit occurs in the text.
    static TAddressTypeSet CSV2AddressTypeSet(const QString& ACSVStr);

    // ------------------------------------------------------------ look-ups
    // The DISCOUNTRATE and RoomDiscountRate of the person's address of the type,
    // read on AState; false when the person has none.
    static bool GetGuestDiscountRates(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      TAddressType AAddressType, TCurrency& ADiscountRate,
                                      TCurrency& ARoomDiscountRate);
    static int GetCount(int AReferenceNumber);
    static int GetCustomerNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static QString GetLastNameFromReservation(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static int GetCountryNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static int GetLanguageNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // The spoken language's ISO 639-1 code, else the country's language code;
    // ACountryNumber is written only when the address is found.
    static QString GetLanguageCode(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                                   int& ACountryNumber);
    static QString GetReservationEmail(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static QString GetReservationOrderID(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static QString GetContactpersonName(int AAddressNumber);
    static int GetContactpersonCustomerNumber(TDbState* AState, int AAddressNumber);
    static QString GetAddress1Text(TDbState* AState, int AAddressNumber);
    // The highest open folio of the room owner's addresses; 0 when none.
    static int GetAddressFolioByOwnerId(int AOwnerId);

    void SelectAddresses(int ARefno, int AGuestNo, TAddressType AAddressType);
    void SelectAddressesReferenceGuestNumber(int ARefno, int AGuestNo, TAddressType AAddressType);
    // Parameters :ReferenceNumber, :GuestNumber and :AddressType.
    void SelectAddressesReferenceGuestNumberPrepared();
    void SelectForReservationEmail(int AReferenceNumber, int AGuestNumber, TAddressType AGuestType);
    void SelectForReservationOrderID(int AReferenceNumber, int AGuestNumber, TAddressType AGuestType);
    // Parameter :Fk_RoomNumber.
    void SelectWithOpenOwnerFolio();

    // ------------------------------------------------------------ letters and reports
    // Every variant returns CityOverwrite: the city, or when it is blank the city
    // of the address's zip code in the address's country.
    void SelectCityExtended(int AReferenceNumber, int AGuestNumber, bool ABestGuess, bool AAddBestWestern,
                            bool AAddCustomerVarious);
    void SelectCityExtended(int AAddressNumber, bool AAddBestWestern);
    void SelectCityExtendedByRoomLineNumber(int ARoomLineNumber);
    // Parameter :ReferenceNumber (a sub-reservation): the course name of its main reservations.
    void SelectCourse();
    // The distinct e-mails of the guest addresses of the reservation guests given.
    void SelectEmails(const QList<QPair<int, int>>& AReservationGuests);
    void SelectForGDPRReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumbersCSV,
                             int AMaxRows, TReportSortMode ASortMode);
    void SelectGuestData(int AReferenceNumber, int AGuestNumber);
    void SelectNoCustomerNumberCount(int AReferenceNumber);
    // The course reports of a window from the arrival date at the start time to
    // the departure date before it. The status and type lists are comma lists of
    // numbers (empty: any); anything else in them raises. A reference number above
    // 0 lists the instructors of that reservation only, whatever its dates.
    void SelectInstructorForCourseReport(const QDate& AArrivalDate, const QDate& ADepartureDate,
                                         const QDateTime& AStartTime, const QString& AStatusesCSV,
                                         const QString& ATypesCSV, int AReferenceNumber);
    void SelectSubReservationsForCourseReport(const QDate& AArrivalDate, const QDate& ADepartureDate,
                                              const QDateTime& AStartTime, const QString& AStatusesCSV,
                                              const QString& ATypesCSV);
    // Parameter :CustomerNumber.
    void SelectByCustomerRelInhouseAndFuture();

    // ------------------------------------------------------------ updates in the caller's state
    static void DeleteAddressNumber(TDbState* AState, int AAddressNumber);
    static void AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue);
    static void UpdateDoAnonymize(TDbState* AState, int ACustomerNumber);
    static void UpdateDoAnynomize(TDbState* AState, int AAddressNumber, bool AValue);
    static bool UpdateHouseOwner(TDbState* AState, int AAddressNumber, int AOwnerRoomNumber);
    static void UpdateSendReminder(TDbState* AState, int AAddressNumber, bool AValue);
    static void SetIsNameAutoGenerated(TDbState* AState, int AAddressNumber, bool AValue);
    static void SetGuestLink(TDbState* AState, int AAddressNumber, int ACustomerNumber);
    static void SetGuestLinkByRefGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACustomerNumber);
    static void SetGuestLinks(TDbState* AState, int AReferenceNumber, int ACustomerNumber);
    static bool ReservationAddressAnonymize(TDbState* AState, int AHotelCustomerNumber, bool AMainHotel);

    // Orders the addresses of SelectAddressesReferenceGuestNumber by their type,
    // then their number.
    void OrderByTypeAndNumber();

private:
    // The dataset the current-row operations work on: the open client, else the
    // open query; null when neither is open.
    TDataSet* Cursor();
    const TDataSet* Cursor() const;
    QVariant Current(const QString& AFieldName) const;
    // The whole statement, its origin comment first.
    void SetSelect(const QString& AText);
    void SetCurrentValue(const QString& AFieldName, const QVariant& AValue);
    // One column of a reservation guest's link of a type: AText reads :pReference,
    // :pGuest and :pType.
    void BindCourseReportWindow(const QString& AMethod, const QDate& AArrivalDate, const QDate& ADepartureDate,
                                const QDateTime& AStartTime, const QString& AStatusesCSV, const QString& ATypesCSV);
    void SelectGuestLinkColumn(const QString& AText, int AReferenceNumber, int AGuestNumber, TAddressType AGuestType);
    bool FPrepared4Folio = false;
};

} // namespace vendrix
