"""The end of the day at the sample hotel's bar as the README's "Try a day at the
hotel" step 5 has a newcomer do it, on a workstation without printers: a sale
today, then Reports > X/Z report... and Print, which offers the report as a PDF
file: today's X report; yesterday in the calendar and Print again: yesterday's
Z report of the bar day the sample holds. Each report's text holds the figures
recounted here: today's from the price list and what was pressed, yesterday's
from the lines of the receipts the store holds for that day, in øre."""

import datetime
import os
import re
import shutil
import time

from bar import log_in, paid_in_cash, price_of
from billcopy import bar_button, told_where
from outside import money, wait_until


def printed(cents):
    """Hundredths as the report prints them: ###,##0.00."""
    sign = "-" if cents < 0 else ""
    return f"{sign}{abs(cents) // 100:,}.{abs(cents) % 100:02d}"


def vat_of(gross, rate):
    """A receipt's VAT of a rate, rounded once, half away from zero."""
    tenths = gross * rate * 10 // (100 + rate)
    return (tenths + 5) // 10


def business_day(stage):
    return datetime.datetime.strptime(stage.store.value("SELECT SystemDate FROM System"), "%Y%m%d").date()


def has_line(text, *words):
    """Whether a line of the text holds the words in order, with any space between."""
    pattern = r"^\s*" + r"\s+".join(re.escape(str(word)) for word in words) + r"(\s|$)"
    return re.search(pattern, text, re.M) is not None


def the_calendar(stage, till):
    """The main window's calendar: the table whose first row is the week's days."""
    def probe():
        for table in stage.find_all(role="table", within=till):
            try:
                cells = table.queryTable()
            except NotImplementedError:
                continue
            if cells.nColumns == 8 and cells.nRows >= 7 and \
                    [getattr(cells.getAccessibleAt(0, c), "name", "") for c in range(1, 8)] == list("MTWTFSS"):
                return table
        return None
    return wait_until("the calendar", probe)


def selected_day(stage, calendar):
    cells = calendar.queryTable()
    for r in range(1, cells.nRows):
        for c in range(1, 8):
            cell = cells.getAccessibleAt(r, c)
            if cell is not None and cell.getState().contains(stage.atspi.STATE_SELECTED):
                return cell
    return None


def save_as_pdf(stage, till, path):
    """Print of the active report on a workstation without printers: the offer of
    a PDF file taken, the file named in the save dialog; the file's text."""
    started = time.time()
    stage.click(bar_button(stage, "Print", till))
    offer = stage.window("Confirm", role="alert")
    stage.shows_text(offer, r"No printer is set up on this computer")
    stage.press("Yes", within=offer)
    dialog = stage.window("Save report as")
    stage.type(path, into=stage.labelled("File name:", within=dialog))
    stage.press("Save", within=dialog)
    written = stage.wait_file(f"the report's PDF {os.path.basename(path)}", "^" + re.escape(os.path.basename(path))
                              + "$", os.path.dirname(path), started - 2)
    # Without a program that opens files here, the user is told where it is.
    if shutil.which("xdg-open") is None:
        wait_until("the report's place told", lambda: told_where(stage, written))
    return stage.pdf_text(written)


