// Ware, discount and selection entry on the folio client controller, the ware
// search posting loop and the barcode reader.

#include "core/Dialog.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/StringCompare.h"
#include "core/Validation.h"
#include "folio/client/FolioCX.h"
#include "folio/client/WareEntryFX.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/manager/Charge.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/SelectedProperties.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDateTime>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioCX", AText);
}

TCurrency WareMoney(const TWareFX& AWare, const char* AField)
{
    return TCurrency::VarToCurrencyDef(AWare.ActiveDataset().FieldByName(QString::fromLatin1(AField)), TCurrency());
}

QVariant WareField(const TWareFX& AWare, const char* AField)
{
    return AWare.ActiveDataset().FieldByName(QString::fromLatin1(AField));
}

} // namespace

TCurrency TFolioCX::DiscountedPrice(TCurrency APrice, TCurrency ADiscount)
{
    // In units throughout: P * (100 - D) / 100 with one rounding to cents, so 10 %
    // off 99.99 is 89.99 and never a float's neighbour of it.
    constexpr __int128 hundred = 100 * TCurrency::Scale;
    const __int128 product = static_cast<__int128>(APrice.Units()) * (hundred - ADiscount.Units());
    // Units are 1/10000; cents are 100 units: divide by hundred * 100 to cents.
    const __int128 divisor = hundred * (TCurrency::Scale / 100);
    __int128 cents = product / divisor;
    const __int128 rest = product % divisor;
    // Integer division cuts toward zero and the rest takes the product's sign, so the half is
    // tested on the absolute value and the extra cent goes away from zero. 0.05 less 50 % leaves 2
    // cents and exactly half the divisor, which gives 0.03; -0.05 gives -0.03.
    if (2 * (rest < 0 ? -rest : rest) >= divisor)
        cents += product < 0 ? -1 : 1;
    return TCurrency::FromUnits(static_cast<std::int64_t>(cents * (TCurrency::Scale / 100)));
}

QString TFolioCX::BonusRefusalText(int AErrorCode)
{
    if (AErrorCode == IBonusCardSystem::kNotEnoughPoints)
        return Tr("Not enough bonus points on customer.");
    if (AErrorCode == IBonusCardSystem::kNoCardOnFolio)
        return Tr("No bonus card registered on folio.");
    return Tr("Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)");
}

QObject* TFolioCX::FolioWindowOf(const TFolioXX* AController)
{
    for (QObject* child : Host().MdiChildren())
        if (Host().KindOf(child) == IFolioClientHost::ckFolio && Host().FolioXXOf(child) == AController)
            return child;
    return nullptr;
}

// Each handler leads to a Do method here that fills the passed object in place. It holds only a
// weak reference to the client, so a press that comes after the client is gone does nothing. The
// window is not captured but looked up at the press, since it may have closed by then; the Do
// methods return at once when none is found.
void TFolioCX::WireWareEntryEvents(TFolioXX& AController)
{
    const std::weak_ptr<TFolioCX*> self = FSelf;
    TFolioXX* controller = &AController;
    TFolioMX& manager = AController.FolioMX();
    manager.OnNumberPad = [self, controller](TWareTransaction* charge) {
        if (const auto client = self.lock())
            (*client)->DoWareCharge((*client)->FolioWindowOf(controller), *charge);
    };
    manager.OnNumberPadDiscount = [self, controller](TFolioDiscount* discount) {
        if (const auto client = self.lock())
            (*client)->DoDiscountEntry((*client)->FolioWindowOf(controller), *discount);
    };
    AController.OnSelectionNumberPad = [self, controller](TSelectedProperties* selection) {
        if (const auto client = self.lock())
            (*client)->DoSelectionCalculator((*client)->FolioWindowOf(controller), *selection);
    };
}

// Gives a percentage, zero for none. The sources are asked in a fixed order and are never added
// together: the ware's discount for the point of sale, then the rules for the folio's customer,
// then the customer's flat rate.
TCurrency TFolioCX::CustomerDiscount(TFolioMX& AManager, TWareFX& AWare)
{
    if (!TFolioMX::Settings().DiscountAsNettoPrice)
        return {};
    TVendrixDataModule& module = AManager.DataModule ? *AManager.DataModule : TVendrixDataModule::Shared();
    const int wareNumber = WareField(AWare, "WareNumber").toInt();
    const TWareEntryCustomer customer = TWareEntryFX::FolioCustomer(AManager.FolioId());
    TCurrency discount;
    // A true answer ends the search even when the discount it filled in is zero, so a
    // point-of-sale entry can hold back the customer's other discounts.
    if (module.DiscountCount() > 0
        && module.WareDiscountSetup().GetDiscountPos(wareNumber, customer.PointOfSale, discount))
        return discount;
    TWareCategoryDiscountXTabFX& setup = module.FolioCustomerDiscountSetup();
    // The setup belongs to the data module and outlives this call, so it may still hold the rules
    // of another folio. It has to be reloaded before GetDiscount is asked.
    setup.Reload(AManager.FolioId(), customer.CustomerNumber);
    TWareDiscountRuleSet rules;
    discount = setup.GetDiscount(wareNumber, rules);
    // The flat rate counts only where the rules gave nothing, the ware itself is marked for it and
    // the rate is above zero.
    if (discount == TCurrency() && WareField(AWare, "ReservationDiscount").toBool()
        && customer.DiscountRate > TCurrency())
        discount = customer.DiscountRate;
    return discount;
}

