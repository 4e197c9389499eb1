"""The README's whole day at the sample hotel in one road, in its order, on one
fresh sample hotel: the login with the cash change, bar sales, a drink to a
room by Transfer, the departing guest's room folio paid in cash, its bill
approved and checked out, a gift certificate sold, checked out and redeemed, a
bill's copy, a sale paid by card on the terminal vendrix-devicesim plays, a
table's sale posted, its order sent to the kitchen, the sale split and paid
part by part, today's X and yesterday's Z report, the SAF-T file, a change of shift and
the till closed by Exit. At its end the store, the files and the program's logs
are held to the road's own account of what it did: every sale paid, billed once
and on the folio it went to, no folio closed owing anything, the reports and the
SAF-T file as that account says."""

import glob
import json
import os
import re
import subprocess
import time

import bar
import billcopy
import checkout
import endofday
import gift
import hotel_lists
import room
import tables
import till as entering
from outside import before_start, money, wait_until

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCHEMA = os.path.join(TESTS, "data", "schemas", "saft-cash-register-no",
                      "Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd")


# What the stage itself causes: a workstation without printers (the drawer's,
# the gift certificates') and a print server that is not there.
CAUSED = re.compile(r"Printer not found|installed printers:|Output redirected from Printer to Screen"
                    r"|no print server answers|Output Result = False")


def pay(account, name, cents):
    count, total = account.payments.get(name, (0, 0))
    account.payments[name] = (count + 1, total + cents)


class Account:
    """The road's own account of the day: the folios it paid at the bar's till
    (each to be billed once and checked out), the folios that only moved their
    lines elsewhere, and the folios that stay open."""

    def __init__(self):
        self.billed = []  # folios paid and billed at the bar's till
        self.moved = []  # folios paid by a transfer to another folio (billed, owing nothing)
        self.wares = []  # (group, ware) of every piece sold and paid at the bar
        self.payments = {}  # the X report's payment name: (count, hundredths)
        self.copies = []  # what each bill's copy printed came to, in hundredths
        self.credit = []  # what each sale put on a room folio came to
        self.stays = []  # (ware group, nights, hundredths, VAT rate) of each room folio paid
        self.float = 0  # the petty cash typed at the login
        self.open = {}  # folio: what it owes at the end of the day, in hundredths


def lines(stage, folio):
    return stage.store.rows(
        f"SELECT TextOverwrite, Pieces, PriceOverwrite, Debit, Payment FROM Transactions WHERE FolioNumber = {folio}"
        " AND ShowOnBillFlag = 1 AND MovedDeleted = 0 ORDER BY TransactionNumber")


# The payment kind of a transfer from one folio to another: its line is a
# debit on the folio it went to and a credit on the one it paid.
TRANSFER = "5"


def owed(rows):
    """What the folio's lines leave owing, in hundredths: a ware's line and a
    transfer's add their pieces times their price on a debit and take them off
    on a credit (a part split off to another folio is a credit of -1 piece);
    any other payment's line takes them off (a certificate sold, -1 piece,
    adds)."""
    total = 0
    for _, pieces, price, debit, payment in rows:
        if payment not in ("0", TRANSFER):
            total -= int(pieces) * money(price)
        else:
            total += (1 if debit != "0" else -1) * abs(int(pieces)) * money(price)
    return total


def receipts_of(stage, folio):
    """The bills of the folio that stand (not cancelled)."""
    return stage.store.rows(
        "SELECT DISTINCT I.PkInvoice FROM Invoice I JOIN InvoiceTransactionXTab X ON X.FkInvoice = I.PkInvoice"
        f" JOIN Transactions T ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = {folio}"
        " AND I.CancelDate IS NULL AND I.ReceiptType <> 0")


def bill_of(stage, folio):
    """The folio's one bill: its number and the text of its PDF."""
    number, path = billcopy.bill_file(stage, folio)
    return number, stage.pdf_text(path)


