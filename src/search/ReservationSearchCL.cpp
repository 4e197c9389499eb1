/*
 * Turns settings, typed text and toggle states into decisions and search criteria, working only
 * from the arguments passed in. DefaultStatusSet accepts the list that StatusesOfLetters returns.
 * FillMySearch overwrites the caller's criteria in place and leaves the cutting of names to
 * TSearchCriteriaCL::SplitSearchName. ClosedClassicEdits starts from the edits that may close and
 * takes out those that stay open for the edit that changed.
 */
#include "search/ReservationSearchCL.h"

#include "search/SearchCriteriaCL.h"

namespace vendrix {

namespace {

// The edits the classic rules may close: address, zip codes and country never are.
TClassicEdits ClosableEdits()
{
    TClassicEdits edits;
    // Relies on the enum's order: ceAddress, ceFromZip, ceToZip and ceSerial are declared after
    // ceArrivalDate and so stay out. An edit inserted between the two bounds becomes closable.
    for (int e = ceReference; e <= ceArrivalDate; ++e)
        edits.Include(TClassicEdit(e));
    return edits;
}

TClassicEdits Minus(TClassicEdits AAll, std::initializer_list<TClassicEdit> AOpen)
{
    for (TClassicEdit e : AOpen)
        AAll.Exclude(e);
    return AAll;
}

} // namespace

QList<TReservationStatus> TReservationSearchCL::StatusesOfLetters(const QString& AText)
{
    QList<TReservationStatus> statuses;
    // Order and repeats are kept, and a blank or comma counts as a letter too: "c,P" gives
    // rsConfirmed, rsNone, rsProvisional.
    for (QChar c : AText.toUpper()) {
        switch (c.unicode()) {
        case 'C':
            statuses << rsConfirmed;
            break;
        case 'P':
            statuses << rsProvisional;
            break;
        case 'G':
            statuses << rsGuaranteed;
            break;
        case 'W':
            statuses << rsWaitinglist;
            break;
        case 'T':
            statuses << rsTentative;
            break;
        case 'I':
            statuses << rsInhouse;
            break;
        case 'O':
            statuses << rsOutOfHouse;
            break;
        case 'X':
            statuses << rsCancelled;
            break;
        case 'N':
            statuses << rsNoShow;
            break;
        default:
            statuses << rsNone;
            break;
        }
    }
    return statuses;
}

TReservationStatusSet TReservationSearchCL::DefaultStatusSet(const QList<TReservationStatus>& AValues)
{
    TReservationStatusSet set;
    for (TReservationStatus s : AValues)
        if (s != rsNone)
            set.Include(s);
    return set;
}

TReservationStatusSet TReservationSearchCL::InitialDefaultStatus()
{
    return {rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse, rsCancelled, rsNoShow};
}

TReservationTypeSet TReservationSearchCL::AllTypes()
{
    return {rtSingle, rtGroup, rtWalkIn, rtConference, rtMeeting, rtDayRoom, rtOther1, rtOther2};
}

QString TReservationSearchCL::NameSeparator(const QString& ASetting, int ASearchOrderOnCustomer)
{
    const QString separator = ASetting.trimmed();
    if (!separator.isEmpty())
        return separator;
    return ASearchOrderOnCustomer != 0 ? QStringLiteral(",") : QStringLiteral("+");
}

TReservationSearchCL::TNumberCheck TReservationSearchCL::CheckNumber(int ANumber,
                                                                     const std::function<bool(int)>& AVisibleExists,
                                                                     const std::function<bool(int)>& ASideHouseExists)
{
    if (ANumber < 1)
        return ncEmpty;
    if (AVisibleExists && AVisibleExists(ANumber))
        return ncAccepted;
    // The range is tested before the call, so ASideHouseExists gets 1 to 32767 only; 40000 without
    // a visible room goes on to ncAsk. Calling an empty std::function throws, hence the test for
    // one.
    if (ASideHouseExists && ANumber <= 32767 && ASideHouseExists(ANumber))
        return ncAccepted;
    return ncAsk;
}

QString TReservationSearchCL::NormalisedNumberText(const QString& AText)
{
    bool ok = false;
    const int number = AText.trimmed().toInt(&ok);
    // toInt fails on overflow and on trailing letters, so "12a" gives an empty text, while " 007 "
    // becomes "7".
    return ok && number > 0 ? QString::number(number) : QString();
}

bool TReservationSearchCL::CanSearch(const TCanSearchInput& AInput)
{
    // Nothing searches while the help or the video panel covers the window.
    if (AInput.HelpOrVideoShown)
        return false;
    bool result = false;
    // The button of the panel that is not shown stays disabled: when ClassicMode and AClassic
    // differ, neither branch gives true and the fallback below is skipped.
    if (AInput.ClassicMode)
        result = AInput.AClassic && AInput.CriteriaExistSet && AInput.CriteriaExist;
    else if (!AInput.AClassic)
        result = !AInput.TextEmpty && (AInput.SimpleToggleChecked || (AInput.MoreShown && AInput.MoreToggleChecked));
    if (!result && AInput.ClassicMode == AInput.AClassic)
        result = AInput.SearchWithoutCriteria;
    return result;
}

void TReservationSearchCL::FillMySearch(const TMySearchInput& AInput, TSearchReservationCriteria& ACriteria)
{
    const QString text = AInput.Text.trimmed();
    const auto on = [&](TResSearchToggle AToggle) { return AInput.On.Contains(AToggle); };
    // A toggle that is off gives an empty text, which replaces any value left in ACriteria. Part 0
    // passes the whole trimmed text through.
    const auto part = [&](TResSearchToggle AToggle, int APart, bool AGreedy = false) {
        return on(AToggle) ? TSearchCriteriaCL::SplitSearchName(text, AInput.Separator, APart, AGreedy) : QString();
    };
    // The whole text must convert: "12/1" gives ADefault, just like a toggle that is off.
    const auto number = [&](TResSearchToggle AToggle, int ADefault) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return on(AToggle) && ok ? value : ADefault;
    };

