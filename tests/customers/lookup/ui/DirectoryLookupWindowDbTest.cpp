// The directory and hostel-member result window offscreen on the engine under
// test, over a directory started here: the rows of the hits, the kind box, and a
// customer made from the chosen row through the program's own card point.

#include "support/MiniHttpServer.h"
#include "LookupFixture.h"
#include "customers/lookup/ui/CustomerCreateForm.h"
#include "customers/lookup/ui/ColumnCustomizeForm.h"
#include "customers/lookup/ui/EniroSearchResult.h"
#include "forms/OrvantaSplash.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

namespace vendrix {

namespace {

QByteArray Listing(const char* AKind, const char* AFirst, const char* ALast, const char* ANumber)
{
    return QByteArray("<hit><listing><duplicates><duplicate><listing><virkkode>") + AKind + "</virkkode><fornavn>"
           + AFirst + "</fornavn><etternavn>" + ALast + "</etternavn><veinavn>Havnegade</veinavn><husnr>4</husnr>"
           + "<postnr>5000</postnr><poststed>Odense C</poststed><tlfnr>" + ANumber
           + "</tlfnr></listing></duplicate></duplicates></listing></hit>";
}

// The progress windows shown while it lives, by their captions.
class TProgressSeen : public QObject {
public:
    TProgressSeen() { qApp->installEventFilter(this); }
    ~TProgressSeen() override { qApp->removeEventFilter(this); }
    QStringList Captions;
    static int Shown()
    {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<TOrvantaSplash*>(top) && top->isVisible() ? 1 : 0;
        return shown;
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Show)
            if (auto* splash = qobject_cast<TOrvantaSplash*>(AWatched))
                Captions << splash->Caption();
        return false;
    }
};

class DirectoryLookupWindow : public TLookupTest {
protected:
    void SetUp() override
    {
        TLookupTest::SetUp();
        // The program's own card point: until the customer card is there, the quick form.
        RegisterLookupForms();
    }
    static void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
};

} // namespace

TEST_F(DirectoryLookupWindow, TheHitsAreListedAndTheChosenRowBecomesTheNewCustomer)
{
    TMiniHttpServer directory(200, "<search><result>" + Listing("P", "Anna", "Holm", "66 11 22 33")
                                       + Listing("F", "", "Holm Foods", "66 00 00 00") + "</result></search>");
    Set(hsEniroSearch_BaseURL, QStringLiteral("http://127.0.0.1:%1").arg(QUrl(directory.Address()).port()));
    TFormEniroSearchResult form;
    form.SetCustomerType(ctGuest);
    EXPECT_FALSE(form.btnCreate()->isEnabled());
    TProgressSeen progress;
    form.LoadIntouchItems(TEniroSearch(ctGuest, QString(), QString(), QStringLiteral("66112233"), QString()),
                          QStringLiteral("dk"), true);
    ASSERT_EQ(form.Grid()->rowCount(), 2);
    // The progress window showed while the directory was asked, and is gone.
    EXPECT_EQ(progress.Captions, QStringList({"Loading data from Link Mobility"}));
    EXPECT_EQ(progress.Shown(), 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Link Mobility Search Result"));
    EXPECT_EQ(form.Grid()->item(0, 0)->text(), QStringLiteral("Anna Holm"));
    EXPECT_EQ(form.Grid()->item(0, 1)->text(), QStringLiteral("Havnegade 4"));
    EXPECT_EQ(form.Grid()->item(0, 5)->text(), QStringLiteral("66112233"));
    EXPECT_TRUE(form.btnCreate()->isEnabled());
    // A company among the hits of a guest search: the kind is to be chosen.
    EXPECT_EQ(form.CustomerType(), ctNotDefined);
    EXPECT_EQ(form.cbCustomerType()->currentData().toInt(), int(ctNotDefined));

    form.SetCustomerType(ctGuest);
    form.Grid()->setCurrentCell(0, 0);
    int saved = 0;
    QTimer::singleShot(0, [&saved] {
        auto* card = qobject_cast<TCustomerCreateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->eLastName()->text(), QStringLiteral("Holm"));
        EXPECT_EQ(card->eFirstName()->text(), QStringLiteral("Anna"));
        EXPECT_EQ(card->ePhone()->text(), QStringLiteral("66112233"));
        card->btnSave()->click();
        saved = card->CustomerNumber();
    });
    form.show();
    form.btnCreate()->click();
    ASSERT_GT(saved, 0);
    EXPECT_EQ(form.CustomerNumber(), saved);
    EXPECT_EQ(form.ModalResult(), int(mrOk));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE LASTNAME = 'Holm' AND FIRSTNAME = 'Anna'")),
              1);
}