def check_out_shown(stage, till, number):
    """Checkout on the shown folio: the store closes it and its window goes."""
    stage.press("Checkout", within=till)
    wait_until(f"folio {number} checked out in the store", lambda: not bar.open_folio(stage, number))
    wait_until(f"the window of folio {number} gone", lambda: not bar.sale_window(stage, till, number))


def to_front(stage, till, number):
    """The sales folio window of that folio brought to the front by a click on it."""
    window = stage.find(f"Sales (Folio : {number})", "frame", within=till, showing=False)
    stage.click(window)
    return window


def journal_file(stage, till, account):
    with stage.step("Reports > Electronic journal, Today, Just Save to XML file and Print"):
        stage.press("Reports", "menu item", within=till)
        stage.press("Electronic journal", "menu item")
        window = stage.find("Electronic journal report", "frame", within=till)
        stage.press("Today", within=window)
        xml = stage.find("Just Save to XML file", "check box", within=window)
        assert xml.getState().contains(stage.atspi.STATE_CHECKED), "Just Save to XML file is not on"
        started = time.time()
        stage.click(billcopy.bar_button(stage, "Print", till))
    export = os.path.join(stage.folder, "export")
    with stage.step("the folder asked for, the export folder of the data folder proposed"):
        dialog = stage.window("Save the SAF-T file in")
        field = stage.labelled("Directory:", within=dialog)
        shown = stage.text_of(field)
        assert os.path.realpath(shown.rstrip("/")) == os.path.realpath(export) or shown == "", shown
        stage.type(export, into=field)
        stage.press("Choose", within=dialog)
        saft = stage.wait_file("the SAF-T file", r"^SAF-T Cash Register_\d{9}_\d+\.xml$", export, started - 2)
    with stage.step("the SAF-T file passes the published schema and holds the day's bills"):
        lint = subprocess.run(["xmllint", "--noout", "--schema", SCHEMA, saft], capture_output=True, text=True,
                              timeout=120)
        assert lint.returncode == 0, lint.stderr
        with open(saft, encoding="utf-8") as f:
            content = f.read()
        for folio in account.billed:
            for (receipt,) in receipts_of(stage, folio):
                number = stage.store.value(f"SELECT BillNumber FROM Invoice WHERE PkInvoice = {receipt}")
                assert re.search(rf"<(nr|receiptNum)>\s*{number}\s*</", content), (folio, number)
    return saft


def expect_x(stage, text, today, yesterday_sales, account):
    """Today's X report as the road's account says: the bar's wares per group,
    the payments by name, the receipts, the float, the copy and the drink sold
    on credit to a room."""
    printed, has_line = endofday.printed, endofday.has_line
    assert f"X daily report for {today.isoformat()}" in text, text
    groups = {}
    for group, ware in account.wares:
        pieces, cents = groups.get(group, (0, 0))
        groups[group] = (pieces + 1, cents + bar.price_of(stage, ware))
    for group, (pieces, cents) in groups.items():
        assert has_line(text, group, printed(cents), pieces), (group, text)
    goods = sum(cents for _, cents in groups.values())
    for group, nights, cents, _ in account.stays:
        # The nights of a stay count as its group's pieces.
        assert has_line(text, group, printed(cents), nights), (group, text)
    sold = goods + sum(cents for _, _, cents, _ in account.stays)
    assert has_line(text, "Total:", printed(sold), sum(p for p, _ in groups.values())
                    + sum(nights for _, nights, _, _ in account.stays)), text
    cashier = stage.sample["user"]
    for name, (count, cents) in account.payments.items():
        assert has_line(text, name, printed(cents), count, printed(0), 0, printed(cents), cashier), (name, text)
    assert sum(cents for _, cents in account.payments.values()) == sold, account.payments
    assert has_line(text, "Cash receipts", len(account.billed)), text
    assert has_line(text, "Opening petty cash", printed(account.float)), text
    assert has_line(text, "Receipt copies", len(account.copies), printed(sum(account.copies))), text
    assert has_line(text, "Credit sales", len(account.credit), printed(sum(account.credit))), text
    by_rate = {25: (goods, endofday.vat_of(goods, 25))}  # every ware of the bar the road sells
    for _, _, cents, rate in account.stays:
        gross, vat = by_rate.get(rate, (0, 0))
        by_rate[rate] = (gross + cents, vat + endofday.vat_of(cents, rate))
    for rate, (gross, vat) in by_rate.items():
        assert has_line(text, f"{rate}.00", printed(gross - vat), printed(vat), printed(gross)), (rate, text)
    assert has_line(text, "Grand Total Sales", printed(yesterday_sales + sold)), text


