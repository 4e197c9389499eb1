/*
 * Handles a customer's bonus and hostel cards, the check for shared member card values, and the
 * look-ups that fill in personal data. Registering or removing a card writes nothing at once: the
 * operation joins FPending, and WriteCards, which the constructor hooks into the card's save,
 * carries the queue out in order. CurrentCard reads that queue before the register, so the other
 * methods see the state the save will leave. HostelMode switches between one bonus card and the
 * pair of family and loyalty cards. Profile look-ups run on a worker thread with a time limit, and
 * SyncHostelProfileAfterSave sends hostel data to the channel once the save is done.
 */
#include "customers/card/CardIdentity.h"
#include "session/CardReadCursor.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerComponent.h"
#include "customers/links/CustomerExternalRefXtabFX.h"
#include "customers/CustomerFX.h"
#include "customers/card/CustomerCardXX.h"
#include "customers/card/ManualBonusPoints.h"
#include "settings/HotelSetupTX.h"
#include "wares/CardTemplates.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace vendrix {

namespace {

const char* const kContext = "vendrix::TCardIdentityXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

bool Setting(TSetting ASetting)
{
    return THotelSetupTX::SettingBool(ASetting, 0);
}

bool DigitsOnlyText(const QString& AText)
{
    // At least one digit is required, so an empty text does not count as digits.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(AText).hasMatch();
}

// AWork on a worker thread while the window keeps painting; none when it took
// longer than ATimeoutMs (its answer is then dropped). Its exception is raised here.
template <class T>
std::optional<T> OffGuiThread(std::function<T()> AWork, int ATimeoutMs)
{
    // The worker shares ownership of the promise. After a timeout this function returns while the
    // detached thread still runs, and the thread must be able to store its late answer without
    // touching a destroyed object. For the same reason the work passed in should hold its data by
    // value and not by reference.
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    std::thread([promise, work = std::move(AWork)] {
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }).detach();
    QElapsedTimer clock;
    clock.start();
    // Each round waits up to 10 ms for the answer and then lets pending events run. User input is
    // held back, so no click or key can start a second action on the card in the middle of a
    // look-up.
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (clock.elapsed() > ATimeoutMs)
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Raises here whatever exception the worker stored, so callers can catch it on their own
    // thread.
    return result.get();
}

// What the channel answered a profile look-up.
struct TProfileAnswer {
    bool Ok = false;
    QList<TProfileInfo> Profiles;
    int Error = 0;
    QString Text;
};

// The channel's look-up off the GUI thread; one that takes too long or raises is
// a failed answer with its reason.
std::optional<TProfileAnswer> ProfileLookup(std::function<void(TProfileAnswer&)> AAsk, int ATimeoutMs)
{
    // Once this function returns normally the optional holds a value, because a timeout and a
    // standard exception are both turned into a failed answer with Error -1. Callers rely on this
    // and use the answer without testing it first.
    std::optional<TProfileAnswer> answer;
    try {
        answer = OffGuiThread<TProfileAnswer>(
            [ask = std::move(AAsk)] {
                TProfileAnswer a;
                ask(a);
                return a;
            },
            ATimeoutMs);
        if (!answer)
            answer = TProfileAnswer{false, {}, -1, Tr("Look-up took too long")};
    } catch (const std::exception& e) {
        answer = TProfileAnswer{false, {}, -1, QString::fromUtf8(e.what())};
    }
    return answer;
}

QString PatientErrorText(TPatientErrorCode ACode)
{
    // Codes without a case of their own end at the "Unknown error" text below the switch.
    switch (ACode) {
    case pecNone:
        return Tr("None");
    case pecNoService:
        return Tr("No service found");
    case pecWrongCPRNR:
        return Tr("CPR-NR. is wrong or not found");
    case pecInvalidName:
        return Tr("Empty name returned");
    case pecUnknownError:
        break;
    }
    return Tr("Unknown error");
}

QString NoRegister()
{
    return Tr("No card register is installed");
}

} // namespace

// Stands in when no register is installed. Questions are answered with "nothing there", so the
// card can be shown as usual, while the two writing methods raise an exception so that a save
// cannot drop a card operation silently.
bool TNoCardRegister::BlockAssignment(int, int& AHolder, TCardType, const QString&)
{
    AHolder = 0;
    return false;
}

void TNoCardRegister::AssignCustomerCard(TDbState*, const QString&, int, TCardType)
{
    throw EOrvantaException(QStringLiteral("TCardRegister"), QStringLiteral("AssignCustomerCard"), NoRegister());
}

void TNoCardRegister::DeleteCustomerCard(TDbState*, int, int, bool)
{
    throw EOrvantaException(QStringLiteral("TCardRegister"), QStringLiteral("DeleteCustomerCard"), NoRegister());
}

bool TNoCardRegister::GetBonusPoints(int, double& APoints)
{
    APoints = 0;
    return false;
}

TCardType TNoCardRegister::GetCustomerCardType(int, int& AFKCard)
{
    // A key of -1 means no card, which fits the "key >= 0" test in RegisterCustomerCard.
    AFKCard = -1;
    return ctUnknown;
}

