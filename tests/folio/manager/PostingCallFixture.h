#pragma once
// A till on a database made by the schema code, for the posting call: the ledger
// and wares of the posting tests (a sale, cash, the deposits, a transfer, a room
// ware), an auto-charge department, a signed-in supervisor of hotel 1 and three
// folios (folio 2 belongs to reservation 5, guest 0). The number series of global
// transaction numbers starts high, so the test knows the numbers it will draw.

#include "customers/CustomerFX.h"
#include "data/PoolFixture.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QMap>
#include <functional>
#include <mutex>

namespace vendrix {

class TPostingCallTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        TCustomerFX::ResetSharedHotels();
        FiscalPaymentTypes() = {};
        for (const auto& [number, type, vat, slot] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {1000, 5, 0, 0}, {2000, 3, 2600, 1}, {2600, 2, 0, 0}, {3000, 4, 0, 0}, {3100, 8, 0, 0},
                 {3200, 9, 0, 0}, {3300, 12, 0, 0}, {5000, 7, 0, 0}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber,"
                                   " AccountText) VALUES (%1, %2, %3, %4, 'A%1')")
                        .arg(number)
                        .arg(type)
                        .arg(vat)
                        .arg(slot));
        // Group and its kind: wares, payments, rooms.
        for (const auto& [group, kind] : std::initializer_list<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}})
            db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                   " VALUES (%1, %2, %1, 'G%1')")
                        .arg(group)
                        .arg(kind));
        for (const auto& [ware, group, payment, account, name] :
             std::initializer_list<std::tuple<int, int, int, int, const char*>>{
                 {1, 1, 0, 2000, "Beer"}, {2, 2, 3, 3000, "Cash"}, {3, 2, 10, 3200, "Deposit"},
                 {4, 2, 11, 3100, "Wanted deposit"}, {5, 2, 12, 3200, "Received deposit"}, {7, 2, 5, 5000, "Transfer"},
                 {9, 3, 0, 2000, "Room"}, {10, 2, 6, 3000, "Euro"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, %2, %3, %4, '%5', %1, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(QLatin1String(name)));
        // A wanted deposit is a demand against a receivable, never on the debtor.
        db.Exec("UPDATE Ware SET BalanceAccountNumber = 3300 WHERE WareNumber = 4");
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
                " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', '', 'U301', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        GetLoginSMX()->UpdateCashDeskId(0);
        for (int folio = 1; folio <= 3; ++folio)
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                   " GuestNumber) VALUES (%1, 1, 1, %2, 0)")
                        .arg(folio)
                        .arg(folio == 2 ? 5 : 0));
        TIdentityFX::CreateOrUpdateIdentity(idtGlobalTransaction, 5000, -1, nullptr);
        TIdentityFX::CreateOrUpdateIdentity(idtAddress, 100, -1, nullptr);
    }

    void TearDown() override
    {
        if (FOriginal.Body)
            TStoredProcRegistry::Register(FOriginal.Name, FOriginal.Params, FOriginal.Body, FOriginal.Atomic);
        TTransactionMX::Shared().ShowDeleteTranNoteForm = nullptr;
        TTransactionMX::Shared().AfterTransaction = nullptr;
        GetLoginSMX()->Logout(false, false);
        FiscalPaymentTypes() = {};
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The next global transaction number the series gives (drawn, so used up).
    static int DrawGTN() { return TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), nullptr); }

    // Posts on a unit of work that is committed whatever the answer: what a failed
    // posting leaves would be kept.
    bool Post(TCharge& ACharge, TTransactionMX& AManager, int AHotel = 1)
    {
        TXStateGuard unit(QStringLiteral("PostingCall.Post"));
        AManager.SetState(unit.State());
        const bool ok = AManager.DoCharge(AHotel, ACharge, false);
        unit.Commit();
        AManager.SetState(nullptr);
        return ok;
    }
    bool Post(TCharge& ACharge, int AHotel = 1) { return Post(ACharge, FManager, AHotel); }

    // A sale of the ware on the folio.
    static void Sale(TCharge& ACharge, int AFolio, int APieces, double APrice, int AWare = 1)
    {
        ACharge.FolioNumber = AFolio;
        ACharge.WareNumber = AWare;
        ACharge.Pieces = APieces;
        ACharge.Price = TCurrency::FromDouble(APrice);
        ACharge.UserIDNumber = 301;
    }

    int Count(const QString& AWhere) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE ") + AWhere); }

    // Wraps Postering: keeps the input values of every call (by parameter name,
    // Null ones left out), may answer an error level after the real body ran, and
    // declares ExchangeRateOverwrite when the procedure does not yet.
    void RecordPostings(int AErrorLevel = 0)
    {
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("Postering"));
        ASSERT_NE(entry, nullptr);
        if (!FOriginal.Body)
            FOriginal = *entry;
        std::vector<TProcParam> params = FOriginal.Params;
        if (!TProcParams(params).FindParam(QStringLiteral("ExchangeRateOverwrite")))
            params.push_back(TProcParam{QStringLiteral("ExchangeRateOverwrite"), ftFloat, ptInput, {}});
        const TStoredProcFunction body = FOriginal.Body;
        TStoredProcRegistry::Register(
            FOriginal.Name, params,
            [this, body, AErrorLevel](TDbState& AState, TProcParams& AParams) {
                QMap<QString, QVariant> values;
                for (int i = 0; i < AParams.Count(); ++i)
                    if (!AParams.Items(i).IsNull())
                        values.insert(AParams.Items(i).Name, AParams.Items(i).Value);
                {
                    std::lock_guard lock(FCallsLock);
                    Calls.push_back(values);
                }
                const int result = body(AState, AParams);
                return AErrorLevel != 0 ? AErrorLevel : result;
            },
            FOriginal.Atomic);
    }

    TTransactionMX FManager;
    std::vector<QMap<QString, QVariant>> Calls;
    std::mutex FCallsLock;

private:
    TStoredProcRegistry::Entry FOriginal;
};

} // namespace vendrix