def day_sold(stage, day):
    """What the bar's receipts of the day sold, recounted from their lines in the
    store: per ware group its pieces and øre, per payment ware its receipts and
    øre, and the VAT per rate of each receipt rounded once."""
    start, end = day.isoformat(), (day + datetime.timedelta(days=1)).isoformat()
    receipts = f"SELECT PkInvoice FROM Invoice WHERE CreatedDate >= '{start}' AND CreatedDate < '{end}'" \
               " AND CancelDate IS NULL AND ReceiptType <> 0"
    groups, payments, vat, gross = {}, {}, {}, {}
    for receipt, pieces, price, payment, group, ware, rate in stage.store.rows(
            "SELECT X.FkInvoice, T.Pieces, T.PriceOverwrite, T.Payment, G.Text, W.WareName, T.VatValue"
            " FROM InvoiceTransactionXTab X JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
            " JOIN Ware W ON W.WareNumber = T.WareNumber JOIN WareGroups G ON G.WareGroupNumber = W.WareGroupNumber"
            f" WHERE X.FkInvoice IN ({receipts}) AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"):
        cents = money(price)
        if payment != "0":
            count, total = payments.get(ware, (0, 0))
            payments[ware] = (count + 1, total + cents)
            continue
        count, total = groups.get(group, (0, 0))
        groups[group] = (count + int(pieces), total + cents)
        key = (receipt, int(money(rate or "0") // 100))  # the rate the line was posted at
        gross[key] = gross.get(key, 0) + cents
    for (_, rate), cents in gross.items():
        net_vat = vat.get(rate, (0, 0))
        tax = vat_of(cents, rate)
        vat[rate] = (net_vat[0] + cents, net_vat[1] + tax)
    return groups, payments, vat


def expect_report(text, kind, day, groups, payments, vat, grand_sales, cashier):
    assert f"{kind} daily report for {day.isoformat()}" in text, text
    assert re.search(r"Print serial number: \d+", text), text
    # The labels of a Norwegian hotel, in the user's English.
    assert re.search(r"Org\. no\.: \d{9}", text), text
    assert "CVR" not in text and " kl. " not in text, text
    for group, (pieces, cents) in groups.items():
        assert has_line(text, group, printed(cents), pieces), (group, text)
    assert has_line(text, "Total:", printed(sum(c for _, c in groups.values())),
                    sum(p for p, _ in groups.values())), text
    for ware, (count, cents) in payments.items():
        assert has_line(text, ware, printed(cents), count, printed(0), 0, printed(cents), cashier), (ware, text)
    assert not re.search(r"^\s*1200\d\s", text, re.M), "a payment printed by its code: " + text
    assert has_line(text, "Cash receipts", sum(count for count, _ in payments.values())), text
    for rate, (cents, tax) in vat.items():
        assert has_line(text, f"{rate}.00", printed(cents - tax), printed(tax), printed(cents)), (rate, text)
    assert has_line(text, "Grand Total Sales", printed(grand_sales)), text
    assert has_line(text, "Grand Total Netto", printed(grand_sales)), text


def end_of_day(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    sold = [("Hot drinks", "Coffee"), ("Hot drinks", "Tea")]
    with stage.step("a sale of today paid in cash"):
        number = paid_in_cash(stage, till, sold)
        stage.wait_row("the bill in the store",
                       f"SELECT I.BillNumber FROM Invoice I JOIN InvoiceTransactionXTab X ON X.FkInvoice = I.PkInvoice"
                       f" JOIN Transactions T ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = {number}"
                       " AND I.BillNumber IS NOT NULL AND I.CancelDate IS NULL")
    due = sum(price_of(stage, ware) for _, ware in sold)
    # What this case sold today, from the price list; the rate its lines were
    # posted at.
    rate = int(money(stage.store.value(f"SELECT MAX(VatValue) FROM Transactions WHERE FolioNumber = {number}"
                                       " AND Payment = 0 AND ShowOnBillFlag = 1")) // 100)
    cashier = stage.sample["user"]
    x_and_z(stage, till, lambda text, today, yesterday_sales: expect_report(
        text, "X", today, {"Hot drinks": (len(sold), due)}, {"Cash": (1, due)}, {rate: (due, vat_of(due, rate))},
        yesterday_sales + due, cashier))


def x_and_z(stage, till, check_x):
    """Reports > X/Z report..., Print: today's X report as a PDF file, whose text
    check_x(text, today, yesterday's grand total of sales) holds to what the
    caller sold; yesterday in the calendar and Print: yesterday's Z report, held
    to the receipts the store holds for that day."""
    today = business_day(stage)
    yesterday = today - datetime.timedelta(days=1)
    cashier = stage.sample["user"]
    before = day_sold(stage, yesterday)
    with stage.step("Reports > X/Z report... and Print: today's X report as a PDF file"):
        stage.press("Reports", "menu item", within=till)
        stage.press("X/Z report...", "menu item")
        window = stage.find("X/Z report", "frame", within=till)
        stage.shows_text(window, re.escape(today.isoformat()))
        text = save_as_pdf(stage, till, os.path.join(stage.folder, "x-report.pdf"))
        check_x(text, today, sum(c for _, c in before[0].values()))
    with stage.step("yesterday in the calendar and Print: yesterday's Z report as a PDF file"):
        calendar = the_calendar(stage, till)
        stage.click(selected_day(stage, calendar))
        stage.key("Left")
        stage.shows_text(window, re.escape(yesterday.isoformat()))
        text = save_as_pdf(stage, till, os.path.join(stage.folder, "z-report.pdf"))
        groups, payments, vat = before
        assert groups and set(payments) == {"Cash", "Card"}, (groups, payments)
        expect_report(text, "Z", yesterday, groups, payments, vat, sum(c for _, c in groups.values()), cashier)
    return window
