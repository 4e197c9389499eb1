// The folio manager's discounts and environment fee. A discount is no column of a
// line but a line of its own on a discount ware, posted through the folio charge
// like any ware: one per ledger account of the discounted lines, or one per VAT
// rate, each taking the accounts of a line of its rate so that its VAT is right.

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/AccountFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <algorithm>

namespace vendrix {

namespace {

// TCurrency counts in ten-thousandths, hence the scale of 4: 12.5 has 125000 units and becomes
// exactly 12.5, with no floating point in between.
TDecimal DecimalOf(TCurrency AValue)
{
    return TDecimal::FromParts(AValue.Units(), 4);
}

// The login hotel's provision ware (number, name, price); number 0 when none.
struct TDiscountWare {
    int Number = 0;
    QString Name;
    TCurrency Price;
};

// The values are copied out of the shared list, so a later search in it does not change them.
// Callers test Number for being below 1.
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

// ChargeEnviromentFee uses this set for the selected lines and for the whole folio, so both ways
// count the same kinds of lines.
TWareGroupTypeSet ProductGroupTypes()
{
    return {wgtRooms, wgtHalls, wgtManualRooms, wgtManualHalls};
}

} // namespace

// Works in one of two ways: on selected lines with one percentage asked from the user, or, in
// category mode, on the folio's lines with a percentage per ware. Both gather their discounts
// through AddDiscountEntry and post them at the end. ARuleSet and ATotalSelected are filled in
// category mode only; otherwise they come back empty and zero.
void TFolioMX::ChargeDiscount(TWareDiscountRuleSet& ARuleSet, TCurrency& ATotalSelected, int ACustomerNumber,
                              int ADiscountWareId)
{
    TLoginSMX* login = GetLoginSMX();
    TSelectedProperties& selection = Selection();
    // With all three settings on, the user is not asked for a selection; it is emptied, which
    // leaves category mode or the invalid selection status.
    const bool bonusWithDiscount = THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)
                                   && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0)
                                   && THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0);
    if (login->SignedIn() && CanPost(login->HotelCustomerNumber(), false) && OnGetTransactionSelection
        && !bonusWithDiscount)
        OnGetTransactionSelection(this);
    else
        selection.Items.clear();
    // Selected lines take precedence: category mode needs an empty selection and at least one
    // discount in the data module.
    const bool categoryMode = DataModule && DataModule->DiscountCount() >= 1 && selection.Items.isEmpty();
    ARuleSet = {};
    ATotalSelected = TCurrency();
    if (selection.Items.isEmpty() && !categoryMode) {
        StatusMethodName = ClassName() + QStringLiteral(".ChargeDiscount");
        SetStatusCode(rcfTransactionInvalidSelection);
        return;
    }
    TTransactionFX lines(State());
    if (!categoryMode) {
        // Selected lines are read by their numbers as one list, 11 and 12 as "11,12"; category
        // mode reads by folio number instead.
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

    TWareCategoryDiscountXTabFX* categories = nullptr;
    TCurrency percent;
    if (categoryMode) {
        // The caller's customer counts when given; 0 or less falls back to the customer of the
        // folio's address.
        const int customer = ACustomerNumber > 0 ? ACustomerNumber : TFolioReservationFX::AddressCustomer(FolioId());
        categories = &DataModule->FolioCustomerDiscountSetup();
        categories->Reload(FolioId(), customer);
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
            // The lines' own percentage is proposed only if all agree: 10 and 10 propose 10, while
            // 10 and 5 propose the provision ware's price.
            const TCurrency first = lines.GetAsCurrency(QStringLiteral("DiscountValue"));
            for (lines.First(); !lines.Eof(); lines.Next())
                common = common && lines.GetAsCurrency(QStringLiteral("DiscountValue")) == first;
            question.Price = common ? first : provision.Price;
        }
        // The sign comes from the provision ware even if the proposed price does not.
        question.Pcs = provision.Price < TCurrency() ? -1 : 1;
        question.FolioId = FolioId();
        question.WareId = ADiscountWareId;
        if (OnNumberPadDiscount)
            OnNumberPadDiscount(&question);
        // Without ResultValue nothing is posted; that also covers a missing handler that leaves it
        // false.
        if (!question.ResultValue)
            return;
        text = question.Text;
        // Price and pieces are read after the handler, which may have changed them. A price of -10
        // with -1 pieces gives 10 percent; the sign of this product later decides the sign of the
        // posted pieces.
        percent = question.Price * question.Pcs;
        if (percent == TCurrency())
            return;
    }

    const QStringList paymentGroups = TWareGroupFX::GetWaregroupPaymentIdCSV().split(QStringLiteral(", "));
    TTransInfoArray entries;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const TCurrency amount = lines.GetAsCurrency(QStringLiteral("PriceOverwrite"));
        const int ware = lines.GetAsInteger(QStringLiteral("WareNumber"));
        const TCurrency ownDiscount = lines.GetAsCurrency(QStringLiteral("DiscountValue"));
        TCurrency linePercent = percent;
        if (categoryMode) {
            TWareDiscountRuleSet rules;
            linePercent = categories->GetDiscount(ware, rules);
            for (TWareDiscountRule rule : {wdrCash, wdrTransfer})
                if (rules.Contains(rule))
                    ARuleSet.Include(rule);
            // Sums what remains after the discount: a line of 100 at 10 percent adds 90. This
            // stands before the tests below, so transfer lines that get no discount line count as
            // well.
            if (rules.Contains(wdrTransfer))
                ATotalSelected += amount - amount.Percent(DecimalOf(linePercent));
        }
        // Lines of a payment ware group are accepted without the ManualDiscount mark, unless
        // discounts are charged per account.
        const bool byGroup = !Settings().ChargeCustomDiscountAsWare
                             && paymentGroups.contains(lines.GetAsString(QStringLiteral("WareGroupNumber")));
        // Outside category mode a line must allow a discount, by its own mark or by its group; in
        // category mode the setup has already decided.
        if (amount == TCurrency() || (linePercent == TCurrency() && ownDiscount == TCurrency())
            || !(categoryMode || lines.GetAsBoolean(QStringLiteral("ManualDiscount")) || byGroup))
            continue;
        // The line's own discount steps in only in category mode, since a percentage of zero from
        // the user has already ended the method.
        AddDiscountEntry(entries, ware, lines.GetAsInteger(QStringLiteral("ResultAccountNumber")), amount,
                         linePercent == TCurrency() ? ownDiscount : linePercent);
    }
    CreateDiscountFromArray(entries, text, ADiscountWareId);
}

