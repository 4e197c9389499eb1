/*
 * Turns enumeration ordinals into texts, hands out fixed lists, and holds two process-wide texts
 * behind locks. Most single captions go through Item, which checks the index, and whole lists go
 * through List, which copies a table in its order. The recently-used, mark and automatic captions
 * pass through the Qt translator at each call; the others come back as they stand in the tables.
 * The tables are read by position, so the order of their entries must follow the enumerations.
 */
#include "session/SystemConstants.h"

#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <iterator>
#include <mutex>

namespace vendrix {

namespace {

const char* const kProgramParts[] = {
    "Marketing", "Reception",  "Vendrix",    "Import",  "Options", "Management",      "All",
    "Component", "Reports",    "Interface",  "Selector", "WebUpdate", "NightAudit",   "SQLMonitor",
    "Unknown",   "PDA",        "OrvantaNALoader", "OrvantaOTA", "OnlineService", "OrvantaMail"};
// Stops the build when a name is added or dropped here without ppOrvantaMail moving along. Only
// the count is checked: two names in swapped places would still compile.
static_assert(std::size(kProgramParts) == ppOrvantaMail + 1);

const char* const kCommunicationActions[] = {
    "Post Stay", "Post Provision", "Open Reservation", "New Reservation", "Refresh Tableplan", "Open Folio",
    "Open Rooms/Price report", "Open Rooms report", "Open Labels report", "Open NameTags report",
    "Open registration card report", "Open Firm/day report", "Open Folio", "Open Arrival report",
    "Open Inhouse report", "Open Departure report", "Open Group report", "Open Booking status report",
    "Open Occupancy report", "Open Wareplan report", "Open Hall report", "Open Cleaning room report",
    "Open Products report", "Open Course report", "Open Wareplan report", "Open OrvantaMail", "Open Channels",
    "Open Channel"};
// The lookup takes a plain int, so the count stands here as a number: ordinals 0 to 27 have a
// caption. "Open Folio" stands at both 5 and 12, so a caption cannot be turned back into one
// ordinal.
static_assert(std::size(kCommunicationActions) == 28);

const char* const kLockedByFunctions[] = {
    "checking in", "checking out", "changing it", "changing the status", "undoing check in",
    "allocating room to it", "deallocating room from it", "creating it", "changing it's folio", "copying it",
    "Cancelling it", "Recreating arrangement"};
static_assert(std::size(kLockedByFunctions) == lbfRecreateArrangement + 1);

// "guest-data" stands twice on purpose of position: at 7 for oiGuestData and at 14 for
// oiCustomerData. Removing one would shift the captions after it.
const char* const kObjectImages[] = {
    "search", "last seen", "types", "status", "dates", "totalamount", "payment", "guest-data", "invoice-data",
    "allotment-data", "packet-data", "product-data", "personnel-data", "yield filter-data", "guest-data",
    "search in", "course production"};
static_assert(std::size(kObjectImages) == oiCourseProduction + 1);

// The ordinals are stored, so a new type belongs at the end of both the enumeration and this
// table. One put in between would give consents already stored another name.
const char* const kGDPRApproveTypes[] = {
    "Unknown", "News letter", "Orvanta Customer", "Revinate", "Ridizavud Reservation", "Ridizavud CRM", "KVB",
    "Upsell", "Loopon", "Relation Manager", "Digital guest book", "Carma", "Kontaktcenter", "APSIS", "Lundalogik",
    "Various", "Reservation Checkin/out", "GoodiePack", "Feratel", "SurveyXact", "EasyGuest", "TallyKey", "Loyall",
    "pubQ"};
static_assert(std::size(kGDPRApproveTypes) == TGDPRpubQ + 1);

// The macro only marks the texts for the translation tools; the table keeps the English source
// text. Its context must stay the same as the one in Tr, or the lookup finds no translation.
const char* const kRecentlyUsedObjectTypes[] = {
    QT_TRANSLATE_NOOP("TSystemConstants", "All"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Products"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Customers"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Packets"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Allotments"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Segments"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Points of Sale"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Guest Types"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Purpose Codes"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Hotels"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Payment Types"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Yield filters"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Staff"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Invoices"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations (Change)"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations (Cxl./Reb.)"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations (Copy)"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations (Namelist)"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Reservations (Check-In)"),
    QT_TRANSLATE_NOOP("TSystemConstants", "Folios")};
static_assert(std::size(kRecentlyUsedObjectTypes) == recentFolio + 1);

const char* const kAttachmentSources[] = {"Reservations", "Folios",    "FollowUps",  "Products",
                                          "Allotments",   "Customers", "Attachments"};
// These lists are handed out whole and not indexed by an enumeration here, so no size is checked.
// A caller that goes by position depends on their order.
const char* const kAskAlwaysNever[] = {"Ask", "Always", "Never"};
const char* const kNoneInternalExternal[] = {"None", "Internal", "External"};
const char* const kRoundingDirections[] = {"None", "Nearest", "Down", "Up"};
const char* const kShortMediumLong[] = {"Short", "Medium", "Long"};
const char* const kGuestTypeCodes[] = {"B", "K", "L", "M", "S", "E"};
// Runs parallel to kGuestTypeCodes: the caption at an index belongs to the code at that index, "L"
// and "L (Leisure)" both at 2. The Danish letters are read as UTF-8, so the file must be kept in
// that encoding.
const char* const kGuestTypeCaptions[] = {"B (Booker)",       "K (Kursus/konferencegæster)", "L (Leisure)",
                                          "M (Mødeleder)",    "S (Selskab)",                 "E (Extra)"};
const char* const kScheduledJobParameterNames[] = {
    "NumberOfDays", "Action",      "DaysBeforeArrival", "NumberOfDaysPerCall", "InvPerType",
    "SendRoomTypeAvailability", "NumberOfHours", "ResyncDays", "ResyncRooms", "Pretend", "InitialDir",
    "NumberOfDaysIntfLog", "NumberOfMinutes", "HotelCustomerNumber"};
const char* const kScheduledJobNames[] = {
    "OTAInventory",     "OTALogCleanup",    "RecurringPatternGetWare", "OTASendReservation", "PrechargeRes",
    "CheckinNotPaidSMS", "CheckoutNotPaidSMS", "AutoCheckin",         "PullReservation",    "PrechargeResCreate",
    "CreateNotPaidSMS", "ReminderSMS",      "CapturePayment",          "SHPMasterData",      "SHPAvailability",
    "PullRate",         "OTAStats",         "CreatePerPaymentSMS"};
const char* const kLongstayInvoiceKinds[] = {"Unknown", "LongstayInv", "LongstayCheckinInv"};

// The array is taken by reference so that its length is deduced; passed as a pointer it would lose
// it.
template <size_t N>
QStringList List(const char* const (&AList)[N])
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(N));
    for (const char* item : AList)
        out << QString::fromUtf8(item);
    return out;
}

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TSystemConstants", AText);
}

