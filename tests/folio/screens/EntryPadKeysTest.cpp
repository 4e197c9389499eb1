// The entry pad's window worked as a till user works it, from the keyboard and
// the mouse: the field the focus moves to is the field the pad's keys act on, so
// Tab to the search, a name and Enter list the wares found; the pad's own arrow
// keys move between its fields; the focus the pad takes as it opens leaves the
// field it starts on.

#include "EntryPadLookups.h"
#include "folio/screens/FormWareXP.h"
#include "folio/screens/TransPieces.h"
#include "support/RecordingPrompter.h"
#include "wares/WareRecord.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

using R = TTransPcsRules;

// What the pad is opened for: the ware search from the sale screen (with the PLU
// row when the hotel uses PLU numbers), or a priced ware's pieces.
enum TOpened { oSearch, oSearchWithPlu, oWare };
// How the user gives the search field the keyboard first, if at all.
enum TReach { rNone, rTab, rClick };

TTransPcsWare Ware(const char* APlu, const char* AName, int APrice)
{
    TTransPcsWare ware;
    ware.PLUNumber = QLatin1String(APlu);
    ware.WareName = QLatin1String(AName);
    ware.Price = TCurrency::FromInt(APrice);
    ware.WareNumber = QString::fromLatin1(APlu).toInt();
    return ware;
}

class EntryPadKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDialog::SetPrompter(&prompter);
        for (const TTransPcsWare& ware : {Ware("1", "Coffee", 25), Ware("2", "Irish coffee", 60), Ware("3", "Tea", 20)})
            lookups->Plus[ware.PLUNumber] = ware;
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TFormWareXP*>(top))
                delete top;
    }
    std::shared_ptr<TEntryPadLookups> lookups = std::make_shared<TEntryPadLookups>();
    TRecordingPrompter prompter;
};

QWidget* Focused(QWidget* AWindow)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : AWindow;
}

} // namespace

TEST_F(EntryPadKeys, TheFieldTheFocusMovesToTakesThePadsKeysAndTheFirstFocusKeepsTheStartField)
{
    struct TCase {
        const char* Name;
        TOpened Opened;
        TReach Reach;
        QList<Qt::Key> Keys; // pressed then where the focus is
        QString Typed;       // typed after them
        bool Enter;
        R::TEnterType Start; // the pad's field once it is shown and in front
        R::TEnterType Field; // the pad's field before Enter
        QStringList Listed;  // what the ware search window lists; empty: it does not open
    };
    using enum R::TEnterType;
    const QList<Qt::Key> up2(2, Qt::Key_Up), up3(3, Qt::Key_Up), tab{Qt::Key_Tab}, down{Qt::Key_Down},
        downUp{Qt::Key_Down, Qt::Key_Up}, tab2Back{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab};
    const QStringList found{QStringLiteral("Coffee"), QStringLiteral("Irish coffee")};
    const QString name = QStringLiteral("coffee");
    const TCase cases[] = {
        {"Tab to the search, a name and Enter", oSearch, rTab, {}, name, true, etAmount, etSearch, found},
        {"the same with the PLU row shown", oSearchWithPlu, rTab, {}, name, true, etPLUNumber, etSearch, found},
        {"a click on the search, a name and Enter", oSearch, rClick, {}, name, true, etAmount, etSearch, found},
        {"the arrows up from the amount to the search", oSearch, rNone, up3, name, true, etAmount, etSearch, found},
        {"the arrows up from the PLU to the search", oSearchWithPlu, rNone, up2, name, true, etPLUNumber, etSearch,
         found},
        {"Tab on from the search to the ware text", oSearch, rTab, tab, {}, false, etAmount, etWareText, {}},
        {"Tab on to the PLU, Shift+Tab back", oSearchWithPlu, rTab, tab2Back, {}, false, etPLUNumber, etWareText, {}},
        {"Tab to the search, the arrow down", oSearch, rTab, down, {}, false, etAmount, etWareText, {}},
        {"Tab to the search, the arrows down and up", oSearch, rTab, downUp, {}, false, etAmount, etSearch, {}},
        {"the search pad opens on its amount", oSearch, rNone, {}, {}, false, etAmount, etAmount, {}},
        {"a ware's pad opens on its pieces", oWare, rNone, {}, {}, false, etPieces, etPieces, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTransPcsSettings settings;
        settings.UsePLUnumbers = c.Opened == oSearchWithPlu;
        TfTransPcs pad(nullptr, lookups, settings);
        TWareRecord ware;
        if (c.Opened == oWare) {
            ware.Text = QStringLiteral("Espresso");
            ware.Price = TCurrency::FromInt(30);
            ware.Pcs = 1;
            pad.SetupForWare({R::fmWare}, 7, R::wtWare, ware, R::etNotDefined);
        } else {
            pad.SetupForWare({R::fmWareSearch}, 7, R::wtWare, ware, R::etPLUNumber);
        }
        auto* search = pad.findChild<QLineEdit*>(QStringLiteral("EditSearch"));
        ASSERT_TRUE(search);

        // The user, each time the pad is in front: first the case's keys, then Escape.
        bool acted = false;
        bool reached = c.Reach == rNone;
        R::TEnterType start = R::etNotDefined;
        R::TEnterType field = R::etNotDefined;
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&] {
            // A window that has its answer is on its way out.
            if (QApplication::activeModalWidget() != &pad || pad.ModalResult() != mrNone)
                return;
            if (acted) {
                QTest::keyClick(&pad, Qt::Key_Escape);
                return;
            }
            if (!pad.isActiveWindow())
                return;
            acted = true;
            start = pad.Rules().EnterType();
            if (c.Reach == rTab)
                for (int tab = 0; tab < 8 && QApplication::focusWidget() != search; ++tab)
                    QTest::keyClick(Focused(&pad), Qt::Key_Tab);
            else if (c.Reach == rClick)
                QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
            reached = reached || QApplication::focusWidget() == search;
            for (const Qt::Key key : c.Keys)
                QTest::keyClick(Focused(&pad), key);
            if (!c.Typed.isEmpty())
                QTest::keyClicks(Focused(&pad), c.Typed);
            field = pad.Rules().EnterType();
            if (c.Enter)
                QTest::keyClick(Focused(&pad), Qt::Key_Return);
        });
        // The ware search window's list read, and its first ware chosen.
        QStringList listed;
        QTimer picker;
        picker.setInterval(0);
        QObject::connect(&picker, &QTimer::timeout, [&] {
            auto* wares = qobject_cast<TFormWareXP*>(QApplication::activeModalWidget());
            if (!wares || !wares->isVisible() || wares->ModalResult() != mrNone)
                return;
            auto* grid = wares->findChild<QTableWidget*>(QStringLiteral("cxGridWare"));
            for (int row = 0; grid && row < grid->rowCount(); ++row)
                listed << grid->item(row, 1)->text();
            wares->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        user.start();
        picker.start();
        pad.ShowForm(1, -1000000, 1000000, true, 0);
        user.stop();
        picker.stop();

        EXPECT_TRUE(acted);
        EXPECT_TRUE(reached) << "the search field has the keyboard";
        EXPECT_EQ(start, c.Start);
        EXPECT_EQ(field, c.Field);
        EXPECT_EQ(listed, c.Listed);
        if (!c.Listed.isEmpty()) {
            EXPECT_FALSE(pad.Rules().ESCPressed()) << "the ware chosen ends the entry";
            EXPECT_EQ(pad.Rules().WareText(), c.Listed.first());
            EXPECT_EQ(pad.Rules().Amount(), TCurrency::FromInt(25));
        }
    }
}

} // namespace vendrix
