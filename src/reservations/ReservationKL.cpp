/*
 * Turns reservation enumerations into display texts and supplies the column list of the
 * reservation search. The status captions, sales status captions and columns are built by
 * TReloaded::Load and held in one process-wide object; the first access loads them and ReloadTexts
 * builds them again in the language then in use. The other captions and names come from fixed
 * tables through Entry at the moment of the call, some translated and some given as written. Each
 * text table is positional, so its order must follow the values it is indexed by, and a value
 * outside it gives an empty text.
 */
#include "reservations/ReservationKL.h"

#include "schema/defs/FollowUpDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace vendrix {

namespace {

// One column of the search list: its field name, caption, width, sort order,
// locked width and, for a looked-up column, the key it is looked up by.
struct TColumnSource {
    QString FieldName;
    // Holds the source text rather than a translation, so that Load can translate it again for
    // whichever language is in use.
    const char* Caption;
    int Width;
    TSortOrder SortOrder = sortNone;
    bool LockedWidth = false;
    // Empty for a column that is not looked up; Load derives the LookUp flag from this alone.
    QString LookUpForreignKey = QString();
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged; the
// translation happens in Load, which must use the same "TReservationKL" context or the text is not
// found. Entries that stop early take the defaults of TColumnSource: no sorting, width not locked,
// no lookup key. Captions are not unique ("Contact person" stands three times), so a column is
// told apart by its field name.
std::vector<TColumnSource> ColumnSources()
{
    using R = TReservationsDef;
    return {
        {QStringLiteral("Hotel"), QT_TRANSLATE_NOOP("TReservationKL", "Hotel"), 96, sortNone, false,
         TRoomsDef::HotelNumber()},
        {R::ReferenceNumber(), QT_TRANSLATE_NOOP("TReservationKL", "Ref."), 57, sortAscending},
        {R::GuestNumber(), QT_TRANSLATE_NOOP("TReservationKL", "No."), 34, sortAscending},
        {R::Status(), QT_TRANSLATE_NOOP("TReservationKL", "St."), 22, sortNone, true},
        {TReservationAddressDef::LASTNAME(), QT_TRANSLATE_NOOP("TReservationKL", "Last Name"), 96},
        {TReservationAddressDef::FIRSTNAME(), QT_TRANSLATE_NOOP("TReservationKL", "First Name"), 80},
        {TReservationAddressDef::PHONE(), QT_TRANSLATE_NOOP("TReservationKL", "Phone"), 80},
        {R::AltResNo(), QT_TRANSLATE_NOOP("TReservationKL", "Alt.res.no."), 68},
        {QStringLiteral("CRSConfirmation"), QT_TRANSLATE_NOOP("TReservationKL", "CRS Confirmation"), 98},
        {QStringLiteral("CRSLegNo"), QT_TRANSLATE_NOOP("TReservationKL", "CRS Leg no."), 40},
        {TReservationRoomlineDef::NumberOfRooms(), QT_TRANSLATE_NOOP("TReservationKL", "pcs."), 30},
        {QStringLiteral("Arrival"), QT_TRANSLATE_NOOP("TReservationKL", "Arrival"), 90, sortNone, true},
        {QStringLiteral("Departure"), QT_TRANSLATE_NOOP("TReservationKL", "Departure"), 90, sortNone, true},
        {QStringLiteral("Room"), QT_TRANSLATE_NOOP("TReservationKL", "Room"), 50, sortNone, false,
         TReservationRoomlineDef::RoomNumber()},
        {QStringLiteral("RoomType"), QT_TRANSLATE_NOOP("TReservationKL", "Type"), 56, sortNone, false,
         TRoomTypesDef::RoomTypeNumber()},
        {QStringLiteral("ConfRoom"), QT_TRANSLATE_NOOP("TReservationKL", "Hall"), 50, sortNone, false,
         TReservationConferenceLineDef::ConferenceRoomNumber()},
        {R::Adults(), QT_TRANSLATE_NOOP("TReservationKL", "Ad."), 35},
        {R::Children1(), QT_TRANSLATE_NOOP("TReservationKL", "C1."), 35},
        {R::Children2(), QT_TRANSLATE_NOOP("TReservationKL", "C2."), 35},
        {QStringLiteral("Segment"), QT_TRANSLATE_NOOP("TReservationKL", "Segment"), 112, sortNone, false,
         R::MARKETSEGMENT()},
        {QStringLiteral("POS"), QT_TRANSLATE_NOOP("TReservationKL", "Point of Sale"), 112, sortNone, false,
         R::POINTOFSALE()},
        {QStringLiteral("Allotment"), QT_TRANSLATE_NOOP("TReservationKL", "Allotment"), 80, sortNone, false,
         TReservationMainDef::AllotmentNumber()},
        {TReservationMainDef::CancellationNumber(), QT_TRANSLATE_NOOP("TReservationKL", "Cancellation no."), 80},
        {QStringLiteral("CompanyName"), QT_TRANSLATE_NOOP("TReservationKL", "Company"), 112},
        {QStringLiteral("CompanyContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {QStringLiteral("AgencyName"), QT_TRANSLATE_NOOP("TReservationKL", "Agency"), 112},
        {QStringLiteral("AgencyContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {QStringLiteral("AgentName"), QT_TRANSLATE_NOOP("TReservationKL", "Agent"), 112},
        {QStringLiteral("AgentContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {TFollowUpDef::CreatedDate(), QT_TRANSLATE_NOOP("TReservationKL", "Created"), 90, sortNone, true},
        {QStringLiteral("ProductName"), QT_TRANSLATE_NOOP("TReservationKL", "Product"), 96},
        {QStringLiteral("IsMedicalsDelivered"), QT_TRANSLATE_NOOP("TReservationKL", "Med."), 30},
        {QStringLiteral("BWR_Status"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Status"), 30},
        {QStringLiteral("BWR_Tier"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Tier"), 30},
        {QStringLiteral("BWR_Program"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Program"), 30},
        {QStringLiteral("BWR_Points"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Points"), 30},
        {QStringLiteral("BWR_CustomerId"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Member"), 30},
        {QStringLiteral("GroupName"), QT_TRANSLATE_NOOP("TReservationKL", "Serial no."), 90},
        {QStringLiteral("DoAnonymize"), QT_TRANSLATE_NOOP("TReservationKL", "A"), 30},
    };
}

// Indexed by the ordinal of TSalesStatus: a new status needs its caption at the matching position,
// and the loop in Load must reach it.
const char* const kSalesStatusCaptions[] = {
    QT_TRANSLATE_NOOP("TReservationKL", "Available"),     QT_TRANSLATE_NOOP("TReservationKL", "OutOfOrder"),
    QT_TRANSLATE_NOOP("TReservationKL", "Departure"),     QT_TRANSLATE_NOOP("TReservationKL", "Tentative"),
    QT_TRANSLATE_NOOP("TReservationKL", "Confirmed"),     QT_TRANSLATE_NOOP("TReservationKL", "Provisional"),
    QT_TRANSLATE_NOOP("TReservationKL", "Guaranteed"),    QT_TRANSLATE_NOOP("TReservationKL", "Inhouse"),
    QT_TRANSLATE_NOOP("TReservationKL", "OutForService"),
};

// The entry of a fixed table by an enumeration's ordinal; empty outside it.
template <size_t N>
QString Entry(const char* const (&ATable)[N], int AIndex, bool ATranslated)
{
    // N is deduced from the array, so the bound follows the table when entries are added. With the
    // nine sales status captions, index 8 gives "OutForService", while 9 and -1 give an empty text
    // instead of reading past the table.
    if (AIndex < 0 || AIndex >= int(N))
        return QString();
    // A literal without a translation comes back from translate as its source text. The
    // untranslated branch reads Latin-1, so those tables must stay within that character set.
    return ATranslated ? QCoreApplication::translate("TReservationKL", ATable[AIndex])
                       : QString::fromLatin1(ATable[AIndex]);
}

// The texts that are kept between calls. Load replaces them as a whole, and the two status readers
// hand out copies made under the lock, so their callers keep a valid text across a reload.
struct TReloaded {
    QMutex Lock;
    QStringList Statuses;
    QStringList SalesStatuses;
    std::vector<TColumnProperty> Columns;
    void Load()
    {
        QStringList texts;
        // Status() uses the enumeration value itself as the list position, which fits only while
        // rsConfirmed is 0 and the values up to rsNone have no gaps. The sales statuses below
        // depend on ssAvailable in the same way.
        for (int status = rsConfirmed; status <= rsNone; ++status)
            texts << ReservationStatusName(TReservationStatus(status));
        std::vector<TColumnProperty> columns;
        for (const TColumnSource& source : ColumnSources()) {
            TColumnProperty column;
            column.FieldName = source.FieldName;
            column.Caption = QCoreApplication::translate("TReservationKL", source.Caption);
            column.Width = source.Width;
            column.SortOrder = source.SortOrder;
            column.LockedWidth = source.LockedWidth;
            column.LookUp = !source.LookUpForreignKey.isEmpty();
            column.LookUpForreignKey = source.LookUpForreignKey;
            columns.push_back(column);
        }
        QStringList sales;
        for (int status = ssAvailable; status <= ssOutForService; ++status)
            sales << Entry(kSalesStatusCaptions, status, true);
        // The lock is taken only once the new lists are complete. Translating stays outside it,
        // and a status reader waits just for the three assignments and finds either the old list
        // or the new one, not a half-filled one.
        QMutexLocker locker(&Lock);
        Statuses = texts;
        SalesStatuses = sales;
        Columns = std::move(columns);
    }
    QString Status(int AIndex)
    {
        QMutexLocker locker(&Lock);
        return AIndex >= 0 && AIndex < Statuses.size() ? Statuses[AIndex] : QString();
    }
    QString SalesStatus(int AIndex)
    {
        QMutexLocker locker(&Lock);
        return AIndex >= 0 && AIndex < SalesStatuses.size() ? SalesStatuses[AIndex] : QString();
    }
};

// Both statics are initialized once, in this order, even when several threads arrive together. The
// second one exists for its side effect: it runs Load before the first caller receives the object,
// so no caller starts with empty lists.
TReloaded& Reloaded()
{
    static TReloaded texts;
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString TReservationKL::ReservationStatusCaption(TReservationStatus AStatus)
{
    return Reloaded().Status(static_cast<int>(AStatus));
}

// The filter values lie one above the statuses because rsfNone takes a place of its own. Filter
// value 1 becomes status 0, the first caption in the list; rsfNone is handled apart and shows the
// caption of rsNone, which is the last.
QString TReservationKL::ReservationStatusFilterCaption(TReservationStatusFilter AFilter)
{
    return AFilter == rsfNone ? ReservationStatusCaption(rsNone)
                              : ReservationStatusCaption(static_cast<TReservationStatus>(AFilter - 1));
}

// Translated on each call, so it needs no reload. The %1 is left in the text for the caller to
// fill.
QString TReservationKL::ReservationStatusCriteriaText()
{
    return QCoreApplication::translate("TReservationKL", "Reservation status criteria: %1");
}

const std::vector<TColumnProperty>& TReservationKL::ReservationColumns()
{
    return Reloaded().Columns;
}

QString TReservationKL::SalesStatusCaption(TSalesStatus AStatus)
{
    return Reloaded().SalesStatus(static_cast<int>(AStatus));
}

// Image names are identifiers, hence untranslated. They use the same ordinals as
// kSalesStatusCaptions, so both tables have to be extended together.
QString TReservationKL::SalesStatusDotImage(TSalesStatus AStatus)
{
    static const char* const images[] = {"dotAvailable",  "dotOutOfOrder", "dotOutOfHouse",
                                         "dotTentative",  "dotConfirmed",  "dotProvisional",
                                         "dotGuaranteed", "dotInhouse",    "dotOutForService"};
    return Entry(images, AStatus, false);
}

// Translated at the time of the call, so a language change shows here without ReloadTexts.
QString TReservationKL::ReservationActionCaption(TReservationAction AAction)
{
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("TReservationKL", "Unknown"),
        QT_TRANSLATE_NOOP("TReservationKL", "Created"),
        QT_TRANSLATE_NOOP("TReservationKL", "Changed"),
        QT_TRANSLATE_NOOP("TReservationKL", "Cancelled"),
        QT_TRANSLATE_NOOP("TReservationKL", "Moved from another hotel"),
        QT_TRANSLATE_NOOP("TReservationKL", "Moved to another hotel"),
    };
    return Entry(captions, AAction, true);
}

// "None" is an ordinary entry at position 8; a value outside the table gives an empty text, not
// "None".
QString TReservationKL::ReservationTypeName(TReservationType AType)
{
    static const char* const names[] = {"Single",  "Group",  "Walkin", "Conference", "Meeting",
                                        "Dayroom", "Other1", "Other2", "None"};
    return Entry(names, AType, false);
}

// The untranslated counterpart of AddressTypeCaption. Both tables share one order but not one
// spelling: position 5 is "CompanyCorp" here and "Company Corp." there, so the two results are not
// interchangeable.
QString TReservationKL::AddressTypeName(TAddressType AType)
{
    static const char* const names[] = {"",      "Guest",       "Company",  "Agency",
                                        "Agent", "CompanyCorp", "Customer", "SalesChannel"};
    return Entry(names, AType, false);
}

QString TReservationKL::AddressTypeCaption(TAddressType AType)
{
    // Returns before the lookup so that the placeholder entry is not sent through translate. The
    // placeholder still has to stay in the table, since it keeps "Guest" at position 1.
    if (AType == atNone)
        return QString();
    static const char* const captions[] = {
        "",
        QT_TRANSLATE_NOOP("TReservationKL", "Guest"),
        QT_TRANSLATE_NOOP("TReservationKL", "Company"),
        QT_TRANSLATE_NOOP("TReservationKL", "Agency"),
        QT_TRANSLATE_NOOP("TReservationKL", "Agent"),
        QT_TRANSLATE_NOOP("TReservationKL", "Company Corp."),
        QT_TRANSLATE_NOOP("TReservationKL", "Customer"),
        QT_TRANSLATE_NOOP("TReservationKL", "Sales Channel"),
    };
    return Entry(captions, AType, true);
}

// Takes a plain number whose order differs from TAddressType: 4 is "Company Corp." here but
// "Agent" in AddressTypeName. Do not pass a value of one to the other.
QString TReservationKL::CustomerTypeCaption(int ACustomerType)
{
    static const char* const captions[] = {
        "",      "Guest",         "Company",        "Agency", "Company Corp.", "Agency Corp.",
        "Agent", "Sales Channel", "Contact Person", ""};
    return Entry(captions, ACustomerType, false);
}

QString TReservationKL::ProvisionTypeName(TProvisionType AType)
{
    static const char* const names[] = {"None", "Netto", "Bill", "Account", "Restaurant"};
    return Entry(names, AType, false);
}

// Code 0 yields the text "None" rather than an empty one, so a caller cannot detect success by
// testing for emptiness.
QString TReservationKL::PatientErrorMessage(TPatientErrorCode ACode)
{
    static const char* const messages[] = {
        QT_TRANSLATE_NOOP("TReservationKL", "None"),
        QT_TRANSLATE_NOOP("TReservationKL", "No service found"),
        QT_TRANSLATE_NOOP("TReservationKL", "CPR-NR. is wrong or not found"),
        QT_TRANSLATE_NOOP("TReservationKL", "Empty name returned"),
        QT_TRANSLATE_NOOP("TReservationKL", "Unknown error"),
    };
    return Entry(messages, ACode, true);
}

// Shares its order with SchemePatternName: position 2 is "2D" here and "Every second day" there. A
// new pattern needs an entry at the same position in both.
QString TReservationKL::SchemePatternCode(TSchemePattern APattern)
{
    static const char* const codes[] = {"Not Defined", "D", "2D", "W", "2W", "M", "Y", "E", "C"};
    return Entry(codes, APattern, false);
}

QString TReservationKL::SchemePatternName(TSchemePattern APattern)
{
    static const char* const names[] = {"Not Defined", "Daily",  "Every second day", "Weekly",      "Every second week",
                                        "Monthly",     "Yearly", "Exception",        "Cancellation"};
    return Entry(names, APattern, false);
}

// The language must already be switched when this is called, since Load translates with what is
// installed at that moment. If this is the very first access, the texts are loaded twice, with the
// same result.
void TReservationKL::ReloadTexts()
{
    Reloaded().Load();
}

} // namespace vendrix
