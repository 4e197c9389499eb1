/*
 * Fills a hotel database that holds only its supervisor with a small bar that can sell at once:
 * department, accounts, 30 wares in four groups, payments, a discount, a cashier with a PIN and
 * the output rules of one terminal. Write does it all in one unit of work, inserting rows in the
 * order in which they refer to each other and passing each new key on to the next step. The
 * helpers work in the state they are given and leave the commit to its owner. The TWritten that
 * Write returns carries the keys with which the later methods add further printing to the same
 * hotel.
 */
#include "support/SampleHotel.h"
#include "support/SampleHotelRows.h"

#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/SystemCL.h"
#include "core/TemplateTexts.h"
#include "data/XState.h"
#include "diagnostics/LogOrvantaFX.h"
#include "documents/PrinterTypeTemplateXtabFX.h"
#include "documents/TemplateFX.h"
#include "documents/TemplateTL.h"
#include "folio/store/AccountFX.h"
#include "folio/store/AccountKL.h"
#include "folio/store/AccountVatGroupFX.h"
#include "folio/store/CurrencyFX.h"
#include "folio/store/CurrencyRateFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "schema/fx/BaseCancellationCodesFX.h"
#include "schema/fx/BaseCountriesFX.h"
#include "schema/fx/BaseCountryCurrencyXTabFX.h"
#include "schema/fx/BaseCountryFX.h"
#include "schema/fx/BaseCountryGroupsFX.h"
#include "schema/fx/BasePersonelAccessFX.h"
#include "schema/fx/BasePersonelFX.h"
#include "schema/fx/BasePersonelHotelXTabFX.h"
#include "schema/fx/BaseTerminalsFX.h"
#include "schema/fx/BaseTransactionsFX.h"
#include "schema/fx/BaseWareGroupsDepartmentsXtabFX.h"
#include "session/LoginInfo.h"
#include "session/PersonnelFX.h"
#include "session/output/OutputKinds.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterSetupFX.h"
#include "session/output/PrinterTypeFX.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"
#include "types/PaymentType.h"
#include "wares/DepartmentFX.h"
#include "wares/PersonelDepartmentsXtabFX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"
#include "wares/WareTL.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <vector>

