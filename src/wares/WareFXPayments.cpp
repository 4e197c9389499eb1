// The payment wares of TWareFX: their selections, the shared payment lists, the
// ware record of a payment and the card-type lookup.

#include "wares/WareFX.h"

#include "core/NumberList.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "wares/SharedList.h"

namespace vendrix {

namespace {

// The wares offered as payments besides those with a payment type.
const QString kTransferOrDiscountButton =
    QStringLiteral("Ware.Type IN (%1,%2)").arg(int(wtTransfer)).arg(int(wtDiscountBtn));

// "AND (<payment wares> OR <transfer wares>)": every payment ware, or those not of
// an excluded type.
QString PaymentOrTransferCondition(TSetOfPaymentTypes AExclPaymentTypeSet, const QString& ATransfer)
{
    // Once types are excluded, the set alone decides and the test for above 0 is gone. A caller
    // that wants wares with Payment 0 kept out must have that value in the set. A NULL payment
    // fails both forms.
    const QString payment = AExclPaymentTypeSet.IsEmpty()
                                ? QStringLiteral("Ware.Payment > 0")
                                : QStringLiteral("Ware.Payment NOT IN (%1)").arg(FromSetOfToStr(AExclPaymentTypeSet));
    // The parentheses keep the OR inside this criterion; without them it would override the other
    // criteria joined by AND.
    return QStringLiteral("AND (%1 OR %2)").arg(payment, ATransfer);
}

// Narrower than kTransferOrDiscountButton: selections that use this condition do not let discount
// buttons in by their type.
const QString kTransferWare = QStringLiteral("Ware.Type = %1").arg(int(wtTransfer));

// The condition that the ware's currency (a left-joined Countries) is not the euro.
const QString kNotEuro = QStringLiteral("AND COALESCE(Countries.MemberOfEUMoney, 0) = 0");

// The card type whose wares serve card types without wares of their own.
constexpr int kGenericCardType = 99;

} // namespace

// A negative ADepartment means no restriction by department, while 0 and above brings in the
// placeholder and binds the number. The method prepares the statement but does not open it; the
// shared lists below open it themselves or leave that to their caller.
void TWareFX::SelectPayment(int ADepartment, TSetOfPaymentTypes AExclPaymentTypeSet, bool AActive,
                            const QString& AHotelCSV)
{
    // PK_Department is the name used by the placeholder in the select text and by SetAsInteger at
    // the end; all three have to agree.
    AddParamColumn(QStringLiteral("SortNumber"), QStringLiteral("PK_Department"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPayment"),
                    QStringLiteral("SELECT Ware.*, WG.SortNumber AS WaregroupSortNumber FROM Ware") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON Ware.WareGroupNumber = WG.WareGroupNumber"));
    // The department is a parameter of the select text, so that it is bound and
    // never taken for a criterion of the column.
    if (ADepartment >= 0)
        SelectSQL().Add(QStringLiteral("WHERE Ware.WareNumber IN (SELECT WareNumber FROM WareDepartmentsXtab"
                                       " WHERE Type = 1 AND WareDepartmentsXtab.FK_Department = :PK_Department)"));
    // PaymentInclDeleted runs this method repeatedly on the same object, so old criteria have to
    // go before the new ones are added.
    WhereSQL().Clear();
    WhereSQL().Add(PaymentOrTransferCondition(AExclPaymentTypeSet, kTransferOrDiscountButton));
    // A subselect is used instead of further joins, so a ware linked to several departments of the
    // hotels still appears once. It repeats the payment or transfer test without the discount
    // buttons, so a discount button with Payment 0 passes just when no hotel list is given.
    if (!AHotelCSV.isEmpty()) {
        const QString hotels = CheckedNumberList(AHotelCSV, ClassName(), QStringLiteral("SelectPayment"));
        // Keeps the text as passed in, not the checked numbers, because PaymentInclDeleted
        // compares it with its own argument.
        LastHotelCSV = AHotelCSV;
        // A list "3,5" becomes IN (3,5). If no number is left after the check, IN (NULL) matches
        // no row, whereas empty parentheses would not be valid SQL.
        WhereSQL().Add(QStringLiteral(
                           "AND Ware.WareNumber IN (SELECT W1.WareNumber FROM Ware W1"
                           " INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = W1.WareNumber AND WDX.Type = 1"
                           " INNER JOIN Departments D ON D.PK_Department = WDX.FK_Department AND D.HotelNumber IN (%1)"
                           " WHERE (W1.Payment > 0 OR W1.Type = %2))")
                           .arg(hotels.isEmpty() ? QStringLiteral("NULL") : hotels)
                           .arg(int(wtTransfer)));
    }
    if (AActive)
        SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY WG.SortNumber, Ware.SortNumber"));
    CreateSQL();
    // The value is set after CreateSQL, when the statement with its placeholder has been put
    // together, and just in the case where the placeholder was added.
    if (ADepartment >= 0)
        SetAsInteger(QStringLiteral("PK_Department"), ADepartment);
}

// Returns a row per ware and department link, so the same ware repeats with different
// FK_Department values. Unlike SelectPayment, it delivers all departments at once and leaves the
// choice to the reader.
void TWareFX::SelectPaymentForDepartments()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPaymentForDepartments"),
                    QStringLiteral("SELECT Ware.*, WG.SortNumber AS WaregroupSortNumber, WDX.FK_Department FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON Ware.WareGroupNumber = WG.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber AND WDX.Type = 1"));
    WhereSQL().Add(QStringLiteral("AND (Ware.Payment > 0 OR %1)").arg(kTransferWare));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.Type DESC, Ware.SortNumber"));
}

// Returns the wares per hotel record. A ware linked to two departments of hotel 1 and one of hotel
// 2 gives two rows if each hotel has one matching Customer row, since DISTINCT merges the two
// equal rows of hotel 1.
void TWareFX::SelectAllPaymentWareGroups(TSetOfPaymentTypes AExclPaymentTypeSet)
{
    ClearSQL(false);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllPaymentWareGroups"),
                    QStringLiteral("SELECT DISTINCT Ware.WareNumber, Ware.WareName, Ware.CountryNumber, C.HotelNumber,"
                                   " C.LastName, Ware.Type, Ware.SortNumber FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber AND WDX.Type = 1"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Departments D ON D.PK_Department = WDX.FK_Department"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Customer C ON C.HotelNumber = D.HotelNumber AND ") + HotelKindCondition(QStringLiteral("C")));
    // A left join, so that wares without a country stay in; their missing MemberOfEUMoney counts
    // as 0 in kNotEuro.
    SelectSQL().Add(QStringLiteral("  LEFT JOIN Countries ON Countries.CountryNumber = Ware.CountryNumber"));
    WhereSQL().Add(PaymentOrTransferCondition(AExclPaymentTypeSet, kTransferWare));
    WhereSQL().Add(kNotEuro);
    SelectOnlyActive();
    // The sort columns all appear in the select list, which many databases demand of a SELECT
    // DISTINCT.
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.Type DESC, Ware.SortNumber, Ware.WareNumber"));
}

