// The folio manager's model: which folio every kind of folio item opens, which
// items are refused, the kinds a folio row stands for, the window caption, the
// folio actions it accepts while another runs, the status event, and the output
// devices offered per folio.

#include "FolioManagerFixture.h"

namespace vendrix {

namespace {

// Opens folio managers on the rows the fixture's SetUp stores and compares what they report with
// tables of expected values. Most tests follow one path: build an item, hand it to a manager, open
// it, then read back its folio, kind, caption or devices. The rows are changed before the manager
// that should see them is opened, because the checks depend on what it reads from the database.
// Settings, login and the global log are shared by the whole process, so tests that alter them
// forget the kept values or put the old state back.
class FolioManagerModel : public TFolioManagerTest {};

// The items name their folio in different ways, by folio number or by reservation and guest, and
// OpenFolioMX must answer the stored folio number. For example, reference 5 with guest 1 and folio
// 0 gives folio 6, the row SetUp stores for that guest. A guest of -1 means that none is named.
TEST_F(FolioManagerModel, EveryFolioKindOpensOnItsFolio)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        int Folio;
        TFolioType Type; // the kind the manager serves after opening
        TFolioTypeSet Kinds;
    };
    const Case cases[] = {
        {"a sales folio", Item(ftSales, 0, -1, 1), 1, ftSales, {ftSales}},
        {"an invoice folio", Item(ftInvoice, 0, -1, 4), 4, ftInvoice, {ftInvoice}},
        {"a room folio by its reservation guest", Item(ftRoom, 5, 1, 0), 6, ftRoom, {ftRoom, ftTable}},
        {"a room folio by its folio number", Item(ftRoom, 0, -1, 6), 6, ftRoom, {ftRoom, ftTable}},
        {"a hall folio by its reservation head", Item(ftHall, 5, 0, 0), 2, ftHall, {ftRoom, ftTable}},
        {"a table folio of a table-only booking", Item(ftTable, 0, -1, 8), 8, ftTable, {ftTable}},
        {"a table folio of a reservation with rooms opens as a room folio",
         Item(ftTable, 5, 0, 2),
         2,
         ftRoom,
         {ftRoom, ftTable}},
    };
    // A new manager for each case keeps the kind and folio of one case from reaching the next.
    // FolioType is read only after opening, since opening may change it: the item for folio 2 goes
    // in as ftTable and comes out as ftRoom.
    for (const Case& c : cases) {
        TFolioMX manager;
        manager.SetFolioItem(c.Item);
        EXPECT_EQ(manager.OpenFolioMX(), c.Folio) << c.Why;
        EXPECT_EQ(manager.FolioType(), c.Type) << c.Why;
        EXPECT_EQ(manager.GetFolioTypes(), c.Kinds) << c.Why;
        EXPECT_TRUE(TFolioMX::OpenFolioValidate(c.Item)) << c.Why;
    }

    // Nothing to open for an undefined kind.
    TFolioMX none;
    // Folio 1 exists and opens as a sales folio above, so the 0 comes from the undefined kind and
    // not from a missing row.
    none.SetFolioItem(Item(ftNotDefined, 0, -1, 1));
    EXPECT_EQ(none.OpenFolioMX(), 0);
}

TEST_F(FolioManagerModel, WithTheExtendedContentASplitFolioOfASalesFolioShowsItsMainFolio)
{
    // FkFolio = 1 makes folio 11 a split of folio 1. Reference 0 keeps it a plain sales folio
    // without a reservation.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber, FkFolio)"
            " VALUES (11, 1, 1, 0, 0, 1)");
    const auto extended = Open(Item(ftSales, 0, -1, 11), true);
    // Both the loaded folio row and the manager's own item must have moved from 11 to 1; otherwise
    // later steps that use the item would work on another folio than the one shown.
    EXPECT_EQ(extended->Folio().Client().FieldByName(QStringLiteral("FolioNumber")).toInt(), 1);
    EXPECT_EQ(extended->FolioItem().FolioNumber, 1);
    // The plain content opens the split folio itself.
    const auto plain = Open(Item(ftSales, 0, -1, 11), false);
    EXPECT_EQ(plain->FolioId(), 11);
}

