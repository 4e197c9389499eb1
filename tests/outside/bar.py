"""The bar of the sample hotel as its cashier works it: the road of the README's
"Try a sale", and the steps the other roads share with it (the login, a sale, a
screen reader's names of a window's controls). Every figure is checked against
a recount made here from the price list and what was pressed."""

import re

import time

from outside import amount, money, wait_until


def log_in(stage, expect_confirm=True):
    """The PIN typed on the login's pad; No to the cash change question."""
    login = stage.window("Login")
    field = stage.find("Password:", "password text", within=login)
    named_all(stage, login)
    for typed, digit in enumerate(stage.sample["pin"], 1):
        stage.press(digit, within=login)
        # The field's length says the digit arrived (the last one logs in).
        wait_until(f"{typed} digits in the password field",
                   lambda: field.queryText().characterCount >= typed or not stage.showing(login))
    if expect_confirm:
        confirm = stage.window("Confirm")
        stage.find("Register cash change in your cashbox?", "label", within=confirm)
        stage.press("No", within=confirm)
    return stage.window("Folio")


def named_all(stage, window):
    """A screen reader names every control of the window that a person reaches."""
    unnamed = stage.unnamed(window)
    assert not unnamed, f"controls of {window.name!r} named by nothing: {unnamed}"


def open_sale(stage, till):
    """Sales opens a new sales folio window; it and its folio number."""
    pattern = re.compile(r"Sales \(Folio : \d+\)")
    before = {acc.name for acc in stage.find_all(pattern, "frame", within=till)}
    stage.press("Sales", within=till)
    folio = wait_until("a new sales folio window", lambda: next(
        (acc for acc in stage.find_all(pattern, "frame", within=till) if acc.name not in before), None))
    return folio, int(re.search(r"\d+", folio.name).group())


def open_folio(stage, number):
    """Whether the store holds the folio open."""
    return stage.store.value(f"SELECT OpenFolio FROM Folios WHERE FolioNumber = {number}") not in ("0", None)


def sale_window(stage, till, number):
    """The sales folio window of that folio, while the till holds it."""
    return stage.find_all(f"Sales (Folio : {number})", "frame", within=till, showing=False)


def price_of(stage, ware):
    return money(stage.store.value(f"SELECT Price FROM Ware WHERE WareName = '{ware}'"))


def sell(stage, till, folio_number, group, ware, lines_before):
    """One touch on the ware's button posts one piece: the folio's line lands in the store."""
    stage.press(group, "check box", within=till)
    stage.press(ware, "check box", within=till)
    return stage.wait_row(
        f"the line of {ware} on folio {folio_number}",
        f"SELECT TextOverwrite, Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber = {folio_number}"
        " AND Debit = 1 AND Payment = 0 AND MovedDeleted = 0 ORDER BY TransactionNumber",
        lambda rows: len(rows) == lines_before + 1)


def split_coffee_in_three(stage, till, window, number):
    """The coffee line of the sale's window split by Split amount into two more
    folios (2 on the calculator); the sale's three folios."""
    stage.click(stage.find("Coffee", "table cell", within=window))
    stage.press("Split amount", "check box", within=till)
    calculator = stage.window(re.compile(r"Split on\s+Folio No : \d+"))
    stage.key("2", "Return")
    stage.no_window(calculator.name)
    return [int(f) for (f,) in stage.wait_row(
        "the split folios", f"SELECT FolioNumber FROM Folios WHERE FolioNumber = {number}"
        f" OR FkFolio = {number} ORDER BY FolioNumber", lambda rows: len(rows) == 3)]


def paid_in_cash(stage, till, sold):
    """A new sale of the wares (group, ware), one touch each, paid in cash with
    what the pad offers (Enter: what is due); its folio number."""
    folio, number = open_sale(stage, till)
    for count, (group, ware) in enumerate(sold):
        sell(stage, till, number, group, ware, count)
    stage.press("Cash", within=till)
    pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
    stage.press("Enter", within=pad)
    return number


