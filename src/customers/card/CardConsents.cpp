/*
 * Holds the answers and priorities changed on the card's consents and preferences pages until the
 * card's save writes them. In both classes FRows is what the page shows and FPending what is still
 * unsaved; rows read again get the pending values laid over them, so a reload loses no edit. Each
 * change is also reported to the card through Edit. The writers registered in the constructors
 * send FPending through the save's state and then empty it.
 */
#include "customers/card/CardConsents.h"

#include "customers/CustomerFX.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/consents/GDPRApproveFX.h"
#include "customers/CustomerComponent.h"
#include "customers/card/CustomerCardXX.h"
#include "data/sets/DataSet.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// A null column becomes an invalid QDateTime, which stands for no date.
QDateTime DateOf(const QVariant& AValue)
{
    return AValue.isNull() ? QDateTime() : AValue.toDateTime();
}

} // namespace

// ---------------------------------------------------------------- consents

TCardConsentsXX::TCardConsentsXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsConsents, [this](TCardSaveContext& AContext) { Write(AContext); });
    // Several customers at once: each gets the answers changed on the card.
    FCard.SetMultiCopier(cwsConsents, [this](TCardSaveContext& AContext, bool) {
        // FPending is left filled here, unlike in Write, because the next customer needs the same
        // answers.
        for (auto it = FPending.cbegin(); it != FPending.cend(); ++it) {
            TGDPRApproveCustomerXTabFX q(AContext.State);
            q.Save(it.key(), AContext.CustomerNumber, it->Value, it->Name, it->UserIdNumber, it->UserName, it->When);
        }
    });
}

bool TCardConsentsXX::ViewOnly() const
{
    return FCard.ReadOnly();
}

void TCardConsentsXX::Load()
{
    // A new customer is asked for as number 0; the customer type is passed along as well.
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    TGDPRApproveFX q;
    q.SelectForCustomer(customer, FCard.CustomerType);
    q.Open();
    FRows.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        TCardConsentRow row;
        row.Id = q.FieldByName(QStringLiteral("Id")).toInt();
        row.Name = q.FieldByName(QStringLiteral("Name")).toString();
        row.DescriptionShort = q.FieldByName(QStringLiteral("DescriptionShort")).toString();
        row.GDPRApprovalType = q.FieldByName(QStringLiteral("GDPRApprovalType")).toInt();
        row.Consent = q.FieldByName(QStringLiteral("CONSENT")).toInt() == 1;
        row.ConsentedBy = q.FieldByName(QStringLiteral("ConsentedBy")).toString();
        row.RejectedBy = q.FieldByName(QStringLiteral("RejectedBy")).toString();
        row.DateApprove = DateOf(q.FieldByName(QStringLiteral("DateApprove")));
        row.DateReject = DateOf(q.FieldByName(QStringLiteral("DateReject")));
        if (FPending.contains(row.Id)) {
            // Only the side that was answered is replaced: a stored yes changed to no gets a new
            // RejectedBy and DateReject, while ConsentedBy and DateApprove keep their stored
            // values.
            const TAnswer& a = FPending[row.Id];
            row.Consent = a.Value;
            (a.Value ? row.ConsentedBy : row.RejectedBy) = a.UserCode;
            (a.Value ? row.DateApprove : row.DateReject) = a.When;
        }
        FRows.push_back(row);
    }
    FLoaded = true;
}

