// The folio manager's discounts and environment fee. A discount is no column of a
// line but a line of its own on a discount ware, posted through the folio charge
// like any ware: one per ledger account of the discounted lines, or one per VAT
// rate, each taking the accounts of a line of its rate so that its VAT is right.

#include "core/OrvantaException.h"
#include "data/BaseQuery.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <algorithm>

namespace {

TDecimal DecimalOf(TCurrency AValue)
{
    return TDecimal::FromParts(AValue.Units(), 4);
}

// The VAT slot of a ledger account (Accounts.VATValueNumber); 0 without one.
int VatSlotOf(int AAccountNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioMX.VatSlotOf*/ SELECT COALESCE(VATValueNumber, 0) FROM Accounts"
                                " WHERE AccountNumber = :AccountNumber"));
    q.CommandParams().Set(QStringLiteral("AccountNumber"), AAccountNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// Whether a live shown line of the ware is on the folio.
bool WareOnFolio(int AFolioNumber, int AWareNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioMX.WareOnFolio*/ SELECT COUNT(*) FROM Transactions"
                                " WHERE FolioNumber = :FolioNumber AND WareNumber = :WareNumber"
                                " AND ShowOnBillFlag = 1 AND MovedDeleted = 0"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.CommandParams().Set(QStringLiteral("WareNumber"), AWareNumber);
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

// The login hotel's provision ware (number, name, price); number 0 when none.
struct TDiscountWare {
    int Number = 0;
    QString Name;
    TCurrency Price;
};

TDiscountWare ProvisionWare(int AHotelCustomerNumber)
{
    TWareFX& list = TWareFX::SharedProvision();
    TDiscountWare ware;
    if (list.FindByHcn(AHotelCustomerNumber)) {
        ware.Number = list.GetAsInteger(QStringLiteral("WareNumber"));
        ware.Name = list.GetAsString(QStringLiteral("WareName"));
        ware.Price = list.GetAsCurrency(QStringLiteral("Price"));
    }
    return ware;
}

TWareGroupTypeSet ProductGroupTypes()
{
    return {wgtRooms, wgtHalls, wgtManualRooms, wgtManualHalls};
}

} // namespace

void TFolioMX::ChargeDiscount(TWareDiscountRuleSet& RuleSet, TCurrency& TotalSelected, int ACustomerNumber,
                              int ADiscountWareId)
{
    TLoginSMX* login = GetLoginSMX();
    TSelectedProperties& selection = Selection();
    const bool bonusWithDiscount = THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)
                                   && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0)
                                   && THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0);
    if (login->SignedIn() && CanPost(login->HotelCustomerNumber(), false) && OnGetTransactionSelection
        && !bonusWithDiscount)
        OnGetTransactionSelection(this);
    else
        selection.Items.clear();
    const bool categoryMode = DataModule && DataModule->DiscountCount() >= 1 && selection.Items.isEmpty();
    RuleSet = {};
    TotalSelected = TCurrency();
    if (selection.Items.isEmpty() && !categoryMode) {
        StatusMethodName = ClassName() + QStringLiteral(".ChargeDiscount");
        SetStatusCode(rcfTransactionInvalidSelection);
        return;
    }
    TTransactionFX lines(State());
    if (!categoryMode) {
        lines.SelectForChargeDiscountSelection();
        lines.SetAsCSV(QStringLiteral("TransactionNumber"), selection.Items.join(QLatin1Char(',')));
    } else {
        lines.SelectForChargeDiscountWare();
        lines.Params().Set(QStringLiteral("FolioNumber"), FolioId());
    }
    lines.Open();
    const TDiscountWare provision = ProvisionWare(login->HotelCustomerNumber());
    if (lines.IsEmpty() || provision.Number < 1)
        return;
    QString text = provision.Name;

    TWareCategoryDiscountXTabFX categories(State());
    TCurrency percent;
    if (categoryMode) {
        const int customer = ACustomerNumber > 0 ? ACustomerNumber : TFolioReservationFX::AddressCustomer(FolioId());
        categories.Reload(FolioId(), customer);
    } else {
        // The percentage to ask: the discount button's, else the lines' common one.
        TFolioDiscount question;
        question.Text = text;
        question.Price = provision.Price;
        if (ADiscountWareId > 0) {
            TWareRecord ware;
            QString note;
            if (PaymentList().GetPaymentInfo(ADiscountWareId, ware, note)) {
                question.Price = ware.Price;
                question.Text = ware.Text;
            }
        } else {
            bool common = true;
            const TCurrency first = lines.GetAsCurrency(QStringLiteral("DiscountValue"));
            for (lines.First(); !lines.Eof(); lines.Next())
                common = common && lines.GetAsCurrency(QStringLiteral("DiscountValue")) == first;
            question.Price = common ? first : provision.Price;
        }
        question.Pcs = provision.Price < TCurrency() ? -1 : 1;
        question.FolioId = FolioId();
        question.WareId = ADiscountWareId;
        if (OnNumberPadDiscount)
            OnNumberPadDiscount(&question);
        if (!question.ResultValue)
            return;
        text = question.Text;
        percent = question.Price * question.Pcs;
        if (percent == TCurrency())
            return;
    }

    const TFolioMXSettings& settings = Settings();
    const QStringList paymentGroups = TWareGroupFX::GetWaregroupPaymentIdCSV().split(QStringLiteral(", "));
    TTransInfoArray entries;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const TCurrency amount = lines.GetAsCurrency(QStringLiteral("PriceOverwrite"));
        const int ware = lines.GetAsInteger(QStringLiteral("WareNumber"));
        const TCurrency ownDiscount = lines.GetAsCurrency(QStringLiteral("DiscountValue"));
        TCurrency linePercent = percent;
        if (categoryMode) {
            TWareDiscountRuleSet rules;
            linePercent = categories.GetDiscount(ware, rules);
            for (TWareDiscountRule rule : {wdrCash, wdrTransfer})
                if (rules.Contains(rule))
                    RuleSet.Include(rule);
            if (rules.Contains(wdrTransfer))
                TotalSelected += amount - amount.Percent(DecimalOf(linePercent));
        }
        const bool byGroup = !settings.ChargeCustomDiscountAsWare
                             && paymentGroups.contains(lines.GetAsString(QStringLiteral("WareGroupNumber")));
        if (amount == TCurrency() || (linePercent == TCurrency() && ownDiscount == TCurrency())
            || !(categoryMode || lines.GetAsBoolean(QStringLiteral("ManualDiscount")) || byGroup))
            continue;
        const int account = lines.GetAsInteger(QStringLiteral("ResultAccountNumber"));
        // One line per ledger account; else one per VAT rate, so that each
        // discount takes back the VAT of the lines it discounts.
        const int slot = settings.ChargeCustomDiscountAsWare || settings.UseVATFromDiscountWare ? 0 : VatSlotOf(account);
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const TTransInfo& AEntry) {
            return settings.ChargeCustomDiscountAsWare ? AEntry.ResultAccountNumber == account : AEntry.VatSlot == slot;
        });
        if (entry == entries.end()) {
            TTransInfo fresh;
            fresh.WareNumber = settings.UseVATFromDiscountWare ? -1 : ware;
            fresh.ResultAccountNumber = settings.ChargeCustomDiscountAsWare ? account : 0;
            fresh.VatSlot = slot;
            entries.push_back(fresh);
            entry = entries.end() - 1;
        }
        entry->TotalPrice += amount;
        entry->DiscountAmount += amount.Percent(DecimalOf(linePercent == TCurrency() ? ownDiscount : linePercent));
    }
    CreateDiscountFromArray(entries, text, ADiscountWareId);
}