QStringList TCardIdentityXX::Texts()
{
    // The source text is the translation key, so these literals have to match the ones used in the
    // methods character for character. A text changed in one place only would no longer stand for
    // the message that is shown.
    return {Tr("Bonus Card"),
            Tr("Family card:"),
            Tr("Loyalty card:"),
            Tr("The birthday format has to be dd/mm/yyyy\r\nPlease use this format or clear the field"),
            Tr("The Customers beneath share the entered value:"),
            Tr("Press OK to alter the entered value"),
            Tr("Invalid input, a valid CPR number holds 10 ciphers"),
            Tr("Generel CPR lookup error"),
            Tr("A unique Card cannot be registered for multiple customers"),
            Tr("This Card cannot be used\r\nIt is already registered on customer '%0:s' (CustomerNumber: '%1:d')"),
            Tr("This is not a valid Customer Card"),
            Tr("Registration of Hostel Card failed in Orvanta"),
            Tr("Registration of Hostel Reward Card failed in Orvanta"),
            Tr("Would you like to clear the former bonus card\r\n for potentional earned bonus points?"),
            Tr("Registration of Bonus Card failed"),
            Tr("Are you sure you want to remove bonus card?"),
            Tr("Would you like to empty the bonus card for all potentional earned bonus points as well?"),
            Tr("Unregistration of Bonus Card failed"),
            Tr("Unregister Hostel Card?"),
            Tr("Unregistration of Hostel Card failed in Orvanta"),
            Tr("Unregister Hostel Reward Card?"),
            Tr("Unregistration of Hostel Reward Card failed in Orvanta"),
            Tr("Error swiping RidIzavud Card"),
            Tr("Bonus points all hotels: "),
            Tr("There is a bonus card attached to this customer and it will be removed\r\nWould you like to empty the "
               "bonus card for all earned bonus points as well?"),
            Tr("Look-up took too long"),
            Tr("Ridizavud search failed"),
            Tr("Ridizavud search result could not be used"),
            Tr("Error code: "),
            Tr("Error text: "),
            NoRegister(),
            PatientErrorText(pecNone),
            PatientErrorText(pecNoService),
            PatientErrorText(pecWrongCPRNR),
            PatientErrorText(pecInvalidName),
            PatientErrorText(pecUnknownError)};
}

TCardIdentityXX::TCardIdentityXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    HostelMode = Setting(hsIsRidIzavud);
    // Both callbacks hold a plain pointer to this object, so it has to live as long as the card
    // may call them. The first runs during the save, the second when the customer is deactivated.
    FCard.SetSaveWriter(cwsCards, [this](TCardSaveContext& AContext) { WriteCards(AContext); });
    FCard.OnDeactivated = [this] { CustomerDeactivated(); };
}

int TCardIdentityXX::CustomerNumber() const
{
    // A new customer counts as 0 whatever number the card holds; the methods here take anything
    // below 1 as "not stored yet".
    return FCard.NewCustomer ? 0 : FCard.CustomerNumber;
}

bool TCardIdentityXX::Guest() const
{
    return FCard.CustomerType == ctGuest;
}

void TCardIdentityXX::Info(const QString& AText) const
{
    TDialog::MessageDLGCenter(nullptr, AText, mtInformation, {mbOK});
}

bool TCardIdentityXX::Ask(const QString& AText) const
{
    // Anything other than an explicit Yes counts as a refusal.
    return TDialog::MessageDLGCenter(nullptr, AText, mtConfirmation, {mbYes, mbNo}, mrNo, 0) == mrYes;
}

// The card of the type as the save will leave it: a pending removal is none, a
// pending registration is one (key -2 until the register has it).
int TCardIdentityXX::CurrentCard(TCardType ACardType) const
{
    // The queue is read from its newest entry back, because the last operation on a type decides.
    // With a removal of key 12 followed by a registration the result is -2; with the removal alone
    // it is -1. The register is asked only when the queue holds nothing for the type.
    for (auto it = FPending.crbegin(); it != FPending.crend(); ++it)
        if (it->Type == ACardType)
            return it->Assign ? -2 : -1;
    return CustomerNumber() > 0 ? TCardRegister::Get()->CardExists(CustomerNumber(), ACardType) : -1;
}

TCardIdentityFields TCardIdentityXX::SetCardControls(int ALanguageItems)
{
    TCardIdentityFields f;
    const bool bonusSystem = Setting(hsBonusSystemEnabled) && Setting(hsUseBonusCardSystem);
    // A bonus card needs three things: the bonus system, its card system and a hotel name for the
    // cards. A name made of blanks counts as missing.
    const bool bonusHotel = bonusSystem && !THotelSetupTX::Setting(hsBonusCardHotelName, 0).trimmed().isEmpty();
    f.ExtCardVisible = !FCard.MultiSelect && Guest() && (bonusHotel || HostelMode);
    if (f.ExtCardVisible && !HostelMode)
        f.ExtCardLabel = Tr("Bonus Card");
    f.RewardCardVisible = HostelMode;
    if (HostelMode) {
        f.ExtCardLabel = Tr("Family card:");
        f.RewardCardLabel = Tr("Loyalty card:");
    }
    // The language field needs at least two entries, as a single one leaves nothing to choose.
    f.LanguageVisible = !HostelMode && ALanguageItems >= 2 && Setting(hsDisplayLanguage);
    // Visibility and labels are settled by now. The card numbers below belong to one stored
    // customer, so a multiple selection or a new customer stops here.
    if (FCard.MultiSelect || CustomerNumber() < 1)
        return f;
    ICardRegister& reg = *TCardRegister::Get();
    if (bonusSystem && f.ExtCardVisible) {
        const int card = reg.CardExists(CustomerNumber(), ctBonus);
        QString number;
        if (card >= 0 && reg.GetCardNumber(card, number)) {
            // FCustomerCard remembers the number that is in force, while ExtCard is the text of
            // the field. ExtCardLeft compares the two to tell whether a new number was entered.
            FCustomerCard = number;
            ExtCard = number;
            f.ExtCardEnabled = !IsBonusCardBlocked();
        }
    } else if (HostelMode) {
        for (const bool reward : {false, true}) {
            const int card = reg.CardExists(CustomerNumber(), reward ? ctRidizavudReward : ctRidizavud);
            QString number;
            if (card >= 0 && reg.GetCardNumber(card, number)) {
                (reward ? FRewardCard : FCustomerCard) = number;
                (reward ? RewardCard : ExtCard) = number;
            }
        }
    }
    return f;
}