// OpenFolioValidate is static and judges only the combination of fields, so no manager is opened
// here. A refusal must both return false and leave exactly one log entry.
TEST_F(FolioManagerModel, AnItemNamingNoFolioCorrectlyIsRefusedAndLogged)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        bool Valid;
    };
    // Item() takes no bill number, so it is set by hand. Reference, guest and folio stay empty,
    // which leaves the bill as the only thing that identifies the folio.
    TFolioItem bill = Item(ftHall, 0, -1, 0);
    bill.PkInvoice = 3;
    const Case cases[] = {
        {"a sales item with a reference", Item(ftSales, 5, 0, 0), false},
        {"a sales item with a customer", Item(ftSales, 0, -1, 1, 77), false},
        {"a room item without reference, folio or bill", Item(ftRoom, 0, -1, 0), false},
        {"a hall item by its bill", bill, true},
        {"an invoice item with a reference", Item(ftInvoice, 5, 0, 4), false},
        {"a table item by its customer", Item(ftTable, 0, -1, 0, 12), true},
        {"a table item without folio, bill or customer", Item(ftTable, 7, 0, 0), false},
        {"an undefined kind", Item(ftNotDefined, 0, -1, 1), false},
    };
    for (const Case& c : cases) {
        // Capturing anew in each round starts the count at zero and gives the previous global log
        // back when the round ends.
        TLogCapture log;
        EXPECT_EQ(TFolioMX::OpenFolioValidate(c.Item), c.Valid) << c.Why;
        EXPECT_EQ(log.Count(QStringLiteral("TFolioMX.OpenFolioValidate Invalid Parameter Combination/Range")),
                  c.Valid ? 0 : 1)
            << c.Why;
        if (!c.Valid) {
            // Item() sets CallFunction to "test". Finding it once among the logged values shows
            // that the entry tells which caller passed the bad item.
            EXPECT_EQ(
                log.Values(QStringLiteral("OpenFolioValidate")).join(QLatin1Char(' ')).count(QLatin1String("test")), 1)
                << c.Why;
        }
    }
}

// UpdateFolioType fills in the item it is given. Folio 6 is stored with reference 5 and guest 1,
// so an undefined item naming only that folio becomes ftRoom 5/1. A reservation named without a
// guest falls to its head, so -1 becomes 0, while an item naming nothing keeps its -1.
TEST_F(FolioManagerModel, AnItemIsCompletedFromTheStoredFolio)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        int BillNumber;
        TFolioType Type;
        int Reference;
        int Guest;
    };
    const Case cases[] = {
        {"nothing named", Item(ftSales, 0, -1, 0), 0, ftSales, 0, -1},
        {"a folio of a room reservation", Item(ftNotDefined, 0, -1, 6), 0, ftRoom, 5, 1},
        {"a reservation without guest", Item(ftInvoice, 5, -1, 0), 0, ftRoom, 5, 0},
        {"a table-only booking", Item(ftInvoice, 7, -1, 0), 0, ftTable, 7, 0},
        {"a sales folio keeps its kind", Item(ftNotDefined, 0, -1, 1), 0, ftSales, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases are const and the call changes its argument, so it works on a copy.
        TFolioItem item = c.Item;
        TFolioMX::UpdateFolioType(item, c.BillNumber);
        EXPECT_EQ(item.FolioType, c.Type) << c.Why;
        EXPECT_EQ(item.ReferenceNumber, c.Reference) << c.Why;
        EXPECT_EQ(item.GuestNumber, c.Guest) << c.Why;
    }
}

TEST_F(FolioManagerModel, TheCaptionNamesTheFolioAndWhatTheUserDoesNotHold)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        // What the user does not hold. A missing folio gives "(Read only)" even when the
        // reservation is missing too; the reservation alone gives "(Limited access)".
        TLockEntrySet Locks;
        const char* Caption;
    };
    const Case cases[] = {
        {"a sales folio", Item(ftSales, 0, -1, 1), {}, "Sales (Folio : 1)"},
        {"a read-only sales folio", Item(ftSales, 0, -1, 1), {leFolio, leReservation}, "Sales (Folio : 1) (Read only)"},
        {"an invoice folio", Item(ftInvoice, 0, -1, 4), {}, "Invoice (Folio : 4)"},
        {"a room folio", Item(ftRoom, 5, 1, 0), {leReservation}, "Bo Lund Ref : 5/1 Room : 101 (Limited access)"},
        {"a recovered table folio",
         Item(ftTable, 0, -1, 9),
         {leRecover},
         "Table: NA/2-/Lund; 71; 9 (Tbl/Chair-Type/Name;Ref;Folio) (Recovered)"},
    };
    for (const Case& c : cases) {
        const auto manager = Open(c.Item);
        // The set is assigned directly, so the caption is tested without another till or a lock
        // probe.
        manager->LockEntrySet = c.Locks;
        EXPECT_EQ(manager->GetFormCaption(), QLatin1String(c.Caption)) << c.Why;
    }
    // A folio opened by its table folio number 9 is of a room reservation: its kind is kept.
    const auto table = Open(Item(ftTable, 0, -1, 9));
    EXPECT_EQ(table->FolioType(), ftTable);
}

