// What the folio manager writes: folio rows saved in the caller's unit of work
// (never while the folio is read only), new folios of addresses, the recently
// used folio, and the owner report of a room run by name.

#include "FolioManagerFixture.h"
#include "data/sets/BaseQuery.h"
#include "data/XState.h"

namespace vendrix {

namespace {

// Adds nothing to the shared fixture beyond a suite name of its own. Open, Item, Scalar and db are
// used here ready made, and each test opens its own manager on a folio or reservation the fixture
// provides.
class FolioManagerSaves : public TFolioManagerTest {};

TEST_F(FolioManagerSaves, AChangedFolioIsSavedInTheCallersUnitOfWorkUnlessItIsReadOnly)
{
    // The read-only round has to come first. It expects no row with the note 'window', and the
    // writable round stores exactly that row in folio 1, so the reverse order would make the
    // read-only count 1.
    for (bool readOnly : {true, false}) {
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        TBasicClient& folio = manager->Folio().Client();
        folio.Edit();
        folio.SetFieldByName(QStringLiteral("Note"), QStringLiteral("window"));
        folio.Post();
        EXPECT_TRUE(manager->Modified());
        // The lock is set only after the edit is posted, so what is tested is the refusal at
        // saving: the change is already pending in the client dataset when ApplyData is asked to
        // write it.
        if (readOnly)
            manager->LockEntrySet.Include(leFolio);
        TXStateGuard unit(QStringLiteral("FolioManagerSaves.Save"));
        manager->SetState(unit.State());
        EXPECT_EQ(manager->ApplyData(), !readOnly) << readOnly;
        unit.Commit();
        // The guard is declared after the manager and so is destroyed before it. Taking the state
        // back here keeps the manager from holding the state of a unit of work that has ended.
        manager->SetState(nullptr);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 1 AND Note = 'window'")),
                  readOnly ? 0 : 1)
            << readOnly;
        EXPECT_EQ(manager->Modified(), readOnly) << readOnly << ": a read-only folio keeps its changes";
    }
}

TEST_F(FolioManagerSaves, ARefreshOfAFolioThatIsGoneClosesTheManager)
{
    const auto manager = Open(Item(ftSales, 0, -1, 1));
    // The counter is attached before the first refresh, so the single checkout expected at the end
    // also shows that the successful refresh raised none.
    int checkouts = 0;
    manager->OnCheckout = [&checkouts](TFolioMX*) { ++checkouts; };
    manager->RefreshData();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RecentlyUsedObjects WHERE ObjectTypeNumber = %1"
                                    " AND ObjectNumber = 1 AND UserIDNumber = 301")
                         .arg(int(recentFolio))),
              1)
        << "the folio is a recently used object of the user";
    db.Exec("DELETE FROM Folios WHERE FolioNumber = 1");
    // With the row deleted and the client dataset closed, the manager has no copy of folio 1 to
    // fall back on. The second refresh must then return false, set rcfFunctionSupport, raise
    // OnCheckout once and leave the dataset closed.
    manager->Folio().Client().Close();
    EXPECT_FALSE(manager->RefreshData());
    EXPECT_EQ(manager->StatusCode(), rcfFunctionSupport);
    EXPECT_EQ(checkouts, 1);
    EXPECT_FALSE(manager->Folio().Client().Active());
}

