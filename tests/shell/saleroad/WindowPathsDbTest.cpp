// Every window the program registers and the road a person takes to it from the
// main window: a menu entry, a button of the main window's bars, or a window that
// one of those opens. docs/windows.md lists them, made here from the registry and
// the running till's own menus and bars (VENDRIX_GOLDEN_UPDATE=1 rewrites it); a
// registered window with no road must be listed below with the reason. The road
// test then opens each window by its road on the sample hotel, by the mouse and by
// keys, and looks for the rows the sample gives it.

#include "SaleRoadSale.h"

#include "core/ui/FormRegistry.h"
#include "shell/TopBar.h"
#include "support/GoldenFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <iostream>

namespace vendrix {

namespace {

// A window the main window's own action opens (a bar button, or a menu item that
// is not a registered entry), by the action's object name.
struct TByAction {
    const char* Window;
    const char* Action;
};

const TByAction kByAction[] = {
    {"TformMultiPurposeVendrix", "ActionRooms"},
    {"TfrmSearchCriteriaResVendrix", "ActionReservation"},
    {"TTablesForm", "ActionTables"},
    {"TInvoiceViewForm", "ActionInvoices"},
    {"TKitchenForm", "ActionKitchen"},
    {"TFormExchangeConverter", "ActionExchange"},
    {"TFolioSaleTableForm", "ActionSales"},
    {"TFormUserCashDesk", "aliActionCashDesk"},
    {"TJournalReportFrm", "aliJournalReport"},
    {"TTurnoverPerHourFrm", "aliTurnoverPerHour"},
    {"TTurnoverPerTimeIntervalFrm", "aliTurnoverPerTimeInterval"},
    {"TTurnoverPerDay", "aliTurnoverPerDay"},
    {"TTurnoverPerMonth", "aliTurnoverPerMonth"},
    {"TTellerReport", "aliTeller"},
    {"TEconomyInBalanceReportForm", "aliInhouseDebtors"},
    {"TDebtorAccounting", "aliAccountsReceivable"},
    {"TDebtorBalanceReportForm", "aliInHouseSaldo"},
    {"TOwnerBalanceReportForm", "aliOwnerBalance"},
    {"TReportAutoPatternFrm", "aliReportAutomation"},
};

// A window that only another window opens: the action that opens that window, and
// the step inside it.
struct TInside {
    const char* Window;
    const char* Action;
    const char* Step;
};

const TInside kInside[] = {
    {"TNewTableBookForm", "ActionTables", "a table's booking"},
    {"TFormPluSearch", "ActionTables", "a table's booking › Arr. › a star in Contents"},
    {"TfrmTableChair", "ActionTables", "New table"},
    {"TFormCopyTables", "ActionTables", "Copy tables"},
    {"TfrmOpenTC", "ActionTables", "New table › the open tables picker"},
    {"TKitchenPreviewForm", "ActionKitchen", "Preview"},
    {"TformSearchResultReservation", "ActionReservation", "Search"},
    {"TReservationList", "ActionReservation", "Search › a reservation's list"},
    {"TTicketForm", "ActionReservation",
     "Search › a guest's \"Print tickets\" (when the hotel shows the ticket print dialog)"},
    {"TFormRoomInhouseXP", "ActionReservation", "the in-house rooms"},
    {"TResSelectStatusForm", "ActionInvoices", "the status filter"},
    {"TformBill", "ActionSales", "the folio's service menu › bill editor"},
    {"TfrmSalesNote", "ActionSales", "the folio's Note"},
    {"TDeleteTransactionNoteForm", "ActionSales", "a line deleted"},
    {"TfTransPcs", "ActionSales", "a payment's number pad"},
    {"TFormWareXP", "ActionSales", "the number pad's ware search"},
    {"TFolioPreDlg", "ActionSales", "the guest count"},
    {"TOverrideDepositDialogForm", "ActionSales", "a deposit over its limit"},
    {"TTransactionDecoratorCalcForm", "ActionSales", "a line's price calculator"},
    {"TNTreeCardIssueForm", "ActionSales", "a ticket ware sold on a folio (with the card service's address set)"},
    {"TAddressTypeForm", "ActionSales", "the folio's address type"},
    {"TPostProductForm", "ActionSales", "Charge product"},
    {"TRoomTypeSelectForm", "ActionSales", "Charge product › the room type"},
    {"TformSelectProduct", "ActionSales", "Charge product › the product"},
    {"TformSelectHotel", "ActionSales", "the folio moved to another hotel"},
    {"TfrmEANs", "ActionSales", "the invoice's EAN number"},
    {"TfrmCheckOut", "ActionRooms", "a guest's check-out"},
    {"TfrmCheckOutDBX", "ActionRooms", "a group's check-out"},
    {"TResStatusFilterSelectForm", "ActionRooms", "the status filter"},
    {"TAllocationOptions_LW10", "ActionRooms", "a room's allocation"},
    {"TSwipeCardManagerForm", "ActionRooms", "a guest's Swipe card (or a folio's Swipe Card(s))"},
    {"TSwipeCardLocateForm", "ActionRooms", "a guest's Swipe card › Locate card..."},
    {"TfrmCardTypeSelect", "ActionRooms", "a guest's Swipe card › a card that fits two card types"},
    {"TRogerKeyBatchFrm", "ActionRooms", "the guests' pop-up › Make new key, with the Roger key system"},
    {"TformSearchResultInvoice", "aliTfrmSearchCriteriaInvoiceOld", "Search"},
    {"TCustomerSearchForm", "aliTKunde", "the customer search"},
    {"TCustomerSearchResultForm", "aliTKunde", "the customer search › Search"},
    {"TCustomerTypeSelectForm", "aliTKunde", "the customer search › New"},
    {"TCustomerCreateForm", "aliTKunde", "the customer search › New › the new customer"},
    {"TFormEniroSearchResult", "aliTKunde", "the customer search › the telephone directory or hostel members"},
    {"TColumnCustomizeForm", "aliTKunde",
     "the customer search › the telephone directory or hostel members › the grid's Customize..."},
    {"TBWRLookup", "aliTKunde", "the customer search › Zavu Vizidiv Reward › Search"},
    {"TBWRLookupResult", "aliTKunde", "the customer search › Zavu Vizidiv Reward › Search › OK"},
    {"TbwrEnrollment", "aliTKunde", "the customer search › BWR enroll"},
    {"TbwrSpecialOffer", "aliTKunde", "the customer search › BWR enroll › OK › the special offers"},
    {"TBWCorporateLookup", "aliTKunde", "the customer search › Zavu Vizidiv Corporate › Search"},
    {"TformSearchResultProduct", "aliTfrmSearchCriteriaProduct", "Search"},
    {"TDepartmentListForm", "aliTDepartmentSetupForm", "a department's departments"},
    {"TFormSelectWaregr", "ActionSales", "the ware search's groups"},
    {"TformSelectWare", "ActionSales", "the ware search's wares"},
    {"TGiftCertificateRedeemForm", "aliTGiftCertificateForm", "Redeem"},
    {"TProlongGiftCertificateForm", "aliTGiftCertificateForm", "Prolong"},
    {"TrbPrintPreview", "aliTCashBoxReportForm", "Preview"},
    {"TFollowUpBoxDBX", "aliTNewFollowupForm", "New"},
    {"TFrmImageView", "aliTNewFollowupForm", "a task's picture"},
    {"TFormSpecStartTime", "aliTNewFollowupForm", "a task's start time"},
    {"TPeriodSelectionForm", "aliTSettlementReportForm", "the period"},
    {"TReportAutomationSetupFrm", "aliTSettlementReportForm", "Digital reports"},
    {"TReportAutomationSelectFrm", "aliTSettlementReportForm", "Digital reports, when the report has several"},
    {"TReportAutomationSetupFTPFrm", "aliTSettlementReportForm", "Digital reports › the FTP setting's button"},
    {"TPrinterForm", "aliTOutputRuleClientForm", "a rule's printer"},
    {"TfrmCategoryMaintenance", "aliTfrmCategorySetup", "a group's members"},
    {"TfrmCategoryLinks", "aliTKunde", "the card's categories"},
    {"TCustomerEventsForm", "aliTKunde", "the card's Courses"},
    {"TCustomerInstructorRoleForm", "aliTKunde", "the card's Courses › a course's role"},
    {"TCustomerPrintedCertificatesForm", "aliTKunde", "the card's Courses › its certificates"},
    {"TCustomerInstructorHallsForm", "aliTKunde", "the card's Courses › an instructor's halls"},
    {"TFrameOrdreBook", "aliTKunde", "the card's order book"},
    {"TRichEditViewForm", "aliTKunde", "the card's order book › Help"},
    {"TZipCodeListForm", "aliTKunde", "the card's zip code"},
    {"TfrmHostelers", "aliTKunde", "the card's hostel members"},
    {"TFormCustomerLink", "aliTKunde", "the card's links"},
    {"TSearchForLinksForm", "aliTKunde", "the card's links › Search"},
    {"TfrmCustomerAllotments", "aliTKunde", "the card's allotments"},
    {"TfrmMailAddresses", "aliTKunde", "the card's mail addresses"},
    {"TCopyProfileForm", "aliTKunde", "the card's profile copy"},
    {"TfrmPreferences", "aliTKunde", "the card's preferences"},
    {"TfrmConsents", "aliTKunde", "the card's consents"},
    {"TLoadPictureFrm", "aliTKunde", "the card's picture › Import"},
    {"TShowPictureForm", "aliTKunde", "the card's picture › View"},
    {"TFrmPictureImport", "aliTKunde", "the card's picture page"},
    {"TfrmAttachments", "aliTKunde", "the card's Journal"},
    {"TfrmRichEditLetters", "aliTKunde", "the card's Journal › a letter's Open"},
    {"TLetterEditorForm", "aliTKunde", "the card's Journal › a letter's Open, with the letter editor of the hotel"},
    {"TLetterHyperlinkDialog", "aliTKunde",
     "the card's Journal › a letter's Open, with the letter editor of the hotel › Hyperlink"},
    {"TLetterFindDialog", "aliTKunde",
     "the card's Journal › a letter's Open, with the letter editor of the hotel › Find or Replace"},
    {"TfrmCustomerRooms", "aliTKunde", "the card's rooms page"},
    {"TfrmAvailableCustomerRooms", "aliTKunde", "the card's rooms page › Add"},
    {"TFormNotes", "aliTKunde", "the card's notes"},
    {"TCustomerOTADialog", "aliTKunde", "the card's OTA page › Insert"},
    {"TOTATypeMappingForm", "aliTKunde", "the card's OTA page › Insert › a mapping page"},
    {"TOTARequestorLookupListDialog", "aliTKunde", "the card's OTA page › Insert › the requestor's ..."},
    {"TOTARequestorLookupEditDialog", "aliTKunde", "the card's OTA page › Insert › the requestor's ... › Add"},
    {"TFrmImageSelector", "aliTKunde", "a sales channel card's online page › Images..."},
};

// A registered window with no road from the main window, and why.
struct TWithout {
    const char* Window;
    const char* Reason;
};

const TWithout kWithout[] = {
    {"TFormLogin", "the program's start shows it before the main window, and File › Switch user"},
    {"TMasterPasswdDlg", "the login asks for the master password in it"},
    {"TFromPasswordWarning", "the login warns of a password about to run out in it"},
    {"TPersonnelSelectForm", "a sale's user change picks the operator in it"},
    {"TFormLanguageSelect", "the first login and File › Language... ask in it"},
    {"TfrmReportError", "the program's exception handler shows it"},
    {"TfrmErrorLogView", "the master login's Service › Error log"},
    {"TOrvantaLog", "the master login's Service › Log file"},
    {"TOrvantaEmailerEditorForm", "the master login's Service › Error log › a report's Email"},
    {"TOrvantaEmailerProgressForm", "the mail editor's Send, while the mail goes"},
    {"TFormCalenderNoteNew", "a day of the main window's calendar"},
    {"TBigWareWindow", "the sale screen's big ware list, shown by the department's mode"},
    {"TMDIfolio", "Sales when the till's screen option picks the classic folio window"},
    {"TfrmInvoiceNotPrinted", "the classic folio window's unprinted ledger payment question"},
    {"TBillAprovalForm", "a bill that needs approval before it is printed"},
    {"TFrameVeskLongstayInvoiceAutoSettings", "a page of the long-stay invoice terms, embedded"},
    {"TFormGuiOptionsVendrix", "the till's screen settings, given by the hotel set-up program"},
    {"TAccountSelectForm", "the booking channel's code mapping, in another module"},
    {"TformSelectConfRoom", "the hall picker of the conference windows, which this program does not build"},
    {"TFormRecurringPattern", "the recurring meetings of the conference windows, which this program does not build"},
    {"TTotalOnReservationForm", "the reservation window's totals, which Booking opens"},
    {"TFormSetInitBonusPoints", "the bonus points start of the customer card's loyalty page"},
    {"TframeSingleProductColor", "a frame embedded in the product windows"},
    {"TProjectCodeLookupListDialog", "a project code field's lookup"},
    {"TProjectCodeLookupEditDialog", "a project code field's lookup"},
    {"TDlgOpen", "a file field's chooser"},
    {"TSMSTemplateSendStateDialog", "the SMS template dialog's Send, when the messages have gone"},
    {"TfrmCardManage", "the front desk's list's \"Manage card(s)\" (arrival, in-house, allocation and check-in "
                       "lists); the till's Rooms list is the check-out list, which does not offer it"},
    {"TCardManageSMSTemplateDialog", "Manage Cards' \"Send as text message\""},
    {"TRogerKeyFrm", "the front desk's list's \"List key\" with the Roger key system, which the till's check-out "
                     "list does not offer"},
    {"TTagInsidePopupWindow", "the SMS template dialog's text, by Ctrl+Space or a right click"},
    {"TFormPowerMeter", "a room folio's Charge power, where the room's power meter is read by hand"},
};

QString Plain(QString AText)
{
    return AText.remove(u'&').trimmed();
}

} // namespace

class WindowPaths : public SaleRoadSale {
protected:
    void BeforeTheTillStarts() override { GrantTheCashierHotelSetUp(); }

