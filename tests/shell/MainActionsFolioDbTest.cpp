// The folio actions of the main window that act on the folio's lines and charges,
// on a real sales folio window: Real Delete is offered only while its menu item
// shows, the folio holds no lock entry and a folio window is active, and removes
// the lines only when the user says Yes; Charge power turns itself off, and charges
// only with a power ware defined (without one it says so); the Customer button
// follows its popup's items.

#include "MainActionsFixture.h"
#include "diagnostics/ScriptedPrompter.h"
#include "customers/addresses/AddressML.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "folio/screens/FolioWindow.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

using MainActionsFolioDb = TMainActionsTest<TScriptedPrompter>;

// The four rows are the whole truth table of item shown against folio locked, and only shown and
// unlocked enables the action. The test sets the item's visibility by hand in place of signing in
// another user. The third condition, an active folio window, is taken away after the loop.
TEST_F(MainActionsFolioDb, RealDeleteIsOfferedOnlyWhileItsItemShowsOnAnUnlockedFolio)
{
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    // The manager is reached through the open window, so its last use has to come before the
    // windows are closed further down.
    TFolioMX& manager = window->FolioXX()->FolioMX();
    struct Case {
        const char* Why;
        bool ItemShown;
        bool Locked;
        bool Enabled;
    };
    const Case cases[] = {
        {"the named user on an unlocked folio", true, false, true},
        {"any other user (the item hidden)", false, false, false},
        {"a folio with a lock entry", true, true, false},
        {"hidden and locked", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        form->miFolioRealDelete->setVisible(c.ItemShown);
        // Every row sets or removes the lock entry explicitly. The same folio serves all four
        // rows, so a row that only added the entry would make the result depend on the order of
        // the table.
        if (c.Locked)
            manager.LockEntrySet.Include(leFolio);
        else
            manager.LockEntrySet.Exclude(leFolio);
        // The enabled state is worked out by the pass, so it has to run between arranging a row
        // and checking it.
        form->ActionUpdateIdlePass();
        EXPECT_EQ(form->aliFolioRealDelete->isEnabled(), c.Enabled);
        EXPECT_EQ(form->miFolioRealDelete->isEnabled(), c.Enabled) << "the menu item follows its action";
    }
    manager.LockEntrySet.Exclude(leFolio);

    // Without a folio window there is nothing to delete.
    form->miFolioRealDelete->setVisible(true);
    form->ActionUpdateIdlePass();
    // The action must be on here, so that closing the windows is the only thing left that can turn
    // it off.
    ASSERT_TRUE(form->aliFolioRealDelete->isEnabled());
    form->MdiArea()->closeAllSubWindows();
    // Lets the events that follow from the close run before the pass looks for an active folio
    // window.
    QApplication::processEvents();
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->aliFolioRealDelete->isEnabled());
    EXPECT_FALSE(form->miFolioRealDelete->isEnabled());
}

// One stored line goes through both answers: with No the count stays 1, with Yes it drops to 0.
// The message list is not cleared in between, so a size of 1 and then 2 shows one question for
// each trigger and no error box after the delete.
TEST_F(MainActionsFolioDb, RealDeleteRemovesTheFoliosLinesOnlyWhenTheUserSaysYes)
{
    // The setting names the clerk that the fixture signed in. Settings are cached, so the cache is
    // cleared for the new value to be seen.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QStringLiteral("CLERK"), 0));
    THotelSetupTX::CacheClear(true);
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    TFolioMX& manager = window->FolioXX()->FolioMX();
    const int folio = manager.FolioId();
    StoreLine(folio, 0, 25);
    // StoreLine writes with plain SQL, so the window knows the line only after its data is loaded
    // again. Without this there would be nothing to mark later.
    manager.RefreshData();
    QApplication::processEvents();
    form->miFolioRealDelete->setVisible(true);
    form->ActionUpdateIdlePass();
    // A disabled QAction ignores trigger(). Without this check a greyed item would only show up
    // below as a question that was not asked.
    ASSERT_TRUE(form->miFolioRealDelete->isEnabled());

    // The answer has to be in place before the trigger, because the box is answered while the
    // action runs.
    prompter.Answers = {mrNo};
    form->miFolioRealDelete->trigger();
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("You will not be able to restore this action!")))
        << prompter.Messages[0].toStdString();
    EXPECT_EQ(prompter.Types[0], mtConfirmation);
    EXPECT_EQ(FolioLines(folio), 1) << "No keeps the line";

    // The grid window deletes the marked lines.
    form->aliFolioTransMarkAll->trigger();
    prompter.Answers = {mrYes};
    form->miFolioRealDelete->trigger();
    EXPECT_EQ(FolioLines(folio), 0) << "Yes removes it";
    EXPECT_EQ(prompter.Messages.size(), 2) << "and nothing went wrong: " << prompter.Messages.join(" / ").toStdString();
    // The setting was changed outside the window, so the test takes it back itself, and clears the
    // cache so that the clerk's code does not linger there.
    THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QString(), 0);
    THotelSetupTX::CacheClear(true);
}