bool TFolioMX::CreateDiscountFromArray(const TTransInfoArray& TransInfoArray, const QString& ATextOverWrite,
                                       int AWareNumber)
{
    TDiscountWare ware;
    if (AWareNumber > 0) {
        TWareRecord record;
        QString note;
        if (PaymentList().GetPaymentInfo(AWareNumber, record, note)) {
            ware.Number = AWareNumber;
            ware.Name = record.Text;
        }
    } else {
        ware = ProvisionWare(GetLoginSMX()->HotelCustomerNumber());
    }
    if (ware.Number < 1)
        return false;
    for (const TTransInfo& entry : TransInfoArray) {
        const TCurrency rounded = entry.DiscountAmount.Round(2);
        const int sign = rounded > TCurrency() ? 1 : -1;
        const TCurrency amount = rounded * sign;
        if (amount == TCurrency())
            continue;
        TPaymentTransaction& charge = FolioCharge();
        charge.Reset();
        charge.WareTextOverwrite = ATextOverWrite.isEmpty() ? ware.Name : ATextOverWrite;
        charge.Price = amount;
        charge.Pieces = sign;
        charge.WareNumber = ware.Number;
        charge.TakeAccountsFromWareNumber = entry.WareNumber;
        if (!PostFolioCharge(charge, true))
            return false;
    }
    return true;
}