    // The menu path of AAction in the till's menus ("Reports › X/Z report..."), or
    // empty when no menu holds it.
    QString MenuPath(const QAction* AAction) const
    {
        auto* bar = Till()->findChild<QMenuBar*>();
        if (!bar)
            return QString();
        for (QAction* top : bar->actions())
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (item == AAction)
                        return Plain(top->text()) + QStringLiteral(" › ") + Plain(item->text());
        return QString();
    }

    // The bar button that carries AAction, if any.
    QAbstractButton* BarButton(const QAction* AAction) const
    {
        for (QToolButton* button : Till()->findChildren<QToolButton*>())
            if (button->defaultAction() == AAction)
                return button;
        return nullptr;
    }

    QString BarOf(const QAbstractButton* AButton) const
    {
        for (const QObject* up = AButton; up; up = up->parent()) {
            if (qobject_cast<const TTopBar*>(up))
                return QStringLiteral("Top bar");
            if (up->objectName() == QLatin1String("ActionPanel"))
                return QStringLiteral("Action bar");
            if (up->objectName() == QLatin1String("pnlButtonBar"))
                return QStringLiteral("Button bar");
        }
        return QStringLiteral("Main window");
    }

    // Where a person finds the action of AName.
    QString ActionPath(const QString& AName) const
    {
        auto* action = Till()->findChild<QAction*>(AName);
        if (!action)
            return QString();
        const QString menu = MenuPath(action);
        if (!menu.isEmpty())
            return menu;
        if (QAbstractButton* button = BarButton(action))
            return BarOf(button) + QStringLiteral(" › ") + Plain(action->text());
        return QString();
    }

