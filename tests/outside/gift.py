"""A gift certificate of the sample hotel as its bar sells and redeems it: sold by
the payment button "Gift certificate sale" at a value typed on its pad and paid
in cash, found by Action > Gift Certificate with All, and redeemed as the payment
of a second sale by its number; both sales checked out and the till closed by
Exit. The certificate's number, value and balance are checked against a recount
made here from what was typed and sold."""

import re
import time

from bar import log_in, open_folio, open_sale, price_of, sale_window, sell
from outside import amount, money, wait_until
from till import exit_cleanly


def certificate_lines(stage, number):
    """The shown lines of the certificate: (payment, pieces, amount, debit)."""
    return stage.store.rows(
        "SELECT T.Payment, T.Pieces, T.PriceOverwrite, T.Debit FROM Transactions T"
        " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_OriginalGlobalTransactionNumber = T.OriginalGlobalTransactionNumber"
        " INNER JOIN GiftToken G ON G.Id = X.FK_GiftTokenId"
        f" WHERE G.GiftTokenNumber = '{number}' AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
        " ORDER BY T.TransactionNumber")


def pay_on_pad(stage, number, digits=""):
    """The payment's pad of folio number: the digits typed, then Enter."""
    pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
    for digit in digits:
        stage.press(digit, within=pad)
    stage.press("Enter", within=pad)


def checked_out(stage, till, sale):
    """Checkout on the sale shown: the store closes its folio and its window goes."""
    stage.press("Checkout", within=till)
    wait_until(f"folio {sale} checked out in the store", lambda: not open_folio(stage, sale))
    wait_until(f"the window of folio {sale} gone", lambda: not sale_window(stage, till, sale))


def gift_certificate(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    _, second, _, _, _ = sold_and_redeemed(stage, till)
    with stage.step("Checkout checks the sale paid by the certificate out"):
        checked_out(stage, till, second)
    exit_cleanly(stage, till)


def certificate_sold(stage, till, value):
    """A certificate sold by its payment button at the value (in cents) typed on
    its pad, paid in cash, billed and checked out: the sale's folio number and
    the certificate's number."""
    with stage.step("a certificate sold by its payment button at a value typed"):
        folio, sale = open_sale(stage, till)
        stage.press("Gift certificate sale", within=till)
        pay_on_pad(stage, sale, str(value // 100))
        (note, pieces, price), = stage.wait_row(
            "the certificate's line", f"SELECT Note, Pieces, PriceOverwrite FROM Transactions WHERE"
            f" FolioNumber = {sale} AND Payment = 17 AND ShowOnBillFlag = 1")
        # The series' first number, as the sample hotel's tool says it numbers them.
        first = re.search(r"certificates are numbered from (\d+)", stage.sample["text"]).group(1)
        assert int(note) == int(first), (note, first)
        assert (pieces, money(price)) == ("-1", value), (pieces, price)
        number = note
    with stage.step("the sale paid in cash and billed, its certificate sent to its printer"):
        started = time.time()
        stage.press("Cash", within=till)
        pay_on_pad(stage, sale)
        stage.wait_row("the bill of the sale",
                       "SELECT X.FkInvoice FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                       f" ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = {sale}")
        bill = stage.wait_file("the bill's PDF", r"^Bill_\d+_.*\.pdf$", stage.bills, started - 2)
        text = stage.pdf_text(bill)
        assert re.search(rf"^\s*-1 Gift certificate sale\s+{amount(value)}$", text, re.M), text
        # The stage has no print server: the till says that the certificate
        # did not print on its printer and is issued all the same, and the bill
        # stands.
        told = stage.window(re.compile(rf"Sales \(Folio : {sale}\).*"), "alert")
        stage.find(re.compile(rf".*gift certificate {number} was not printed on printer Gift certificates.*"
                              r"can be redeemed.*", re.S), "label", within=told)
        stage.press("OK", within=told)
    with stage.step("Checkout checks the certificate's sale out"):
        checked_out(stage, till, sale)
    return sale, number


def sold_and_redeemed(stage, till):
    """A certificate sold at a value typed and paid in cash, found in the list
    and redeemed in part by a sale of a coffee; the two sales' folio numbers,
    the certificate's number, its value and what the coffee took of it."""
    value = 30000
    sale, number = certificate_sold(stage, till, value)
    with stage.step("Action > Gift Certificate lists it with All"):
        stage.press("Action", "menu item", within=till)
        stage.press("Gift Certificate", "menu item")
        stage.find("Gift Certificate - Expired", "frame", within=till)
        stage.press("All", "check box", within=till)
        listed = stage.find(re.compile(r"Gift Certificate - \w+"), "frame", within=till)
        stage.find(number, "table cell", within=listed)
    with stage.step("the list closed by its Close"):
        stage.press("Close", within=listed)
        wait_until("the list gone", lambda: not stage.find_all(re.compile(r"Gift Certificate - \w+"), "frame",
                                                               within=till))
    coffee = price_of(stage, "Coffee")
    with stage.step("a second sale paid with the certificate by its number"):
        folio, second = open_sale(stage, till)
        sell(stage, till, second, "Hot drinks", "Coffee", 0)
        stage.press("Gift certificate redeem", within=till)
        dialog = stage.window("Redeem Gift certificate")
        stage.type(number, into=stage.labelled(" Gift Cert. Id", within=dialog))
        stage.press("Check Id", within=dialog)
        # The certificate pays the coffee, typed on the dialog's pad, and keeps the rest.
        for digit in str(coffee // 100):
            stage.press(digit, within=dialog)
        stage.press("Redeem", within=dialog)
        paid = stage.wait_row("the redeem payment",
                              f"SELECT Note, PriceOverwrite FROM Transactions WHERE FolioNumber = {second}"
                              " AND Payment = 15 AND ShowOnBillFlag = 1")
        assert [(n, money(p)) for n, p in paid] == [(number, coffee)], paid
    with stage.step("the certificate keeps what the coffee left"):
        lines = certificate_lines(stage, number)
        # Minus pieces times amount of its lines: the value sold, less what it paid.
        balance = -sum(int(pieces) * money(price) for _, pieces, price, _ in lines)
        assert balance == value - coffee, (lines, balance)
        # Issued, then partly redeemed.
        states = stage.store.rows(f"SELECT Status FROM GiftToken WHERE GiftTokenNumber = '{number}' ORDER BY Id")
        assert states == [("1",), ("6",)], states
    return sale, second, number, value, coffee