TEST_F(FolioManagerModel, LookupsOfTheReservationAndTheFolio)
{
    // Must be stored before the manager opens, so that the group question is asked with guest 2
    // present beside the head and guest 1.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (5, 2, 5)");
    const auto room = Open(Item(ftRoom, 5, 0, 0));
    EXPECT_EQ(room->FolioId(), 2);
    EXPECT_EQ(room->Status(), rsInhouse);
    EXPECT_EQ(room->HotelCustomerNumber(), 1);
    EXPECT_TRUE(room->MainInGroupReservation()) << "the head of a reservation of two";
    const auto guest = Open(Item(ftRoom, 5, 1, 0));
    EXPECT_EQ(guest->RoomNumber(), 101);
    EXPECT_EQ(guest->RoomTypeNumber(), 3);
    EXPECT_FALSE(guest->MainInGroupReservation());

    const auto sales = Open(Item(ftSales, 0, -1, 1));
    EXPECT_EQ(sales->Status(), rsInhouse) << "an open folio";
    // A sales folio has no reservation to take a status from, so OpenFolio decides: 1 reads as in
    // house, 0 as out of house. A second manager is opened to read the changed row.
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 1");
    const auto closed = Open(Item(ftSales, 0, -1, 1));
    EXPECT_EQ(closed->Status(), rsOutOfHouse);

    // Several line kinds share a folio kind: 3 and 5 open as hall, 4 and 6 as room. Both 0 and 7,
    // which lies past the listed kinds, give ftNotDefined.
    struct Line {
        int Type;
        TFolioType Folio;
    };
    // The lists' line kinds: none, sale, invoice, hall, room, course, table.
    for (const Line& l : {Line{0, ftNotDefined}, Line{1, ftSales}, Line{2, ftInvoice}, Line{3, ftHall}, Line{4, ftRoom},
                          Line{5, ftHall}, Line{6, ftRoom}, Line{7, ftNotDefined}})
        EXPECT_EQ(TFolioMX::InvoiceLine2FolioType(l.Type), l.Folio) << l.Type;
}

TEST_F(FolioManagerModel, AnActionIsRefusedWhileAnotherRunsUnlessItLeavesOrChecksOut)
{
    struct Case {
        const char* Why;
        TFolioAction Current;
        TFolioAction Ongoing;
        TFolioAction Asked;
        bool Accepted;
        // The code expected after the request. A refusal need not set one: a bill asked during a
        // payment is turned down with rcfNone, so it shows only in the log and in the unchanged
        // action.
        TResultCodeFolio Code;
    };
    const Case cases[] = {
        {"a bill while a payment runs", faNone, faPayment, faBill, false, rcfNone},
        {"a payment while a bill runs", faNone, faBill, faPayment, false, rcfReceiptOngoing},
        {"a payment while the final bill step runs", faNone, faBillFinal, faPayment, false, rcfReceiptOngoing},
        {"a bill while a side order runs", faNone, faSideorder, faBill, false, rcfSideorderOngoing},
        {"check-out while a payment runs", faNone, faPayment, faCheckout, true, rcfNone},
        {"check-out while a bill runs", faNone, faBill, faCheckout, true, rcfNone},
        {"a forced exit while a bill runs", faNone, faBill, faExitForced, true, rcfNone},
        {"anything while nothing runs", faNone, faNone, faKitchen, true, rcfNone},
    };
    for (const Case& c : cases) {
        TFolioMX manager(ftSales);
        manager.SetFolioActionOngoing(c.Ongoing);
        EXPECT_EQ(manager.FolioAction(), c.Ongoing) << c.Why << ": starting an action asks for it";
        int events = 0;
        // Attached after the running action has been started, so that only events caused by the
        // request are counted.
        manager.OnStatusCode = [&events](TFolioMX*) { ++events; };
        TLogCapture log;
        manager.SetFolioAction(c.Asked);
        EXPECT_EQ(manager.FolioAction(), c.Accepted ? c.Asked : c.Ongoing) << c.Why;
        EXPECT_EQ(manager.StatusCode(), c.Code) << c.Why;
        EXPECT_EQ(events, c.Code == rcfNone ? 0 : 1) << c.Why;
        EXPECT_EQ(log.Count(QStringLiteral("TFolioMX.SetFolioAction invalid")), c.Accepted ? 0 : 1) << c.Why;
    }

    // Ending the running action clears the asked one when they are the same.
    TFolioMX manager(ftSales);
    manager.SetFolioActionOngoing(faPayment);
    manager.SetFolioActionOngoing(faNone);
    EXPECT_EQ(manager.FolioAction(), faNone);
    // The bill is asked before the payment starts and differs from it, so the payment's end must
    // leave it standing. In the first half the asked action was the payment itself and went with
    // it.
    manager.SetFolioAction(faBill);
    manager.SetFolioActionOngoing(faPayment);
    manager.SetFolioActionOngoing(faNone);
    EXPECT_EQ(manager.FolioAction(), faBill);
}