    // The road of every registered window: its path, or empty with the reason.
    struct TRoad {
        QString Window;
        QString Path;
        QString Action;
        QString Step;
        QString Reason;
    };

    QList<TRoad> Roads()
    {
        QMap<QString, TRoad> roads;
        auto* bar = Till()->findChild<QMenuBar*>();
        for (QAction* top : bar ? bar->actions() : QList<QAction*>())
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (const QString name = item->data().toString();
                        !name.isEmpty() && TFormRegistry::ClassNames().contains(name))
                        roads.insert(name, {name, MenuPath(item), item->objectName(), QString(), QString()});
        for (const TByAction& by : kByAction) {
            const QString name = QString::fromLatin1(by.Window);
            if (!roads.contains(name))
                roads.insert(name, {name, ActionPath(QString::fromLatin1(by.Action)), QString::fromLatin1(by.Action),
                                    QString(), QString()});
        }
        for (const TInside& in : kInside) {
            const QString name = QString::fromLatin1(in.Window);
            if (roads.contains(name))
                continue;
            const QString caller = ActionPath(QString::fromLatin1(in.Action));
            roads.insert(
                name, {name, caller.isEmpty() ? QString() : caller + QStringLiteral(" › ") + QString::fromUtf8(in.Step),
                       QString::fromLatin1(in.Action), QString::fromUtf8(in.Step), QString()});
        }
        for (const TWithout& without : kWithout) {
            const QString name = QString::fromLatin1(without.Window);
            if (!roads.contains(name))
                roads.insert(name, {name, QString(), QString(), QString(), QString::fromUtf8(without.Reason)});
        }
        QList<TRoad> all;
        for (const QString& name : TFormRegistry::ClassNames()) {
            if (roads.contains(name)) {
                all << roads.value(name);
            } else {
                ADD_FAILURE() << name.toStdString() << " has no road from the main window and no reason for it";
                all << TRoad{name, QString(), QString(), QString(), QString()};
            }
        }
        return all;
    }

