// The account selection dialog offscreen on the engine under test: which accounts
// it offers, its columns and width by their count, "Select all" and "Deselect
// all", and the caller's comma list in and out with "&Ok" and "&Cancel".

#include "controls/ui/OrvantaCheckListBox.h"
#include "folio/screens/AccountSelectForm.h"
#include "support/ChainDatabase.h"
#include "support/QtPrinters.h"

#include <QPushButton>
#include <QTimer>

namespace vendrix {

namespace {

class AccountSelect : public TChainDatabaseTest {
protected:
    // ACount active ware accounts numbered from 5001 (marked "" and "0" in turn), an
    // inactive one (5000) and a debtor.
    void Seed(int ACount)
    {
        db.Exec("DELETE FROM Accounts");
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText, MarkAsDeleted)"
                " VALUES (5000, 3, 'Closed', '1'), (1000, 5, 'Debtor', NULL)");
        for (int i = 1; i <= ACount; ++i)
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, AccountText, MarkAsDeleted)"
                                   " VALUES (%1, 3, 'Revenue %1', '%2')")
                        .arg(5000 + i)
                        .arg(i % 2 ? QString() : QStringLiteral("0")));
    }

    static QStringList Texts(TOrvantaCheckListBox* AList)
    {
        QStringList texts;
        for (int i = 0; i < AList->count(); ++i)
            texts << AList->item(i)->text();
        return texts;
    }
    static QString Ticked(TOrvantaCheckListBox* AList)
    {
        QStringList ticked;
        for (int i = 0; i < AList->count(); ++i)
            if (AList->Checked(i))
                ticked << QString::number(i);
        return ticked.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(AccountSelect, TheColumnsFollowTheCountOfActiveAccounts)
{
    const struct {
        int Accounts, Columns, Width;
    } cases[] = {{1, 1, 250}, {22, 1, 250}, {23, 2, 500}, {45, 2, 500}, {46, 3, 750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Accounts);
        Seed(c.Accounts);
        TAccountSelectForm form;
        form.AccountTypes = TAccountTypes{atWare};
        form.LoadAccounts();
        EXPECT_EQ(form.clbAccounts()->count(), c.Accounts + 2) << "the active ware accounts and the two commands";
        EXPECT_EQ(TAccountSelection::ColumnsFor(c.Accounts), c.Columns);
        EXPECT_EQ(form.width(), c.Width);
    }
}

TEST_F(AccountSelect, TheCallersListIsTickedAndReadBackOnlyAfterOk)
{
    Seed(5);
    const auto open = [](const QString& ACSV) {
        auto form = std::make_unique<TAccountSelectForm>();
        form->AccountTypes = TAccountTypes{atWare};
        form->SetCheckedAccountCSV(ACSV);
        form->LoadAccounts();
        return form;
    };
    auto form = open(QStringLiteral("5002, 5005,1000,x"));
    TOrvantaCheckListBox* list = form->clbAccounts();
    EXPECT_EQ(Texts(list),
              (QStringList{"5001 Revenue 5001", "5002 Revenue 5002", "5003 Revenue 5003", "5004 Revenue 5004",
                           "5005 Revenue 5005", form->tr("Select all"), form->tr("Deselect all")}))
        << "the active accounts of the types, in number order; not the inactive 5000 nor the debtor";
    EXPECT_EQ(Ticked(list), QStringLiteral("1 4"));

    // "Select all" ticks every account and neither command stays ticked.
    list->SetChecked(5, true);
    EXPECT_EQ(Ticked(list), QStringLiteral("0 1 2 3 4"));
    list->SetChecked(2, false);
    EXPECT_EQ(Ticked(list), QStringLiteral("0 1 3 4")) << "an account changes nothing else";
    list->SetChecked(6, true);
    EXPECT_EQ(Ticked(list), QString());
    list->SetChecked(0, true);
    list->SetChecked(4, true);

    // Cancel leaves the caller's list; Ok gives the ticked accounts.
    QTimer::singleShot(0, form.get(), [&] { form->btnCancel()->click(); });
    form->ShowModal();
    EXPECT_EQ(form->CheckedAccountCSV(), QStringLiteral("5002, 5005,1000,x"));
    QTimer::singleShot(0, form.get(), [&] { form->btnOk()->click(); });
    form->ShowModal();
    EXPECT_EQ(form->CheckedAccountCSV(), QStringLiteral("5001,5005"));

    // Nothing handed in: nothing ticked; Ok with nothing ticked gives the empty list.
    auto empty = open(QString());
    EXPECT_EQ(Ticked(empty->clbAccounts()), QString());
    QTimer::singleShot(0, empty.get(), [&] { empty->btnOk()->click(); });
    empty->ShowModal();
    EXPECT_EQ(empty->CheckedAccountCSV(), QString());
}

} // namespace vendrix