TEST_F(FolioManagerSaves, AnAddressGetsItsOwnFolioOnce)
{
    // The bill type 4 set here and the project 12 put on the reservation below have no other
    // purpose than to turn up in the new folio's row, which shows that CreateFolioRecord copies
    // both.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillTypeRoom, 4, 0));
    // The fixture numbered its folios itself: the server's numbering may hand out
    // any number but those left.
    db.Exec("DELETE FROM Folios WHERE FolioNumber NOT IN (2, 6)");
    db.Exec("UPDATE ReservationMain SET FK_ProjectCode = 12 WHERE REFERENCENUMBER = 5");
    const auto manager = Open(Item(ftRoom, 5, 1, 0));
    TXStateGuard unit(QStringLiteral("FolioManagerSaves.Create"));
    manager->SetState(unit.State());
    // The three calls cover the three outcomes: address 502 already has folio 6 and gets that
    // number back, address 0 gives 0 without an exception, and 503 gets a new row. The number of
    // the new folio is left open; it only has to be positive and differ from the two folios kept.
    EXPECT_EQ(manager->CreateFolioRecord(502, 1, 0), 6) << "the address has its folio";
    EXPECT_EQ(manager->CreateFolioRecord(0, 1, 0), 0) << "no address, no folio";
    const int folio = manager->CreateFolioRecord(503, 1, 0);
    unit.Commit();
    manager->SetState(nullptr);
    ASSERT_GT(folio, 0);
    EXPECT_NE(folio, 2);
    EXPECT_NE(folio, 6);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND ReferenceNumber = 5"
                                    " AND GuestNumber = 1 AND ReservationAddressNumber = 503 AND OpenFolio = 1"
                                    " AND HotelCustomerNumber = 1 AND BillTypeNumber = 4 AND FkProjectCode = 12")
                         .arg(folio)),
              1);
    EXPECT_EQ(manager->FolioId(), 6) << "the window stays on its folio";
    EXPECT_TRUE(manager->Folio().Client().Locate(QStringLiteral("FolioNumber"), {folio})) << "and shows the new one";

    // A reservation without a hotel gives no folio.
    db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 0 WHERE REFERENCENUMBER = 5");
    // A second manager is opened after the update, so that it starts from the reservation with
    // hotel 0. Here the call throws, unlike the call without an address above, which returns 0.
    const auto orphan = Open(Item(ftRoom, 5, 1, 0));
    EXPECT_THROW(orphan->CreateFolioRecord(504, 1, 0), EOrvantaException);
}

TEST_F(FolioManagerSaves, TheOwnerReportOfARoomRunsByNameWhenEnabled)
{
    // The report is expected to run as this user, number 900, and not as user 301, for whom the
    // recently used objects are recorded elsewhere in these tests.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (900, 'NIGHT', '', 'Night', '', 1, 4, 1, 0)");
    std::vector<std::pair<QString, QMap<QString, QVariant>>> calls;
    for (const char* name : {"OwnerReportReservationsByTransactions", "OwnerReportReservationsTimeShare"}) {
        std::vector<TProcParam> params;
        // Both procedures get the same eight parameters, all declared as string input. A parameter
        // absent from a recorded call was therefore left null by the manager, not refused for want
        // of a declaration.
        for (const char* param : {"AStartDateTime", "AEndDateTime", "AReservationStatusStr", "AHotelNumber",
                                  "ARoomNumberStr", "AUserIdNumber", "AAddToFolio", "APostTicketUsage"})
            params.push_back(TProcParam{QLatin1String(param), ftString, ptInput, {}});
        // The handler is kept by the registry beyond this turn of the loop, so it captures the
        // name by value; calls is shared by reference so that both procedures append to one list
        // in the order they run.
        const QString procedure = QLatin1String(name);
        TStoredProcRegistry::Register(procedure, params, [&calls, procedure](TDbState&, TProcParams& AParams) {
            QMap<QString, QVariant> values;
            // Null parameters are skipped, which lets contains() tell a value that was set to
            // false from one that was not set.
            for (int i = 0; i < AParams.Count(); ++i)
                if (!AParams.Items(i).IsNull())
                    values.insert(AParams.Items(i).Name, AParams.Items(i).Value);
            calls.emplace_back(procedure, values);
            return 0;
        });
    }
    const auto manager = Open(Item(ftRoom, 5, 1, 0));
    // Each run has a unit of work of its own and hands its state over as an argument; SetState
    // plays no part here.
    const auto run = [&manager] {
        TXStateGuard unit(QStringLiteral("FolioManagerSaves.Owner"));
        manager->UpdateOwnerFolioForRoom(unit.State(), 101);
        unit.Commit();
    };
    // Three runs give two calls: the first is stopped by the disabled setting, the second runs the
    // report by transactions, and the third the time share report once hsHouseownerByProduct is 1.
    // The manager was opened before either setting changed and still follows both.
    run();
    EXPECT_TRUE(calls.empty()) << "off by default";
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOwnerFolioUpdateEnabled, true, 0));
    run();
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsHouseownerByProduct, 1, 0));
    run();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, QStringLiteral("OwnerReportReservationsByTransactions"));
    EXPECT_EQ(calls[1].first, QStringLiteral("OwnerReportReservationsTimeShare"));
    for (const auto& [name, values] : calls) {
        EXPECT_EQ(values.value(QStringLiteral("AReservationStatusStr")).toString(), QStringLiteral("5")) << name.toStdString();
        EXPECT_EQ(values.value(QStringLiteral("ARoomNumberStr")).toString(), QStringLiteral("101"));
        EXPECT_EQ(values.value(QStringLiteral("AUserIdNumber")).toInt(), 900);
        EXPECT_EQ(values.value(QStringLiteral("AHotelNumber")).toInt(), GetLoginSMX()->HotelNumber());
        EXPECT_TRUE(values.value(QStringLiteral("AAddToFolio")).toBool());
        EXPECT_EQ(values.value(QStringLiteral("AStartDateTime")).toDate(), THotelSetupTX::SystemDateGet());
    }
    // The report by transactions leaves APostTicketUsage null, while the time share report passes
    // it as false. The toBool check alone could not show that, since an absent key also reads as
    // false; the contains check after it settles the matter.
    EXPECT_FALSE(calls[0].second.contains(QStringLiteral("APostTicketUsage")));
    EXPECT_FALSE(calls[1].second.value(QStringLiteral("APostTicketUsage")).toBool());
    EXPECT_TRUE(calls[1].second.contains(QStringLiteral("APostTicketUsage")));
}