    ACriteria.SetGroupName(AInput.SerialBoxShown ? part(rtgSerial, 0) : QString());
    // Reads GroupName back, so it must come after SetGroupName; a group name selects mode 1 even
    // when SearchForGroupsOnly is off.
    ACriteria.ResultMode = !ACriteria.GroupName.isEmpty() || AInput.SearchForGroupsOnly ? 1 : 0;
    ACriteria.SetReferenceNo(part(rtgReference, 0));
    ACriteria.SetAltReferenceNo(part(rtgAltResNo, 0));
    // My Search carries no arrival date, whatever the calendar toggle says.
    ACriteria.ArrivalDate = QDateTime();
    ACriteria.ArrivalEndDate = QDateTime();
    ACriteria.RoomNumber = number(rtgRoom, 0);
    ACriteria.ExactRoomOnly = false;
    ACriteria.ConfRoomNumber = number(rtgHall, 0);

    // With both name toggles on, the text is taken as two names, and company, agency, agent and
    // address get them joined by part 1: "Smith+Anna" with separator "+" becomes "Smith Anna".
    const bool split = on(rtgLastName) && on(rtgFirstName);
    const int partyPart = split ? 1 : 0;
    ACriteria.SetCompany(part(rtgCompany, partyPart));
    // The contact repeats the company's text and needs both toggles on.
    ACriteria.SetCompanyContact(on(rtgContact) ? part(rtgCompany, partyPart) : QString());
    ACriteria.SetAgency(part(rtgAgency, partyPart));
    ACriteria.SetAgencyContact(on(rtgContact) ? part(rtgAgency, partyPart) : QString());
    ACriteria.SetAgent(part(rtgAgent, partyPart));
    ACriteria.SetAgentContact(on(rtgContact) ? part(rtgAgent, partyPart) : QString());

    if (!split) {
        ACriteria.SetLastName(part(rtgLastName, 0));
        ACriteria.SetFirstName(part(rtgFirstName, 0));
    } else if (AInput.SearchOrderOnCustomer != 0) {
        // Last name first: split at the first blank.
        ACriteria.SetLastName(part(rtgLastName, 2, false));
        // Both calls cut at the same blank: "Smith Anna Maria" gives "Smith" and "Anna Maria". A
        // single word cannot be cut, so both names receive it.
        ACriteria.SetFirstName(part(rtgFirstName, 3, true));
    } else {
        // First names first: the last word is the last name.
        ACriteria.SetLastName(part(rtgLastName, 3, false));
        // The opposite flags make both calls use the last blank: "Anna Maria Smith" gives last
        // name "Smith" and first names "Anna Maria". A separator found in the text wins over the
        // blanks.
        ACriteria.SetFirstName(part(rtgFirstName, 2, true));
    }
    ACriteria.SetGuestPhone(part(rtgPhone, 0));
    ACriteria.SetEMail(part(rtgEMail, 0));