void TWareFX::SelectForNameHotelSetup(int ADepartment, TSetOfPaymentTypes AExclPaymentTypeSet)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForNameHotelSetup"),
                    QStringLiteral("SELECT Ware.*, Countries.CurrencyCode FROM Ware"));
    SelectSQL().Add(QStringLiteral("  LEFT JOIN Countries ON Countries.CountryNumber = Ware.CountryNumber"));
    // The link is tested in a subselect, which keeps one row per ware. The department is an int
    // written into the text, so no parameter has to be bound before opening.
    if (ADepartment >= 0)
        WhereSQL().Add(QStringLiteral("AND Ware.WareNumber IN (SELECT WareNumber FROM WareDepartmentsXtab"
                                      " WHERE Type = 1 AND FK_Department = %1)")
                           .arg(ADepartment));
    // Produces the same text as PaymentOrTransferCondition with kTransferWare, so a change to the
    // rule there concerns this place too.
    WhereSQL().Add(AExclPaymentTypeSet.IsEmpty()
                       ? QStringLiteral("AND (Ware.Payment > 0 OR %1)").arg(kTransferWare)
                       : QStringLiteral("AND (Ware.Payment NOT IN (%1) OR %2)")
                             .arg(FromSetOfToStr(AExclPaymentTypeSet), kTransferWare));
    // Relies on the join of Countries above; without it the condition names an unknown table.
    WhereSQL().Add(kNotEuro);
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.Type DESC, Ware.SortNumber"));
}