// Adds a line's discount to the entry it shares with similar lines, or starts one. With one entry
// per VAT rate and 10 percent, lines of 100 and 50 at one rate and 30 at another give entries of
// 15 and 3.
void TFolioMX::AddDiscountEntry(TTransInfoArray& AEntries, int AWareNumber, int AAccountNumber, TCurrency AAmount,
                                TCurrency APercent)
{
    const TFolioMXSettings& settings = Settings();
    // One line per ledger account; else one per VAT rate, so that each discount
    // takes back the VAT of the lines it discounts.
    const int slot =
        settings.ChargeCustomDiscountAsWare || settings.UseVATFromDiscountWare ? 0 : TAccountFX::VatSlotOf(AAccountNumber);
    auto entry = std::find_if(AEntries.begin(), AEntries.end(), [&](const TTransInfo& AEntry) {
        return settings.ChargeCustomDiscountAsWare ? AEntry.ResultAccountNumber == AAccountNumber : AEntry.VatSlot == slot;
    });
    if (entry == AEntries.end()) {
        TTransInfo fresh;
        // The first line of a group lends its ware to the entry, and CreateDiscountFromArray has
        // the charge take its accounts from that ware. The value -1 stands for no such ware.
        fresh.WareNumber = settings.UseVATFromDiscountWare ? -1 : AWareNumber;
        fresh.ResultAccountNumber = settings.ChargeCustomDiscountAsWare ? AAccountNumber : 0;
        fresh.VatSlot = slot;
        AEntries.push_back(fresh);
        entry = AEntries.end() - 1;
    }
    entry->TotalPrice += AAmount;
    // The sum is left unrounded and rounded once when posted. Three lines of 0.33 at 10 percent
    // make 0.099 and post as 0.10; rounding each would give 0.09.
    entry->DiscountAmount += AAmount.Percent(DecimalOf(APercent));
}