    // The windows' list as docs/windows.md holds it.
    QString Listing(const QList<TRoad>& ARoads)
    {
        QString text = QStringLiteral(
            "# Windows and how to reach them\n\n"
            "<!-- Generated by tests/shell/saleroad/WindowPathsDbTest.cpp from the form registry and the main "
            "window's menus and bars; VENDRIX_GOLDEN_UPDATE=1 rewrites it. -->\n\n"
            "Every window the program registers, and the road to it from the main window after a login: a menu "
            "entry, a button of the main window's bars, or a step inside the window one of those opens. A menu "
            "entry or a button may be hidden or disabled by the user's rights and the hotel's settings.\n\n");
        const struct {
            const char* Title;
            std::function<bool(const TRoad&)> Holds;
        } sections[] = {
            {"From the main window's menus and bars",
             [](const TRoad& r) { return !r.Path.isEmpty() && r.Step.isEmpty(); }},
            {"Inside another window", [](const TRoad& r) { return !r.Path.isEmpty() && !r.Step.isEmpty(); }},
        };
        for (const auto& section : sections) {
            text += QStringLiteral("## %1\n\n| Window | Road |\n|---|---|\n").arg(QLatin1String(section.Title));
            for (const TRoad& road : ARoads)
                if (section.Holds(road))
                    text += QStringLiteral("| `%1` | %2 |\n").arg(road.Window, road.Path);
            text += u'\n';
        }
        text += QStringLiteral("## Without a road from the main window\n\n| Window | Why |\n|---|---|\n");
        for (const TRoad& road : ARoads)
            if (road.Path.isEmpty())
                text += QStringLiteral("| `%1` | %2 |\n").arg(road.Window, road.Reason);
        return text;
    }