// Pairs each payment or transfer ware with the customer number of the hotels it is linked to. The
// link type is not tested and no active condition is added, so links of all types count and
// deleted wares are not filtered out here.
void TWareFX::SelectWithHcn()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHcn"),
                    QStringLiteral("SELECT DISTINCT Ware.WareNumber, Ware.WareName, Ware.Payment, HC.CustomerNumber FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Departments D ON D.PK_Department = WDX.FK_Department"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Customer HC ON HC.HotelNumber = D.HotelNumber AND ")
                    + HotelKindCondition(QStringLiteral("HC")));
    WhereSQL().Add(QStringLiteral("AND (Ware.Payment > 0 OR %1)").arg(kTransferWare));
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareNumber"));
}

void TWareFX::SelectWareWithTransferTypes(int ADepartmentNumber)
{
    // The department does not narrow the selection. FK_Department is part of the result, so a
    // reader can pick the rows by it.
    Q_UNUSED(ADepartmentNumber)
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareWithTransferTypes"),
                    QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, Ware.Type, WG.WareGroupNumber, WG.Text,"
                                   " WDXT.Type AS LinkType, WDXT.FK_Department FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WDXT ON WDXT.WareNumber = Ware.WareNumber"));
    // Wares of the transfer type count through links of type 1, but wares with the transfer
    // payment count through links of all types. LinkType in the result tells the rows apart.
    WhereSQL().Add(QStringLiteral("AND ((%1 AND WDXT.Type = 1) OR Ware.Payment = %2)")
                       .arg(kTransferWare)
                       .arg(int(ptTransfer)));
}

// Supplies the rows that LocateCreditCardExt searches: Number, WareNumber, FK_Department and
// CustomerNumber are its lookup fields and must stay in the select list under these names.
void TWareFX::SelectCreditCard()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCreditCard"),
                    QStringLiteral("SELECT CCT.Number, WG.SortNumber AS WaregroupsSortNumber, Ware.WareGroupNumber,"
                                   " Ware.WareNumber, Ware.SortNumber, Ware.PriceInPercent, Ware.Price, Ware.Payment,"
                                   " Ware.WareName, WSX.FK_Department, C.CustomerNumber FROM Ware"));
    // An inner join, so a payment ware without a card type is absent from the list and cannot be
    // found by ware number there either.
    SelectSQL().Add(QStringLiteral("  INNER JOIN CreditCardTypeWareXTab CCTW ON CCTW.WareNumber = Ware.WareNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN CreditCardType CCT ON CCTW.CreditCardTypeID = CCT.CreditCardTypeID"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON Ware.WareGroupNumber = WG.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WSX ON Ware.WareNumber = WSX.WareNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Departments D ON WSX.FK_Department = D.PK_Department"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Customer C ON D.HotelNumber = C.HotelNumber AND COALESCE(C.MarkAsDeleted, 0) = 0 AND ")
                    + HotelKindCondition(QStringLiteral("C")));
    // The conditions are part of the select text and not of WhereSQL, so no further join can be
    // appended after this line.
    SelectSQL().Add(QStringLiteral("WHERE Ware.Payment > 0 AND Ware.MarkAsDeleted IS NULL AND WSX.Type = 1"));
}

