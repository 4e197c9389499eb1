/*
 * Keeps the choice of profile values and target types, turns it into position-coded texts, and
 * runs the stored procedure that copies them. FValues and FDisabled are indexed by the 1-based
 * position, while the notes live apart in FNotes; Value hides that difference from Accept and
 * ProfileText. SetCustomerTypeFrom decides which positions are switched off, so it has to run
 * before SetValue or SelectAll for these to respect it. The functions of TCardProfileCopy keep no
 * state of their own.
 */
#include "customers/card/CopyProfile.h"

#include "data/sets/StoredProc.h"
#include "settings/HotelSetupMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCopyProfileXX", AText);
}

// FDisabled is raised for these positions alone, which is why SelectAll asks Enabled for them and
// sets those of kSelectAll outright. The two lists share no position; the notes and the hidden
// categories are in neither.
constexpr int kSalesChannelOff[] = {TCopyProfileXX::pvAllotments,   TCopyProfileXX::pvProducts,
                                    TCopyProfileXX::pvNextProducts, TCopyProfileXX::pvPaymentTerm,
                                    TCopyProfileXX::pvProvision,    TCopyProfileXX::pvSplitBill};
constexpr int kSelectAll[] = {TCopyProfileXX::pvMarketSegment, TCopyProfileXX::pvPOS,
                              TCopyProfileXX::pvPurposeCode,   TCopyProfileXX::pvGuestType,
                              TCopyProfileXX::pvIATANumber,    TCopyProfileXX::pvDebitorNumber,
                              TCopyProfileXX::pvEmail,         TCopyProfileXX::pvCompanyNumber,
                              TCopyProfileXX::pvAttachment,    TCopyProfileXX::pvFlags};

} // namespace

TCopyProfileXX::TCopyProfileXX() = default;

QString TCopyProfileXX::NothingChosenText()
{
    return Tr("There have not been selected some profile values.\rSelect less one profile value.");
}

void TCopyProfileXX::SetCustomerTypeFrom(TChosenType AType)
{
    FFrom = AType;
    // Cleared first, so that a change from a sales channel to another type opens the positions
    // again. Values cleared for the sales channel do not come back.
    FDisabled.fill(false);
    if (AType == ctSalesChannel)
        for (int position : kSalesChannelOff) {
            FDisabled[position] = true;
            FValues[position] = false;
        }
}

void TCopyProfileXX::SetCustomerTypeTo(TChosenType AType)
{
    FTo = AType;
    // Per target type the types left to choose; the target's own is ticked and fixed.
    struct TRule {
        TChosenType Target;
        TChosenTypeSet Enabled;
    };
    // No target stands in its own enabled set, so SetCopyTo refuses to untick it. A type without a
    // rule leaves the group as it was.
    static const TRule rules[] = {
        {ctGuest, {}},
        {ctCompany, {ctGuest}},
        {ctAgency, {ctGuest, ctCompany, ctAgent}},
        {ctCompanyCorp, {ctCompany, ctAgent}},
        {ctAgencyCorp, {ctAgency}},
        {ctAgent, {}},
    };
    for (const TRule& rule : rules) {
        if (rule.Target != AType)
            continue;
        for (int i = 0; i < kTargetTypes; ++i) {
            // Relies on the six types being consecutive from ctGuest, in the order of FCopyTo.
            const auto type = TChosenType(ctGuest + i);
            FCopyTo[i].Checked = type == AType;
            FCopyTo[i].Enabled = rule.Enabled.Contains(type);
        }
    }
}

bool TCopyProfileXX::Value(int APosition) const
{
    if (APosition == pvNotes)
        return FNotes != ncNone;
    return APosition >= 1 && APosition <= kValueCount && FValues[APosition];
}

void TCopyProfileXX::SetValue(int APosition, bool AValue)
{
    // A disabled position can still be cleared, just not chosen. The notes are refused because
    // they have three states and go through SetAppend and SetReplace.
    if (APosition < 1 || APosition > kValueCount || APosition == pvNotes || (AValue && !Enabled(APosition)))
        return;
    FValues[APosition] = AValue;
}

bool TCopyProfileXX::Enabled(int APosition) const
{
    return APosition >= 1 && APosition <= kValueCount && !FDisabled[APosition];
}

void TCopyProfileXX::SetAppend(bool AValue)
{
    if (AValue)
        FNotes = ncAppend;
    else if (FNotes == ncAppend)
        FNotes = ncNone;
}

void TCopyProfileXX::SetReplace(bool AValue)
{
    if (AValue)
        FNotes = ncReplace;
    else if (FNotes == ncReplace)
        FNotes = ncNone;
}

void TCopyProfileXX::SetCopyTo(TChosenType AType, bool AValue)
{
    // The range is tested before the subtraction is used as an index.
    if (AType < ctGuest || AType > ctAgent || !FCopyTo.at(AType - ctGuest).Enabled)
        return;
    FCopyTo[AType - ctGuest].Checked = AValue;
}

