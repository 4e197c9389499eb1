"""Bills the hotel asks to approve, and what comes after them: Emma Nilsen's room
folio paid in cash, its bill approved and checked out ("Try a day at the hotel",
step 4); Lars Hansen's night paid, approved, and Early-Pay/Out; a table's sale
split in three, each part paid and billed (the table's own bill approved), and
the table checked out.
What each folio owes is recounted here from its stored lines; the bills are
counted in the store."""

import re

import bar
from outside import money, wait_until

OUT_OF_HOUSE = 6
APPROVAL = re.compile(r"Presented Bill number is (\d+)[.].*", re.S)


def owed(stage, folio):
    """What the folio's live lines on the debtor accounts leave owing, in
    hundredths: a debit adds, a credit takes off."""
    rows = stage.store.rows(
        "SELECT T.PriceOverwrite, T.Pieces, T.Debit FROM Transactions T INNER JOIN Accounts A"
        f" ON A.AccountNumber = T.AccountNumber WHERE T.FolioNumber = {folio} AND A.AccountType IN (5, 6)"
        " AND T.MovedDeleted = 0")
    return sum((1 if debit != "0" else -1) * abs(int(float(pieces))) * money(price)
               for price, pieces, debit in rows)


def valid_bills(stage, folio):
    """The valid bills that hold lines of the folio."""
    return [int(b) for (b,) in stage.store.rows(
        "SELECT DISTINCT I.BillNumber FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
        " ON T.TransactionNumber = X.FkTransaction INNER JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
        f" WHERE T.FolioNumber = {folio} AND I.CancelDate IS NULL")]


def unbilled_lines(stage, folio):
    return int(stage.store.value(
        f"SELECT COUNT(*) FROM Transactions T WHERE T.FolioNumber = {folio} AND T.MovedDeleted = 0"
        " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab X WHERE X.FkTransaction = T.TransactionNumber)"))


def open_folio(stage, folio):
    return stage.store.value(f"SELECT OpenFolio FROM Folios WHERE FolioNumber = {folio}") not in ("0", None)


def paid_in_cash_and_approved(stage, till, folio, asked=True):
    """Cash on the folio shown, Enter on its pad (what is due), and Yes to the
    approval of the bill it writes when the hotel asks for one; the bill's
    number, as the window named it or the store holds it."""
    stage.press("Cash", within=till)
    pad = stage.window(re.compile(rf"\s*Folio No : {folio}"))
    bar.named_all(stage, pad)
    stage.press("Enter", within=pad)
    if not asked:
        wait_until(f"folio {folio} paid", lambda: owed(stage, folio) == 0)
        bill = wait_until(f"the bill of folio {folio} in the store", lambda: valid_bills(stage, folio))
        assert not [w for w in stage.windows() if stage.showing(w) and stage.find_all(APPROVAL, "label", within=w)], \
            f"the bill of folio {folio} asks for an approval"
        return bill[0]
    # The approval window bears the till's caption: it is told by its message.
    confirm, message = wait_until("the approval window", lambda: next(
        ((w, m) for w in stage.windows() if stage.showing(w)
         for m in stage.find_all(APPROVAL, "label", within=w)), None))
    bar.named_all(stage, confirm)
    number = int(APPROVAL.fullmatch(message.name).group(1))
    stage.press("Yes", within=confirm)
    wait_until("the approval window gone", lambda: not stage.showing(confirm))
    wait_until(f"folio {folio} paid", lambda: owed(stage, folio) == 0)
    stage.wait_row(f"the bill {number} of folio {folio} in the store",
                   f"SELECT BillNumber FROM Invoice WHERE BillNumber = {number} AND CancelDate IS NULL")
    return number


def no_receipt_left_running(stage):
    """Nothing the cashier did was refused as a receipt still being written."""
    said = [w for w in stage.windows() if stage.showing(w) and stage.find_all(
        re.compile(r".*receipt write is ongoing.*", re.S), "label", within=w)]
    assert not said, "a receipt is still being written"