namespace vendrix {

namespace {

// Given to the row classes that ask for a class name and to the exceptions raised here.
const QString kClass = QStringLiteral("TSampleHotel");

using sample::IdentityOf;
using sample::NextNumber;

struct TSampleWare {
    const char* Name;
    // Kept as text and parsed by TCurrency, so that a price of four decimals such as 0.1490 does
    // not pass through a floating-point number.
    const char* Price;
};

struct TSampleGroup {
    const char* Text;
    TColor Color;
    int VatSlot; // the hotel's VAT rate slot of its revenue account (1: 25 %, 2: 11 % by default)
    // The order counts: a ware's position gives its PLU, its sort number and its bar code.
    std::vector<TSampleWare> Wares;
};

// 6 + 8 + 8 + 8 wares; the last of the shop is sold by weight: a weight code
// posts its grams at the ware's price, so that price is the price of a gram
// (149.00 a kg).
const std::vector<TSampleGroup>& Groups()
{
    // Built on the first call and shared afterwards. A group or ware put in the middle moves the
    // numbers of those behind it: Club sandwich is the first ware of the third group and the
    // fifteenth of all, so it has PLU 301 and sort number 15. Append new entries at the end of the
    // table if known codes must stay as they are.
    static const std::vector<TSampleGroup> groups = {
        {"Hot drinks",
         RGBColor(176, 112, 64),
         1,
         {{"Coffee", "32.00"},
          {"Tea", "28.00"},
          {"Espresso", "30.00"},
          {"Cappuccino", "38.00"},
          {"Caffe latte", "40.00"},
          {"Hot chocolate", "36.00"}}},
        {"Cold drinks",
         RGBColor(64, 128, 208),
         1,
         {{"Mineral water", "28.00"},
          {"Soda", "30.00"},
          {"Orange juice", "35.00"},
          {"Draught beer", "62.00"},
          {"Lager", "55.00"},
          {"Cider", "58.00"},
          {"House wine", "75.00"},
          {"Sparkling wine", "85.00"}}},
        {"Food",
         RGBColor(80, 160, 80),
         2,
         {{"Club sandwich", "125.00"},
          {"Burger", "145.00"},
          {"Caesar salad", "115.00"},
          {"Soup of the day", "85.00"},
          {"Fish and chips", "155.00"},
          {"Pasta", "135.00"},
          {"Cheese plate", "95.00"},
          {"French fries", "45.00"}}},
        {"Shop",
         RGBColor(232, 152, 48),
         1,
         {{"Chocolate bar", "18.00"},
          {"Crisps", "25.00"},
          {"Toothbrush", "20.00"},
          {"Postcard", "12.00"},
          {"Newspaper", "35.00"},
          {"Umbrella", "149.00"},
          {"Sunscreen", "89.00"},
          {"Pick and mix", "0.1490"}}},
    };
    return groups;
}

// EAN-13 with its check digit: the first twelve digits weighted 1, 3, 1, 3, …
QString Ean13(const QString& ATwelveDigits)
{
    // Expects exactly twelve decimal digits, since positions 0 to 11 are read without a check. For
    // 579000000001 the sum is 5 + 3*7 + 9 + 3*1 = 38, the check digit 2 and the whole code
    // 5790000000012.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (ATwelveDigits.at(i).digitValue()) * (i % 2 == 0 ? 1 : 3);
    // The outer remainder covers a sum that is already a multiple of ten: 40 gives 10 - 0 = 10,
    // which must become the single digit 0.
    return ATwelveDigits + QString::number((10 - sum % 10) % 10);
}

// The euro as a country of the currency list with its rate (kroner for 100 euro),
// so that the euro payment ware has a currency and a rate from the business date
// on. Gives the country number the ware names.
int AddEuro(TDbState* AState, const QDate& ABusinessDate, int AUserIDNumber)
{
    // The rows form a chain in which each needs the key of an earlier one: country group, country,
    // country link, currency, the pair of link and currency, and last the rate. The order of the
    // inserts can't be changed freely.
    TBaseCountryGroupsFX group(AState, kClass);
    group.Insert();
    group.Properties().SetGroupName(QStringLiteral("Europe"));
    group.Properties().SetGroupCode(QStringLiteral("EU"));
    group.ExecSQL();
    const int groupNumber = IdentityOf(group, "country group");

    TBaseCountriesFX country(AState, kClass);
    country.Insert();
    country.Properties().SetCountryGroupNumber(groupNumber);
    country.Properties().SetCountryName(QStringLiteral("Euro area"));
    country.Properties().SetCountryCode(QStringLiteral("EU"));
    country.Properties().SetCurrencyCode(QStringLiteral("EUR"));
    country.Properties().SetCurrencyName(QStringLiteral("Euro"));
    country.Properties().SetMemberOfEU(true);
    country.Properties().SetMemberOfEUMoney(true);
    country.ExecSQL();
    const int countryNumber = IdentityOf(country, "country");

    // The currency is not tied to the country row itself but to this link row, so two numbers are
    // in play from here on: countryNumber for the ware and countryKey for the currency.
    TBaseCountryFX link(AState, kClass);
    link.Insert();
    link.Properties().SetFK_OldCountry(countryNumber);
    link.ExecSQL();
    const int countryKey = IdentityOf(link, "country link");

    TCurrencyFX currency(AState);
    currency.Insert();
    currency.Properties().SetCurrencyCode(QStringLiteral("EUR"));
    currency.ExecSQL();
    const int currencyKey = IdentityOf(currency, "currency");

    TBaseCountryCurrencyXTabFX uses(AState, kClass);
    uses.Insert();
    uses.Properties().SetFK_Country(countryKey);
    uses.Properties().SetFK_Currency(currencyKey);
    uses.ExecSQL();

    // One figure serves all five rate columns below. At 745.50 kroner for 100 euro, a note of 20
    // euro is worth 20 * 745.50 / 100 = 149.10 kroner.
    const TCurrency rate = TCurrency::FromString(QStringLiteral("745.50")).value();
    // The log entry comes before the rate because the rate row refers to it by key. It is written
    // in the name of the user passed in, for whom Write gives the supervisor.
    const int log = TLogOrvantaFX::Log(AState, QDateTime::currentDateTime(), AUserIDNumber,
                                       QStringLiteral("Sample hotel: the euro at 745.50"));
    TCurrencyRateFX rates(AState);
    rates.Insert();
    rates.Properties().SetFK_Currency(currencyKey);
    rates.Properties().SetFK_Log(log);
    // Midnight at the start of the business date, so the rate covers that whole day. The hotel's
    // date is used here, which may differ from the computer's clock that stamps the log entry.
    rates.Properties().SetDateStamp(QDateTime(ABusinessDate, QTime(0, 0)));
    rates.Properties().SetProduct(rate);
    rates.Properties().SetExchange_(rate);
    rates.Properties().SetBank(rate);
    rates.Properties().SetSettlement(rate);
    rates.ExecSQL();
    // The number of the country row, not the key of its link: it is what AddWare stores as the
    // ware's country.
    return countryNumber;
}

// The department's first free character of the department alphabet.
QString FreeDepartmentNumber(TDbState* AState)
{
    // Gathers the first character of every existing department number in one string, then takes
    // the first character of the alphabet that is not in it. With A and C taken and an alphabet
    // starting A, B, C the result is B. An empty number adds nothing.
    TDepartmentFX departments(AState);
    departments.Open();
    QString used;
    for (departments.First(); !departments.Eof(); departments.Next())
        used += departments.FieldByName(QStringLiteral("DepartmentNumber")).toString().left(1);
    departments.Close();
    for (const QChar c : TDepartmentFX::DepartmentStr())
        if (!used.contains(c))
            return QString(c);
    // Reached only when the whole alphabet is used up. The exception leaves Write before its
    // commit.
    throw EOrvantaException(kClass, QStringLiteral("Write"), QStringLiteral("Every department character is taken"));
}

int TerminalNumberOf(TDbState* AState, const QString& AName)
{
    {
        // A name set before Open acts as the search condition. The terminal's existing row is
        // reused, so running the sample for a known terminal adds no second row of that name. The
        // inner block ends the query before the insert begins.
        TBaseTerminalsFX known(AState, kClass);
        known.Properties().SetName(AName);
        known.Open();
        if (!known.Eof())
            return known.FieldByName(QStringLiteral("TerminalNumber")).toInt();
    }
    TBaseTerminalsFX terminal(AState, kClass);
    terminal.Insert();
    terminal.Properties().SetName(AName);
    terminal.Properties().SetNightAuditRunning(false);
    terminal.ExecSQL();
    return IdentityOf(terminal, "terminal");
}

// The printer type of a document kind: the database's own when it has one.
int PrinterTypeOf(TDbState* AState, TDocumentType AKind)
{
    {
        // Two numbers must be kept apart here: the document kind, which is searched for and stored
        // as PrinterTypeNumber, and the row's own key PkPrinterType, which is returned. Callers
        // pass the key on, although the setters of the rule and the template link that receive it
        // are also called SetPrinterTypeNumber.
        TPrinterTypeFX known(AState);
        known.Properties().SetPrinterTypeNumber(AKind);
        known.Open();
        if (!known.Eof())
            return known.FieldByName(QStringLiteral("PkPrinterType")).toInt();
    }
    TPrinterTypeFX type(AState);
    type.Insert();
    type.Properties().SetPrinterTypeNumber(AKind);
    // The kind indexes the table of names directly, so it must be a value that the table covers.
    type.Properties().SetName(DocumentTypeNames[AKind]);
    type.Properties().SetCashNoOfCopies(1);
    type.ExecSQL();
    return IdentityOf(type, "printer type");
}

// Writes one output rule: which device, and where needed which printer and template, serves a
// document kind at a terminal. APrinterType is the key from PrinterTypeOf, not the document kind.
void AddRule(TDbState* AState, int ATerminal, int APrinterType, TOutputDevice ADevice, int APrinter, int APaymentWare,
             int ATemplate, const QString& AName, int ASortNumber)
{
    TPrinterSetupFX rule(AState);
    rule.Insert();
    // For the template, the printer and the payment ware, 0 means none: the column is left unset
    // instead of being given a 0 that would refer to no row.
    if (ATemplate > 0)
        rule.Properties().SetFkTemplate(ATemplate);
    rule.Properties().SetTerminalNumber(ATerminal);
    rule.Properties().SetPrinterTypeNumber(APrinterType);
    rule.Properties().SetOutputDevice(ADevice);
    if (APrinter > 0)
        rule.Properties().SetPrinterNumber(APrinter);
    if (APaymentWare > 0)
        rule.Properties().SetFkWarePayment(APaymentWare);
    rule.Properties().SetName(AName);
    rule.Properties().SetSortNumber(ASortNumber);
    rule.ExecSQL();
}

// The bill's template: a bill is laid out in the receipt layer's own layout, but
// an output rule finds no output without a template of its document kind.
int AddBillTemplate(TDbState* AState, int APrinterType, int AHotelCustomerNumber,
                    const QString& AName = QStringLiteral("Bill"), int AGroup = tg4OutputRule, int AType = 0)
{
    // Writes two rows, the template and its link to the printer type for this hotel, and returns
    // the template's number for AddRule. With the default arguments it is a bill of the
    // output-rule group without a template type; the gift certificates and tickets pass their own
    // names and, for the former, group and type.
    TTemplateFX bill(AState);
    bill.Insert();
    bill.Properties().SetName(AName);
    bill.Properties().SetTemplateGroup(AGroup);
    if (AType > 0)
        bill.Properties().SetTemplateType(AType);
    bill.Properties().SetActive(true);
    bill.ExecSQL();
    const int templateNumber = IdentityOf(bill, "template");
    TPrinterTypeTemplateXtabFX link(AState);
    link.Insert();
    link.Properties().SetFkCustomerHotel(AHotelCustomerNumber);
    link.Properties().SetPrinterTypeNumber(APrinterType);
    link.Properties().SetTemplateNumber(templateNumber);
    link.ExecSQL();
    return templateNumber;
}

// Bills go to PDF files; the drawer hangs on the receipt printer's queue and is
// kicked by its control code for a cash payment and for a drawer opening without
// a sale.
void AddOutputRules(TDbState* AState, int ATerminal, int ACashWare, int AHotelCustomerNumber)
{
    // The drawer is an ordinary printer row with an escape code. It must exist before its rule,
    // which names it by key.
    TPrinterFX drawer(AState);
    drawer.Insert();
    drawer.Properties().SetName(QStringLiteral("Cash drawer"));
    drawer.Properties().SetFullPath(QStringLiteral("cash-drawer"));
    drawer.Properties().SetLocation(TSampleHotel::DepartmentName());
    drawer.Properties().SetEscapeCode(TSampleHotel::DrawerControlCode());
    drawer.ExecSQL();
    const int printer = IdentityOf(drawer, "printer");
    const int sale = PrinterTypeOf(AState, dtSale);
    // Rule 1 sends sales to a file, so it names a template but neither a printer nor a payment
    // ware.
    AddRule(AState, ATerminal, sale, pdFile, 0, 0, AddBillTemplate(AState, sale, AHotelCustomerNumber),
            QStringLiteral("Bills as PDF"), 1);
    // Rule 2 is the reverse: it names the drawer's printer and the cash ware but no template, as
    // nothing is laid out. It hangs on the no-sale kind, not on the sale.
    AddRule(AState, ATerminal, PrinterTypeOf(AState, dtNoSale), pdPrinter, printer, ACashWare, 0,
            QStringLiteral("Cash drawer"), 2);
}

// The cashier may start the till and nothing else of the suite; within the till
// every function is open, as for any user without rights rows.
void GrantTillOnly(TDbState* AState, int AUserIDNumber)
{
    // Each module gets a row of its own, including those that are refused. A module left out of
    // this list gets no row, and so no refusal from here; add new ones to the list to keep the
    // cashier out of them.
    for (const TSelectorAreaFunctions module : {afExecBooking, afExecVendrix, afExecMarketing, afExecManagement,
                                                afExecHotelSetUp, afExecReports, afExecNightAudit, afExecNewVersion}) {
        TBasePersonelAccessFX right(AState, kClass);
        right.Insert();
        right.Properties().SetUserIdNumber(AUserIDNumber);
        right.Properties().SetAreaNumber(ppSelector);
        right.Properties().SetAreaFunctionNumber(module);
        right.Properties().SetAccess(module == afExecVendrix ? alReadWrite : alNoAccess);
        right.ExecSQL();
    }
}

// The hotel (its customer number) that a first start gave the supervisor.
int HotelCustomerOfSupervisor(TDbState* AState, int ASupervisor)
{
    // The first link row found decides. Without one there is no hotel to attach the cashier and
    // the templates to, so Write can't go on.
    TBasePersonelHotelXTabFX supervisor(AState, kClass);
    supervisor.Properties().SetFK_UserIdNumber(ASupervisor);
    supervisor.Open();
    if (supervisor.Eof())
        throw EOrvantaException(kClass, QStringLiteral("Write"), QStringLiteral("The supervisor belongs to no hotel"));
    return supervisor.FieldByName(QStringLiteral("FK_HotelCustomerNumber")).toInt();
}

// The drawer opens on a cash payment only: a card, a transfer or a euro payment
// puts nothing into it.
void OpenDrawerOnCashOnly(TDbState* AState)
{
    // The setting's value is a set of payment types written as text; here it holds the number of
    // ptCash alone. A value already in the database is overwritten, and a missing row is inserted.
    const QString key = TSettingsTable::Record(hsOpenCashBoxPaymentTypeSet).SearchKey;
    const QString cash = QString::number(ptCash);
    if (const std::optional<THotelSetupRow> row = THotelSetupFX::FindRow(AState, key))
        THotelSetupFX::UpdateRow(AState, row->HotelSetUpNumber, cash, QString(), QString());
    else
        THotelSetupFX::InsertRow(AState, key, cash, QString(), QString());
}

// The bar's till reads wares by PLU on its entry pad and by bar code through its
// scanner, and a deleted line keeps the reason the cashier gives.
void TurnOnTheTillsAids(TDbState* AState)
{
    // The three settings are switches, on at "1". Each is looked up first and updated in place, so
    // that a key which already has a row does not get a second one.
    for (const TSetting setting : {hsUsePLUnumbers, hsBarcodeReader, hsEnableDeleteTransactionNote}) {
        const QString key = TSettingsTable::Record(setting).SearchKey;
        if (const std::optional<THotelSetupRow> row = THotelSetupFX::FindRow(AState, key))
            THotelSetupFX::UpdateRow(AState, row->HotelSetUpNumber, QStringLiteral("1"), QString(), QString());
        else
            THotelSetupFX::InsertRow(AState, key, QStringLiteral("1"), QString(), QString());
    }
}

// The reasons a cashier gives for deleting a line; the last asks for a note.
void AddDeletionReasons(TDbState* AState)
{
    // Codes of type 2 are the reasons for deleting or reducing postings.
    constexpr int postingReasons = 2;
    // Listed in the order of their sort numbers, 1 to 3. "Other" comes last and is the one whose
    // NoteRequired is true.
    const struct {
        const char* Text;
        bool NoteRequired;
    } reasons[] = {{"Wrong ware", false}, {"Returned by the guest", false}, {"Other", true}};
    int sort = 0;
    for (const auto& reason : reasons) {
        TBaseCancellationCodesFX code(AState, kClass);
        code.Insert();
        code.Properties().SetCancellationCodeType(postingReasons);
        code.Properties().SetText(QString::fromLatin1(reason.Text));
        code.Properties().SetNoteRequired(reason.NoteRequired);
        // Raised before use, so the first reason gets 1 and not 0.
        code.Properties().SetSortNumber(++sort);
        code.Properties().SetMarkAsDeleted(false);
        code.ExecSQL();
    }
}

QString RandomPin()
{
    // The bound is exclusive, so the draw runs from 0 to 999999 and is padded to six digits: 42
    // becomes 000042. It comes from the system's generator, which needs no seed.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

} // namespace

namespace sample {

// The caller chooses the account number, which is also the return value, so that calls can be
// chained by number. AVatAccount and AVatGroup may be 0 for an account without VAT. Food sales,
// for example, passes the VAT account, slot 2 and the reduced group.
int AddAccount(TDbState* AState, int ANumber, const QString& AText, TAccountType AType, int AVatAccount, int AVatSlot,
               int AVatGroup)
{
    TAccountFX account(AState);
    account.Insert();
    account.Properties().SetAccountNumber(ANumber);
    account.Properties().SetAccountText(AText);
    account.Properties().SetAccountType(AType);
    // Revenue is a result account; VAT, payments, debtors and differences are
    // balance accounts.
    account.Properties().SetBalance(AType == atWare ? abResult : abBalance);
    // The slot has a meaning only together with a VAT account, so the two are written together or
    // not at all; a slot given without an account is ignored.
    if (AVatAccount > 0) {
        account.Properties().SetVatAccountNumber(AVatAccount);
        account.Properties().SetVATValueNumber(AVatSlot);
    }
    if (AVatGroup > 0)
        account.Properties().SetFkAccountVatGroup(AVatGroup);
    account.ExecSQL();
    return ANumber;
}

// Returns the key the database gave the row, unlike AddAccount, which returns the number it was
// handed.
int AddVatGroup(TDbState* AState, const QString& AName, int AProfile, int AOrder)
{
    TAccountVatGroupFX group(AState);
    group.Insert();
    group.Properties().SetName(AName);
    group.Properties().SetProfile(AProfile);
    group.Properties().SetOrderNumber(AOrder);
    group.ExecSQL();
    return IdentityOf(group, "VAT group");
}

// A ware belongs to a department through this row and not through a column of its own, so each
// AddWare in this code is followed by a link.
void LinkToDepartment(TDbState* AState, int AWareNumber, int ADepartment, int ASortNumber)
{
    TWareDepartmentsXtabFX link(AState);
    link.Insert();
    link.Properties().SetWareNumber(AWareNumber);
    link.Properties().SetFK_Department(ADepartment);
    link.Properties().SetType_(dtVendrix);
    link.Properties().SetSortNumber(ASortNumber);
    link.ExecSQL();
}

// Writes the group and its place in the department. ANumber serves as key and as sort number in
// both rows, so groups sort in the order in which they are numbered. It must be free, as it is not
// checked here.
int AddWareGroup(TDbState* AState, int ANumber, const QString& AText, int APaymentKind, TColor AColor, int ADepartment)
{
    TWareGroupFX group(AState);
    group.Insert();
    group.Properties().SetWareGroupNumber(ANumber);
    group.Properties().SetText(AText);
    group.Properties().SetPayment(APaymentKind);
    group.Properties().SetSortNumber(ANumber);
    group.Properties().SetColor(static_cast<int>(AColor));
    group.ExecSQL();
    TBaseWareGroupsDepartmentsXtabFX inDepartment(AState, kClass);
    inDepartment.Insert();
    inDepartment.Properties().SetWareGroupNumber(ANumber);
    inDepartment.Properties().SetFK_Department(ADepartment);
    inDepartment.Properties().SetType_(dtVendrix);
    inDepartment.Properties().SetSortNumber(ANumber);
    inDepartment.ExecSQL();
    return ANumber;
}

// Turns a TWareRow into a ware and returns the number the database gave it. Fields that are empty
// or 0 in the row are left unset, so a caller fills in only what its kind of ware needs.
int AddWare(TDbState* AState, const TWareRow& ARow)
{
    TWareFX ware(AState);
    ware.Insert();
    ware.Properties().SetWareGroupNumber(ARow.Group);
    ware.Properties().SetWareName(ARow.Name);
    ware.Properties().SetPayment(ARow.Payment);
    ware.Properties().SetResultAccountNumber(ARow.Account);
    ware.Properties().SetSortNumber(ARow.SortNumber);
    // A ticket kind above 0 does two things: it marks the ware as an arrangement and names the
    // output kind.
    ware.Properties().SetArrangement(ARow.TicketKind > 0);
    if (ARow.TicketKind > 0)
        ware.Properties().SetOutputKindFk(ARow.TicketKind);
    ware.Properties().SetColor(static_cast<int>(ARow.Color));
    // A payment ware has no price of its own, so a price in its row is ignored.
    if (ARow.Payment == ptNotDefined)
        ware.Properties().SetPrice(ARow.Price);
    if (!ARow.Plu.isEmpty())
        ware.Properties().SetPLUNumber(ARow.Plu);
    if (!ARow.Barcode.isEmpty())
        ware.Properties().SetBarcodeNumber(ARow.Barcode);
    if (!ARow.Units.isEmpty())
        ware.Properties().SetUnits(ARow.Units);
    if (ARow.Country > 0)
        ware.Properties().SetCountryNumber(ARow.Country);
    if (ARow.GiftTokenType > 0)
        ware.Properties().SetFK_GiftTokenTypeId(ARow.GiftTokenType);
    if (ARow.Type > 0)
        ware.Properties().SetType_(ARow.Type);
    ware.Properties().SetManualDiscount(ARow.ManualDiscount);
    ware.ExecSQL();
    return IdentityOf(ware, "ware");
}

// The hotel's discount: the ware a discount on chosen lines is posted on (its
// price the percentage offered), in a discount group that the till shows no
// button of.
void AddDiscountWare(TDbState* AState, int AGroupNumber, int AAccount, int ADepartment)
{
    // The group is inserted directly and gets no department row, which AddWareGroup would write.
    // Only the ware itself is linked to the department below.
    TWareGroupFX group(AState);
    group.Insert();
    group.Properties().SetWareGroupNumber(AGroupNumber);
    group.Properties().SetText(QStringLiteral("Discounts"));
    group.Properties().SetPayment(wgtProvision);
    group.Properties().SetSortNumber(AGroupNumber);
    group.Properties().SetColor(static_cast<int>(RGBColor(128, 128, 128)));
    group.ExecSQL();
    TWareRow row;
    row.Group = AGroupNumber;
    row.Name = QStringLiteral("Discount");
    // Read as a percentage because the type is wtDiscount: 10 offers ten per cent, not ten kroner.
    row.Price = TCurrency::FromInt(10);
    row.Type = wtDiscount;
    row.Account = AAccount;
    row.Color = RGBColor(128, 128, 128);
    // The sort number that marks a discount line among a folio's lines.
    row.SortNumber = 10;
    LinkToDepartment(AState, AddWare(AState, row), ADepartment, row.SortNumber);
}

} // namespace sample

// Builds the label a scale would print. Article 30 at 250 grams gives 23 000030 0250, and with the
// check digit 2300003002505; at 0.1490 a gram that is 37.25. The padding sets only a minimum
// width, so the article must fit in six digits and the weight in four, at most 9999 grams.
QString TSampleHotel::WeightCode(const QString& AArticle, int AGrams)
{
    return Ean13(
        QStringLiteral("23%1%2").arg(AArticle.toInt(), 6, 10, QLatin1Char('0')).arg(AGrams, 4, 10, QLatin1Char('0')));
}

// Tells why the sample may not be written, or gives an empty text when it may. It only reads, and
// the first reason found is the one reported.
QString TSampleHotel::Refusal(TDbState* AState)
{
    if (TBaseWareFX(AState, kClass).GetCount() > 0)
        return QStringLiteral("The database has wares already.");
    if (TBaseTransactionsFX(AState, kClass).GetCount() > 0)
        return QStringLiteral("The database has postings already.");
    TBasePersonelFX users(AState, kClass);
    const int all = users.GetCount();
    TBasePersonelFX supervisors(AState, kClass);
    supervisors.Properties().SetUserIDCode(TDatabaseSchema::SupervisorLoginCode());
    // Compares counts, so the supervisor alone passes (1 > 1 is false) and one more user is
    // refused (2 > 1). A database without users passes here too, but Write then stops because it
    // finds no supervisor.
    if (all > supervisors.GetCount())
        return QStringLiteral("The database has users beside the supervisor.");
    return {};
}

// Gives the keys and the login of the new hotel, or nothing with the reason in ARefusal. Missing
// preconditions, such as a supervisor without a hotel, are thrown as exceptions. The order inside
// matters: department, accounts, wares, cashier, terminal, then the rules that refer to them.
std::optional<TSampleHotel::TWritten> TSampleHotel::Write(const QString& ATerminalName, QString& ARefusal)
{
    // The PIN is drawn here and handed back once; only its hash is written.
    using namespace sample;
    TWritten written;
    written.LoginCode = CashierLoginCode();
    written.Pin = RandomPin();
    written.HotelNumber = TDatabaseSchema::FirstHotelNumber;

    TXStateGuard work(QStringLiteral("TSampleHotel.Write"));
    TDbState* state = work.State();
    // Read inside the unit of work that writes, so that nothing another
    // workstation writes meanwhile is mixed with the sample.
    ARefusal = Refusal(state);
    // Nothing has been written up to here, so leaving without a commit loses nothing.
    if (!ARefusal.isEmpty())
        return std::nullopt;

    int supervisor = 0;
    bool supervisorHasPassword = false;
    // Called for the supervisor's user number; the password flag it also fills in is not used
    // further.
    if (!TPersonnelFX::PasswordOfCode(state, TDatabaseSchema::SupervisorLoginCode(), supervisor, supervisorHasPassword))
        throw EOrvantaException(
            kClass, QStringLiteral("Write"),
            QStringLiteral("There is no supervisor %1").arg(TDatabaseSchema::SupervisorLoginCode()));
    written.SupervisorUserIDNumber = supervisor;
    written.HotelCustomerNumber = HotelCustomerOfSupervisor(state, supervisor);
    // Settled ahead of the insert because the PIN's hash is made from this number and the PIN
    // together. The cashier's row must later carry the same number, or the PIN would not match.
    written.UserIDNumber = NextNumber<TBasePersonelFX>(state, QStringLiteral("UserIDNumber"), 2);
    const QString pinHash = TString::MakePinHash(written.UserIDNumber, written.Pin);
    const QDate businessDate = THotelSetupFX::ReadSystemDate(state);

    TDepartmentFX department(state);
    department.Insert();
    department.Properties().SetName(DepartmentName());
    department.Properties().SetDepartmentNumber(FreeDepartmentNumber(state));
    department.Properties().SetHotelNumber(written.HotelNumber);
    department.Properties().SetPinpadLogin(true);
    department.Properties().SetMarkAsDeleted(false);
    department.ExecSQL();
    written.PK_Department = IdentityOf(department, "department");

    // VAT and revenue by the hotel's rate slots; payments on balance accounts.
    const int standard = AddVatGroup(state, QStringLiteral("Standard rate"), 0, 1);
    const int reduced = AddVatGroup(state, QStringLiteral("Reduced rate"), 1, 2);
    // The eight accounts take consecutive numbers from here: starting at 1000, VAT is 1000, the
    // debtors 1001, bar and food sales 1002 and 1003, and the payment accounts 1004 to 1007.
    const int firstAccount = NextNumber<TAccountFX>(state, QStringLiteral("AccountNumber"), 1000);
    // First of the accounts, since both revenue accounts name it as the one that takes their VAT.
    const int vat = AddAccount(state, firstAccount, QStringLiteral("Output VAT"), atVAT);
    written.VatAccountNumber = vat;
    written.ReducedVatGroup = reduced;
    const int debtors = AddAccount(state, firstAccount + 1, QStringLiteral("Guest debtors"), atDebitor);
    Q_UNUSED(debtors)
    const int revenueStandard = AddAccount(state, firstAccount + 2, QStringLiteral("Bar sales"), atWare, vat, 1,
                                           standard);
    const int revenueReduced = AddAccount(state, firstAccount + 3, QStringLiteral("Food sales"), atWare, vat, 2,
                                          reduced);
    const int cash = AddAccount(state, firstAccount + 4, QStringLiteral("Cash"), atPayment);
    const int card = AddAccount(state, firstAccount + 5, QStringLiteral("Cards"), atPayment);
    const int currency = AddAccount(state, firstAccount + 6, QStringLiteral("Foreign currency"), atPayment);
    const int transfer = AddAccount(state, firstAccount + 7, QStringLiteral("Transfers"), atDiff);

    // Runs on past the loop: each ware group takes the next number, then the payments and the
    // discounts. Starting at 1, the wares have groups 1 to 4, the payments 5 and the discounts 6.
    int groupNumber = NextNumber<TWareGroupFX>(state, QStringLiteral("WareGroupNumber"), 1);
    // Counts through all groups without starting again, so it is unique among these wares and the
    // payments: 1 to 30 for the wares, 31 to 34 for the payments.
    int sort = 0;
    int groupIndex = 0;
    for (const TSampleGroup& group : Groups()) {
        ++groupIndex;
        const int number = AddWareGroup(state, groupNumber++, QString::fromLatin1(group.Text), 0, group.Color,
                                        written.PK_Department);
        int item = 0;
        for (const TSampleWare& sample : group.Wares) {
            ++item;
            ++sort;
            TWareRow row;
            row.Group = number;
            row.Name = QString::fromLatin1(sample.Name);
            row.Price = TCurrency::FromString(QString::fromLatin1(sample.Price)).value();
            // Slot 2 goes to the food account, and any other value to the bar account. A third
            // rate would need an account and a branch of its own.
            row.Account = group.VatSlot == 2 ? revenueReduced : revenueStandard;
            row.Color = group.Color;
            row.SortNumber = sort;
            row.ManualDiscount = true;
            // The hundreds are the group and the rest the place in it: Coffee is 101, Burger 302.
            // The scheme holds for up to 99 wares in a group.
            row.Plu = QString::number(groupIndex * 100 + item);
            // The weighed ware is recognised by its name, so the table's entry and WeighedWareName
            // must agree. If they differ, it gets an ordinary EAN-13 and no unit.
            if (row.Name == WeighedWareName()) {
                // Scales print in-store codes: 23, the item in six digits, the
                // weight in grams in four and a check digit; the ware keeps the item
                // number as the till reads it from the code (no leading zeros).
                row.Barcode = QString::number(sort);
                row.Units = QStringLiteral("g");
            } else {
                // Seven fixed digits and the sort number in five make the twelve that Ean13 needs.
                // Club sandwich, number 15, gets 579000000015 and the check digit 9.
                row.Barcode = Ean13(QStringLiteral("5790000%1").arg(sort, 5, 10, QLatin1Char('0')));
            }
            LinkToDepartment(state, AddWare(state, row), written.PK_Department, sort);
        }
    }

    // Must come before the payment wares, as the Euro ware stores the country number it returns.
    const int euro = AddEuro(state, businessDate, supervisor);
    // groupNumber is not raised here, which is why the discount group below takes groupNumber + 1.
    const int payments = AddWareGroup(state, groupNumber, QStringLiteral("Payments"), 1, RGBColor(128, 128, 128),
                                      written.PK_Department);
    written.PaymentGroupNumber = payments;
    // Each payment posts on an account of its own. Only the euro has a country, through which its
    // currency and rate are found; the 0 of the others leaves the column unset.
    const struct {
        const char* Name;
        TPaymentType Type;
        int Account;
        int Country;
    } paymentWares[] = {{"Cash", ptCash, cash, 0},
                        {"Card", ptCreditCard, card, 0},
                        {"Euro", ptCurrency, currency, euro},
                        {"Transfer", ptTransfer, transfer, 0}};
    for (const auto& payment : paymentWares) {
        TWareRow row;
        row.Group = payments;
        row.Name = QString::fromLatin1(payment.Name);
        row.Payment = payment.Type;
        row.Account = payment.Account;
        row.Country = payment.Country;
        row.Color = RGBColor(128, 128, 128);
        row.SortNumber = ++sort;
        const int ware = AddWare(state, row);
        // Kept for the drawer's rule, which is tied to this ware.
        if (payment.Type == ptCash)
            written.CashWareNumber = ware;
        LinkToDepartment(state, ware, written.PK_Department, sort);
    }

    AddDiscountWare(state, groupNumber + 1, revenueStandard, written.PK_Department);

    TBasePersonelFX cashier(state, kClass);
    cashier.Insert();
    // Set explicitly: it is the number that went into the PIN's hash above.
    cashier.Properties().SetUserIDNumber(written.UserIDNumber);
    cashier.Properties().SetUserIDCode(written.LoginCode);
    cashier.Properties().SetFirstName(QStringLiteral("Sam"));
    cashier.Properties().SetLastName(QStringLiteral("Cashier"));
    // The PIN only: no password is typed at a PIN till.
    cashier.Properties().SetPasswordHash(QStringLiteral(""));
    cashier.Properties().SetPinCodeHash(pinHash);
    // A secret's age counts from the business date, as for any new password.
    cashier.Properties().SetDateOfPassword(QDateTime(businessDate, QTime(0, 0)));
    cashier.Properties().SetUserGroup(ugUser);
    cashier.Properties().SetUserTypeNumber(utOrdinary);
    cashier.Properties().SetActivePerson(1);
    cashier.Properties().SetMarkAsDeleted(0);
    cashier.ExecSQL();
    // The department and the hotel are linked only once the user's row exists, as both links refer
    // to it by number.
    TPersonelDepartmentsXtabFX::Add(state, written.UserIDNumber, written.PK_Department);
    TBasePersonelHotelXTabFX inHotel(state, kClass);
    inHotel.Insert();
    inHotel.Properties().SetFK_UserIdNumber(written.UserIDNumber);
    inHotel.Properties().SetFK_HotelCustomerNumber(written.HotelCustomerNumber);
    inHotel.ExecSQL();
    GrantTillOnly(state, written.UserIDNumber);

    written.TerminalNumber = TerminalNumberOf(state, ATerminalName);
    // Needs the terminal and the cash ware, so it can't move above either of them.
    AddOutputRules(state, written.TerminalNumber, written.CashWareNumber, written.HotelCustomerNumber);
    OpenDrawerOnCashOnly(state);
    TurnOnTheTillsAids(state);
    AddDeletionReasons(state);
    // The one commit for all the rows above. An exception in any earlier step skips it, so a
    // half-written hotel is never committed. The cache is cleared afterwards, so that settings
    // read again are the committed ones.
    work.Commit();
    // The settings this process read before are read again.
    THotelSetupTX::CacheClear(false);
    return written;
}

// Opens a unit of work of its own, apart from the one in Write. Call it after Write has returned,
// when the sample's rows are committed and can be counted.
void TSampleHotel::RefreshStatistics()
{
    TXStateGuard work(QStringLiteral("TSampleHotel.RefreshStatistics"));
    TMSSQLRDBFX::UpdateStatisticsAfterCommit(work.State());
    work.Commit();
}

// Adds file output for one more document kind at the sample's terminal, as Write does for sales.
// It works in the caller's state, and the caller commits. Repeated calls for different kinds all
// use sort number 3.
void TSampleHotel::AddFileBills(TDbState* AState, TDocumentType AKind, const TWritten& AHotel)
{
    const int type = PrinterTypeOf(AState, AKind);
    AddRule(AState, AHotel.TerminalNumber, type, pdFile, 0, 0,
            AddBillTemplate(AState, type, AHotel.HotelCustomerNumber),
            QStringLiteral("%1 bills as PDF").arg(DocumentTypeNames[AKind]), 3);
}

// Returns the number of the print template, not that of the rule or the printer. The caller
// commits.
int TSampleHotel::AddGiftCertificatePrinting(TDbState* AState, const TWritten& AHotel)
{
    TPrinterFX printer(AState);
    printer.Insert();
    printer.Properties().SetName(GiftCertificatePrinter());
    printer.Properties().SetFullPath(GiftCertificatePrinter());
    printer.Properties().SetLocation(DepartmentName());
    printer.ExecSQL();
    const int printerNumber = IdentityOf(printer, "printer");
    const int type = PrinterTypeOf(AState, dtGiftCard);
    // A print template of the gift certificates, so that the type's set-up lists it.
    const int layout = AddBillTemplate(AState, type, AHotel.HotelCustomerNumber, GiftCertificateTemplate(),
                                       tgGiftCertificate, ttgcPrint);
    // Unlike the bills, this rule names both a printer and a template. The payment ware is 0, so
    // it is tied to no kind of payment.
    AddRule(AState, AHotel.TerminalNumber, type, pdPrinter, printerNumber, 0, layout,
            QStringLiteral("Gift certificates"), 5);
    return layout;
}

// Sets up a printer, a template and a rule for tickets in the caller's state. It returns the key
// of the ticket printer type, where AddGiftCertificatePrinting returns its template.
int TSampleHotel::AddTicketPrinting(TDbState* AState, const TWritten& AHotel)
{
    TPrinterFX printer(AState);
    printer.Insert();
    printer.Properties().SetName(TicketPrinter());
    printer.Properties().SetFullPath(TicketPrinter());
    printer.Properties().SetLocation(QStringLiteral("Reception"));
    printer.ExecSQL();
    const int printerNumber = IdentityOf(printer, "printer");
    const int type = PrinterTypeOf(AState, dtTicket);
    AddRule(AState, AHotel.TerminalNumber, type, pdPrinter, printerNumber, 0,
            AddBillTemplate(AState, type, AHotel.HotelCustomerNumber, TicketTemplate()), QStringLiteral("Tickets"), 4);
    return type;
}

} // namespace vendrix