// Fills the charge in place. Outside the ticket sale, Pieces tells the outcome: 1 for a ware taken
// straight away, the entered number after the pad, and 0 when the pad was left or the bonus card
// refused. Without a folio controller or a ware the charge stays as it came.
void TFolioCX::DoWareCharge(QObject* AFolioWindow, TWareTransaction& ACharge)
{
    TFolioXX* controller = AFolioWindow ? Host().FolioXXOf(AFolioWindow) : nullptr;
    if (!controller || !ACharge.Ware)
        return;
    TFolioMX& manager = controller->FolioMX();
    TWareFX& ware = *ACharge.Ware;
    ACharge.WareTextOverwrite = WareField(ware, "WareName").toString();
    const int wareNumber = WareField(ware, "WareNumber").toInt();
    // The line's ware from the press on: a ticket sells its card for it before
    // the line is made.
    ACharge.WareNumber = wareNumber;
    const auto wareType = WareTypeWareOf(WareField(ware, "Type").toInt());
    // Kept apart from the price that is charged. Whether the pad can be skipped is decided on the
    // ware's own price further down, so a ware priced 0 asks for an amount even when the pattern
    // gives one.
    const TCurrency ownPrice = WareMoney(ware, "Price");
    TCurrency price;
    if (wareType == wtTransfer)
        price = manager.Transaction().Total({}, false, false);
    else if (THotelSetupTX::SettingBool(hsEnableWareRecurringPattern, 0))
        price = TWareFX::GetPriceFromPattern(wareNumber, QDateTime::currentDateTime());
    else
        price = ownPrice;
    const TCurrency discount = CustomerDiscount(manager, ware);
    // The zero test is more than a shortcut: DiscountedPrice rounds to whole cents, so a price
    // with fractions of a cent would change even at 0 %.
    if (discount != TCurrency())
        price = DiscountedPrice(price, discount);
    ACharge.Price = price;
    ACharge.Pieces = 1;
    bool numeric = false;
    const int article = WareField(ware, "BarcodeNumber").toString().toInt(&numeric);
    if (SellTicket(manager.FolioId(), numeric ? article : 0, ACharge))
        return;
    // A ware sold by weight is priced per gram or kilogram: its button asks for
    // the weight, as a scale's code carries it.
    const TDataSet& rows = ware.ActiveDataset();
    const QString units = rows.FieldIndex(QStringLiteral("Units")) >= 0 ? WareField(ware, "Units").toString().trimmed()
                                                                        : QString();
    const bool weighed = units.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0
                         || units.compare(QLatin1String("kg"), Qt::CaseInsensitive) == 0;
    // Skipping the pad needs all four: the type wtWare, a price of its own, no multiple entry and
    // no weight unit. A ware at 25.00 per "kg" opens the pad; the same ware without a unit is
    // taken as one piece.
    if (wareType == wtWare && ownPrice != TCurrency() && !ACharge.Multiple && !weighed)
        return;

    TWareEntryPad pad;
    pad.Mode = TWareEntryPad::pmWare;
    pad.EnterType = TWareEntryPad::peNotDefined;
    pad.LineKind = TWareEntryPad::plOfWare;
    pad.FolioNumber = manager.FolioId();
    pad.WareNumber = wareNumber;
    pad.WareName = ACharge.WareTextOverwrite;
    pad.Price = price;
    pad.AllowZeroPrice = WareField(ware, "AllowZeroPrice").toBool();
    pad.WareType = wareType;
    pad.WaregroupPayment = TWareGroupType(WareField(ware, "WaregroupPayment").toInt());
    // Pieces has been 1 since before the pad opened, so it must go back to 0; otherwise a pad that
    // was left would still leave one piece on the charge.
    if (!Host().ShowWareEntryPad(AFolioWindow, pad) || pad.Escaped) {
        ACharge.Pieces = 0;
        return;
    }
    ACharge.Pieces = static_cast<int>(pad.AnswerPieces);
    ACharge.Price = pad.AnswerAmount;
    ACharge.WareTextOverwrite = pad.AnswerText;
    int errorCode = 0;
    if (THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0) && ACharge.Pieces != 0
        && (pad.AllowZeroPrice || price != TCurrency())) {
        // The ratio is money-scaled, so the points stay whole units of it.
        const TCurrency ratio = TCurrency::FromString(THotelSetupTX::Setting(hsBonusPointRatio, 0))
                                    .value_or(TCurrency::FromInt(1));
        const TCurrency plus = ware.GetBonusPointsPlusTotal(ACharge.Pieces, ratio);
        const TCurrency minus = ware.GetBonusPointsMinusTotal(ACharge.Pieces);
        if (WareMoney(ware, "BonusPointsMinus") != TCurrency()
            && !TBonusCardSystem::Get()->CanPostBonusWareOnFolio(plus, minus, manager.FolioId(), errorCode))
            ACharge.Pieces = 0;
    }
    // A pad answered with 0 pieces leaves the error code at 0. That is no refusal, so it passes
    // without a message.
    if (ACharge.Pieces == 0 && errorCode != 0)
        TDialog::MessageDLGCenter(AFolioWindow, BonusRefusalText(errorCode), mtError, TMsgDlgButtons{mbOK});
}

