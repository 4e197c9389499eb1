"""Entering and leaving the bar's till as its cashier does: the cash change at the
login and from the Action menu, closing the till with Alt+F4 while a sale is open
(whole and split), and the next sale started by Enter after a check-out. The
amounts are the ones typed here; the store is read for what they left."""

import re

import bar
from bar import open_sale, price_of, sell
from outside import Timeout, money, wait_until

QUESTION = "Register cash change in your cashbox?"
REMOVE = "Do you want to remove all transactions?"
BOX = "SELECT Amount FROM CashBox WHERE Name = 'Bar till'"


def petty_cash(stage):
    return money(stage.store.value(BOX) or "0")


def log_in(stage, answer):
    """The PIN typed on the login's pad; the cash change question, which comes
    once the till is on screen, answered; the till."""
    till = bar.log_in(stage, expect_confirm=False)
    answer_question(stage, answer)
    return till


def answer_question(stage, answer):
    confirm = stage.window("Confirm")
    stage.find(QUESTION, "label", within=confirm)
    stage.press(answer, within=confirm)


def pad(stage):
    """The petty cash pad, a window of its own that shows and has the keyboard."""
    window = stage.window("Cashbox Login")
    wait_until("the pad active", lambda: window.getState().contains(stage.atspi.STATE_ACTIVE))
    stage.find("Enter", within=window)
    return window


def type_on_pad(stage, window, digits, end):
    """Digits typed through the X server (the pad has the keyboard), then the end:
    "Enter" or "CANCEL" pressed on the pad, or the Escape key."""
    if digits:
        stage.key(*digits)
    if end == "Escape":
        stage.key("Escape")
    else:
        stage.press(end, within=window)
    stage.no_window("Cashbox Login")


def cashbox_login_from_the_menu(stage, till):
    stage.key("alt+a")
    stage.press("Cashbox Login...", "menu item")
    answer_question(stage, "Yes")
    return pad(stage)


def expect_usable(stage, till):
    """The main window works: Sales opens a sale."""
    open_sale(stage, till)


def cash_change_road(stage, at_login, from_menu):
    """Yes to the login's question, the pad left as at_login says, then Action ›
    Cashbox Login… left as from_menu says; each is (the digits typed, the end):
    Enter stores what was typed, CANCEL and Escape store nothing. The till works
    afterwards."""
    with stage.step("PIN login, Yes to the cash change: the pad shows"):
        stored = petty_cash(stage)
        till = log_in(stage, "Yes")
        window = pad(stage)
    for where, (digits, end) in (("the login's pad", at_login), ("Action › Cashbox Login…", from_menu)):
        with stage.step(f"{where}: {digits} and {end}"):
            if where != "the login's pad":
                window = cashbox_login_from_the_menu(stage, till)
            type_on_pad(stage, window, list(digits), end)
            if end == "Enter":
                stored = int(digits) * 100
                stage.wait_row("the petty cash stored", BOX, lambda rows: money(rows[0][0]) == stored)
            else:
                assert petty_cash(stage) == stored, (stored, petty_cash(stage))
    with stage.step("the till works after the pad"):
        expect_usable(stage, till)


def cash_change_typed_and_ok(stage):
    cash_change_road(stage, ("250", "Enter"), ("75", "Escape"))


def cash_change_cancelled(stage):
    cash_change_road(stage, ("75", "CANCEL"), ("75", "Enter"))


def live_lines(stage, folios):
    """Every line of the folios, as the store holds them."""
    numbers = ", ".join(str(f) for f in folios)
    return stage.store.rows(
        "SELECT FolioNumber, TransactionNumber, Pieces, PriceOverwrite, MovedDeleted, MovedFolioNr"
        f" FROM Transactions WHERE FolioNumber IN ({numbers}) ORDER BY TransactionNumber")


def ends_asking_nothing(stage, asked):
    """The program ends with status 0; a question showing meanwhile fails with
    asked and the question."""
    def ended():
        if stage.program_ended():
            return True
        if questions_showing(stage):
            raise AssertionError(asked + REMOVE)
        return False
    wait_until("the program's end", ended)
    assert stage.program.returncode == 0, f"vendrix ended with status {stage.program.returncode}"


def exit_cleanly(stage, till):
    """Exit on the till, with every sale checked out: the program ends asking nothing."""
    with stage.step("Exit ends the program, asking nothing"):
        stage.press("Exit", within=till)
        ends_asking_nothing(stage, "Exit asked: ")


def questions_showing(stage):
    """The question windows showing now; none once the program has gone (read
    without waiting for the program, which may be ending)."""
    desktop = stage.atspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    found = []
    for app in (a for a in apps if a is not None and a.name == "vendrix"):
        for w in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if w is not None and w.name == "Warning" and stage.showing(w):
                found.append(w)
    return found


