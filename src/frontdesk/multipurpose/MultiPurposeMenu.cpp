/*
 * Turns a mode into the list of menu indices a user sees. MenuEntries gives the mode's indices in
 * order, each index picks a row of kEntries with its text, function number and rule, and
 * BuildPopupMenu keeps the rows whose right and rule both hold. The rules read nothing themselves:
 * they look at a TMultiPurposeMenuConditions, which Current fills beforehand from settings and
 * interfaces. The translated texts stand apart in one shared list, which is filled on first use
 * and replaced as a whole by ReloadTexts.
 */
#include "frontdesk/multipurpose/MultiPurposeMenu.h"

#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QStringList>

namespace vendrix {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP rows below. Qt looks a text up by
// context and source text together, so a difference would leave the menu untranslated.
const char* const kContext = "vendrix::TMultiPurposeKL";

// What an entry needs besides its right.
enum TRule {
    ruNone,
    ruVendrixDisabled,
    ruSeparator,
    ruPinCode,
    ruKeyLibrary,
    ruKeyCopy,
    ruRogerKeys,
    ruRogerSystem,
    ruPayTVMessages,
    ruTelephone,
    ruAdvancedInterface,
    ruTableBooking,
    ruCardType,
    ruInternetAccess,
    ruTablet,
};

struct TEntry {
    const char* Text;
    int Function;
    TRule Rule;
};

// A row's position is its entry number, so the order must follow TMultiPurposeMenuEntry: row 5 is
// mpmCheckOut, row 11 the separator. A row put in the middle would shift the texts, functions and
// rules of the rows after it. The count must match too, since a missing last row would have a null
// Text, which ReloadTexts dereferences.
const TEntry kEntries[TMultiPurposeKL::kMenuTextCount] = {
    {"", 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&Todo"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&Allocate"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&Change"), 1, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Check-&In"), 7, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Check-&Out"), 14, ruVendrixDisabled},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "C&ancel/Rebook"), 2, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&Remove allocation"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Edit &note"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "C&ustomize columns"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Full &Expand/Collapse"), 36, ruNone},
    {"-", 36, ruSeparator},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Filterin&g"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Letter"), 11, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Send new pin code"), 36, ruPinCode},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&Make new key"), 36, ruKeyLibrary},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Copy of current key"), 36, ruKeyCopy},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Remove Key"), 36, ruRogerKeys},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Deactivate Key"), 36, ruRogerKeys},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Activate Key"), 36, ruRogerKeys},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Flush Roger Key queue"), 36, ruRogerSystem},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "List Key"), 36, ruRogerKeys},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "&PayTV messages"), 36, ruPayTVMessages},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "C&hange mainres"), 1, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Cop&y"), 5, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open telephone"), 36, ruTelephone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Close telephone"), 36, ruTelephone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open PayTV"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Close PayTV"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open/Close"), 36, ruAdvancedInterface},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Undo CheckIn"), 7, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Book Table"), 36, ruTableBooking},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Manage card(s)"), 36, ruCardType},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Rooms/price"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Rooms"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Labels"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Nametags"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Registration card"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open Reservation"), 1, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open Internet access"), 36, ruInternetAccess},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Modify Internet access"), 36, ruInternetAccess},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Close Internet access"), 36, ruInternetAccess},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Check-In Camping card"), 7, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Set lock"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Remove lock"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Swipe card"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Course Certificate"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Filter on selected Ref."), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Open registration card on tablet"), 36, ruTablet},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Precharge"), 36, ruNone},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeKL", "Print tickets"), 36, ruNone},
};

// A static inside the function is created at the first call, so the list does not depend on the
// order in which globals are initialised. It stays empty until ReloadTexts has run, which MenuText
// uses as its sign to load.
QStringList& Texts()
{
    static QStringList texts;
    return texts;
}