def bar_shift(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    sale_with_change(stage, till, [("Hot drinks", "Coffee"), ("Hot drinks", "Tea")], 10000)
    deleted_line_and_shift(stage, till)


def sale_with_change(stage, till, sold, given):
    """A sale of the wares (group, ware), one touch each, paid in cash with more
    than is due: the change shown, the bill's PDF, Checkout; its folio number."""
    with stage.step("a sale of two wares by one touch each"):
        folio, number = open_sale(stage, till)
        for count, (group, ware) in enumerate(sold):
            lines = sell(stage, till, number, group, ware, count)
        named_all(stage, till)
        due = sum(price_of(stage, ware) for _, ware in sold)
        assert [(text, pieces, money(price)) for text, pieces, price in lines] == \
            [(ware, "1", price_of(stage, ware)) for _, ware in sold], lines
    with stage.step("Cash with money given and the change shown"):
        stage.press("Cash", within=till)
        pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
        named_all(stage, pad)
        for digit in str(given // 100):
            stage.press(digit, within=pad)
        shown = re.compile(rf"Given {amount(given)}\s+Due {amount(due)}\s+Change {amount(given - due)}")
        stage.shows_text(pad, shown.pattern)
        started = time.time()
        stage.press("Enter", within=pad)
        change = stage.window("Change")
        named_all(stage, change)
        # The large figure reads as the number it shows (40 for 40.00).
        stage.shows_text(change, rf"^({re.escape(amount(given - due))}|{(given - due) / 100:g})$")
    with stage.step("the bill as a PDF with the lines and the change"):
        bill = stage.wait_file("the bill's PDF", r"^Bill_\d+_.*\.pdf$", stage.bills, started - 2)
        text = stage.pdf_text(bill)
        for _, ware in sold:
            assert re.search(rf"^\s*1 {ware}\s+{amount(price_of(stage, ware))}$", text, re.M), text
        for caption, cents in (("Total", due), ("Cash given", given), ("Change", given - due)):
            assert re.search(rf"^\s*{caption}\s+{amount(cents)}$", text, re.M), (caption, text)
        paid = stage.wait_row("the cash payment on the folio",
                              f"SELECT PriceOverwrite FROM Transactions WHERE FolioNumber = {number}"
                              " AND Debit = 1 AND Payment <> 0 AND MovedDeleted = 0")
        assert [money(p) for (p,) in paid] == [due], paid
        stage.wait_row("the bill in the store", f"SELECT BillNumber FROM Invoice WHERE BillNumber IS NOT NULL")
    with stage.step("Checkout checks the billed sale out"):
        # The bar's till registers its bills (the Norwegian cash register rules):
        # the change's bill comes by itself, the check-out by Checkout.
        assert open_folio(stage, number), f"folio {number} was checked out before Checkout"
        stage.press("Checkout", within=till)
        wait_until(f"folio {number} checked out in the store", lambda: not open_folio(stage, number))
        wait_until(f"the window of folio {number} gone", lambda: not sale_window(stage, till, number))
    return number


def delete_line(stage, till, number, reason, note):
    """Delete trans. on the chosen line of the sale of folio number, its Enter on
    the reduction's pad, the reason and the note written and Save: the store
    marks the folio's sold lines deleted."""
    stage.press("Delete trans.", within=till)
    reduction = stage.window(re.compile(r"Reduction on .*"))
    named_all(stage, reduction)
    stage.press("Enter", within=reduction)
    dialog = stage.window("Delete note")
    named_all(stage, dialog)
    stage.press(reason, "radio button", within=dialog)
    stage.click(stage.labelled("  Note:", within=dialog))
    stage.type(note)
    stage.press("Save", within=dialog)
    stage.wait_row("the line deleted",
                   f"SELECT MovedDeleted FROM Transactions WHERE FolioNumber = {number} AND Debit = 1"
                   " AND Payment = 0",
                   lambda rows: rows and all(moved != "0" for (moved,) in rows))


def deleted_line_and_shift(stage, till):
    """A line sold and deleted with a reason and a note, the empty folio closed
    by its close key, and a change of shift by User; the next cashier's till."""
    note = "Poured by mistake"
    with stage.step("Delete trans. with a note"):
        folio, number = open_sale(stage, till)
        sell(stage, till, number, "Cold drinks", "Soda", 0)
        delete_line(stage, till, number, "Wrong ware", note)
        # The note is kept with the line the cashier deleted: its reason and words.
        notes = stage.store.rows(
            "SELECT C.Text, N.Note FROM TransactionDeleteNote N"
            " JOIN CancellationCodes C ON C.Number = N.FK_CancellationCodeNumber"
            " JOIN Transactions T ON T.TransactionNumber = N.FK_TransactionNumber"
            f" WHERE T.FolioNumber = {number} AND T.ShowOnBillFlag = 1 AND T.Debit = 1 AND T.Payment = 0")
        assert notes == [("Wrong ware", note)], notes
        # The folio owes nothing and shows it.
        stage.shows_text(folio, r"^0[.,]00$")
    with stage.step("the empty folio closes by the close key of a document window"):
        # Ctrl+W under X11 (Ctrl+F4 elsewhere), wherever on the sale screen the keyboard is.
        stage.key("ctrl+w")
        wait_until(f"the window of folio {number} gone", lambda: not sale_window(stage, till, number))
        wait_until(f"folio {number} closed in the store", lambda: not open_folio(stage, number))
    with stage.step("a change of shift by User"):
        stage.press("User", within=till)
        stage.window("Login")
        till = log_in(stage, expect_confirm=False)
        stage.find("Sales", within=till)
    return till
