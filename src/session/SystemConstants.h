#pragma once
// The display and key texts that the whole system indexes by its enumerations:
// module names, request captions, what another user is doing with a locked
// reservation, search-group captions, where a GDPR consent came from and the
// captions of the recently-used lists; with the process-wide version text and the
// hotels last chosen in hotel pickers. Translated texts are looked up at each call,
// so they follow a change of the user interface language.
// The number-series names of TIdentityType are kept with the number series.

#include "core/SystemCL.h"

#include <QString>
#include <QStringList>

namespace vendrix {

// What another user is doing with a locked reservation (inserted into lock messages).
enum TLockedByFunction {
    lbfCheckIn, lbfCheckOut, lbfChangeRes, lbfChangeStatus, lbfUndoCheckIn, lbfAllocate, lbfDeallocate,
    lbfCreateRes, lbfChangeFolio, lbfCopying, lbfCancel, lbfRecreateArrangement
};

// The groups of a search panel.
enum TObjectImage {
    oiSearch, oiRecent, oiReservationType, oiReservationStatus, oiInvoiceDates, oiInvoiceTotalAmount,
    oiInvoicePayment, oiGuestData, oiInvoice, oiAllotment, oiPacket, oiProduct, oiPersonnel, oiYieldFilter,
    oiCustomerData, oiSearchIn, oiCourseProduction
};

// Where a GDPR consent came from; the ordinal is stored.
enum TGDPRApproveType {
    TGDPRatUnknown, TGDPRatNewsLetter, TGDPRatOrvantaCustomer, TGDPRatRevinate, TGDPRatRidizavud,
    TGDPRatRidizavudCRM, TGDPRatKVB, TGDPRatUpsell, TGDPRatLoopon, TGDPRatRelationManager,
    TGDPRatDigitalGuestBook, TGDPRatCarma, TGDPRatKontaktcenter, TGDPRatAPSIS, TGDPRatLundalogik, TGDPRVarious,
    TGDPRCheckinOut, TGDPRatGoodiePack, TGDPRatFeratel, TGDPRatSurveyXact, TGDPREasyGuest, TGDPRatTallyKey,
    TGDPRatLoyall, TGDPRpubQ
};

// The kinds of object in the recently-used lists; the ordinal is stored.
enum TRecentlyUsedObjectTypes {
    recentAll, recentReservations, recentProducts, recentCustomers, RecentPackets, RecentAllotments,
    RecentSegments, RecentPointOfSales, RecentGuestTypes, RecentPurposeCodes, RecentHotels, RecentPaymentTypes,
    RecentYieldFilters, RecentPersonel, RecentInvoice, RecentReservationFind, RecentReservationCancel,
    RecentReservationCopy, RecentReservationNamelist, RecentReservationCheckin, recentFolio
};

namespace TSystemConstants {

QString ProgramPartName(TProgramPart APart);
// The caption of a request one module asks another to perform, by the ordinal of
// its TCommunicationAction; empty for an ordinal outside the list.
QString CommunicationActionCaption(int AAction);
QString LockedByFunctionText(TLockedByFunction AFunction);
QString ObjectImageCaption(TObjectImage AImage);
QString GDPRApproveTypeName(TGDPRApproveType AType);
// Translated.
QString RecentlyUsedObjectTypeCaption(TRecentlyUsedObjectTypes AType);

// Translated "&Mark" / "Un&mark"; "Manually" / "Automatic".
QString MarkCaption(bool AMark);
QString ManualAutomaticCaption(bool AAutomatic);
// The fixed lists, each in its order.
QStringList AttachmentSources();   // "Reservations", "Folios", "FollowUps", ...
QStringList AskAlwaysNever();
QStringList NoneInternalExternal();
QStringList RoundingDirections();  // "None", "Nearest", "Down", "Up"
QStringList ShortMediumLong();
QStringList GuestTypeCodes();      // "B", "K", "L", "M", "S", "E"
QStringList GuestTypeCaptions();   // "B (Booker)", ...
QStringList ScheduledJobParameterNames();
QStringList ScheduledJobNames();
QStringList LongstayInvoiceKinds(); // "Unknown", "LongstayInv", "LongstayCheckinInv"

// The program's file version as four numbers joined by "."; empty until the main
// window sets it.
QString VersionText();
void SetVersionText(const QString& AVersion);
// hsSEVersionNumber when it is not blank, else the version text.
QString GetVersionNumber();
// AVersion when it is not blank, else the version text.
QString GetVersionNumber(const QString& AVersion);

// The hotels last chosen in a hotel picker (a comma list of hotel numbers).
QString SelectedHotels();
void SetSelectedHotels(const QString& AHotels);

} // namespace TSystemConstants

} // namespace vendrix