bool TCardIdentityXX::IsBonusCardBlocked() const
{
    // The card's own user goes before the signed-in one. A master login is never blocked, and
    // neither is anyone else unless all three settings are on.
    const bool master = FCard.User ? FCard.User->MasterLogin : TCardUser::SignedIn().MasterLogin;
    if (master || !Setting(hsBonusSystemEnabled) || !Setting(hsBlockBonusCard) || !Setting(hsUseBonusCardSystem))
        return false;
    ICardRegister& reg = *TCardRegister::Get();
    double points = 0;
    // A stored or a pending card is enough to block. Without a card, a balance other than zero
    // blocks as well, but only when the register could supply one.
    return CurrentCard(ctBonus) != -1 || (reg.GetBonusPoints(CustomerNumber(), points) && points != 0);
}

QString TCardIdentityXX::DigitsOnly(const QString& AText)
{
    QString digits;
    // Only the characters 0 to 9 pass, so digits of other scripts are dropped too: "12-34 a5"
    // gives "12345".
    for (const QChar c : AText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// Returns true when the focus should go back to the field. There are two separate reasons for it,
// a wrongly written birthday and a value shared with other customers, and both are checked only
// while the duplicate check is switched on.
bool TCardIdentityXX::MemberCardLeft(QString& AText)
{
    if (!Setting(hsCheckDuplicates))
        return false;
    // The caller's text itself is trimmed, so the field can take over the value that was checked.
    AText = AText.trimmed();
    if (AText.isEmpty())
        return false;
    bool refocus = false;
    const int loginHotel = FCard.User ? FCard.User->LoginHotelCustomer : TCardUser::SignedIn().LoginHotelCustomer;
    // The birthday rule depends on the country of the hotel the user is logged in to, not on the
    // guest's country. A hotel that is not found gives an empty code, and the rule is skipped.
    TCustomer hotel;
    hotel.SetCustomerNumber(loginHotel);
    hotel.Open();
    const QString country = hotel.RecordCount() > 0 ? TCountryFX::CountryCode(hotel.CountryNumber()).trimmed()
                                                    : QString();
    // Length and date are both tested: "31/02/2000" has ten characters but is no date, and a
    // shorter way of writing a day is refused by its length.
    if (country == QLatin1String("GB") && (FCard.CustomerType == ctGuest || FCard.CustomerType == ctContactPerson)
        && !(AText.size() == 10 && QDate::fromString(AText, QStringLiteral("dd/MM/yyyy")).isValid())) {
        Info(Tr("The birthday format has to be dd/mm/yyyy\r\nPlease use this format or clear the field"));
        refocus = true;
    }
    QStringList siblings = TCustomerFX::GetMemberCardSiblings(FCard.CustomerNumber, AText,
                                                              EncryptText(AText, TCipherKeys::Installed().Current));
    // A birthday that failed above still asks for the focus, even when nobody shares the value.
    if (siblings.isEmpty())
        return refocus;
    // By the number each line starts with (the customer's), a line without one as 0.
    const auto key = [](const QString& ALine) {
        static const QRegularExpression number(QStringLiteral("(-?\\d+)"));
        const QRegularExpressionMatch m = number.match(ALine);
        return m.hasMatch() ? m.captured(1).toLongLong() : 0LL;
    };
    // The lines are ordered by number and not as text, so customer 305 comes before customer 1204.
    // Lines with the same key keep the order they arrived in.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](const QString& A, const QString& B) { return key(A) < key(B); });
    const QString text = Tr("The Customers beneath share the entered value:") + QStringLiteral("\r\n\r\n")
                         + siblings.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")
                         + Tr("Press OK to alter the entered value");
    // OK sends the user back to the field and Ignore accepts the shared value. Ignore does not
    // lift the request made by a failed birthday check.
    if (TDialog::MessageDLGCenter(nullptr, text, mtInformation, {mbOK, mbIgnore}) == mrOk)
        refocus = true;
    return refocus;
}

std::optional<TCardPerson> TCardIdentityXX::CPRButtonClick(const QString& AText)
{
    if (AText.size() == 10)
        return CPRLookup(AText);
    Info(Tr("Invalid input, a valid CPR number holds 10 ciphers"));
    return std::nullopt;
}

// Two sources can answer, and only one is asked. If the channel supplies a hotel code, the channel
// decides alone, and its failure is reported without trying the civil registry. Otherwise the
// registry is asked. With no result the user is told why and the caller gets nothing.
std::optional<TCardPerson> TCardIdentityXX::CPRLookup(const QString& ACPR)
{
    TCardWaitCursor wait;
    std::shared_ptr<ICardChannelProfiles> channel = TCardChannelProfiles::Get();
    QString hotelCode;
    int errorCode = 0;
    QString errorText;
    if (channel->GetHotelCodeCPR(hotelCode, errorCode, errorText)) {
        const std::optional<TProfileAnswer> answer = ProfileLookup(
            [channel, hotelCode, ACPR](TProfileAnswer& A) {
                A.Ok = channel->LookupCPR(hotelCode, ACPR, A.Profiles, A.Error, A.Text);
            },
            LookupTimeoutMs);
        // Success needs all three: the call went through, no error code and at least one profile.
        // The first profile is used, and its phone number is not taken over.
        if (answer->Ok && answer->Error == 0 && !answer->Profiles.isEmpty()) {
            const TProfileInfo& p = answer->Profiles.first();
            TCardPerson person;
            person.LastName = p.LastName;
            person.FirstName = p.FirstName;
            person.Address1 = p.Address1;
            person.Address2 = p.Address2;
            person.Address3 = p.Address3;
            person.ZipCode = p.ZipCode;
            person.City = p.CityName;
            return person;
        }
        Info(Tr("Generel CPR lookup error") + QStringLiteral("\r\n\r\n") + answer->Text);
        return std::nullopt;
    }
    std::shared_ptr<ICivilRegistry> registry = TCivilRegistry::Get();
    // Runs on the calling thread, before the worker asks for the patient.
    registry->Prepare();
    struct TAnswer {
        TPatientErrorCode Code = pecUnknownError;
        TPatientInfo Info;
    };
    std::optional<TAnswer> answer;
    try {
        answer = OffGuiThread<TAnswer>(
            [registry, ACPR] {
                TAnswer a;
                a.Code = registry->GetPatientInfoFromCprNr(ACPR, a.Info);
                return a;
            },
            LookupTimeoutMs);
    } catch (const std::exception&) {
        // An exception ends like a timeout, with no answer, and both are reported below as an
        // unknown error.
        answer.reset();
    }
    if (answer && answer->Code == pecNone) {
        const TPatientInfo& p = answer->Info;
        TCardPerson person;
        person.LastName = p.LastName;
        person.FirstName = p.FirstName;
        // The registry supplies a single address line, so the second and third line of the person
        // are not filled.
        person.Address1 = p.Address;
        person.ZipCode = p.ZipCode;
        person.City = p.City;
        person.Phone = p.HomePhone;
        return person;
    }
    Info(PatientErrorText(answer ? answer->Code : pecUnknownError));
    return std::nullopt;
}

// Turns a number typed into a card field into a registration, or an emptied field into a removal.
// The typed text is handed on for display, while the digits without dashes are used to build the
// card string.
bool TCardIdentityXX::ExtCardLeft(bool AReward, const QString& AText)
{
    const QString raw = AText.trimmed();
    QString number = raw;
    if (HostelMode)
        number.remove(QLatin1Char('-'));
    const TCardType type = AReward ? ctRidizavudReward : (HostelMode ? ctRidizavud : ctBonus);
    const QString previous = AReward ? FRewardCard : FCustomerCard;
    if (number.isEmpty()) {
        UnregisterCustomerCard(type);
        return true;
    }
    // A text with other characters, or the number a stored customer already has, registers
    // nothing. A new customer skips the comparison.
    if (!DigitsOnlyText(number) || (!FCard.NewCustomer && number == previous))
        return true;
    ICardRegister& reg = *TCardRegister::Get();
    bool ok = false;
    // The register turns the bare number into the full card string, which the holder check, the
    // templates and the later save work with. A bonus card string also needs the bonus hotel's
    // name.
    if (HostelMode)
        ok = RegisterCustomerCard(type, raw, true, reg.HostelCardGenerate(number));
    else
        ok = RegisterCustomerCard(ctBonus, raw, true, reg.CardCodeGenerate(reg.GetBonusCardHotelNameHS(), number));
    return ok;
}

bool TCardIdentityXX::PresetCard(bool AReward, const QString& ANumber, const QString& ASwipeCard)
{
    const QString number = ANumber.trimmed();
    if (number.isEmpty())
        return true;
    (AReward ? RewardCard : ExtCard) = number;
    // A swiped family card brings its full string along, so that is registered as it stands
    // instead of being generated from the number. The other cases go through the same path as
    // typed input.
    if (!AReward && HostelMode && !ASwipeCard.trimmed().isEmpty())
        return RegisterCustomerCard(ctRidizavud, number, true, ASwipeCard.trimmed());
    return ExtCardLeft(AReward, number);
}

// Runs all checks first and queues the card only when they pass, so a refusal leaves FPending and
// the fields set here as they were. True means the registration waits for the save, not that the
// register has it.
bool TCardIdentityXX::RegisterCustomerCard(TCardType ACardType, const QString& ADisplayedNumber, bool AReportHolder,
                                           const QString& ACardString)
{
    if (!Guest())
        return false;
    if (FCard.MultiSelect) {
        Info(Tr("A unique Card cannot be registered for multiple customers"));
        return false;
    }
    const bool hostelCard = ACardType == ctRidizavud || ACardType == ctRidizavudReward;
    const QString failText = hostelCard ? (ACardType == ctRidizavud
                                               ? Tr("Registration of Hostel Card failed in Orvanta")
                                               : Tr("Registration of Hostel Reward Card failed in Orvanta"))
                                        : Tr("Registration of Bonus Card failed");
    if (!TCardRegister::Installed()) {
        Info(failText + QStringLiteral("\r\n") + NoRegister());
        return false;
    }
    ICardRegister& reg = *TCardRegister::Get();
    int holder = 0;
    // A blocked card is refused in any case. The message appears only when someone else holds it,
    // the caller wants the report and the holder's name can be found.
    if (reg.BlockAssignment(CustomerNumber(), holder, ACardType, ACardString)) {
        QString name;
        if (holder != CustomerNumber() && AReportHolder && TCustomerFX::GetCustomerFullName(holder, name, false))
            Info(Tr("This Card cannot be used\r\nIt is already registered on customer '%0:s' (CustomerNumber: "
                    "'%1:d')")
                     .replace(QStringLiteral("%0:s"), name)
                     .replace(QStringLiteral("%1:d"), QString::number(holder)));
        return false;
    }
    const int loginHotel = FCard.User ? FCard.User->LoginHotelCustomer : TCardUser::SignedIn().LoginHotelCustomer;
    TCardTypeSet fitting;
    QHash<QString, QString> tags;
    // Asked with ctUnknown, so the template tells which types the string fits. From here on the
    // type found counts and not ACardType, which has served for the holder check and the failure
    // text.
    TCardTemplates::Get()->GetTemplate(ACardString, loginHotel, ctUnknown, true, fitting, tags);
    TCardType type = ctUnknown;
    // The last fitting candidate wins: a string that fits both ctBonus and ctRidizavud is taken as
    // ctRidizavud.
    for (const TCardType candidate : {ctBonus, ctRidizavud, ctRidizavudReward})
        if (fitting.Contains(candidate))
            type = candidate;
    if (HostelMode) {
        if (type != ctRidizavud && type != ctRidizavudReward) {
            Info(Tr("This is not a valid Customer Card") + QStringLiteral(":\r\n") + ACardString);
            return false;
        }
        const bool family = type == ctRidizavud;
        int key = -1;
        // A stored card of the same type is removed before the new one is assigned. The queue is
        // written in order, so the removal has to be added first.
        if (CustomerNumber() > 0 && reg.GetCustomerCardType(CustomerNumber(), key) == type && key >= 0) {
            FPending << TPendingCard{false, type, {}, key, false, failText};
            // These flags are kept apart from the queue; SyncHostelProfile reads the registering
            // ones after the save to ask for new cards in the profile.
            HostelCardActions.Include(family ? hcUnregisterBasic : hcUnregisterReward);
        }
        FPending << TPendingCard{true, type, ACardString, -1, false, failText};
        HostelCardActions.Include(family ? hcRegisterBasic : hcRegisterReward);
        (family ? FCustomerCard : FRewardCard) = ADisplayedNumber;
        FCard.Edit(family ? QStringLiteral("edtExtCard") : QStringLiteral("edtExtCardReward"), ADisplayedNumber);
        return true;
    }
    if (type != ctBonus) {
        Info(Tr("This is not a valid Customer Card"));
        return false;
    }
    // A key of 0 or more is a card in the register and needs a queued removal, -2 is a card that
    // is only waiting and can be dropped from the queue, and -1 needs neither.
    const int former = CurrentCard(ctBonus);
    if (former >= 0) {
        // The answer decides only about the points. The former card is removed either way, because
        // the new one takes its place.
        const bool empty = Ask(Tr("Would you like to clear the former bonus card\r\n for potentional earned bonus "
                                  "points?"));
        FPending << TPendingCard{false, ctBonus, {}, former, empty, failText};
    } else if (former == -2) {
        // A card registered since the last save is replaced before it is written.
        FPending.erase(std::remove_if(FPending.begin(), FPending.end(),
                                      [](const TPendingCard& A) { return A.Assign && A.Type == ctBonus; }),
                       FPending.end());
    }
    // The number shown is derived from the card string and not from ADisplayedNumber, which
    // CardSwiped leaves empty.
    ExtCard = reg.CardNumberOf(ACardString);
    FCustomerCard = ExtCard;
    FPending << TPendingCard{true, ctBonus, ACardString, -1, false, failText};
    FCard.Edit(QStringLiteral("edtExtCard"), ExtCard);
    return true;
}

bool TCardIdentityXX::UnregisterCustomerCard(TCardType ACardType)
{
    // With no card stored or waiting there is nothing to ask, so an empty field can be left
    // without a question.
    const int card = CurrentCard(ACardType);
    if (card == -1)
        return false;
    // Takes back a registration the register has not seen yet. If the queue holds "remove 12,
    // assign new", the removal of 12 stays, so the save leaves the customer without a card of that
    // type.
    const auto dropPendingAssign = [&] {
        FPending.erase(std::remove_if(FPending.begin(), FPending.end(),
                                      [&](const TPendingCard& A) { return A.Assign && A.Type == ACardType; }),
                       FPending.end());
    };
    switch (ACardType) {
    case ctBonus: {
        if (!Ask(Tr("Are you sure you want to remove bonus card?")))
            return false;
        // The second question concerns the points alone; answering No still removes the card.
        const bool empty = Ask(
            Tr("Would you like to empty the bonus card for all potentional earned bonus points as well?"));
        if (card == -2)
            dropPendingAssign();
        else
            FPending << TPendingCard{false, ctBonus, {}, card, empty, Tr("Unregistration of Bonus Card failed")};
        ExtCard.clear();
        FCustomerCard.clear();
        FCard.Edit(QStringLiteral("edtExtCard"), QString());
        return true;
    }
    case ctRidizavud:
    case ctRidizavudReward: {
        const bool family = ACardType == ctRidizavud;
        if (!Ask(family ? Tr("Unregister Hostel Card?") : Tr("Unregister Hostel Reward Card?")))
            return false;
        if (card == -2)
            dropPendingAssign();
        else
            FPending << TPendingCard{false,
                                     ACardType,
                                     {},
                                     card,
                                     false,
                                     family ? Tr("Unregistration of Hostel Card failed in Orvanta")
                                            : Tr("Unregistration of Hostel Reward Card failed in Orvanta")};
        HostelCardActions.Include(family ? hcUnregisterBasic : hcUnregisterReward);
        (family ? ExtCard : RewardCard).clear();
        (family ? FCustomerCard : FRewardCard).clear();
        bool number = false;
        // A discount text that is not a number fails the conversion and is left untouched.
        const double discount = RoomsDiscount.trimmed().toDouble(&number);
        // The room discount falls away with the last of the two cards. With a discount of "10",
        // removing the family card sets "0" when the loyalty field is empty and keeps "10" when it
        // is filled.
        if (number && discount > 0 && (family ? RewardCard : ExtCard).trimmed().isEmpty())
            RoomsDiscount = QStringLiteral("0");
        FCard.Edit(family ? QStringLiteral("edtExtCard") : QStringLiteral("edtExtCardReward"), QString());
        return true;
    }
    default:
        return false;
    }
}

// Returns true when the swipe was dealt with here, even if the registration itself was refused,
// and false when the string is of no use to this card.
bool TCardIdentityXX::CardSwiped(const QString& ACardString)
{
    const int loginHotel = FCard.User ? FCard.User->LoginHotelCustomer : TCardUser::SignedIn().LoginHotelCustomer;
    const TCardTypeSet types = TCardTemplates::Get()->SuggestCardType(ACardString, loginHotel);
    const bool family = types.Contains(ctRidizavud);
    // Outside hostel mode, or with a string that fits neither hostel type, the swipe is tried as a
    // bonus card, provided the same conditions hold that make the bonus field visible.
    if (!HostelMode || (!family && !types.Contains(ctRidizavudReward))) {
        if (!FCard.MultiSelect && Guest() && Setting(hsBonusSystemEnabled) && Setting(hsUseBonusCardSystem)
            && !THotelSetupTX::Setting(hsBonusCardHotelName, 0).trimmed().isEmpty()) {
            RegisterCustomerCard(ctBonus, QString(), true, ACardString);
            return true;
        }
        return false;
    }
    try {
        // Takes the last twelve characters without the final one: a string of 16 characters gives
        // the eleven at positions 4 to 14, counted from 0.
        const QString number = ACardString.size() >= 12 ? ACardString.mid(ACardString.size() - 12, 11) : QString();
        (family ? ExtCard : RewardCard) = number;
        ExtCardLeft(!family, number);
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(
            nullptr, Tr("Error swiping RidIzavud Card") + QStringLiteral("\r\n") + QString::fromUtf8(e.what()), mtError,
            {mbOK});
    }
    return true;
}

QString TCardIdentityXX::BonusPointsText() const
{
    // Starts at zero, so a register that has no balance to give shows "0.00".
    double points = 0;
    TCardRegister::Get()->GetBonusPoints(CustomerNumber(), points);
    return Tr("Bonus points all hotels: ") + QString::asprintf("%.2f", points);
}

bool TCardIdentityXX::SetInitBonusPoints(QWidget* AOwner)
{
    TManualBonusPointsCall call;
    call.Owner = AOwner;
    call.CustomerNumber = CustomerNumber();
    call.CustomerName = FCard.FullName();
    call.HotelNumber = FCard.SelectedHotelNumber();
    call.HotelCustomerNumber = FCard.SelectedHotelCustomer();
    // The call is made only for a stored customer, as points need a customer number to belong to.
    return call.CustomerNumber > 0 && ManualBonusPoints().Get()(call);
}

// The card calls this through OnDeactivated. The removal is only queued, with its last field
// marking it as caused by the deactivation, so that WriteCards can skip it if the customer is
// active again by the time of the save.
void TCardIdentityXX::CustomerDeactivated()
{
    if (!Setting(hsBonusSystemEnabled))
        return;
    // Once a removal is queued this gives -1, so deactivating a second time asks nothing and adds
    // nothing.
    const int card = CurrentCard(ctBonus);
    if (card < 0)
        return;
    const bool empty = Ask(Tr("There is a bonus card attached to this customer and it will be removed\r\nWould you "
                              "like to empty the bonus card for all earned bonus points as well?"));
    FPending << TPendingCard{false, ctBonus, {}, card, empty, Tr("Unregistration of Bonus Card failed"), true};
    HostelCardActions.Include(hcUnregisterBasic);
    HostelCardActions.Include(hcUnregisterReward);
}

// Runs inside the card's save and uses the save's database state for each write. The customer
// number comes from the context, because CustomerNumber() answers 0 for a new customer.
void TCardIdentityXX::WriteCards(TCardSaveContext& AContext)
{
    ICardRegister& reg = *TCardRegister::Get();
    for (const TPendingCard& op : FPending) {
        // A deactivation taken back keeps the card.
        if (op.FromDeactivation && !FCard.MarkedAsDeleted())
            continue;
        try {
            if (op.Assign)
                reg.AssignCustomerCard(AContext.State, op.CardString, AContext.CustomerNumber, op.Type);
            else
                reg.DeleteCustomerCard(AContext.State, AContext.CustomerNumber, op.FKCard, op.EmptyCard);
        } catch (const std::exception& e) {
            // The text stored with the operation tells the user which card failed, followed by the
            // register's own reason. The exception leaves the loop before the queue is cleared, so
            // the operations are still there afterwards.
            throw EOrvantaException(QStringLiteral("TKunde"), QStringLiteral("Save"),
                                    op.FailText + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        }
    }
    FPending.clear();
    // A new hostel member keeps the ids the hostel organisation gave him.
    if (HostelMode && AContext.NewCustomer) {
        if (!CustomerHostelID.trimmed().isEmpty())
            TCustomerExternalRefXtabMX::Add(AContext.State, AContext.CustomerNumber, efgCustomerId,
                                            CustomerHostelID.trimmed(), ecqRidizavudCustId);
        if (!HostelSite.trimmed().isEmpty())
            TCustomerExternalRefXtabMX::Add(AContext.State, AContext.CustomerNumber, efgCustomerId,
                                            HostelSite.trimmed(), ecqRidizavudSiteId);
    }
}

void TCardIdentityXX::DisplayHostelID()
{
    if (!HostelMode || CustomerNumber() < 1)
        return;
    // An ID that was not found leaves the field as it is instead of emptying it.
    const QString id = TCustomerExternalRefXtabMX::GetExternalRefID(CustomerNumber(), ecqRidizavudCustId);
    if (!id.isEmpty())
        CustomerHostelID = id;
}

// Looks the guest up at the channel and returns a copy of the header with the profile's values
// filled in. No result means the header should stay as it is. The hostel ID is the exception: it
// is also stored in this object, where the later sync reads it.
std::optional<TCardHostelHeader> TCardIdentityXX::CheckHostelProfile(const TCardHostelHeader& AHeader)
{
    if (!HostelMode || !Guest() || CustomerNumber() < 1 || FCard.MultiSelect)
        return std::nullopt;
    TCardWaitCursor wait;
    TProfileQuery query;
    query.CustomerNumber = CustomerNumber();
    query.ExternalCustomerNumber = CustomerHostelID.trimmed();
    query.CardNumber = RewardCard.trimmed();
    // The mobile number stands in only when the phone field is blank.
    query.PhoneNumber = !AHeader.Phone.trimmed().isEmpty() ? AHeader.Phone.trimmed() : AHeader.Mobile.trimmed();
    query.MailAddress = AHeader.Mail.trimmed();
    // Segments below 1 are sent as -1, so 0 and -1 look the same to the channel.
    query.SegmentNumber = AHeader.Segment < 1 ? -1 : AHeader.Segment;
    std::shared_ptr<ICardChannelProfiles> channel = TCardChannelProfiles::Get();
    const std::optional<TProfileAnswer> answer = ProfileLookup(
        [channel, query](TProfileAnswer& A) { A.Ok = channel->Lookup(query, A.Profiles, A.Error, A.Text); },
        LookupTimeoutMs);
    const auto report = [&](const QString& AHeadline) {
        Info(AHeadline + QStringLiteral("\r\n") + Tr("Error code: ") + QString::number(answer->Error)
             + QStringLiteral(", ") + Tr("Error text: ") + answer->Text);
    };
    if (!answer->Ok) {
        // Finding nobody is a normal outcome and passes without a message, although the channel
        // reports it as a failure.
        if (!answer->Text.contains(QLatin1String("No data found")))
            report(Tr("Ridizavud search failed"));
        return std::nullopt;
    }
    if (answer->Error != 0) {
        report(Tr("Ridizavud search result could not be used"));
        return std::nullopt;
    }
    if (answer->Profiles.isEmpty())
        return std::nullopt;
    QList<THosteler> rows;
    // The rows keep the order of the profiles, because the chosen index is used for both lists.
    for (const TProfileInfo& p : answer->Profiles)
        rows << THosteler{p.ExternalCustomerNumber,
                          (p.FirstName + QLatin1Char(' ') + p.LastName).trimmed(),
                          p.Address1,
                          p.Address2,
                          (p.ZipCode + QLatin1Char(' ') + p.CityName).trimmed(),
                          p.MailAddress,
                          p.PhoneNumber,
                          p.MobileNumber,
                          p.CountryName};
    // Kept for HostelDataDiffers, which compares the header with the chosen row when the profile
    // is synchronised.
    FHostelers = rows;
    int chosen = 0;
    if (rows.size() > 1) {
        // A single profile is taken without asking. With several and no chooser set the result is
        // -1, which changes nothing, as does an index outside the list.
        chosen = ChooseHosteler ? ChooseHosteler(rows) : -1;
        if (chosen < 0 || chosen >= rows.size())
            return std::nullopt;
    }
    FChosenHosteler = chosen;
    const TProfileInfo& p = answer->Profiles.at(chosen);
    TCardHostelHeader after = AHeader;
    // A value the profile leaves empty keeps what the card holds.
    const auto take = [](QString& AField, const QString& AValue) {
        if (!AValue.trimmed().isEmpty() && AValue.trimmed() != AField)
            AField = AValue.trimmed();
    };
    bool number = false;
    const int external = p.ExternalCustomerNumber.trimmed().toInt(&number);
    // Only a positive number is accepted as a hostel ID; text or 0 keeps the present one.
    if (number && external > 0) {
        take(after.HostelID, p.ExternalCustomerNumber);
        CustomerHostelID = after.HostelID;
    }
    take(after.FirstName, p.FirstName);
    take(after.LastName, p.LastName);
    take(after.Address1, p.Address1);
    take(after.Address2, p.Address2);
    take(after.Address3, p.Address3);
    take(after.ZipCode, p.ZipCode);
    // The profile names the country by its code or its name; one the register
    // does not know changes nothing.
    const QString country = p.CountryName.trimmed();
    if (!country.isEmpty()) {
        // The value is tried as a code first and as a name second. The header gets the country's
        // code in both cases.
        int known = TCountryFX::CountryNumber(country);
        if (known <= 0)
            known = TCountryFX::CountryNumberFromContryName(country);
        if (known > 0)
            take(after.Country, TCountryFX::CountryCode(known));
    }
    take(after.Mail, p.MailAddress);
    take(after.Phone, p.PhoneNumber);
    take(after.Mobile, p.MobileNumber);
    return after;
}

// Brings the channel's profile up to date and returns its hostel ID, or 0 when there is none. A
// known ID leads straight to a change, a guest found by card, phone or mail is changed under the
// ID found, and only then is a new profile created.
int TCardIdentityXX::SyncHostelProfile(int ACustomerNumber, const TCardHostelHeader& AHeader)
{
    ICardChannelProfiles& channel = *TCardChannelProfiles::Get();
    TProfileUpdate update;
    update.CustomerNumber = ACustomerNumber;
    // The flag is taken out once it has been put into the update, so a later save does not ask for
    // the same card again. Without a card number the flag stays.
    if (HostelCardActions.Contains(hcRegisterBasic) && !FCustomerCard.isEmpty()) {
        update.CreateFamilyCard = true;
        HostelCardActions.Exclude(hcRegisterBasic);
    }
    if (HostelCardActions.Contains(hcRegisterReward) && !FRewardCard.isEmpty()) {
        update.CreateRewardCard = true;
        HostelCardActions.Exclude(hcRegisterReward);
    }
    bool number = false;
    const int hostelId = CustomerHostelID.toInt(&number);
    if (number && hostelId >= 1) {
        // With the ID known, the channel is called only if something differs from the profile that
        // was chosen.
        if (HostelDataDiffers(AHeader))
            channel.PostModify(update);
        return hostelId;
    }
    TProfileQuery query;
    // Neither the customer number nor a hostel ID is set here, so the search rests on loyalty
    // card, phone and mail.
    query.CardNumber = RewardCard.trimmed();
    query.PhoneNumber = !AHeader.Phone.trimmed().isEmpty() ? AHeader.Phone.trimmed() : AHeader.Mobile.trimmed();
    query.MailAddress = AHeader.Mail.trimmed();
    QList<TProfileInfo> found;
    int error = 0;
    QString text;
    if (channel.Lookup(query, found, error, text) && error == 0 && !found.isEmpty()) {
        channel.PostModify(update);
        // An external number that is not numeric converts to 0, the same value as for no profile.
        return found.first().ExternalCustomerNumber.toInt();
    }
    QString external;
    if (channel.PostCreate(update, external, error, text))
        return external.toInt();
    return 0;
}

bool TCardIdentityXX::HostelDataDiffers(const TCardHostelHeader& AHeader) const
{
    // Without a chosen profile there is nothing to compare with, so the data counts as different
    // and is sent.
    if (!FHostelers || FChosenHosteler < 0 || FChosenHosteler >= FHostelers->size())
        return true;
    const THosteler& p = FHostelers->at(FChosenHosteler);
    // Joins two parts the way CheckHostelProfile built the row: "Anna" with an empty last name
    // gives "Anna", without a trailing blank.
    const auto joined = [](const QString& AFirst, const QString& ASecond) {
        return (AFirst.trimmed() + QLatin1Char(' ') + ASecond.trimmed()).trimmed();
    };
    return p.Name != joined(AHeader.FirstName, AHeader.LastName) || p.Address1 != AHeader.Address1.trimmed()
           || p.Address2 != AHeader.Address2.trimmed() || p.City != joined(AHeader.ZipCode, AHeader.City)
           || p.Country != AHeader.Country.trimmed() || p.MailAddress != AHeader.Mail.trimmed()
           || p.Landline != AHeader.Phone.trimmed() || p.Mobile != AHeader.Mobile.trimmed();
}

void TCardIdentityXX::SyncHostelProfileAfterSave(int ACustomerNumber, const TCardHostelHeader& AHeader)
{
    // An unchanged card, a customer who is no guest, a hotel outside hostel mode and a customer
    // marked as deleted are not sent to the channel. The ID that comes back is not used here.
    if (FCard.SomethingChange() && Guest() && HostelMode && !FCard.MarkedAsDeleted())
        SyncHostelProfile(ACustomerNumber, AHeader);
}

} // namespace vendrix