// The action is pressed once without a power ware and once with one. Each press must first turn
// the action off and then give exactly one information message, which tells how far the charge
// got.
TEST_F(MainActionsFolioDb, ChargePowerTurnsItselfOffAndChargesOnlyWithAPowerWare)
{
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    form->aliFolioChargePower->setVisible(true);
    const QString noWare = QStringLiteral("No Power ware defined. Can not charge Power.");
    // The folio client's own refusal: the sale is no guest's room folio.
    const QString notRoom = QStringLiteral("Charge is not possible. Select a room folio to charge the room expense.");
    struct Case {
        const char* Why;
        bool PowerWare;
        QString Message;
    };
    const Case cases[] = {
        {"no power ware: told so, nothing asked of the folio client", false, noWare},
        {"a power ware: the folio client charges (and refuses a sale)", true, notRoom},
    };
    // The order of the rows matters: the ware inserted for the second row stays in the table, so
    // the row without a ware has to come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        if (c.PowerWare)
            db.Exec("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, MarkAsDeleted, Payment, Type,"
                    " Arrangement) VALUES (1, 90, 'Power', NULL, 0, 1, 0)");
        // Messages and Types are read by the same index, so they are cleared together.
        prompter.Messages.clear();
        prompter.Types.clear();
        // The previous row left the action off, and a disabled QAction would ignore the trigger.
        form->aliFolioChargePower->setEnabled(true);
        form->aliFolioChargePower->trigger();
        EXPECT_FALSE(form->aliFolioChargePower->isEnabled()) << "it turns itself off first";
        // Joining the list before comparing also catches a second message: two boxes would give a
        // text with " / " in it.
        ASSERT_EQ(prompter.Messages.join(QStringLiteral(" / ")).toStdString(), c.Message.toStdString());
        EXPECT_EQ(prompter.Types[0], mtInformation);
    }

    // The next pass decides again: a sale has no room to charge power for.
    form->ActionUpdateIdlePass();
    // The last trigger already left the action off, so what is checked is that the pass does not
    // turn it on again for a sale.
    EXPECT_FALSE(form->aliFolioChargePower->isEnabled());
}