    if (AInput.MoreOptions) {
        ACriteria.SetAddress1(part(rtgAddress, partyPart));
        // -1 stands for no country: toggle off, no lookup function, or a name the lookup does not
        // know.
        ACriteria.CountryID = on(rtgCountry) && AInput.CountryNumber ? AInput.CountryNumber(text) : -1;
        ACriteria.SetFromZipCode(part(rtgZipcode, 0));
        ACriteria.SetToZipCode(part(rtgZipcode, 0));
        ACriteria.AddressAnonymized = AInput.Anonymized;
        ACriteria.CustomerNo = number(rtgCustomerNo, 0);
        ACriteria.CancellationNumber = number(rtgCancellationNo, -1);
        ACriteria.SetCardNumber(part(rtgCardNumber, 0));
    } else {
        // Resets what the branch above sets, so criteria filled earlier with MoreOptions on do not
        // keep narrowing the search.
        ACriteria.SetAddress1(QString());
        ACriteria.CountryID = -1;
        ACriteria.SetFromZipCode(QString());
        ACriteria.SetToZipCode(QString());
        ACriteria.AddressAnonymized = rorIncluded;
        ACriteria.CustomerNo = 0;
        ACriteria.CancellationNumber = -1;
        ACriteria.SetCardNumber(QString());
    }
    ACriteria.SetBWRCustomerId(QString());
    ACriteria.SetBWRTier(QString());
}

// Each case lists what stays open, and that set is returned only when the tested edit holds more
// than blanks. The answer rests on the case of AChanged alone, so emptying the tested edit gives
// an empty set.
TClassicEdits TReservationSearchCL::ClosedClassicEdits(TClassicEdit AChanged,
                                                       const std::function<QString(TClassicEdit)>& AText)
{
    const auto typed = [&](TClassicEdit AEdit) { return !AText(AEdit).trimmed().isEmpty(); };
    const TClassicEdits all = ClosableEdits();
    bool closes = false;
    TClassicEdits closed;
    switch (AChanged) {
    case ceReference:
        // Only the part before the first "/" counts: "1234/2" closes the others, "/2" does not.
        closes = !AText(ceReference).section(QLatin1Char('/'), 0, 0).trimmed().isEmpty();
        closed = Minus(all, {ceReference});
        break;
    case ceAltResNo:
        closes = typed(ceAltResNo);
        closed = Minus(all, {ceAltResNo});
        break;
    case ceRoom:
    case ceHall:
        closes = typed(AChanged);
        closed = Minus(all, {AChanged, ceArrivalDate});
        break;
    case ceCompany:
    case ceCompanyContact:
        // A contact alone closes nothing: the test reads the company edit even when the contact
        // changed. Agency and agent work the same way.
        closes = typed(ceCompany);
        closed = Minus(all, {ceCompany, ceCompanyContact, ceLastName, ceFirstName, ceArrivalDate});
        break;
    case ceAgency:
    case ceAgencyContact:
        closes = typed(ceAgency);
        closed = Minus(all, {ceAgency, ceAgencyContact, ceArrivalDate});
        break;
    case ceAgent:
    case ceAgentContact:
        closes = typed(ceAgent);
        closed = Minus(all, {ceAgent, ceAgentContact, ceArrivalDate});
        break;
    case ceLastName:
    case ceAddress:
    case ceFromZip:
    case ceFirstName:
    case ceToZip:
        // Address and zip codes are outside the closable set, so a change there just tests the two
        // names again; either one is enough.
        closes = typed(ceLastName) || typed(ceFirstName);
        closed = Minus(all, {ceLastName, ceFirstName, ceCompany, ceCompanyContact, ceArrivalDate});
        break;
    case cePhone:
        closes = typed(cePhone);
        closed = Minus(all, {cePhone, ceArrivalDate});
        break;
    case ceEMail:
        closes = typed(ceEMail);
        closed = Minus(all, {ceEMail, ceCancellationNo, ceArrivalDate});
        break;
    case ceCustomerNo:
        closes = typed(ceCustomerNo);
        closed = Minus(all, {ceCustomerNo, ceCancellationNo, ceArrivalDate});
        break;
    case ceCancellationNo:
    case ceSerial:
    case ceCardNumber:
        closes = typed(ceCancellationNo);
        closed = Minus(all, {ceCancellationNo, ceArrivalDate});
        break;
    case ceArrivalDate:
        break;
    }
    return closes ? closed : TClassicEdits();
}

} // namespace vendrix