// An index below zero or past the end gives an empty string instead of a read outside the table.
// lbfCopying, for example, is 9 and gives "copying it", while 12 in the same table of 12 entries
// gives an empty text.
template <size_t N>
QString Item(const char* const (&AList)[N], int AIndex)
{
    return AIndex >= 0 && AIndex < static_cast<int>(N) ? QString::fromUtf8(AList[AIndex]) : QString();
}

// A process-wide text that any thread may read while another sets it.
class TSharedText {
public:
    QString Get()
    {
        std::lock_guard lock(FLock);
        // The copy for the caller is made before the lock is released, so a Set that follows
        // cannot change the text the caller holds.
        return FText;
    }
    void Set(const QString& AText)
    {
        std::lock_guard lock(FLock);
        FText = AText;
    }

private:
    std::mutex FLock;
    QString FText;
};

// Both texts start empty and last as long as the process.
TSharedText versionText;
TSharedText selectedHotels;

} // namespace

namespace TSystemConstants {

QString ProgramPartName(TProgramPart APart) { return Item(kProgramParts, APart); }
QString CommunicationActionCaption(int AAction) { return Item(kCommunicationActions, AAction); }
QString LockedByFunctionText(TLockedByFunction AFunction) { return Item(kLockedByFunctions, AFunction); }
QString ObjectImageCaption(TObjectImage AImage) { return Item(kObjectImages, AImage); }
QString GDPRApproveTypeName(TGDPRApproveType AType) { return Item(kGDPRApproveTypes, AType); }

QString RecentlyUsedObjectTypeCaption(TRecentlyUsedObjectTypes AType)
{
    // The bounds are checked before the table is read, as Item does, but the text then goes
    // through Tr. An ordinal outside the list gives an empty text.
    return AType >= 0 && AType <= recentFolio ? Tr(kRecentlyUsedObjectTypes[AType]) : QString();
}

QString MarkCaption(bool AMark)
{
    // The ampersand marks the shortcut key in Qt, and it stands before the m in both texts, so the
    // key stays the same when the caption switches.
    return AMark ? QCoreApplication::translate("TSystemConstants", "&Mark")
                 : QCoreApplication::translate("TSystemConstants", "Un&mark");
}

QString ManualAutomaticCaption(bool AAutomatic)
{
    return AAutomatic ? QCoreApplication::translate("TSystemConstants", "Automatic")
                      : QCoreApplication::translate("TSystemConstants", "Manually");
}

QStringList AttachmentSources() { return List(kAttachmentSources); }
QStringList AskAlwaysNever() { return List(kAskAlwaysNever); }
QStringList NoneInternalExternal() { return List(kNoneInternalExternal); }
QStringList RoundingDirections() { return List(kRoundingDirections); }
QStringList ShortMediumLong() { return List(kShortMediumLong); }
QStringList GuestTypeCodes() { return List(kGuestTypeCodes); }
QStringList GuestTypeCaptions() { return List(kGuestTypeCaptions); }
QStringList ScheduledJobParameterNames() { return List(kScheduledJobParameterNames); }
QStringList ScheduledJobNames() { return List(kScheduledJobNames); }
QStringList LongstayInvoiceKinds() { return List(kLongstayInvoiceKinds); }

QString VersionText() { return versionText.Get(); }
void SetVersionText(const QString& AVersion) { versionText.Set(AVersion); }

QString GetVersionNumber()
{
    // The stored value goes through the overload below, which replaces a blank one with the
    // version text.
    return GetVersionNumber(THotelSetupTX::Setting(hsSEVersionNumber, 0));
}

QString GetVersionNumber(const QString& AVersion)
{
    // Only the test trims. A version of nothing but spaces counts as blank, but " 4.2 " comes back
    // with its spaces.
    return AVersion.trimmed().isEmpty() ? VersionText() : AVersion;
}

QString SelectedHotels() { return selectedHotels.Get(); }
void SetSelectedHotels(const QString& AHotels) { selectedHotels.Set(AHotels); }

} // namespace TSystemConstants

} // namespace vendrix