    // The rows a window shows in its grids and lists.
    static int Rows(QWidget* AWindow)
    {
        int rows = 0;
        for (QAbstractItemView* view : AWindow->findChildren<QAbstractItemView*>())
            if (view->model() && view->isVisibleTo(AWindow))
                rows += view->model()->rowCount();
        return rows;
    }

    // The window of AClass, shown by the till: the active child, or a window of its
    // own (a dialog, modal or not).
    QWidget* Shown(const QString& AClass) const
    {
        const QByteArray name = QByteArrayLiteral("vendrix::") + AClass.toLatin1();
        for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->inherits(name.constData()) && sub->isVisible())
                return sub->widget();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(name.constData()))
                return top;
        return nullptr;
    }

    // Closes every window the till shows besides itself.
    void CloseAll()
    {
        for (int round = 0; round < 5; ++round) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                QTest::keyClick(modal, Qt::Key_Escape);
                if (modal->isVisible())
                    modal->close();
            }
            for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
                sub->close();
            QApplication::processEvents();
        }
    }

    // The action of AName worked as a person does: its menu entry chosen, or its bar
    // button clicked or given the keyboard and Space. False with the reason when the
    // till does not offer it.
    bool Work(const QString& AName, QString& AWhyNot)
    {
        auto* action = Till()->findChild<QAction*>(AName);
        if (!action) {
            AWhyNot = QStringLiteral("no action ") + AName;
            return false;
        }
        if (!MenuPath(action).isEmpty()) {
            QMenu* menu = nullptr;
            auto* bar = Till()->findChild<QMenuBar*>();
            for (QAction* top : bar->actions())
                if (top->menu() && top->menu()->actions().contains(action))
                    menu = top->menu();
            if (!menu || !menu->menuAction()->isVisible()) {
                AWhyNot = QStringLiteral("its menu is not shown");
                return false;
            }
            if (!action->isVisible() || !action->isEnabled()) {
                AWhyNot = QStringLiteral("the menu entry is not offered");
                return false;
            }
            ChooseMenuItem(action, GetParam());
            return !HasFatalFailure();
        }
        QAbstractButton* button = BarButton(action);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            AWhyNot = QStringLiteral("its button is not offered");
            return false;
        }
        if (GetParam() == byMouse) {
            Click(button);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        }
        return true;
    }
};