// Discounts either the current row or, with AUseLastDiscountTransDate, all suitable lines after
// the last discount. The lines must already be loaded and open, since nothing is opened here.
void TFolioMX::ChargeAfterBonusDiscountAsWare(double AOverwriteDiscountValue, bool AUseLastDiscountTransDate)
{
    const TPaymentTransaction& last = FolioCharge();
    // The last charge is examined so that a correction or a discount is not itself discounted. It
    // is a reference to the object CreateDiscountFromArray resets, so it has to be read before
    // that call.
    if (AOverwriteDiscountValue == 0 || (!AUseLastDiscountTransDate && (last.Correction || last.PostDiscount))
        || !HasTransaction() || !Transaction().Client().Active())
        return;
    const TCurrency overwrite = TCurrency::FromDouble(AOverwriteDiscountValue);
    TBasicClient& rows = Transaction().Client();
    TWareFX& wares = TWareFX::SharedActive();
    const QStringList paymentGroups = TWareGroupFX::GetWaregroupPaymentCSV().split(QStringLiteral(", "));
    TTransInfoArray entries;
    // Works on whichever row the cursor is on; the loops below only move the cursor.
    const auto add = [&] {
        const TCurrency total = TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("TotalPrice")), TCurrency());
        const TCurrency own = TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("DiscountValue")), TCurrency());
        const int ware = rows.FieldByName(QStringLiteral("WareNumber")).toInt();
        // Find has to come before ManualDiscount is read, as it puts the shared ware list on this
        // line's ware; the account number below is read from the same row.
        if (total == TCurrency() || (overwrite == TCurrency() && own == TCurrency())
            || paymentGroups.contains(rows.FieldByName(QStringLiteral("WaregroupSortNumber")).toString())
            || !wares.Find(ware) || !wares.ActiveDataset().FieldByName(QStringLiteral("ManualDiscount")).toBool())
            return;
        AddDiscountEntry(entries, ware, wares.ActiveDataset().FieldByName(QStringLiteral("ResultAccountNumber")).toInt(),
                         total, overwrite == TCurrency() ? own : overwrite);
    };
    if (AUseLastDiscountTransDate) {
        // The lines after the last discount line.
        const TDiscountWare provision = ProvisionWare(GetLoginSMX()->HotelCustomerNumber());
        // Without a provision ware the group is -1, which is meant to match no line: latest then
        // stays invalid and the second loop takes every row.
        const int provisionGroup = provision.Number > 0 && wares.Find(provision.Number)
                                       ? wares.ActiveDataset().FieldByName(QStringLiteral("WareGroupNumber")).toInt()
                                       : -1;
        QDateTime latest;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt() == provisionGroup) {
                const QDateTime when = rows.FieldByName(QStringLiteral("RealDate")).toDateTime();
                if (!latest.isValid() || when > latest)
                    latest = when;
            }
        // Needs a second pass because latest is known only after the first. The comparison is
        // strict: with the last discount at 10:00, a line at 10:00 is left out and one at 10:05 is
        // taken.
        for (rows.First(); !rows.Eof(); rows.Next())
            if (!latest.isValid() || rows.FieldByName(QStringLiteral("RealDate")).toDateTime() > latest)
                add();
    } else {
        add();
    }
    // An empty text and ware 0 select the provision ware under its own name.
    CreateDiscountFromArray(entries, QString(), 0);
}

