"""A bill's copy at the bar of the sample hotel, on a workstation without
printers: a sale billed, its line chosen, Bill Copy and Print. The copy is a file
of its own beside the bill, says COPY and holds the lines that were sold (a
recount from the price list); the bill's own file stays as it was; Preview shows
the copy. The case's print server is one that is not there (CUPS_SERVER, set
where the case is registered)."""

import hashlib
import re
import shutil
import time

from bar import log_in, open_sale, price_of, sell
from outside import amount, wait_until


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def bar_button(stage, name, within):
    """A button of the bars by its caption: a push button, or a print type's
    button, which stays down."""
    return wait_until(f"the button {name!r}", lambda: next(
        (acc for acc in stage.find_all(name, None, within=within)
         if acc.getRoleName() in ("push button", "toggle button", "check box") and stage.enabled(acc)), None))


def told_where(stage, path):
    """No program may show the copy here: then a box says where it was saved,
    which the case answers. A workstation with a PDF viewer shows it instead."""
    for window in stage.windows():
        if window.getRoleName() == "alert" and stage.showing(window):
            texts = [acc.name or "" for acc, _ in stage.descendants(window) if acc.getRoleName() == "label"]
            assert any(path in text for text in texts), texts
            stage.press("OK", within=window)
            return True
    return False


def bill_copy(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    sold = [("Hot drinks", "Coffee"), ("Hot drinks", "Tea")]
    with stage.step("a sale of two wares paid in cash, billed as a PDF"):
        folio, number = open_sale(stage, till)
        for count, (group, ware) in enumerate(sold):
            sell(stage, till, number, group, ware, count)
        started = time.time()
        stage.press("Cash", within=till)
        pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
        # The pad offers what is due: Enter pays it and the bill goes out.
        stage.press("Enter", within=pad)
        bill = stage.wait_file("the bill's PDF", r"^Bill_\d+_[^_]*\.pdf$", stage.bills, started - 2)
        original = digest(bill)
        assert "COPY" not in stage.pdf_text(bill)
        stage.wait_row("the bill in the store", "SELECT BillNumber FROM Invoice WHERE BillNumber IS NOT NULL")
    copy_name = re.escape(bill.rsplit("/", 1)[-1][:-4])
    with stage.step("Bill Copy and Print on a workstation without printers"):
        folio = stage.find(re.compile(rf"Sales \(Folio : {number}\)"), "frame", within=till)
        stage.click(stage.find("Coffee", "table cell", within=folio))
        stage.click(bar_button(stage, "Bill Copy", till))
        started = time.time()
        stage.click(bar_button(stage, "Print", till))
        copy = stage.wait_file("the copy's own PDF", rf"^{copy_name}_copy_1\.pdf$", stage.bills, started - 2)
        text = stage.pdf_text(copy)
        assert "COPY" in text, text
        for _, ware in sold:
            assert re.search(rf"^\s*1 {ware}\s+{amount(price_of(stage, ware))}$", text, re.M), (ware, text)
        assert digest(bill) == original, "the bill's own file was written over"
        # Without a program that opens files here, the user is told where the copy is.
        if shutil.which("xdg-open") is None:
            wait_until("the copy's place told", lambda: told_where(stage, copy))
    with stage.step("Preview shows the copy"):
        started = time.time()
        stage.click(bar_button(stage, "Preview", till))
        stage.find(re.compile(r"Print preview - Bill \d+"), "frame", within=till)
        shown = stage.wait_file("the previewed copy's PDF", rf"^{copy_name}_copy_2\.pdf$", stage.bills,
                                started - 2)
        assert "COPY" in stage.pdf_text(shown)
        assert digest(bill) == original, "the bill's own file was written over"