// Looks only at the entry's own condition; the user's right is tested separately. With the key
// library present, key system 1 gives the Roger entries but no key copy, and key system 2 gives
// the pin code and the copy.
bool RuleHolds(TRule ARule, const TMultiPurposeMenuConditions& AConditions)
{
    const TMultiPurposeMenuConditions& c = AConditions;
    switch (ARule) {
    case ruNone:
    case ruSeparator:
        return true;
    case ruVendrixDisabled:
        return c.VendrixDisabled;
    case ruPinCode:
        return c.KeyCardLibrary && c.KeySystem == 2;
    case ruKeyLibrary:
        return c.KeyCardLibrary;
    case ruKeyCopy:
        return c.KeyCardLibrary && c.KeySystem != 1;
    case ruRogerKeys:
        return c.KeyCardLibrary && c.KeySystem == 1;
    // Unlike ruRogerKeys this does not ask for the key library, so the queue can still be flushed
    // when the library is absent.
    case ruRogerSystem:
        return c.KeySystem == 1;
    case ruPayTVMessages:
        return c.PayTVMessages;
    case ruTelephone:
        return !c.AdvancedInterfaceDialog && c.TelephoneOpenClose;
    // With the advanced dialog off, Open/Close shows regardless of InterfaceChoice, beside the
    // telephone entries if those are possible. With it on, the telephone entries go and Open/Close
    // needs the choice dialog.
    case ruAdvancedInterface:
        return !c.AdvancedInterfaceDialog || c.InterfaceChoice;
    case ruTableBooking:
        return c.TableBooking;
    case ruCardType:
        return c.CardTypeEnabled;
    case ruInternetAccess:
        return c.InternetAccess;
    case ruTablet:
        return c.TabletRegistration;
    }
    // Reached only by a value outside the enum; such an entry stays hidden.
    return false;
}

} // namespace

namespace TMultiPurposeKL {

// Translates with the translators installed at the moment of the call, so it has to run again
// after a language change.
void ReloadTexts()
{
    QStringList texts;
    // Each row adds exactly one text, also the empty row 0 and the "-" row, which are taken over
    // untranslated. This keeps position n of the list equal to row n of kEntries.
    for (const TEntry& entry : kEntries)
        texts << (*entry.Text && qstrcmp(entry.Text, "-") != 0 ? QCoreApplication::translate(kContext, entry.Text)
                                                               : QString::fromLatin1(entry.Text));
    Texts() = texts;
}

QString MenuText(int AIndex)
{
    if (Texts().isEmpty())
        ReloadTexts();
    // Only 1 to 50 reach the list; 0, negative numbers and 51 upwards give an empty string.
    return AIndex > 0 && AIndex < kMenuTextCount ? Texts().at(AIndex) : QString();
}

// Gives 0 for an index outside 1 to 50. MultiPurposeMenuRight passes that 0 on to the access check
// like any other function number.
int MenuFunction(int AIndex)
{
    return AIndex > 0 && AIndex < kMenuTextCount ? kEntries[AIndex].Function : 0;
}

// The lists are raw: separators may stand side by side or end up so once entries are hidden, and
// BuildPopupMenu tidies them. It uses each number as an index into kEntries without a range check,
// so a number added here must be below kMenuTextCount.
QList<int> MenuEntries(TMultiPurposeFunctionMode AMode)
{
    switch (AMode) {
    case mpfmArrival:
        return {4,  49, 11, 2,  3,  23, 6,  8,  11, 15, 17, 18, 19, 20, 21, 11, 7,  32, 45, 50, 11, 11, 43,
                44, 11, 33, 34, 35, 36, 37, 48, 11, 1,  24, 13, 31, 11, 10, 11, 39, 40, 41, 11, 42, 11, 9};
    case mpfmInhouse:
        return {3,  23, 30, 5,  6,  8,  1,  24, 13, 31, 11, 14, 15, 16, 17, 18, 19, 20, 21, 11, 22, 32, 45, 50, 11,
                43, 44, 11, 25, 26, 27, 28, 29, 11, 33, 34, 35, 36, 11, 10, 11, 39, 40, 41, 11, 42, 11, 9,  11, 46};
    case mpfmDeparture:
        return {3,  23, 5,  8,  1,  24, 13, 11, 15, 16, 17, 18, 19, 20, 21, 11, 11, 43, 44, 11, 25, 26, 22,
                27, 28, 29, 11, 33, 34, 35, 36, 37, 48, 11, 10, 11, 39, 40, 41, 11, 42, 11, 9,  11, 46};
    case mpfmAllocate:
        return {2, 3, 23, 4, 6, 8, 15, 7, 32, 45, 11, 33, 34, 35, 36, 37, 48, 11, 1, 24, 10, 11, 9};
    case mpfmCheckIn:
        return {2, 3, 23, 4, 49, 6, 8, 15, 7, 32, 45, 50, 11, 33, 34, 35, 36, 37, 48, 11, 1, 24, 13, 10, 11, 9};
    case mpfmCheckOut:
        // The till's Rooms list is its only list of guests: its guests' key list and
        // card management are here too, each with its own rule and right.
        return {3, 23, 5, 8, 1, 24, 15, 16, 21, 22, 11, 25, 26, 27, 28, 29, 32, 45, 11, 38, 11, 10, 11, 9};
    case mpfmGroup:
        return {3, 23, 4, 5, 6, 8, 7, 1, 24, 11, 33, 34, 35, 36, 37, 48, 11, 10, 11, 9, 11, 47};
    default:
        return {};
    }
}

} // namespace TMultiPurposeKL