bool TCardConsentsXX::SetConsent(int ARow, bool AValue)
{
    // Setting the value already shown is refused, so it neither marks the card changed nor
    // replaces who answered and when.
    if (ViewOnly() || ARow < 0 || ARow >= FRows.size() || FRows[ARow].Consent == AValue)
        return false;
    TCardConsentRow& row = FRows[ARow];
    const TCardUser user = FCard.User ? *FCard.User : TCardUser::SignedIn();
    // User and time are taken at the moment of the answer, so a later save records when it was
    // given and not when it was stored.
    TAnswer answer{AValue,
                   row.Name,
                   user.UserIdNumber,
                   user.UserName,
                   TPersonnelFX::UserIDCodeById(user.UserIdNumber),
                   QDateTime::currentDateTime()};
    row.Consent = AValue;
    (AValue ? row.ConsentedBy : row.RejectedBy) = answer.UserCode;
    (AValue ? row.DateApprove : row.DateReject) = answer.When;
    // Keyed by consent id, so the last answer wins: no, yes, no on one row leaves a single pending
    // no.
    FPending.insert(row.Id, answer);
    FDataChanged = true;
    if (row.GDPRApprovalType == 1)
        FNewsLetterChanged = true;
    FChangedItems.insert(row.Id);
    FCard.Edit(QStringLiteral("consent:%1").arg(row.Id), AValue);
    return true;
}

void TCardConsentsXX::YesToAll()
{
    // Goes through SetConsent, so each row gets its own user and time, and a read-only card
    // changes nothing. Rows already at yes keep their earlier approval.
    for (int i = 0; i < FRows.size(); ++i)
        if (!FRows[i].Consent)
            SetConsent(i, true);
}

void TCardConsentsXX::Write(TCardSaveContext& AContext)
{
    // A new guest of a hotel that approves every consent, whose page was never opened.
    int hotel = 0;
    // When the look-up fails the setting is read for number 0.
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(FCard.SelectedHotelNumber(), hotel))
        hotel = 0;
    // Once the page has been loaded the user's own choices stand, including a no left untouched.
    if (AContext.NewCustomer && FCard.CustomerType == ctGuest && !FLoaded
        && THotelSetupTX::SettingBool(hsGDPRApproveAll, hotel) && !ViewOnly()) {
        // Load has to come first, as YesToAll walks FRows, which is empty until then. The answers
        // land in FPending, and the loop below writes them in this same save.
        Load();
        YesToAll();
    }
    for (auto it = FPending.cbegin(); it != FPending.cend(); ++it) {
        TGDPRApproveCustomerXTabFX q(AContext.State);
        // The number comes from the save's context, not from the card, for which Load uses 0 while
        // the customer is new.
        q.Save(it.key(), AContext.CustomerNumber, it->Value, it->Name, it->UserIdNumber, it->UserName, it->When);
    }
    FPending.clear();
}

// ---------------------------------------------------------------- preferences

TCardPreferencesXX::TCardPreferencesXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsPreferences, [this](TCardSaveContext& AContext) { Write(AContext); });
}

TCardPreferencesXX::~TCardPreferencesXX() = default;

QVector<int> TCardPreferencesXX::Priorities()
{
    return {103, 102, 101, 100, 99, 98, 97};
}

bool TCardPreferencesXX::ViewOnly() const
{
    return FCard.ReadOnly();
}

void TCardPreferencesXX::Load(int AHotelNumber)
{
    FHotelNumber = AHotelNumber;
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    // The manager is made anew for the customer and hotel. FPending is not touched, so priorities
    // not yet saved outlast the reload.
    FXX = std::make_unique<TPreferenceXX>(nullptr, customer, AHotelNumber);
    FXX->LoadAdvancedItems(ptUndefined, customer, AHotelNumber, FWareGroupNumber);
    if (FCard.Customer())
        FKeyCode = FCard.Customer()->KeyCode();
}

QVector<std::pair<int, QString>> TCardPreferencesXX::WareGroups()
{
    QVector<std::pair<int, QString>> groups;
    // Before Load there is no manager, and the list is simply empty.
    TDataSet* set = FXX ? FXX->PreferenceMX().GetWareGroupDataSet() : nullptr;
    if (!set)
        return groups;
    for (set->First(); !set->Eof(); set->Next())
        groups.push_back({set->FieldByName(QStringLiteral("WareGroupNumber")).toInt(),
                          set->FieldByName(QStringLiteral("Text")).toString()});
    return groups;
}