// Searches this object's own list, which must supply the columns read below, such as the
// WaregroupSortNumber alias that SelectPayment selects. On failure WareNumber becomes 0 and the
// note is empty, while the other record fields keep what the caller had in them.
bool TWareFX::GetPaymentInfo(int AWareNumber, TWareRecord& AWareRecord, QString& ANote)
{
    ANote.clear();
    // The filter is set aside for the search and put back as it was, also when the
    // search fails.
    struct TFilterAside {
        TBasicClient* Client = nullptr;
        // Runs on each way out of the method, exceptions included. Client stays null if no filter
        // was on, so a filter that was off is not switched on.
        ~TFilterAside()
        {
            if (Client)
                Client->SetFiltered(true);
        }
    } aside;
    // With the filter active, a ware it hides would be reported as not found. HasClient is asked
    // first, so Client is not touched on a list that has none.
    if (HasClient() && Client().Filtered()) {
        Client().SetFiltered(false);
        aside.Client = &Client();
    }
    if (!MoveTo(*FNumberIndex, QStringLiteral("WareNumber"), QString::number(AWareNumber))) {
        AWareRecord.WareNumber = 0;
        return false;
    }
    AWareRecord.WareGroupNumber = GetAsInteger(QStringLiteral("WareGroupNumber"));
    AWareRecord.WareGroupSortNumber = GetAsInteger(QStringLiteral("WaregroupSortNumber"));
    AWareRecord.WareNumber = GetAsInteger(QStringLiteral("WareNumber"));
    AWareRecord.WareSortNumber = GetAsInteger(QStringLiteral("SortNumber"));
    AWareRecord.Text = GetAsString(QStringLiteral("WareName"));
    AWareRecord.PaymentType = PaymentTypeOf(GetAsInteger(QStringLiteral("Payment")));
    AWareRecord.Price = GetAsCurrency(QStringLiteral("Price"));
    AWareRecord.PriceInPercent = GetAsBoolean(QStringLiteral("PriceInPercent"));
    AWareRecord.AllowZeroPrice = GetAsBoolean(QStringLiteral("AllowZeroPrice"));
    // Not all selections carry this column. Where it is absent, the caller's AutoCheckoutFtSet
    // stays as it was.
    if (ActiveDataset().FieldExists(QStringLiteral("AutoCheckout")))
        AWareRecord.AutoCheckoutFtSet = AutoCheckoutFolioTypes(GetAsString(QStringLiteral("AutoCheckout")));
    ANote = GetAsString(QStringLiteral("Note"));
    // -1 stands for no country. It remains for payments that are not currencies, and for a
    // currency ware whose CountryNumber is 0 or less.
    AWareRecord.CountryNumber = -1;
    if (AWareRecord.PaymentType == ptCurrency) {
        // For a currency the ware's own price, read above, is replaced by a fixed 100.
        AWareRecord.Price = TCurrency::FromInt(100);
        const int country = GetAsInteger(QStringLiteral("CountryNumber"));
        if (country > 0)
            AWareRecord.CountryNumber = country;
    }
    return true;
}

// Tries matches from the most specific to the most general and stops at the first hit. The answer
// is the cursor position in the dataset, so the caller reads the ware from the current row, and
// just after a true result, since failed attempts may follow a lookup that moved the cursor.
bool TWareFX::LocateCreditCardExt(int ACardTypeNumber, int APaymentWareNumber, int ADepartmentId, int AHotelId)
{
    TDataSet& cards = CurrentDataset();
    if (!cards.Active())
        return false;
    const bool perHotel = THotelSetupTX::SettingBool(hsBookkeepingPerHotel, AHotelId);
    const auto at = [&cards](const char* AFields, const QVariantList& AValues) {
        return cards.Locate(QLatin1String(AFields), AValues);
    };
    // The short circuit matters: a later Locate would move the cursor off the better match. For
    // card type 4, ware 210, department 12 and hotel 1, the order is 4 with 210 in 12, then 4 in
    // 12 with some ware, then 4 at hotel 1.
    if (at("Number;WareNumber;FK_Department", {ACardTypeNumber, APaymentWareNumber, ADepartmentId})
        || at("Number;FK_Department", {ACardTypeNumber, ADepartmentId})
        || at("Number;CustomerNumber", {ACardTypeNumber, AHotelId}))
        return true;
    // With bookkeeping per hotel this step is barred, because the row found could belong to
    // another hotel.
    if (!perHotel && at("Number", {ACardTypeNumber}))
        return true;
    // The first lookup serves as a mere test of whether the card type exists at all; its row is
    // not taken as the answer.
    if (perHotel) {
        // A card type with wares at other hotels only goes on to the payment ware;
        // one without any ware takes the generic card type of the department or hotel.
        if (!at("Number", {ACardTypeNumber})
            && (at("Number;FK_Department", {kGenericCardType, ADepartmentId})
                || at("Number;CustomerNumber", {kGenericCardType, AHotelId})))
            return true;
    } else if (at("Number", {kGenericCardType})) {
        return true;
    }
    // From here on the card type no longer counts and the payment ware itself is looked for, first
    // in the department.
    if (at("WareNumber;FK_Department", {APaymentWareNumber, ADepartmentId}))
        return true;
    // The ware in whichever department is the last resort, again barred when each hotel keeps its
    // own books.
    return !perHotel && at("WareNumber", {APaymentWareNumber});
}