void TFolioMX::ChargeEnviromentFee(const QDate& SystemDate, bool SkipSelection)
{
    try {
        const TFolioMXSettings& settings = Settings();
        TCurrency base;
        if (!SkipSelection) {
            if (OnGetTransactionSelection)
                OnGetTransactionSelection(this);
            TTransactionFX& content = Transaction();
            if (content.Client().Active()) {
                TBasicClient& rows = content.Client();
                for (const QString& number : Selection().Items) {
                    if (!rows.Locate(QStringLiteral("TransactionNumber"), {number.toInt()}))
                        continue;
                    const auto group = TWareGroupType(rows.FieldByName(QStringLiteral("WaregroupPayment")).toInt());
                    if (!settings.OnlyEnvironmentfeeOnProducts || ProductGroupTypes().Contains(group))
                        base += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("TotalPrice")), TCurrency());
                }
            }
        } else if (settings.OnlyEnvironmentfeeOnProducts) {
            return;
        }
        TLoginSMX* login = GetLoginSMX();
        if ((FFolioType != ftRoom && FFolioType != ftHall) || !settings.UseEnvironmentFee || !login->SignedIn()
            || !CanPost(login->HotelCustomerNumber(), false))
            return;
        TWareFX fee;
        fee.OpenFee(4);
        const int ware = fee.GetAsInteger(QStringLiteral("WareNumber"));
        if (ware < 1 || !IsLoadedResFolio() || FReservation.DepartureDate != SystemDate.toString(QStringLiteral("yyyyMMdd"))
            || FReservation.Status != rsInhouse || WareOnFolio(FolioId(), ware))
            return;
        TCurrency amount = fee.GetAsCurrency(QStringLiteral("Price"));
        if (fee.GetAsBoolean(QStringLiteral("PriceInPercent"))) {
            if (base == TCurrency() && HasTransaction())
                base = Transaction().Total(settings.OnlyEnvironmentfeeOnProducts
                                               ? ProductGroupTypes()
                                               : TWareGroupTypeSet{wgtware, wgtRooms, wgtHalls, wgtSMS, wgtManualRooms,
                                                                   wgtManualHalls, wgtNotDefined},
                                           false, false);
            amount = base.Percent(DecimalOf(amount)).Round(2);
        }
        if (amount == TCurrency())
            return;
        TPaymentTransaction& charge = FolioCharge();
        charge.Reset();
        charge.WareNumber = ware;
        charge.WareTextOverwrite = fee.GetAsString(QStringLiteral("WareName"));
        charge.Price = amount < TCurrency() ? -amount : amount;
        charge.Pieces = amount > TCurrency() ? 1 : -1;
        PostFolioCharge(charge, true);
    } catch (const Exception& E) {
        throw Exception(ClassName() + QStringLiteral(".ChargeEnviromentFee\r") + E.Message());
    } catch (const std::exception& E) {
        throw Exception(ClassName() + QStringLiteral(".ChargeEnviromentFee\r") + QString::fromUtf8(E.what()));
    }
}