void TCardPreferencesXX::Choose(TPreferenceType AType, int AWareGroupNumber)
{
    if (!FXX)
        return;
    // Type and group are remembered: SetPriority builds its keys from the type, and Reset repeats
    // the choice with both.
    FType = AType;
    FWareGroupNumber = AWareGroupNumber;
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    FXX->LoadAdvancedItems(AType, customer, FHotelNumber, AWareGroupNumber);
    // Cleared before the type is tested, so a type without a list shows no rows instead of those
    // of the type chosen before.
    FRows.clear();
    TRowSet& master = FXX->PreferenceMX().MasterDataSet();
    if (AType != ptRoom && AType != ptRoomType && AType != ptWare)
        return;
    for (master.First(); !master.Eof(); master.Next()) {
        TCardPreferenceRow row{master.FieldByName(QStringLiteral("ObjectText")).toString(),
                               master.FieldByName(QStringLiteral("ObjectID")).toInt(),
                               master.FieldByName(QStringLiteral("ObjectType")).toInt(),
                               master.FieldByName(QStringLiteral("ObjectPriority")).toInt()};
        // A pending priority wins over the stored one. With 100 stored and 103 set for an object,
        // coming back to its type shows 103; under another hotel the key differs and the stored
        // value is shown.
        row.ObjectPriority = FPending.value(TKey{FHotelNumber, int(AType), row.ObjectID}, row.ObjectPriority);
        FRows.push_back(row);
    }
}

bool TCardPreferencesXX::SetPriority(int ARow, int APriority)
{
    if (ViewOnly() || ARow < 0 || ARow >= FRows.size() || FRows[ARow].ObjectPriority == APriority)
        return false;
    FRows[ARow].ObjectPriority = APriority;
    // Hotel, type and object together make the key, so changing the same object again replaces its
    // entry, while the same object id under another type or hotel keeps its own.
    FPending.insert(TKey{FHotelNumber, int(FType), FRows[ARow].ObjectID}, APriority);
    FDataChanged = true;
    FCard.Edit(QStringLiteral("preference:%1:%2:%3").arg(FHotelNumber).arg(int(FType)).arg(FRows[ARow].ObjectID),
               APriority);
    return true;
}

void TCardPreferencesXX::Reset(int AHotelNumber)
{
    if (!FXX)
        return;
    // The hotel must be set before Choose runs, which reads it both for loading and for the
    // pending keys. Priorities set for the previous hotel stay in FPending.
    FHotelNumber = AHotelNumber;
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    FXX->LoadBooleanItems(customer, AHotelNumber);
    Choose(FType, FWareGroupNumber);
}

void TCardPreferencesXX::KeyCodeTyped(const QString& AValue)
{
    if (ViewOnly())
        return;
    // The text is kept as typed; Write trims it, so " A12 " is stored as "A12".
    FKeyCode = AValue;
    FKeyCodeTyped = true;
    FDataChanged = true;
    FCard.Edit(QStringLiteral("KeyCode"), AValue);
}

void TCardPreferencesXX::Write(TCardSaveContext& AContext)
{
    if (!FPending.isEmpty()) {
        TPreferenceMX writer(AContext.State, AContext.CustomerNumber, FHotelNumber);
        // Each entry is saved for the hotel in its key, not for the one now shown, so priorities
        // changed before a switch of hotel still reach the right one.
        for (auto it = FPending.cbegin(); it != FPending.cend(); ++it)
            writer.Save(TPreferenceType(it.key().Type), it.key().Id, AContext.CustomerNumber, it.key().Hotel,
                        it.value());
        FPending.clear();
    }
    // The flag, not the text, decides, so a key code that was emptied is written too. Without a
    // customer row the flag stays set and the typed value keeps waiting.
    if (FKeyCodeTyped && AContext.Row) {
        AContext.Row->Edit();
        AContext.Row->SetKeyCode(FKeyCode.trimmed());
        AContext.Row->Post();
        AContext.Row->ApplyUpdates();
        FKeyCodeTyped = false;
    }
}

} // namespace vendrix