def end_of_the_day_checks(stage, account):
    with stage.step("every sale paid, billed once, on its folio; no folio closed owing"):
        for folio in account.billed:
            assert not bar.open_folio(stage, folio), f"folio {folio} is still open"
            assert owed(lines(stage, folio)) == 0, (folio, lines(stage, folio))
            assert len(receipts_of(stage, folio)) == 1, (folio, receipts_of(stage, folio))
        for folio in account.moved:
            assert not bar.open_folio(stage, folio), f"folio {folio} is still open"
            assert owed(lines(stage, folio)) == 0, (folio, lines(stage, folio))
            assert len(receipts_of(stage, folio)) == 1, (folio, receipts_of(stage, folio))
        for folio, owes in account.open.items():
            assert bar.open_folio(stage, folio), f"folio {folio} was closed"
            assert owed(lines(stage, folio)) == owes, (folio, owes, lines(stage, folio))
        for (folio,) in stage.store.rows("SELECT FolioNumber FROM Folios WHERE OpenFolio = 0"):
            assert owed(lines(stage, int(folio))) == 0, ("closed owing", folio, lines(stage, int(folio)))
    with stage.step("the program's log and crash folder free of errors"):
        assert not glob.glob(os.path.join(stage.folder, "logs", "crash", "*")), "a crash report was written"
        errors = []
        for path in [stage.program_log] + glob.glob(os.path.join(stage.folder, "logs", "vendrix", "*.log")):
            with open(path, encoding="utf-8", errors="replace") as f:
                errors += [line.rstrip() for line in f if re.search(r"\b(ERROR|CRITICAL|FATAL|Error|Fatal)\b", line)
                           and not CAUSED.search(line)]
        assert not errors, "\n".join(errors)


def card_terminal(stage):
    """Before the program starts, as the administrator's guide sets the till up
    with devices: vendrix-devicesim plays the card terminal on a port the system
    gives it, the data folder's settings name it, the hotel's card interface is
    set and the card payment is bound to the card type the terminal reads."""
    stage.devices = os.path.join(stage.artifacts, "devices.json")
    address = stage.start_process("vendrix-devicesim", [os.environ["VENDRIX_OUTSIDE_DEVICESIM"], "--state",
                                                        stage.devices, "--tcp"])
    assert re.fullmatch(r"tcp://127\.0\.0\.1:\d+", address), address
    stage.settings_file(["[Devices]", f"CardTerminal=simulator {address}"])
    card = stage.store.value("SELECT WareNumber FROM Ware WHERE WareName = 'Card'")
    stage.store.execute("INSERT INTO CreditCardType (CreditCardTypeID, Number, Text) VALUES (1, 3, 'VISA')")
    stage.store.execute(f"INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (1, {card})")
    stage.store.execute("INSERT INTO HotelSetup (HotelSetUpNumber, SearchKey, KeyValue)"
                        " SELECT MAX(HotelSetUpNumber) + 1, 'CreditCardInterFace', '1' FROM HotelSetup")


