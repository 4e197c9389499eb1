#pragma once
// The rules of the reservation search window that need no window: the default
// statuses given as letters, the name separator, the check of a typed room or
// hall number, when a search may run, the criteria My Search fills from the
// search text and its toggles, and which classic edits a typed edit closes.

#include "reservations/selections/ReservationSearchTL.h"
#include "search/framework/SearchTL.h"

#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

// The toggles of My Search, in the window's order.
enum TResSearchToggle {
    rtgSerial,
    rtgReference,
    rtgAltResNo,
    rtgArrivalDate,
    rtgRoom,
    rtgHall,
    rtgCompany,
    rtgAgency,
    rtgAgent,
    rtgContact,
    rtgLastName,
    rtgFirstName,
    rtgPhone,
    rtgEMail,
    rtgAddress,
    rtgCountry,
    rtgZipcode,
    rtgAnonymized,
    rtgCustomerNo,
    rtgCancellationNo,
    rtgCardNumber
};
using TResSearchToggles = TEnumSet<TResSearchToggle>;

// The edits of the classic search that close each other.
enum TClassicEdit {
    ceReference,
    ceAltResNo,
    ceRoom,
    ceHall,
    ceCompany,
    ceCompanyContact,
    ceAgency,
    ceAgencyContact,
    ceAgent,
    ceAgentContact,
    ceLastName,
    ceFirstName,
    cePhone,
    ceEMail,
    ceCustomerNo,
    ceCancellationNo,
    ceCardNumber,
    ceArrivalDate,
    ceAddress,
    ceFromZip,
    ceToZip,
    ceSerial
};
using TClassicEdits = TEnumSet<TClassicEdit>;

// What My Search reads: the search text, the toggles that are on and visible,
// and the window's state.
struct TMySearchInput {
    QString Text;
    QString Separator = QStringLiteral("+");
    // hsSearchOrderOnCustomer: not 0 when a name is typed last name first.
    int SearchOrderOnCustomer = 1;
    TResSearchToggles On;
    bool MoreOptions = false;
    bool SerialBoxShown = false;
    bool SearchForGroupsOnly = false;
    // The three-state anonymized toggle: off, on, grayed.
    TReportOwnerReservation Anonymized = rorIncluded;
    // The number of the country of that name (ignoring case), -1 when none.
    std::function<int(const QString& AName)> CountryNumber;
};

// When a search may run (the search button's enabled state).
struct TCanSearchInput {
    // The classic panel is shown.
    bool ClassicMode = false;
    // Asked for the classic search's button.
    bool AClassic = false;
    bool HelpOrVideoShown = false;
    // The criteria-exist event is set, and its answer.
    bool CriteriaExistSet = false;
    bool CriteriaExist = false;
    bool MoreShown = false;
    bool TextEmpty = true;
    bool SimpleToggleChecked = false;
    bool MoreToggleChecked = false;
    // The concrete form's answer (any status or type on).
    bool SearchWithoutCriteria = false;
};

namespace TReservationSearchCL {

// Each letter, upper-cased: C P G W T I O X N the statuses, any other rsNone.
QList<TReservationStatus> StatusesOfLetters(const QString& AText);
// The statuses without rsNone.
TReservationStatusSet DefaultStatusSet(const QList<TReservationStatus>& AValues);
// Every status but out-of-house (and none): the window's first default.
TReservationStatusSet InitialDefaultStatus();
// The eight reservation types.
TReservationTypeSet AllTypes();

// hsMySearchNameSeparator trimmed; when empty "," with a last-name-first order,
// else "+".
QString NameSeparator(const QString& ASetting, int ASearchOrderOnCustomer);

enum TNumberCheck { ncEmpty, ncAccepted, ncAsk };
// Below 1 nothing; the number when a room with that visible number exists, or for
// 1 to 32767 one with that side-house number (ASideHouseExists may be empty, as
// for halls); otherwise the select dialog is to be asked.
TNumberCheck CheckNumber(int ANumber, const std::function<bool(int)>& AVisibleExists,
                         const std::function<bool(int)>& ASideHouseExists);
// The text of a room or hall edit as the check reads it: trimmed, a whole number
// above 0 as text, anything else empty.
QString NormalisedNumberText(const QString& AText);

// Never while the help or the video panel shows; else by the mode, the text and
// the toggles, falling back to the form's search without criteria.
bool CanSearch(const TCanSearchInput& AInput);

// The criteria of My Search; statuses, types, hotels and the join are the
// window's.
void FillMySearch(const TMySearchInput& AInput, TSearchReservationCriteria& ACriteria);

// The classic edits a change of AChanged closes, by the texts it tests (AText
// gives an edit's text); empty: every edit is open again.
TClassicEdits ClosedClassicEdits(TClassicEdit AChanged, const std::function<QString(TClassicEdit)>& AText);

} // namespace TReservationSearchCL

} // namespace vendrix
