"""The bar and the hotel's guests: a drink sold to Lars Hansen, who is in house in
room 107, and paid with Transfer to his room folio ("Try a day at the hotel",
step 3). What lands on his folio and what is left on the bar's is checked
against a recount made here from the price list."""

import re

from outside import amount, money, wait_until

import bar


def visible_lines(stage, folio, since=0):
    """The folio's lines a bill shows, from transaction number since on: text,
    pieces, price and whether the line is a debit."""
    return stage.store.rows(
        f"SELECT TextOverwrite, Pieces, PriceOverwrite, Debit FROM Transactions WHERE FolioNumber = {folio}"
        f" AND ShowOnBillFlag = 1 AND MovedDeleted = 0 AND TransactionNumber > {since} ORDER BY TransactionNumber")


def owed(lines):
    """What the lines leave owing, in hundredths: a debit adds, a credit takes off."""
    return sum((1 if debit != "0" else -1) * int(pieces) * money(price) for _, pieces, price, debit in lines)


def row_texts(table, cell):
    """What the cells of a cell's row show."""
    grid = table.queryTable()
    row = grid.getRowAtIndex(cell.getIndexInParent())
    return [grid.getAccessibleAt(row, column).name for column in range(grid.nColumns)]


def transfer_to_lars(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = bar.log_in(stage)
    drink_to_lars(stage, till)


def drink_to_lars(stage, till):
    """A drink sold by one touch and paid with Transfer to Lars Hansen's room
    folio; the bar's folio number and what the drink cost."""
    lars = int(stage.sample["in_house_folio"])
    ware = ("Cold drinks", "Draught beer")
    with stage.step("Lars Hansen's room folio before the drink"):
        before = int(stage.store.value("SELECT COALESCE(MAX(TransactionNumber), 0) FROM Transactions"))
        lars_owed = owed(visible_lines(stage, lars))
    with stage.step("a drink sold by one touch"):
        folio, number = bar.open_sale(stage, till)
        bar.sell(stage, till, number, *ware, 0)
        sold = bar.price_of(stage, ware[1])
        bar.named_all(stage, till)
    with stage.step("Transfer opens the reservation search"):
        stage.press("Transfer", within=till)
        pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
        # The pad offers what the sale owes.
        stage.shows_text(pad, rf"^({re.escape(amount(sold))}|{sold / 100:g})$")
        bar.named_all(stage, pad)
        stage.press("Enter", within=pad)
        # A document window of the till (its frame itself does not tell it shows).
        search = stage.find(re.compile(r"Find Reservation.*"), "frame", within=till, showing=False)
        field = stage.find("My Search", "text", within=search)
        bar.named_all(stage, till)
    with stage.step('a search for "Hansen" finds him in 107'):
        # The field has the keyboard as the search opens, and is in sight on the
        # till's small screen: the cashier clicks it, types, and presses Search.
        wait_until("the search field with the keyboard",
                   lambda: field.getState().contains(stage.atspi.STATE_FOCUSED))
        stage.click(field)
        stage.type("Hansen")
        stage.press("Search", within=search)
        found = stage.find(re.compile(r"Searchresults? for Reservations.*"), "table", within=till, showing=False)
        row = wait_until("Lars Hansen's row in room 107", lambda: next(
            (cell for cell in stage.find_all("Hansen", "table cell", within=found)
             if "107" in row_texts(found, cell)), None))
        bar.named_all(stage, till)
    with stage.step("his row taken, his own folio chosen: the sale goes to his room folio"):
        stage.click(row)
        stage.key("Return")
        folios = stage.window(re.compile(r"Transfer to ref\. \d+"))
        guest = stage.find("Sub reservation", "table", within=folios)
        bar.named_all(stage, folios)
        stage.click(stage.find(re.compile(r".*Hansen.*"), "table cell", within=guest))
        landed = stage.wait_row(
            "the drink on Lars Hansen's room folio",
            f"SELECT TextOverwrite, Pieces, PriceOverwrite, Debit FROM Transactions WHERE FolioNumber = {lars}"
            f" AND ShowOnBillFlag = 1 AND MovedDeleted = 0 AND TransactionNumber > {before}")
    with stage.step("the store: his folio owes the drink, the bar's owes nothing"):
        # One line, which names the room it went to.
        assert len(landed) == 1 and "107" in landed[0][0] and owed(landed) == sold, (landed, amount(sold))
        assert owed(visible_lines(stage, lars)) == lars_owed + sold, visible_lines(stage, lars)
        bar_lines = visible_lines(stage, number)
        assert owed(bar_lines) == 0, bar_lines
        # The bar's folio: the drink sold, and the transfer that paid it.
        assert [(pieces, money(price), debit) for _, pieces, price, debit in bar_lines if debit != "0"] == \
            [("1", sold, "1")], bar_lines
    return number, sold