def terminal_charges(stage):
    """What the simulated terminal charged, as its state file keeps it."""
    try:
        with open(stage.devices, encoding="utf-8") as f:
            return json.load(f).get("cardTerminal", {}).get("charges", [])
    except (FileNotFoundError, json.JSONDecodeError):  # not written yet, or being written
        return []


def card_sale(stage, till, account):
    """A coffee paid by Card: the terminal charges what is due, the card's line
    and the bill land in the store, Checkout checks the sale out."""
    sold = [("Hot drinks", "Coffee")]
    due = sum(bar.price_of(stage, ware) for _, ware in sold)
    with stage.step("a sale of a coffee, Card and Enter on its pad"):
        _, number = bar.open_sale(stage, till)
        for count, (group, ware) in enumerate(sold):
            bar.sell(stage, till, number, group, ware, count)
        stage.press("Card", within=till)
        pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
        stage.press("Enter", within=pad)
    with stage.step("the terminal charged what is due, the card's line and the bill in the store"):
        # The terminal counts in ten-thousandths.
        charge, = wait_until("the terminal's charge", lambda: [
            c for c in terminal_charges(stage) if c.get("hotRefId") == f"F{number}" and c.get("status") == "checkedOut"])
        assert charge["amount"] == due * 100 and not charge["credit"], (charge, due)
        paid = stage.wait_row("the card's line on the folio",
                              f"SELECT T.PriceOverwrite, T.TextOverwrite FROM Transactions T JOIN Ware W"
                              f" ON W.WareNumber = T.WareNumber WHERE T.FolioNumber = {number} AND W.WareName = 'Card'"
                              " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0")
        assert [money(p) for p, _ in paid] == [due], paid
        assert "457100******0001" in paid[0][1] and "4571000000000001" not in paid[0][1], paid
        billcopy.bill_file(stage, number)
    with stage.step("Checkout checks the card's sale out"):
        check_out_shown(stage, till, number)
    account.billed.append(number)
    account.wares += sold
    pay(account, "Card", due)


def kitchen_printer(stage):
    """Before the program starts, as the administrator sets a kitchen printer
    up: the printer (its path "Screen": the till shows the order), a printer
    type of the kitchen's kind, the till's rule that names the printer for it,
    and the hot drinks the table orders printed on it."""
    stage.store.execute("INSERT INTO Printers (Name, FullPath, Location) VALUES ('Kitchen', 'Screen', 'Bar')")
    printer = stage.store.value("SELECT PrinterNumber FROM Printers WHERE Name = 'Kitchen'")
    stage.store.execute(f"INSERT INTO PrinterTypes (Name, PrinterTypeNumber, CashNoOfCopies) VALUES ('Kitchen', {KITCHEN},"
                        " 1)")
    kind = stage.store.value(f"SELECT PkPrinterType FROM PrinterTypes WHERE PrinterTypeNumber = {KITCHEN}")
    stage.store.execute("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, OutputDevice, PrinterNumber,"
                        f" Name, SortNumber) SELECT TerminalNumber, {kind}, {PRINTER}, {printer}, 'Kitchen', 6"
                        " FROM PrinterSetupXTab WHERE Name = 'Bills as PDF'")
    stage.store.execute(f"INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) SELECT {printer}, WareNumber"
                        " FROM Ware WHERE WareName IN ('Coffee', 'Tea')")


# The kitchen's kind of printer type, and a rule's device that is a printer.
KITCHEN = 4
PRINTER = 3


def day_set_up(stage):
    card_terminal(stage)
    kitchen_printer(stage)


def kitchen_lines(stage, number):
    """The folio's lines the kitchen has, each with its order and whether it is
    printed: (text, order, changed, printed)."""
    return stage.store.rows(
        "SELECT T.TextOverwrite, S.KitchenStatementNumber, S.Changed, K.Printed FROM TransactionKitchenStatementXTab S"
        " JOIN Transactions T ON T.TransactionNumber = S.TransactionNumber LEFT JOIN KitchenStatement K"
        f" ON K.KitchenStatementNumber = S.KitchenStatementNumber WHERE T.FolioNumber = {number}"
        " ORDER BY T.TransactionNumber")