TEST_F(FolioManagerSaves, ClosingAWindowRecordsItsFolioOrReservationAsRecentlyUsed)
{
    // Gives each row as number, second number, text and second text with blanks between, so an
    // empty second text leaves a trailing blank, as in "1 0 1 ". The two texts go through one arg
    // call, which keeps a percent sign in the first from being taken for a place marker.
    const auto recent = [this](int AType) {
        QStringList rows;
        TBaseQuery q(nullptr);
        q.SetCommand(QStringLiteral("SELECT ObjectNumber, COALESCE(ObjectNumber2, 0), ObjectString,"
                                    " COALESCE(ObjectString2, '') FROM RecentlyUsedObjects WHERE ObjectTypeNumber = %1"
                                    " AND UserIDNumber = 301 ORDER BY ObjectNumber")
                         .arg(AType));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.FieldValue(0).toInt())
                        .arg(q.FieldValue(1).toInt())
                        .arg(q.FieldValue(2).toString(), q.FieldValue(3).toString());
        return rows;
    };
    int checkouts = 0;
    const auto sales = Open(Item(ftSales, 0, -1, 1));
    sales->OnCheckout = [&checkouts](TFolioMX*) { ++checkouts; };
    // The action decides what CloseMX records, so it has to be set before the call. With faClose a
    // sales window leaves two rows, one as invoice and one as folio.
    sales->SetFolioAction(faClose);
    sales->CloseMX();
    EXPECT_EQ(checkouts, 1);
    EXPECT_EQ(recent(RecentInvoice), QStringList{QStringLiteral("1 0 1 ")});
    EXPECT_EQ(recent(recentFolio), QStringList{QStringLiteral("1 0 Sales (Folio : 1) ")});

    // A reservation window left without the close checks records the reservation only.
    const auto guest = Open(Item(ftRoom, 5, 1, 0));
    guest->SetFolioAction(faExit);
    guest->CloseMX();
    EXPECT_EQ(recent(recentReservations), QStringList{QStringLiteral("5 1 5/1 Lund")});
    // The one folio row is still that of the sales window closed above.
    EXPECT_EQ(recent(recentFolio).size(), 1);

    // Without an action nothing is recorded.
    const auto idle = Open(Item(ftSales, 0, -1, 3));
    idle->CloseMX();
    EXPECT_EQ(recent(RecentInvoice).size(), 1);
}