// ResultValue is only ever set to true here. The ways out without an accepted entry leave it as it
// came, so the caller must have it false beforehand to tell the two apart.
void TFolioCX::DoDiscountEntry(QObject* AFolioWindow, TFolioDiscount& ADiscount)
{
    TFolioXX* controller = AFolioWindow ? Host().FolioXXOf(AFolioWindow) : nullptr;
    if (!controller)
        return;
    if (!controller->Multiple && ADiscount.WareId >= 1) {
        ADiscount.ResultValue = true;
        return;
    }
    TWareEntryPad pad;
    pad.Mode = TWareEntryPad::pmService;
    pad.LineKind = TWareEntryPad::plDiscount;
    pad.FolioNumber = ADiscount.FolioId;
    pad.WareName = ADiscount.Text;
    pad.Pieces = ADiscount.Pcs;
    pad.Price = ADiscount.Price;
    // Entry begins with the pieces when there is no ware, one piece and a price already set. With
    // 2 pieces, a ware or a zero price it begins with the amount.
    pad.EnterType = ADiscount.WareId < 1 && ADiscount.Pcs == 1 && ADiscount.Price != TCurrency()
                        ? TWareEntryPad::pePieces
                        : TWareEntryPad::peAmount;
    if (!Host().ShowWareEntryPad(AFolioWindow, pad) || pad.Escaped || static_cast<int>(pad.AnswerPieces) == 0)
        return;
    ADiscount.Pcs = static_cast<int>(pad.AnswerPieces);
    ADiscount.Price = pad.AnswerAmount;
    ADiscount.Text = pad.AnswerText;
    ADiscount.ResultValue = true;
}

void TFolioCX::DoSelectionCalculator(QObject* AFolioWindow, TSelectedProperties& ASelection)
{
    if (!AFolioWindow)
        return;
    const bool splittable = ASelection.Price >= TCurrency()
                            && (ASelection.ReductionCount == 1
                                || (ASelection.EqualPieces && ASelection.ReductionCount > 1));
    // These cases are answered at once, with Result true and price and pieces at zero. Whether the
    // selection is splittable matters for deletion only; in another traverse mode the calculator
    // opens for any selection that has items.
    if (ASelection.Items.isEmpty() || (ASelection.TraverseMode == tmDelete && !splittable)) {
        ASelection.Price = TCurrency();
        ASelection.Pcs = 0;
        ASelection.Result = true;
        return;
    }
    ASelection.Result = false;
    Host().ShowSelectionCalculator(AFolioWindow, ASelection);
}

// Returns whether at least one line was posted. No sender or a folio window brings the search back
// after each posting until it is left; the main window gets a single round; any other sender is
// turned away.
bool TFolioCX::DoFindMakePost(QObject* ASender)
{
    QObject* target = nullptr;
    bool untilEscape = true;
    if (!ASender) {
        target = Host().ActiveMdiChild();
    } else if (ASender == Host().MainWindow()) {
        target = Host().ActiveMdiChild();
        untilEscape = false;
    } else if (Host().KindOf(ASender) == IFolioClientHost::ckFolio) {
        target = ASender;
    } else {
        return false;
    }
    if (!target)
        return false;
    // The target may be another kind of window. It then has no controller and the folio number is
    // 0, which still lets the pad be shown but ends the loop before the controller is used.
    TFolioXX* controller = Host().KindOf(target) == IFolioClientHost::ckFolio ? Host().FolioXXOf(target) : nullptr;
    const int folioNumber = controller ? controller->FolioMX().FolioId() : 0;
    TWareEntryPad pad;
    pad.Mode = TWareEntryPad::pmWareSearch;
    pad.EnterType = TWareEntryPad::pePLUNumber;
    pad.LineKind = TWareEntryPad::plWare;
    pad.FolioNumber = folioNumber;
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn())
        pad.SelectWareByDepartment = login->PK_Department();
    bool posted = false;
    for (;;) {
        // The same pad object serves every round, so these answers are reset each time. Escaped
        // starts as true: a pad that closes without reporting back counts as left.
        pad.Escaped = true;
        pad.AnswerWareNumber = 0;
        if (!Host().ShowWareEntryPad(target, pad) || pad.Escaped || folioNumber < 1)
            break;
        const int pieces = static_cast<int>(pad.AnswerPieces);
        if (pieces == 0 || pad.AnswerAmount == TCurrency() || pad.AnswerWareNumber == 0)
            break;
        controller->FolioMX().CreateTransaction(pad.AnswerWareNumber, pad.AnswerAmount, pieces, QString());
        posted = true;
        if (!untilEscape)
            break;
    }
    return posted;
}