// Uses the list that includes deleted wares, so a ware deleted since still gets its payment type.
// An unknown number gives ptNotDefined. The search moves the position of the shared list.
TPaymentType TWareFX::GetPaymentType(int AWareNumber)
{
    TWareFX& list = SharedPaymentInclDeleted();
    return list.Find(AWareNumber) ? PaymentTypeOf(list.GetAsInteger(QStringLiteral("Payment"))) : ptNotDefined;
}

// Payment lists

TWareFX& TWareFX::ReopenedList(const QString& AName, void (*ASelect)(TWareFX&))
{
    // ASelect just prepares the statement; opening is left to the check below, so a list that was
    // closed in the meantime is opened again on the next call. A plain function pointer is taken,
    // so the lambdas passed in cannot capture anything.
    TWareFX& list = SharedWaresList<TWareFX>(AName, [ASelect](TWareFX& made) { ASelect(made); });
    if (!list.Client().Active())
        list.Client().Open();
    return list;
}

// Holds the active payment wares of all departments. Opening is part of the setup function here,
// with no check afterwards as in ReopenedList.
TWareFX& TWareFX::SharedPayment()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedPayment"), [](TWareFX& list) {
        list.SelectPayment(-1, {}, true, QString());
        list.Client().Open();
    });
}

TWareFX& TWareFX::SharedPaymentInclDeleted()
{
    return ReopenedList(QStringLiteral("TWareFX.SharedPaymentInclDeleted"),
                        [](TWareFX& list) { list.SelectPayment(-1, {}, false, QString()); });
}

// One list serves all hotel lists, so a reference handed out earlier shows other rows after a call
// with another AHotelCSV. The comparison is by text: "1,2" and "2,1" count as different and cause
// a new selection.
TWareFX& TWareFX::PaymentInclDeleted(const QString& AHotelCSV)
{
    struct TSelected {
        // Tells a list that was never selected from one selected without hotels. On the first call
        // with an empty AHotelCSV the text comparison alone could see no difference and skip the
        // selection.
        bool Done = false;
    };
    TSelected& selected = SharedWaresList<TSelected>(QStringLiteral("TWareFX_PaymentInclDeleted_Selected"),
                                                     [](TSelected&) {});
    TWareFX& list = SharedWaresList<TWareFX>(QStringLiteral("TWareFX_PaymentInclDeleted"), [](TWareFX&) {});
    if (!selected.Done || list.LastHotelCSV != AHotelCSV) {
        // An open list would keep its old rows, and the check for Active below would then not load
        // the new ones.
        list.Client().Close();
        list.Close();
        // SelectPayment records the text just for a non-empty list, so it has to be set here as
        // well. Otherwise, going from "1" to "" and back to "1" would find "1" still recorded and
        // return the unrestricted rows.
        list.LastHotelCSV = AHotelCSV;
        list.SelectPayment(-1, {}, false, AHotelCSV);
        // Set last, so that an exception in the first selection leaves the flag false and the next
        // call tries again.
        selected.Done = true;
    }
    if (!list.Client().Active())
        list.Client().Open();
    return list;
}

TWareFX& TWareFX::DepartmentPaymentList()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_DepartmentPaymentList"), [](TWareFX& list) {
        // Department 0 is enough to bring the placeholder into the statement. The list is not
        // opened here: the caller sets PK_Department to the wanted department and opens it.
        list.SelectPayment(0, {ptNotDefined, ptCheckInDeposit, ptWantedDeposit, ptNoCredit}, true, QString());
    });
}

TWareFX& TWareFX::SharedAccountReceivable()
{
    // Narrows in two steps, first to the wares of payment groups and then to the one payment type,
    // before the list is opened.
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedAccountReceivable"), [](TWareFX& list) {
        list.SelectByWareGroupType({wgtpayment});
        list.SearchByPaymentTypes({ptAccountReceivable});
        list.Client().Open();
    });
}

TWareFX& TWareFX::SharedCreditCard()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedCreditCard"), [](TWareFX& list) {
        list.SelectCreditCard();
        list.Client().Open();
    });
}

// Text counts as a list of folio types just when it begins with a semicolon: ";1;2" is parsed,
// while "1" and an empty text give an empty set.
TFolioTypeSet AutoCheckoutFolioTypes(const QString& AAutoCheckout)
{
    return AAutoCheckout.startsWith(QLatin1Char(';')) ? StrToFolioTypeSet(AAutoCheckout, false) : TFolioTypeSet();
}

} // namespace vendrix