def kitchen_printed(stage, till, number, sold):
    """Kitchen shows the table's lines not yet sent; Print sends them: the
    kitchen printer (the till's screen) prints the order of the table with each
    line posted, the store marks the lines and their order printed, and the
    table's folio comes back in front."""
    with stage.step("Kitchen: the lines posted to the table, not yet sent"):
        assert not kitchen_lines(stage, number), kitchen_lines(stage, number)
        stage.press("Kitchen", within=till)
        kitchen = stage.find(f"Kitchen content from folio {number}", "frame", within=till)
        bar.named_all(stage, kitchen)
        for _, ware in sold:
            stage.shows_text(kitchen, rf"^{re.escape(ware)}$")
    with stage.step("Print: the kitchen's order of table 2 with every line posted"):
        stage.press("Print", within=kitchen)
        order = stage.window("Kitchen order")
        memo = stage.find(None, "text", within=order)
        text = wait_until("the order's lines", lambda: stage.text_of(memo))
        rows = wait_until("the lines and their order marked printed in the store", lambda: (
            lambda rows: rows if len(rows) == len(sold) and all(
                changed == "0" and printed for _, _, changed, printed in rows) else None)(kitchen_lines(stage, number)))
        statements = {statement for _, statement, _, _ in rows}
        assert len(statements) == 1, rows
        printed = [line.strip() for line in text.splitlines()]
        assert printed[0] == "Table no. 2", text
        assert re.match(rf"Order {statements.pop()}\s+\d\d\.\d\d\.\d{{4}} \d\d:\d\d$", printed[1]), text
        assert sorted(line for line in printed if " x " in line) == sorted(f"1 x {ware}" for _, ware in sold), text
        assert sorted(t for t, _, _, _ in rows) == sorted(ware for _, ware in sold), rows
    with stage.step("the order closed: the table's folio in front again, with the keyboard and its bars"):
        stage.press("Close", within=order)
        stage.no_window("Kitchen order")
        return tables.worked_in_front(stage, till, tables.TABLE)


def table_split_and_paid(stage, till, account):
    """Table 2 opened from the tables overview, a coffee and a tea posted to it,
    its order sent to the kitchen, the sale split in three by the coffee and
    each part paid in cash, billed and checked out: nothing goes to the kitchen
    again."""
    sold = [("Hot drinks", "Coffee"), ("Hot drinks", "Tea")]
    with stage.step("Tables › table 2: its folio in front with its bars"):
        number = tables.folio_number(tables.open_table_2(stage, till))
    with stage.step("a coffee and a tea on table 2"):
        for count, (group, ware) in enumerate(sold):
            bar.sell(stage, till, number, group, ware, count)
    window = kitchen_printed(stage, till, number, sold)
    orders = stage.store.value("SELECT COUNT(*) FROM KitchenStatement")
    folios, _, dues = checkout.split_in_three_and_paid(stage, till, 2, window, number)
    with stage.step("the table's windows gone, no second order to the kitchen"):
        wait_until("the table's sale windows gone", lambda: not stage.find_all(tables.TABLE, "frame", within=till))
        assert stage.store.value("SELECT COUNT(*) FROM KitchenStatement") == orders
        assert not any(w.name == "Kitchen order" and stage.showing(w) for w in stage.windows())
    account.billed += folios
    account.wares += sold
    for due in dues:
        pay(account, "Cash", due)