def close_with_sale(stage):
    with stage.step("a sale of two wares"):
        till = log_in(stage, "No")
        _, number = open_sale(stage, till)
        sold = ["Coffee", "Tea"]
        for count, ware in enumerate(sold):
            sell(stage, till, number, "Hot drinks", ware, count)
    with stage.step("Alt+F4 asks once whether to remove the sale's lines; Yes"):
        stage.key("alt+F4")
        question = stage.window("Warning")
        stage.find(REMOVE, "label", within=question)
        stage.press("Yes", within=question)
    with stage.step("the reason of the removal"):
        note = stage.window("Delete note")
        stage.press("Wrong ware", "radio button", within=note)
        stage.click(stage.labelled("  Note:", within=note))
        stage.type("Shift ends")
        stage.press("Save", within=note)
    with stage.step("the program ends with status 0, asking nothing more"):
        ends_asking_nothing(stage, "a second question: ")
    with stage.step("the sale taken back whole and its folio closed"):
        sold_lines = stage.store.rows(
            f"SELECT PriceOverwrite, Debit FROM Transactions WHERE FolioNumber = {number} AND Payment = 0")
        # A debit line for each ware and its counter line: nothing is owed.
        owed = sum(money(p) if d != "0" else -money(p) for p, d in sold_lines)
        assert owed == 0, sold_lines
        assert sum(money(p) for p, d in sold_lines if d != "0") == 2 * sum(price_of(stage, w) for w in sold), \
            sold_lines
        assert stage.store.value(f"SELECT OpenFolio FROM Folios WHERE FolioNumber = {number}") == "0"


def close_with_split_sale(stage):
    with stage.step("a sale of two wares split over three folios"):
        till = log_in(stage, "No")
        folio, number = open_sale(stage, till)
        for count, ware in enumerate(["Coffee", "Tea"]):
            sell(stage, till, number, "Hot drinks", ware, count)
        folios = bar.split_coffee_in_three(stage, till, folio, number)
        before = live_lines(stage, folios)
        others = ", ".join(str(f) for f in folios if f != shown_folio(stage, till))
    with stage.step("Alt+F4 asks once; Yes: the folios named, the till stays"):
        stage.key("alt+F4")
        question = stage.window("Warning")
        stage.find(REMOVE, "label", within=question)
        stage.press("Yes", within=question)
        told = stage.window(re.compile(r"Sales \(Folio : \d+\)"), role="alert")
        stage.find(re.compile(rf"Nothing of the sale was removed: its folios {others} still hold lines[.].*",
                              re.S), "label", within=told)
        stage.press("OK", within=told)
        refused = stage.window("Folio", role="alert")
        stage.find(re.compile(r"Unable to close all windows[.].*"), "label", within=refused)
        stage.press("OK", within=refused)
        assert not questions_showing(stage), "a second question: " + REMOVE
    with stage.step("the till and the split sale as they were"):
        assert not stage.program_ended(), f"vendrix ended with status {stage.program.returncode}"
        stage.find(re.compile(r"Sales \(Folio : \d+\)"), "frame", within=till)
        assert live_lines(stage, folios) == before, (before, live_lines(stage, folios))
        assert [o for (o,) in stage.store.rows(
            f"SELECT OpenFolio FROM Folios WHERE FolioNumber IN ({', '.join(map(str, folios))})")] == ["1"] * 3


def shown_folio(stage, till):
    """The folio the sale's window shows now, by its caption."""
    frame = stage.find(re.compile(r"Sales \(Folio : \d+\)"), "frame", within=till)
    return int(re.search(r"\d+", frame.name).group())


def enter_after_checkout(stage):
    with stage.step("a sale paid in cash and billed"):
        till = log_in(stage, "No")
        _, number = open_sale(stage, till)
        sell(stage, till, number, "Hot drinks", "Coffee", 0)
        stage.press("Cash", within=till)
        cash = stage.window(re.compile(rf"\s*Folio No : {number}"))
        stage.press("Enter", within=cash)
        stage.wait_row("the sale's bill", "SELECT COUNT(*) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                       f" ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = {number}",
                       lambda rows: int(rows[0][0]) > 0)
    with stage.step("Checkout closes the sale"):
        stage.press("Checkout", within=till)
        stage.wait_row("the sale closed", f"SELECT OpenFolio FROM Folios WHERE FolioNumber = {number}",
                       lambda rows: rows[0][0] == "0")
        stage.no_window(f"Sales (Folio : {number})")
        wait_until("the sale's window gone", lambda: not stage.find_all(
            f"Sales (Folio : {number})", "frame", within=till))
    with stage.step("Enter starts the next sale"):
        stage.key("Return")
        pattern = re.compile(r"Sales \(Folio : (\d+)\)")
        try:
            frame = wait_until("a new sales folio window", lambda: next(
                (acc for acc in stage.find_all(pattern, "frame", within=till)
                 if int(pattern.fullmatch(acc.name).group(1)) != number), None))
        except Timeout:
            if any(w.name == "Login" and stage.showing(w) for w in stage.windows()):
                raise AssertionError("Enter opened the login dialog, not a new sale")
            raise
        assert int(pattern.fullmatch(frame.name).group(1)) > number