TEST_F(FolioManagerSaves, TheReservationsProjectGoesOnEveryFolioAndAnAddressChangeNeedsNoTableBooking)
{
    db.Exec("UPDATE ReservationMain SET FK_ProjectCode = 12 WHERE REFERENCENUMBER = 5");
    const auto manager = Open(Item(ftRoom, 5, 1, 0));
    manager->UpdateFoliosWithProjectFromReservation();
    TBasicClient& folios = manager->Folio().Client();
    int withProject = 0;
    for (folios.First(); !folios.Eof(); folios.Next())
        withProject += folios.FieldByName(QStringLiteral("FkProjectCode")).toInt() == 12 ? 1 : 0;
    // Both checks are needed: the first says that no folio was passed over, but would also hold
    // for an empty dataset with 0 of 0, which the fixed count of 2 rules out. The rows are read
    // from the client dataset, as nothing has been saved yet.
    EXPECT_EQ(withProject, folios.RecordCount());
    EXPECT_EQ(withProject, 2) << "the guest's and the head's folio";

    struct Case {
        const char* Why;
        TFolioType Type;
        int Customer;
        TAddressType AddressType;
        int Reference; // given back
    };
    for (const Case& c : {Case{"a room folio", ftRoom, 0, atGuest, 5},
                          Case{"a customer without address type on an invoice folio", ftInvoice, 77, atNone, 0},
                          Case{"a customer's company address on an invoice folio", ftInvoice, 77, atCompany, 5}}) {
        // The outputs start at values that expose a call that does nothing: -1 differs from each
        // expected reference, 0 included, and the status code is set to rcfAccess so that rcfNone
        // must come from the method itself.
        int folio = 0;
        int reference = -1;
        manager->SetStatusCode(rcfAccess);
        EXPECT_TRUE(manager->PrepareUpdateAddress(folio, reference, 1, c.Customer, c.AddressType, c.Type, 0, 0))
            << c.Why;
        EXPECT_EQ(reference, c.Reference) << c.Why;
        EXPECT_EQ(manager->StatusCode(), rcfNone) << c.Why;
    }
}

TEST_F(FolioManagerSaves, ATableFolioTakesTheFolioOfItsTableBooking)
{
    const auto manager = Open(Item(ftTable, 0, -1, 9));
    TXStateGuard unit(QStringLiteral("FolioManagerSaves.Table"));
    manager->SetState(unit.State());
    int folio = -1;
    int reference = -1;
    // Both bookings give false, so the result alone does not tell them apart. Booking 99 leaves
    // rcfNone and the window on folio 9; booking 70 moves the window to folio 8, gives back
    // reservation 7 and asks for the reservation to be saved.
    EXPECT_FALSE(manager->PrepareUpdateAddress(folio, reference, 0, 0, atNone, ftTable, 99, 0)) << "no such booking";
    EXPECT_EQ(manager->StatusCode(), rcfNone);
    EXPECT_EQ(manager->FolioId(), 9);
    std::vector<QString> methods;
    // Attached after the first call, so the list holds the second call's report alone, and
    // comparing the whole list shows that it was raised exactly once.
    manager->OnStatusCode = [&methods](TFolioMX* ASender) { methods.push_back(ASender->StatusMethodName); };
    EXPECT_FALSE(manager->PrepareUpdateAddress(folio, reference, 0, 0, atNone, ftTable, 70, 0));
    unit.Commit();
    manager->SetState(nullptr);
    EXPECT_EQ(folio, 8);
    EXPECT_EQ(reference, 7);
    EXPECT_EQ(manager->FolioId(), 8) << "the window shows the booking's folio";
    EXPECT_EQ(manager->StatusCode(), rcfReservationSaveRequired);
    EXPECT_EQ(methods, std::vector<QString>{QStringLiteral("TFolioMX.PrepareUpdateAddress")});
}

} // namespace

} // namespace vendrix