// The grid's "Customize..." opens the column customising window, by the mouse
// (the right button) and by the keys (the menu key): a tick shows or hides its
// column at once, the hidden name columns can be shown, and outside hostel mode
// the hostel columns are not offered.
TEST_F(DirectoryLookupWindow, TheColumnsAreCustomisedFromTheGridsPopUp)
{
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "by mouse" : "by keys");
        TFormEniroSearchResult form;
        TLookupRow row;
        row.Name = QStringLiteral("Anna Holm");
        row.FirstName = QStringLiteral("Anna");
        row.LastName = QStringLiteral("Holm");
        form.SetRows({row});
        form.show();
        QTableWidget* grid = form.Grid();
        ASSERT_TRUE(grid->isColumnHidden(14));
        QStringList offered;
        auto* wait = new QTimer;
        wait->setInterval(0);
        QObject::connect(wait, &QTimer::timeout, [&, wait] {
            QWidget* active = QApplication::activePopupWidget();
            if (auto* menu = qobject_cast<QMenu*>(active)) {
                // The pop-up: its one entry chosen, after this turn (the window it
                // opens waits for this very check).
                QTimer::singleShot(0, menu, [menu, byMouse] {
                    if (byMouse)
                        QTest::mouseClick(menu, Qt::LeftButton, {},
                                          menu->actionGeometry(menu->actions().first()).center());
                    else
                        QTest::keyClick(menu, Qt::Key_Return);
                });
                return;
            }
            auto* customize = qobject_cast<TColumnCustomizeForm*>(QApplication::activeModalWidget());
            if (!customize)
                return;
            wait->stop();
            wait->deleteLater();
            QListWidget* list = customize->lbColumns();
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            // "Address" off, "First name" on.
            const int address = int(offered.indexOf(QStringLiteral("Address")));
            const int first = int(offered.indexOf(QStringLiteral("First name")));
            ASSERT_GE(address, 0);
            ASSERT_GE(first, 0);
            for (const int entry : {address, first}) {
                list->setCurrentRow(entry);
                if (byMouse) {
                    const QRect box = list->visualItemRect(list->item(entry));
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
                } else {
                    list->setFocus();
                    QTest::keyClick(list, Qt::Key_Space);
                }
            }
            if (byMouse)
                QTest::mouseClick(customize->btnClose(), Qt::LeftButton);
            else
                QTest::keyClick(list, Qt::Key_Escape);
        });
        wait->start();
        const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
        if (byMouse) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, cell, grid->viewport()->mapToGlobal(cell));
            QApplication::sendEvent(grid->viewport(), &event);
        } else {
            grid->setFocus();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, cell, grid->viewport()->mapToGlobal(cell));
            QApplication::sendEvent(grid->viewport(), &event);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty() && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_FALSE(offered.contains(QStringLiteral("Ridizavud Site"))) << "the hostel columns only in hostel mode";
        EXPECT_TRUE(grid->isColumnHidden(1)) << "Address unticked";
        EXPECT_FALSE(grid->isColumnHidden(14)) << "First name ticked";
        EXPECT_FALSE(grid->isColumnHidden(0));
    }
}

} // namespace vendrix