@before_start(day_set_up)
def hotel_day(stage):
    account = Account()
    with stage.step("PIN login, Yes to the cash change, the float typed on the pad"):
        till = entering.log_in(stage, "Yes")
        entering.type_on_pad(stage, entering.pad(stage), list("500"), "Enter")
        stage.wait_row("the float stored", entering.BOX, lambda rows: money(rows[0][0]) == 50000)
    account.float = 50000
    pair = [("Hot drinks", "Coffee"), ("Hot drinks", "Tea")]
    account.billed.append(bar.sale_with_change(stage, till, pair, 10000))
    account.wares += pair
    pay(account, "Cash", sum(bar.price_of(stage, ware) for _, ware in pair))
    lars = int(stage.sample["in_house_folio"])
    lars_before = owed(lines(stage, lars))
    drink_folio, drink = room.drink_to_lars(stage, till)
    with stage.step("the drink's bill names the room it went to"):
        _, text = bill_of(stage, drink_folio)
        assert re.search(rf"^\s*Transfer to room 107, Lars Hansen\s+{re.escape(endofday.printed(drink))}$", text,
                         re.M), text
    with stage.step("the drink's sale checked out"):
        to_front(stage, till, drink_folio)
        check_out_shown(stage, till, drink_folio)
    account.moved.append(drink_folio)
    account.credit.append(drink)
    account.open[lars] = lars_before + drink
    nights, _ = checkout.emma_paid_and_checked_out(stage, till)
    emma = int(stage.sample["departing_folio"])
    with stage.step("the Rooms list closed by Close"):
        rooms = re.compile(r"ROOMS \| .*")
        stage.click(stage.find(rooms, "frame", within=till))
        stage.click(billcopy.bar_button(stage, "Close", till))
        wait_until("the Rooms list gone", lambda: not stage.find_all(rooms, "frame", within=till))
    account.billed.append(emma)
    stay = sum(money(price) * int(float(pieces)) for price, pieces in nights)
    pay(account, "Cash", stay)
    group, rate = stage.store.rows(
        "SELECT G.Text, MAX(T.VatValue) FROM Transactions T JOIN Ware W ON W.WareNumber = T.WareNumber"
        " JOIN WareGroups G ON G.WareGroupNumber = W.WareGroupNumber"
        f" WHERE T.FolioNumber = {emma} AND T.Payment = 0 AND T.ShowOnBillFlag = 1 GROUP BY G.Text")[0]
    account.stays.append((group, len(nights), stay, int(money(rate) // 100)))
    certificate_sale, redeemed, _, value, coffee = gift.sold_and_redeemed(stage, till)
    pay(account, "Gift certificate issued", -value)
    pay(account, "Cash", value)
    account.wares.append(("Hot drinks", "Coffee"))
    pay(account, "Gift certificate redeemed", coffee)
    with stage.step("the sale paid by the certificate checked out"):
        check_out_shown(stage, till, redeemed)
    account.billed.append(redeemed)
    account.billed.append(certificate_sale)
    copied = billcopy.copy_of_a_bill(stage, till)
    with stage.step("the preview closed, the copied sale checked out"):
        preview = stage.find(re.compile(r"Print preview - Bill \d+"), "frame", within=till)
        stage.press("Close", within=preview)
        wait_until("the preview gone", lambda: not stage.find_all(re.compile(r"Print preview - Bill \d+"), "frame",
                                                                  within=till))
        to_front(stage, till, copied)
        check_out_shown(stage, till, copied)
    account.billed.append(copied)
    account.wares += pair
    copy = sum(bar.price_of(stage, ware) for _, ware in pair)
    pay(account, "Cash", copy)
    account.copies.append(copy)
    card_sale(stage, till, account)
    table_split_and_paid(stage, till, account)
    endofday.x_and_z(stage, till, lambda text, today, yesterday_sales: expect_x(
        stage, text, today, yesterday_sales, account))
    journal_file(stage, till, account)
    with stage.step("a change of shift by User"):
        stage.press("User", within=till)
        stage.window("Login")
        till = bar.log_in(stage, expect_confirm=False)
        stage.find("Sales", within=till)
    entering.exit_cleanly(stage, till)
    end_of_the_day_checks(stage, account)