// Takes the settings and interface answers once, as they are now; a later change shows only in a
// newly made object. Access is the exception, since it asks at each call.
TMultiPurposeMenuConditions TMultiPurposeMenuConditions::Current(int AHotelCustomerNumber)
{
    TMultiPurposeMenuConditions c;
    // The login is fetched inside the lambda and not captured, so no pointer to it is kept.
    // Without a login each function gets alNoAccess and the menu comes out empty.
    c.Access = [](int AFunction) {
        TLoginSMX* login = GetLoginSMX();
        return login ? login->HasAccess(afExecBooking, AFunction) : alNoAccess;
    };
    const int hotel = AHotelCustomerNumber;
    // Read for number 0, while the other settings here are read for the given hotel.
    c.VendrixDisabled = THotelSetupTX::SettingBool(hsVendrixDisabled, 0);
    c.KeySystem = THotelSetupTX::SettingInt(hsKeySystem, hotel);
    c.KeyCardLibrary = KeyCardLibraryInstalled();
    IRoomInterfaces& interfaces = RoomInterfaces();
    c.PayTVMessages = interfaces.PayTVMessagePossible();
    c.AdvancedInterfaceDialog = THotelSetupTX::SettingBool(hsAdvancedInterfaceDialog, hotel);
    c.TelephoneOpenClose = interfaces.OpenClosePossible(0, -1);
    c.InterfaceChoice = interfaces.InterfaceChoicePossible();
    c.TableBooking = THotelSetupTX::SettingBool(hsTableBookingEnabled, hotel);
    c.CardTypeEnabled = interfaces.CardTypeEnabled();
    c.InternetAccess = interfaces.InternetAccessExists();
    // Both settings must be on for the tablet entry to show.
    c.TabletRegistration = THotelSetupTX::SettingBool(hsEnableDigitalCheckInOut, hotel)
                           && THotelSetupTX::SettingBool(hsVeskRegistrationCardOnTablet, hotel);
    return c;
}

bool MultiPurposeMenuRight(int AIndex, const std::function<TAccessLevel(int)>& AAccess)
{
    const int function = TMultiPurposeKL::MenuFunction(AIndex);
    // Calling an empty std::function would throw, so a missing Access counts as no right.
    switch (AAccess ? AAccess(function) : alNoAccess) {
    case alReadWrite:
        return true;
    case alReadOnly:
        // Goes by function, not by entry: a read-only user loses Check-In and Undo CheckIn
        // together, as both have function 7, but keeps Change with function 1.
        return function != 2 && function != 7 && function != 11 && function != 14;
    case alNoAccess:
        break;
    }
    return false;
}

// The result holds entry numbers, not positions in the menu. In the arrival list the run 10, 11,
// 39, 40, 41, 11, 42 becomes 10, 11, 42 without internet access, for a user with full rights: the
// second separator finds the first still last and is dropped.
QList<int> BuildPopupMenu(TMultiPurposeFunctionMode AMode, const TMultiPurposeMenuConditions& AConditions)
{
    QList<int> shown;
    for (const int index : TMultiPurposeKL::MenuEntries(AMode)) {
        const TEntry& entry = kEntries[index];
        // Separators are settled before the right check, so function 36 in their row is not asked
        // for.
        if (entry.Rule == ruSeparator) {
            if (!shown.isEmpty() && shown.last() != mpmSeparator)
                shown << index;
            continue;
        }
        if (MultiPurposeMenuRight(index, AConditions.Access) && RuleHolds(entry.Rule, AConditions))
            shown << index;
    }
    // Removing one is enough, because the loop never adds two in a row. With a right to function 1
    // only, the check-out list gives 3, 23, 11, 38, 11, and this cuts it to 3, 23, 11, 38.
    if (!shown.isEmpty() && shown.last() == mpmSeparator)
        shown.removeLast();
    return shown;
}

} // namespace vendrix