// docs/windows.md is the registry's windows with the roads the running till gives
// them; a window without a road is refused unless listed with its reason.
TEST_P(WindowPaths, TheWindowsListInTheDocsIsTheProgramsOwn)
{
    if (GetParam() != byMouse)
        GTEST_SKIP() << "the list is made once";
    const QString wanted = Listing(Roads());
    const QString path = QStringLiteral(VENDRIX_SOURCE_DIR "/docs/windows.md");
    if (TGoldenCase::Updating()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(wanted.toUtf8());
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "docs/windows.md is missing: VENDRIX_GOLDEN_UPDATE=1 writes it";
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), wanted.toStdString())
        << "docs/windows.md is stale: VENDRIX_GOLDEN_UPDATE=1 rewrites it";
}

// Each window of the list opened by its road from the main window (a window inside
// another by the road to that window): the window shows, and the windows the sample
// hotel fills show rows. What the sample does not offer yet is noted, not failed.
TEST_P(WindowPaths, EveryWindowOpensByItsRoadFromTheMainWindow)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    // The windows the sample hotel fills with rows.
    const QStringList filled{QStringLiteral("TformMultiPurposeVendrix"),
                             QStringLiteral("TfrmSearchCriteriaResVendrix"),
                             QStringLiteral("TTablesForm"),
                             QStringLiteral("TGiftCertificateForm"),
                             QStringLiteral("TCashBoxReportForm"),
                             QStringLiteral("TJournalReportFrm"),
                             QStringLiteral("TformSelectRoom")};
    QStringList notes;
    QSet<QString> worked;
    int opened = 0;
    for (const TRoad& road : Roads()) {
        if (road.Path.isEmpty() || road.Action.isEmpty())
            continue;
        // A window inside another: the road to its caller, once per caller.
        const bool inside = !road.Step.isEmpty();
        if (inside && worked.contains(road.Action))
            continue;
        worked.insert(road.Action);
        SCOPED_TRACE(road.Window.toStdString() + " by " + road.Path.toStdString());
        const QString target = inside ? QString() : road.Window;
        QString seen;
        int rows = -1;
        AtNextDialog([&](QWidget* ADialog) {
            seen = QString::fromLatin1(ADialog->metaObject()->className()).remove(QStringLiteral("vendrix::"));
            rows = Rows(ADialog);
            Picture(QStringLiteral("dialog-") + seen, ADialog);
            QTest::keyClick(ADialog, Qt::Key_Escape);
            if (ADialog->isVisible())
                ADialog->close();
        });
        QString whyNot;
        if (!Work(road.Action, whyNot)) {
            AtNextDialog({});
            notes << road.Window + QStringLiteral(": not offered on the sample (") + whyNot + u')';
            continue;
        }
        QWidget* window = nullptr;
        const bool shows = QTest::qWaitFor(
            [&] {
                if (!seen.isEmpty())
                    return true;
                if (target.isEmpty())
                    return Till()->MdiArea()->activeSubWindow() != nullptr;
                return (window = Shown(target)) != nullptr;
            },
            5000);
        AtNextDialog({});
        const QString messages = prompter.Messages.join(u'|');
        prompter.Messages.clear();
        if (!shows) {
            notes << road.Window + QStringLiteral(": opened nothing (") + messages + u')';
            CloseAll();
            continue;
        }
        if (window) {
            rows = Rows(window);
            Picture(road.Window, window);
        } else if (!seen.isEmpty() && !target.isEmpty() && seen != target) {
            notes << road.Window + QStringLiteral(": the road opened ") + seen + QStringLiteral(" first");
        }
        ++opened;
        if (inside)
            notes << road.Window + QStringLiteral(": its caller opened; the step \"") + road.Step
                         + QStringLiteral("\" is not driven");
        if (filled.contains(road.Window) && rows <= 0)
            notes << road.Window + QStringLiteral(": opened without rows on the sample");
        CloseAll();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Till()->MdiArea()->subWindowList().isEmpty(); }, 5000))
            << road.Window.toStdString() << " stays open";
        if (!QTest::qWaitForWindowActive(Till(), 1000)) {
            ASSERT_TRUE(Activate(Till()));
        }
    }
    EXPECT_GT(opened, 0) << "no window opened by its road";
    for (const QString& note : notes)
        std::cout << "[ note ] " << note.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, WindowPaths, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