TEST_F(FolioManagerModel, AStatusCodeFiresOnceWhenSetTwiceAndACodeSetFiresLowestFirst)
{
    TFolioMX manager(ftSales);
    std::vector<TResultCodeFolio> fired;
    std::vector<QString> methods;
    // The handler copies the method name while the event runs, because the manager empties it
    // straight afterwards.
    manager.OnStatusCode = [&](TFolioMX* ASender) {
        fired.push_back(ASender->StatusCode());
        methods.push_back(ASender->StatusMethodName);
    };
    manager.StatusMethodName = QStringLiteral("TFolioMX.CanPost");
    manager.SetStatusCode(rcfFolioLocked);
    // The code is unchanged, so the second call must not fire again; a repeated refusal reaches
    // the handler once.
    manager.SetStatusCode(rcfFolioLocked);
    EXPECT_EQ(fired, (std::vector<TResultCodeFolio>{rcfFolioLocked}));
    EXPECT_EQ(methods, (std::vector<QString>{QStringLiteral("TFolioMX.CanPost")}));
    EXPECT_TRUE(manager.StatusMethodName.isEmpty()) << "cleared after the event";
    manager.SetStatusCode(rcfNone);
    EXPECT_EQ(fired.size(), 1u) << "clearing fires nothing";

    fired.clear();
    // The codes are listed out of order on purpose: the handler must see rcfAccess first, although
    // it is written last.
    manager.ProcessResultCodeSet({rcfPaymentGeneral, rcfHotelDiff, rcfAccess});
    EXPECT_EQ(fired, (std::vector<TResultCodeFolio>{rcfAccess, rcfHotelDiff, rcfPaymentGeneral}));
}

// The choice goes in steps: the customer's device if it is offered, then the default of the
// folio's kind if offered, then the first offered. With no exports, an e-invoice customer and a
// sales default of 9, the e-invoice drops out and 9 gives pdIgnore. With default 4, e-mail, and no
// customer device, nothing matches and pdPrinter is left.
TEST_F(FolioManagerModel, TheOfferedDevicesAndTheChoiceFollowSettingsCustomerAndFolioKind)
{
    struct Case {
        const char* Why;
        bool Fiscal, Outlook, OIOXML;
        int SalesDefault;
        TOutputDevice Customer;
        TFolioType Type;
        TOutputDeviceSet Offered;
        TOutputDevice Chosen;
    };
    const TOutputDeviceSet plain{pdPrinter, pdIgnore};
    const Case cases[] = {
        {"a fiscal printer is all there is", true, true, true, 3, pdEmail, ftSales, {pdFiscalPrinter}, pdFiscalPrinter},
        {"the customer's e-invoice with the export on",
         false,
         false,
         true,
         3,
         pdEInvoice,
         ftSales,
         {pdPrinter, pdIgnore, pdEInvoice},
         pdEInvoice},
        {"the customer's e-invoice without the export", false, false, false, 9, pdEInvoice, ftSales, plain, pdIgnore},
        {"a default not offered falls back to the first offered", false, false, false, 4, pdNone, ftSales, plain,
         pdPrinter},
        {"e-mail offered by the export to mail",
         false,
         true,
         false,
         4,
         pdNone,
         ftSales,
         {pdPrinter, pdEmail, pdIgnore},
         pdEmail},
        {"the customer's device before the kind's default",
         false,
         true,
         false,
         9,
         pdEmail,
         ftSales,
         {pdPrinter, pdEmail, pdIgnore},
         pdEmail},
        {"another kind's default does not apply", false, false, false, 9, pdNone, ftInvoice, plain, pdPrinter},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinter, c.Fiscal, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBillExportOutlook, c.Outlook, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBillExportOIOXML, c.OIOXML, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultOutputDeviceSales, c.SalesDefault, 0));
        // The settings are kept for the whole process, so without this a case would still see
        // those of the case before.
        TFolioDeviceList::ForgetSettings();
        TFolioDeviceList list;
        int asked = 0;
        // The list does not look up the customer itself here; it calls this handler, which answers
        // by setting CustomerDevice.
        list.OnCustomerDevice = [&](TFolioDeviceList* AList) {
            ++asked;
            AList->CustomerDevice = c.Customer;
        };
        EXPECT_EQ(list.GetDeviceSet(1, c.Type), c.Offered) << c.Why;
        EXPECT_EQ(list.GetDevice(1, c.Type), c.Chosen) << c.Why;
        // One question must serve both calls above, since the answer is kept for folio 1. This
        // holds for the fiscal printer too, where the customer's wish changes nothing.
        EXPECT_EQ(asked, 1) << c.Why;
    }
}