// The button opens a popup with a search item and an edit item. The edit item is off in all rows,
// so the button's state must come from the search item alone: on for a convertible, unlocked sale
// and off in the two other rows.
TEST_F(MainActionsFolioDb, TheCustomerButtonFollowsItsPopupsItems)
{
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    TFolioMX& manager = window->FolioXX()->FolioMX();
    struct Case {
        const char* Why;
        bool ConvertSale2Invoice;
        bool Locked;
        bool Enabled;
    };
    const Case cases[] = {
        {"a sale that may become an invoice", true, false, true},
        {"a sale that may not, without an address list", false, false, false},
        {"a folio with a lock entry", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The setting is changed under an open window, so the cache has to be cleared before the
        // pass can decide by the new value.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsConvertSale2Invoice, c.ConvertSale2Invoice, 0));
        THotelSetupTX::CacheClear(true);
        if (c.Locked)
            manager.LockEntrySet.Include(leFolio);
        else
            manager.LockEntrySet.Exclude(leFolio);
        form->ActionUpdateIdlePass();
        EXPECT_EQ(form->MenuItemSearchforcustomer->isEnabled(), c.Enabled);
        EXPECT_FALSE(form->MenuItemEditCustomer->isEnabled()) << "the sale has no customer to edit";
        EXPECT_EQ(form->aliFolioCustomer->isEnabled(), c.Enabled);
    }
    manager.LockEntrySet.Exclude(leFolio);
    form->ActionUpdateIdlePass();
    // The last row left the conversion setting on, so removing the lock entry is enough to bring
    // the button back. The close that follows is then the only cause for it to go off.
    ASSERT_TRUE(form->aliFolioCustomer->isEnabled());

    // No folio window: neither item, so no button.
    form->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->MenuItemSearchforcustomer->isEnabled());
    EXPECT_FALSE(form->aliFolioCustomer->isEnabled());
    THotelSetupTX::SetSettingBool(hsConvertSale2Invoice, false, 0);
    THotelSetupTX::CacheClear(true);
}

// Each action is checked on both sides of a single change: Split before and after the folio gets a
// parent, Discount before and after the access row, and Zoom before and after the address is
// closed.
TEST_F(MainActionsFolioDb, ZoomSplitAndDiscountFollowTheWindowTheFolioAndTheUsersLevel)
{
    TFolioCommonForm* sale = OpenSale();
    ASSERT_NE(sale, nullptr);
    TFolioMX& manager = sale->FolioXX()->FolioMX();
    const int folio = manager.FolioId();
    form->ActionUpdateIdlePass();
    EXPECT_TRUE(form->aliFolioSplit->isEnabled()) << "a main folio in a grid window is split";
    EXPECT_FALSE(form->aliFolioZoom->isEnabled()) << "a grid window shows no reservation address to zoom";

    // The same folio split off another folio is not split again.
    db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                           " GuestNumber) VALUES (4100, 1, 1, 0, 0)"));
    db.Exec(QStringLiteral("UPDATE Folios SET FkFolio = 4100 WHERE FolioNumber = %1").arg(folio));
    // The parent folio was written with plain SQL, so the split data that the window holds is
    // loaded again and its client opened before the pass looks at it.
    manager.Folio().RefreshSplit(folio, false);
    manager.Folio().Split().Client().Open();
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->aliFolioSplit->isEnabled());

    // The discount goes off once the user's discount level is taken away.
    form->aliFolioDiscount->setEnabled(true);
    // The action was enabled by hand and has to survive a pass with the level still in place.
    // Otherwise its going off below would say nothing about the access row.
    form->ActionUpdateIdlePass();
    ASSERT_TRUE(form->PanelPContainerMain->isEnabled());
    EXPECT_TRUE(form->aliFolioDiscount->isEnabled());
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (100, %1, 33, %2)")
                .arg(int(ppVendrix))
                .arg(int(alNoAccess)));
    // The access row went in by SQL. Both the access cache and the folio manager's remembered
    // settings are dropped, so that neither answers with the old level.
    TPersonelAccessFX::Shared().Invalidate();
    TFolioMX::ForgetSettings();
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->aliFolioDiscount->isEnabled());

    // A classic window zooms while its reservation address is open.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (4040, 6, '', "
            "'Acme')");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (4000, 1, 1, 0, 0, 4040)");
    auto* classic = qobject_cast<TMDIfolio*>(OpenFolio(ftInvoice, 4000));
    ASSERT_NE(classic, nullptr);
    TReservationAddressFX& address = classic->FolioXX()->AddressML().Address();
    ASSERT_TRUE(address.ActiveDataset().Active());
    form->ActionUpdateIdlePass();
    EXPECT_TRUE(form->aliFolioZoom->isEnabled());
    // The active dataset may be the client or the address itself, so both are closed, the client
    // only where there is one. The assertion after it confirms that none is left open.
    if (address.HasClient())
        address.Client().Close();
    address.Close();
    ASSERT_FALSE(address.ActiveDataset().Active());
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->aliFolioZoom->isEnabled());
}

} // namespace vendrix