void TCopyProfileXX::SelectAll()
{
    FNotes = ncAppend;
    for (int position : kSelectAll)
        FValues[position] = true;
    for (int position : kSalesChannelOff)
        FValues[position] = Enabled(position);
    FValues[pvCategories] = false;
}

void TCopyProfileXX::ClearAll()
{
    FValues.fill(false);
    FNotes = ncNone;
}

QString TCopyProfileXX::Accept() const
{
    // Values and notes count here; the ticked target types play no part.
    for (int position = 1; position <= kValueCount; ++position)
        if (Value(position))
            return QString();
    return NothingChosenText();
}

QString TCopyProfileXX::ProfileText() const
{
    QString text;
    // The place of a character is its meaning, so each value must yield exactly one; FNotes stays
    // within 0 to 2. Products chosen and notes replaced give "010000000200000000".
    for (int position = 1; position <= kValueCount; ++position)
        text += position == pvNotes ? QString::number(FNotes) : QString(Value(position) ? u'1' : u'0');
    return text;
}

QString TCopyProfileXX::TargetTypeMask(bool AAll, TChosenType ATarget)
{
    if (AAll)
        return QStringLiteral("111111");
    // The mask's order: guest, company, agency, company corp., agency corp., agent.
    QString mask(kTargetTypes, QLatin1Char('0'));
    // A type outside the range leaves "000000"; a company gives "010000".
    if (ATarget >= ctGuest && ATarget <= ctAgent)
        mask[ATarget - ctGuest] = QLatin1Char('1');
    return mask;
}

namespace TCardProfileCopy {

TProfileCopyCount CopyProfileToLink(TDbState* AState, int ATarget, int ASource, const QString& ATargetTypes,
                                    const QString& AProfile, TChosenType ATargetType, int AHotelNumber,
                                    const QString& AUserName, const QString& AFullName)
{
    TExtStoredProc proc(QStringLiteral("CopyCustomerProfile"), AState);
    // The procedure gets the type one above its value in TChosenType.
    proc.ParamByName(QStringLiteral("CustomerTypeNumber")).Value = int(ATargetType) + 1;
    proc.ParamByName(QStringLiteral("CustomerNumberTo")).Value = ATarget;
    proc.ParamByName(QStringLiteral("CustomerNumberFrom")).Value = ASource;
    proc.ParamByName(QStringLiteral("HotelNumber")).Value = AHotelNumber;
    proc.ParamByName(QStringLiteral("CustomerProfile")).Value = AProfile;
    proc.ParamByName(QStringLiteral("CopyDownTo")).Value = ATargetTypes;
    proc.ParamByName(QStringLiteral("UserID")).Value = AUserName;
    proc.ParamByName(QStringLiteral("Date")).Value = THotelSetupMX::SystemDate().toString(QStringLiteral("yyyyMMdd"));
    proc.ParamByName(QStringLiteral("FullName")).Value = AFullName;
    // The parameters must be filled before this call, and the two counts are read back from the
    // same object after it.
    proc.ExecProc();
    TProfileCopyCount count;
    // A negative lock count is taken as 0, so ProfileOneMessage then reports plain success.
    count.Locks = std::max(0, proc.ParamByName(QStringLiteral("NumberOfLocks")).AsInteger());
    count.Links = proc.ParamByName(QStringLiteral("NumberOfLinks")).AsInteger();
    return count;
}

QString ProfileAllMessage(int ARows, int ALocks)
{
    // With 10 rows and 3 locks the text names 7 copied links and 3 in use. The placeholders are
    // replaced by hand because QString::arg does not know their form.
    if (ALocks > 0)
        return Tr("Profile has been succesfully copied to %0:d link(s)\r\n%1:d link(s) are in use by another "
                  "application")
            .replace(QLatin1String("%0:d"), QString::number(ARows - ALocks))
            .replace(QLatin1String("%1:d"), QString::number(ALocks));
    return Tr("Profile has been succesfully copied to all link(s)");
}

QString ProfileOneMessage(const TProfileCopyCount& ACount)
{
    // One is taken off the procedure's link count, but not below 0: 5 links are reported as 4, and
    // 0 stays 0.
    if (ACount.Locks > 0)
        return Tr("Profile has been succesfully copied to %0:d link(s)\r\n%1:d link(s) are in use by another "
                  "application")
            .replace(QLatin1String("%0:d"), QString::number(ACount.Links > 0 ? ACount.Links - 1 : 0))
            .replace(QLatin1String("%1:d"), QString::number(ACount.Locks));
    return Tr("Profile has been succesfully copied");
}

QString NotAllDownlinksText()
{
    return Tr("You cannot multi-profile these links\r\nNot all of them are DownLinks");
}

} // namespace TCardProfileCopy

} // namespace vendrix