def guest_at_the_bar(stage, which):
    """The sample's guest (departing or in_house): folio, reference, and the
    till logged in to."""
    with stage.step("PIN login to Bar, No to the cash change"):
        till = bar.log_in(stage)
    return int(stage.sample[f"{which}_folio"]), stage.sample[which], till


def emma_checked_out(stage):
    emma, reference, till = guest_at_the_bar(stage, "departing")
    emma_paid_and_checked_out(stage, till)


def emma_paid_and_checked_out(stage, till):
    """Emma Nilsen's room folio opened from Rooms, paid in cash, its bill
    approved and checked out; her nights (price, pieces) and her bill's number."""
    emma, reference = int(stage.sample["departing_folio"]), stage.sample["departing"]
    with stage.step("Rooms: a double click on Emma Nilsen opens her folio with two nights"):
        nights = stage.store.rows(
            f"SELECT PriceOverwrite, Pieces FROM Transactions WHERE FolioNumber = {emma} AND Debit = 1"
            " AND Payment = 0 AND MovedDeleted = 0 AND ShowOnBillFlag = 1")
        assert len(nights) == 2, nights
        due = sum(money(price) * int(float(pieces)) for price, pieces in nights)
        assert owed(stage, emma) == due, (owed(stage, emma), due)
        stage.press("Rooms", within=till)
        stage.click(stage.find("Nilsen", "table cell", within=till), double=True)
        stage.find(re.compile(rf"Emma Nilsen Ref : {reference}/\d+ Room : 108(\s.*)?"), "frame", within=till)
    with stage.step("Cash of what is due writes her bill; Yes approves it"):
        bill = paid_in_cash_and_approved(stage, till, emma)
        no_receipt_left_running(stage)
    with stage.step("Checkout checks her folio out and her out of the hotel"):
        stage.press("Checkout", within=till)
        wait_until("her folio checked out in the store", lambda: not open_folio(stage, emma))
        stage.wait_row("her stay out of house",
                       f"SELECT Status FROM Reservations WHERE ReferenceNumber = {reference}",
                       lambda rows: rows and all(int(s) == OUT_OF_HOUSE for (s,) in rows))
        no_receipt_left_running(stage)
    with stage.step("the store: one bill of her two nights, nothing owed"):
        assert valid_bills(stage, emma) == [bill], valid_bills(stage, emma)
        assert unbilled_lines(stage, emma) == 0
        assert owed(stage, emma) == 0
        billed = stage.store.rows(
            "SELECT T.PriceOverwrite, T.Pieces FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
            " ON T.TransactionNumber = X.FkTransaction INNER JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
            f" WHERE I.BillNumber = {bill} AND T.Debit = 1 AND T.Payment = 0 AND T.ShowOnBillFlag = 1")
        assert sorted(billed) == sorted(nights), (billed, nights)
    return nights, bill


def open_by_table_room(stage, till, keys):
    """Tab-Rm, and the keys typed on its pad."""
    stage.press("Tab-Rm", within=till)
    wait_until("the pad with the keyboard", lambda: stage.active_window() is not None
               and stage.active_window().name != "Folio")
    stage.key(*keys)


def lars_early_pay_out(stage):
    lars, reference, till = guest_at_the_bar(stage, "in_house")
    with stage.step("Tab-Rm, room 107: his row opens his room folio"):
        open_by_table_room(stage, till, ["Down", "Down", "1", "0", "7", "Return"])
        found = stage.find(re.compile(r"Searchresults? for Reservations.*"), "table", within=till, showing=False)
        stage.click(stage.find("Hansen", "table cell", within=found))
        stage.key("Return")
        stage.find(re.compile(rf"Lars Hansen Ref : {reference}/\d+ Room : 107(\s.*)?"), "frame", within=till)
    departs = stage.store.value(f"SELECT MAX(DepartureDate) FROM Reservations WHERE ReferenceNumber = {reference}")
    with stage.step("Cash of what is due writes his bill; Yes approves it"):
        bill = paid_in_cash_and_approved(stage, till, lars)
        no_receipt_left_running(stage)
    with stage.step("Early-Pay/Out opens the check-out dialog of his stay"):
        stage.press("Early-Pay/Out", within=till)
        dialog = stage.window("Check-Out")
        stage.find(f"Check-Out [{int(reference):06d}]", "label", within=dialog)
        stage.find("Lars Hansen", "label", within=dialog)
    with stage.step("Cancel leaves his stay as it was; the folio closes"):
        stage.press("Cancel", within=dialog)
        stage.no_window("Check-Out")
        assert stage.store.value(
            f"SELECT MAX(DepartureDate) FROM Reservations WHERE ReferenceNumber = {reference}") == departs
        stage.key("ctrl+w")
        wait_until("his folio's window gone", lambda: not stage.find_all(
            re.compile(r"Lars Hansen Ref : .*"), "frame", within=till, showing=False))
        no_receipt_left_running(stage)
        assert valid_bills(stage, lars) == [bill], valid_bills(stage, lars)
        assert owed(stage, lars) == 0 and unbilled_lines(stage, lars) == 0