TEST_F(FolioManagerModel, AChosenDeviceIsKeptPerFolioWithoutAskingTheCustomerAgain)
{
    // The invoice folio's address belongs to customer 1, who prefers e-mail.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBillExportOutlook, true, 0));
    // LINK ties address 40, the one on folio 4, to customer 1. Without it the folio would lead to
    // no customer whose device could be asked.
    db.Exec("UPDATE ReservationAddress SET LINK = 1 WHERE AddressNumber = 40");
    db.Exec("UPDATE Customer SET DeviceType = 4 WHERE CustomerNumber = 1");
    const auto manager = Open(Item(ftInvoice, 0, -1, 4));
    EXPECT_EQ(manager->OutputDeviceUser(), pdEmail) << "the folio's device when the user chose none";
    manager->SetOutputDeviceFolio(pdIgnore);
    EXPECT_EQ(manager->OutputDeviceUser(), pdIgnore) << "choosing for the folio resets the user's device";
    // Changing the stored preference now makes a repeated question visible: a fresh look would
    // give the printer instead of the kept pdIgnore.
    db.Exec("UPDATE Customer SET DeviceType = 3 WHERE CustomerNumber = 1");
    EXPECT_EQ(manager->OutputDeviceFolio(), pdIgnore) << "the customer is not asked again";
    QStringList names;
    std::vector<TOutputDevice> devices;
    // The result is the position of the current device, not the number of names: three are filled
    // in, and "No Output" stands at index 2.
    EXPECT_EQ(manager->FillDeviceType(names, devices), 2);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Printer"), QStringLiteral("Email"), QStringLiteral("No Output")}));

    // Forgetting the folio asks again.
    manager->ClearDeviceCache();
    // With the kept choice gone, the customer's new device type 3 takes effect.
    EXPECT_EQ(manager->OutputDeviceFolio(), pdPrinter);
    EXPECT_EQ(manager->DeviceList().Count(), 1);
    // A sales folio has no address and takes its kind's default.
    EXPECT_EQ(Open(Item(ftSales, 0, -1, 1))->OutputDeviceFolio(), pdPrinter);
}

TEST_F(FolioManagerModel, TheTillRightsAreTheSignedInUsersAndFollowAChangeOfUser)
{
    EXPECT_EQ(TFolioMX::TillAccess(28), alReadWrite);
    // User 302 may not delete lines; the kept levels were user 301's.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (302, 'U302', '', 'U302', '', 2, 3, 1, 0)");
    // Gives user 302 the login department 21.
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (302, 21)");
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (302, %1, 28, 2)")
                .arg(int(ppVendrix)));
    // Drops the loaded access rows so that the new one is read. The manager's own settings are
    // deliberately not forgotten here: TillAccess has to notice the change of user by itself.
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(302, 1), erNone);
    EXPECT_EQ(TFolioMX::TillAccess(28), alNoAccess);
    // Only function 28 was taken from user 302, so a neighbouring one must stay open.
    EXPECT_EQ(TFolioMX::TillAccess(27), alReadWrite);
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
    EXPECT_EQ(TFolioMX::TillAccess(28), alReadWrite);
    GetLoginSMX()->Logout(false, false);
    EXPECT_EQ(TFolioMX::TillAccess(28), alNoAccess) << "nobody signed in";
    // Signs user 301 in again, so the test ends with the user it began with.
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
}

} // namespace

} // namespace vendrix