// A code is tried against the department's ware list as the article number cut out of a valid
// 13-digit code, and failing that as it was read. A match is posted; without one the whole list is
// logged and the user is told.
void TFolioCX::DoBarcodeRead(QObject* ASender, const QString& ARawCode)
{
    QObject* window = ASender && Host().KindOf(ASender) == IFolioClientHost::ckFolio ? ASender
                                                                                     : Host().FolioOwnerOf(ASender);
    TFolioXX* controller = window ? Host().FolioXXOf(window) : nullptr;
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    const QString digits = TString::StripInvalidChars(ARawCode, QStringLiteral("0123456789"), QString());
    int prefix = 0, artNo = 0, qty = 0;
    const bool valid = TString::ModulusGtin13(digits, prefix, artNo, qty);
    const bool weighed = valid && prefix >= 20 && prefix <= 24;
    // A folio that no ware button posted to yet is given the department's list,
    // in which its posting finds the ware.
    if (!manager.DepartmentWareList) {
        TWareFX& list = (manager.DataModule ? *manager.DataModule : TVendrixDataModule::Shared()).DepartmentWareList();
        if (!list.Client().Active())
            list.Client().Open();
        manager.DepartmentWareList = &list;
    }
    TWareFX* wares = manager.DepartmentWareList;
    QString searched;
    bool found = false;
    int wareNumber = 0;
    const auto logRead = [&] {
        Log().Add(letInfo, QStringLiteral("TFolioCX.DoBarcodeRead"),
                  QStringLiteral("RMod;BarcodeOut;BarcodeIn;WareNumber;Prefix;ArtNo;Qty"),
                  TConstArray{valid, searched, ARawCode, wareNumber, prefix, artNo, qty}, ppsBasic);
    };
    try {
        if (valid && wares) {
            searched = QString::number(artNo);
            found = wares->FindByBarcode(searched);
            // Setting the article number to 0 is what sends a code outside prefixes 20 to 24 to
            // the plain posting further down; left above 0, its quantity digits would be posted
            // too. The number read is saved for the log line.
            if (!weighed) {
                const int artNoRead = artNo;
                artNo = 0;
                if (found)
                    Log().Add(letError, QStringLiteral("TFolioCX.DoBarcodeRead Unknown Prefix"),
                              FormatText(QStringLiteral("ArtNo= %d"), {artNoRead}));
            }
        }
        if (!found && wares) {
            searched = ARawCode;
            found = wares->FindByBarcode(searched);
        }
        if (found) {
            wareNumber = WareField(*wares, "WareNumber").toInt();
            if (artNo > 0)
                manager.CreateWare(wareNumber, 1, prefix, TCurrency::FromInt(qty));
            else
                manager.CreateWare(wareNumber, controller->Multiple);
        }
    } catch (...) {
        logRead();
        throw;
    }
    logRead();
    if (found)
        return;
    QStringList lines;
    if (wares && wares->ActiveDataset().Active()) {
        TDataSet& rows = wares->ActiveDataset();
        // Walking through the rows moves the position of a list that postings also use, so the
        // current row is noted here and set again after the loop.
        const int mark = rows.RecNo();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QStringList fields;
            for (int i = 0; i < rows.FieldCount(); ++i)
                fields << rows.FieldValue(i).toString();
            lines << fields.join(QLatin1Char('|'));
        }
        if (mark >= 0)
            rows.SetRecNo(mark);
    }
    Log().Add(letError, QStringLiteral("TFolioCX.DoBarcodeRead_DepartmentWareList"), lines);
    TDialog::MessageDLGCenter(
        window,
        FormatText(
            Tr("Ware with barcode '%s' in department '%s' not found (Raw input barcode '%s').\rPlease update the "
               "ware supposed to have the barcode value on wares.advanced in management module."),
            {searched, GetLoginSMX()->DepartmentName(), ARawCode}),
        mtError, TMsgDlgButtons{mbOK});
}

} // namespace vendrix