// Posts one charge per entry. Returns false without a usable ware or at the first posting that
// fails; charges posted before that are not taken back here. Entries that round to zero are passed
// over, so an empty array gives true.
bool TFolioMX::CreateDiscountFromArray(const TTransInfoArray& ATransInfoArray, const QString& ATextOverWrite,
                                       int AWareNumber)
{
    TDiscountWare ware;
    if (AWareNumber > 0) {
        TWareRecord record;
        QString note;
        // A given ware that is not found leaves Number at 0 and ends in false; there is no
        // fallback to the provision ware.
        if (PaymentList().GetPaymentInfo(AWareNumber, record, note)) {
            ware.Number = AWareNumber;
            ware.Name = record.Text;
        }
    } else {
        ware = ProvisionWare(GetLoginSMX()->HotelCustomerNumber());
    }
    if (ware.Number < 1)
        return false;
    for (const TTransInfo& entry : ATransInfoArray) {
        // The price is posted positive and the sign goes into the pieces: 15 posts as 15.00 with 1
        // piece, -3.456 as 3.46 with -1.
        const TCurrency rounded = entry.DiscountAmount.Round(2);
        const int sign = rounded > TCurrency() ? 1 : -1;
        const TCurrency amount = rounded * sign;
        if (amount == TCurrency())
            continue;
        TPaymentTransaction& charge = FolioCharge();
        // The same charge object serves every entry, so it is reset lest values of the previous
        // posting carry over.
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

// Posts the fee once, on the day of departure, for a room or hall folio. The selected lines, if
// any, form the base of a fee in percent; the remaining conditions are tested afterwards, so the
// selection may be asked for even when no fee follows.
void TFolioMX::ChargeEnviromentFee(const QDate& ASystemDate, bool ASkipSelection)
{
    try {
        const TFolioMXSettings& settings = Settings();
        TCurrency base;
        if (!ASkipSelection) {
            if (OnGetTransactionSelection)
                OnGetTransactionSelection(this);
            TTransactionFX& content = Transaction();
            if (content.Client().Active()) {
                TBasicClient& rows = content.Client();
                for (const QString& number : Selection().Items) {
                    // A selected number that is not among the loaded lines adds nothing to the
                    // base.
                    if (!rows.Locate(QStringLiteral("TransactionNumber"), {number.toInt()}))
                        continue;
                    const auto group = TWareGroupType(rows.FieldByName(QStringLiteral("WaregroupPayment")).toInt());
                    if (!settings.OnlyEnvironmentfeeOnProducts || ProductGroupTypes().Contains(group))
                        base += TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("TotalPrice")), TCurrency());
                }
            }
        } else if (settings.OnlyEnvironmentfeeOnProducts) {
            // With the fee limited to products and no selection to be asked for, nothing is
            // charged at all.
            return;
        }
        TLoginSMX* login = GetLoginSMX();
        if ((FFolioType != ftRoom && FFolioType != ftHall) || !settings.UseEnvironmentFee || !login->SignedIn()
            || !CanPost(login->HotelCustomerNumber(), false))
            return;
        TWareFX fee;
        fee.OpenFee(4);
        const int ware = fee.GetAsInteger(QStringLiteral("WareNumber"));
        // The departure date is text, so the system date is put into the same eight-digit form for
        // the comparison. WareOnFolio keeps a second call from charging the fee twice.
        if (ware < 1 || !IsLoadedResFolio() || FReservation.DepartureDate != ASystemDate.toString(QStringLiteral("yyyyMMdd"))
            || FReservation.Status != rsInhouse || TTransactionFX::WareOnFolio(FolioId(), ware))
            return;
        TCurrency amount = fee.GetAsCurrency(QStringLiteral("Price"));
        // For a fee in percent the ware's price is the percentage: 5 on a base of 200.00 gives
        // 10.00. Otherwise the price is the amount and the base is not used.
        if (fee.GetAsBoolean(QStringLiteral("PriceInPercent"))) {
            // A base of zero, from no selection or from lines that cancel out, is replaced by the
            // total of the folio's suitable groups.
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
        // As with discounts, the price is posted positive and the sign is carried by the pieces.
        charge.Price = amount < TCurrency() ? -amount : amount;
        charge.Pieces = amount > TCurrency() ? 1 : -1;
        PostFolioCharge(charge, true);
    } catch (const Exception& E) {
        // The method's name is put in front and the error goes on to the caller, who must still
        // handle it.
        throw Exception(ClassName() + QStringLiteral(".ChargeEnviromentFee\r") + E.Message());
    } catch (const std::exception& E) {
        throw Exception(ClassName() + QStringLiteral(".ChargeEnviromentFee\r") + QString::fromUtf8(E.what()));
    }
}

} // namespace vendrix