def table_split_in_three(stage):
    table = 2
    with stage.step("PIN login to Bar, No to the cash change"):
        till = bar.log_in(stage)
    with stage.step(f"Tab-Rm, table {table}: a sale of two wares"):
        open_by_table_room(stage, till, [str(table), "Return"])
        window = stage.find(re.compile(rf"Table: {table}/.*"), "frame", within=till)
        number = int(re.search(r"(\d+) \(Tbl/", window.name).group(1))
        for count, ware in enumerate(["Coffee", "Tea"]):
            bar.sell(stage, till, number, "Hot drinks", ware, count)
    split_in_three_and_paid(stage, till, table, window, number)


def split_in_three_and_paid(stage, till, table, window, number):
    """The table's sale of a coffee and a tea (its window and folio shown) split
    in three by the coffee, each part paid in cash and billed, and every part
    checked out: the parts' folios, their bills and what each part paid, in
    hundredths."""
    sold = bar.price_of(stage, "Coffee") + bar.price_of(stage, "Tea")
    with stage.step("Split amount of the coffee into two more folios"):
        folios = bar.split_coffee_in_three(stage, till, window, number)
        dues = [owed(stage, f) for f in folios]
        assert sum(dues) == sold, dues
    # The hotel asks for the approval of a table's bills; the parts split off
    # belong to no table reservation and are billed as sales.
    bills = []
    for folio in folios:
        with stage.step(f"part {folio}: its tab, Cash, its bill" + (", Yes to it" if folio == number else "")):
            tab = stage.find(re.compile(rf"(Split: )?{folio} \(O\).*"), "page tab", within=till)
            stage.click(tab)
            # The sale's caption names the folio it shows.
            shown = re.compile(rf"Table: {table}/.*; {folio} \(Tbl/.*")
            wait_until(f"the sale showing folio {folio}",
                       lambda: stage.find_all(shown, "frame", within=till, showing=False))
            bills.append(paid_in_cash_and_approved(stage, till, folio, asked=folio == number))
            no_receipt_left_running(stage)
    with stage.step("Checkout checks every part out; the table is free"):
        stage.press("Checkout", within=till)
        wait_until("the parts checked out", lambda: not any(open_folio(stage, f) for f in folios))
        no_receipt_left_running(stage)
        taken = stage.store.value(
            "SELECT COUNT(*) FROM FolioRestResTableChairsXTab X INNER JOIN Folios F ON F.FolioNumber = X.FolioNumber"
            " WHERE F.OpenFolio <> 0 AND X.TableNumber IN (SELECT T.TableNumber FROM FolioRestResTableChairsXTab T"
            f" WHERE T.FolioNumber = {number})")
        assert int(taken) == 0, f"table {table} is still taken"
    with stage.step("the store: each part paid and billed with a bill of its own"):
        assert len(set(bills)) == 3, bills
        for folio, bill in zip(folios, bills):
            assert valid_bills(stage, folio) == [bill], (folio, valid_bills(stage, folio))
            assert owed(stage, folio) == 0 and unbilled_lines(stage, folio) == 0, folio
    return folios, bills, dues
