"""The bar's tables as a waiter works them on the till's small screen: table 2
opened from the tables overview, a drink sold on it, the kitchen order begun and
cancelled, the table's folio brought back by the task bar and by Tab-Rm, a room
folio beside it, and the table paid in cash. Whatever road brings a folio window
to the front, it has the keyboard, its action bar and payment column show, and
it lies inside the screen beside them. What the store holds is checked against
the price list."""

import re

import bar
from outside import money, wait_until

SCREEN = (1024, 768)
TABLE = re.compile(r"Table: 2/.*")
ROOM = re.compile(r"Lars Hansen Ref : .*")


def extents(stage, acc):
    e = acc.queryComponent().getExtents(stage.atspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def folio_number(frame):
    """The folio number a table folio's caption ends its list with."""
    return int(re.search(r";\s*(\d+)\s*\(", frame.name).group(1))


def has_keyboard(stage, frame):
    """The control with the keyboard lies in the window (or is it)."""
    if frame.getState().contains(stage.atspi.STATE_FOCUSED):
        return True
    return any(acc.getState().contains(stage.atspi.STATE_FOCUSED) for acc, _ in stage.descendants(frame))


def in_front(stage, till, name):
    """The folio window of that caption once it shows and has the keyboard."""
    def probe():
        frame = next(iter(stage.find_all(name, "frame", within=till)), None)
        return frame if frame is not None and has_keyboard(stage, frame) else None
    return wait_until(f"the window {name.pattern!r} in front with the keyboard", probe)


def bars_shown(stage, till):
    """The folio action bar and the payment column show; the action bar's left
    edge, where the document area ends."""
    action = stage.find("Delete trans.", within=till)
    stage.find("Cash", within=till)
    return extents(stage, action)[0]


def fits(stage, till, frame):
    """The window lies inside the screen and left of the action bar."""
    edge = bars_shown(stage, till)

    def probe():
        x, y, width, height = extents(stage, frame)
        return x >= 0 and y >= 0 and x + width <= min(SCREEN[0], edge) and y + height <= SCREEN[1]
    wait_until(f"{frame.name!r} inside the screen, left of the action bar at {edge}"
               f" (it lies at {extents(stage, frame)})", probe)


def worked_in_front(stage, till, name):
    """The folio window of that caption in front, with the keyboard and its bars,
    inside the screen."""
    frame = in_front(stage, till, name)
    fits(stage, till, frame)
    return frame


def row_cell(stage, tree, name, column=0):
    """The cell in column of the overview's row that shows name."""
    grid = tree.queryTable()
    cell = stage.find(name, "table cell", within=tree, showing=False)
    return grid.getAccessibleAt(grid.getRowAtIndex(cell.getIndexInParent()), column)


def open_table_2(stage, till):
    """Tables, the group of tables opened, a click on table 2's number: its
    folio window (a walk-in checked in on the way)."""
    stage.press("Tables", within=till)
    group = re.compile(r"TBL[.].*")
    stage.click(stage.find(group, "table cell", within=till))
    tree = wait_until("the overview's tables", lambda: next(
        (t for t in stage.find_all(None, "tree", within=till) if stage.find_all(group, "table cell", within=t)),
        None))
    stage.click(wait_until("table 2's number", lambda: row_cell(stage, tree, "Table 2")))
    return worked_in_front(stage, till, TABLE)


def table_with_a_drink(stage):
    """The login, table 2 opened and a drink sold on it: the till, the folio
    window, its number and what the drink costs."""
    with stage.step("PIN login to Bar, No to the cash change"):
        till = bar.log_in(stage)
    with stage.step("Tables › table 2: its folio in front with its bars"):
        folio = open_table_2(stage, till)
        number = folio_number(folio)
    with stage.step("a drink on table 2"):
        bar.sell(stage, till, number, "Cold drinks", "Soda", 0)
        due = bar.price_of(stage, "Soda")
    return till, number, due


def kitchen_cancelled(stage, till, number):
    with stage.step("Kitchen › Cancel: the table's folio in front again, with the keyboard and its bars"):
        stage.press("Kitchen", within=till)
        kitchen = stage.find(f"Kitchen content from folio {number}", "frame", within=till)
        bar.named_all(stage, kitchen)
        stage.press("Cancel", within=kitchen)
        wait_until("the kitchen order gone", lambda: not stage.find_all(
            f"Kitchen content from folio {number}", "frame", within=till))
        return worked_in_front(stage, till, TABLE)


def table_folio_kitchen_cancel(stage):
    till, number, due = table_with_a_drink(stage)
    kitchen_cancelled(stage, till, number)
    with stage.step("Cash pays the table: the pad is its folio's, the amount typed goes to it"):
        stage.press("Cash", within=till)
        pad = stage.window(re.compile(rf"\s*Folio No : {number}"))
        wait_until("the pad with the keyboard", lambda: pad.getState().contains(stage.atspi.STATE_ACTIVE))
        stage.key(*str(due // 100))
        stage.key("Return")
        paid = stage.wait_row("the cash payment on the table's folio",
                              f"SELECT PriceOverwrite FROM Transactions WHERE FolioNumber = {number}"
                              " AND Debit = 1 AND Payment <> 0 AND MovedDeleted = 0")
        assert [money(p) for (p,) in paid] == [due], (paid, due)


def task_of(stage, till, name):
    return stage.find(name, "page tab", within=till)


def overview_in_front(stage, till):
    """Tables again: the tables overview comes in front of the folio window and
    takes the keyboard (the bars stay beside it)."""
    stage.press("Tables", within=till)
    # A window the document area set aside and showed again keeps its stale
    # "showing" state in the tree: it is found whatever that state says.
    wait_until("the overview in front with the keyboard", lambda: next(
        (f for f in stage.find_all("Open table/chair", "frame", within=till, showing=False)
         if has_keyboard(stage, f)), None))


def table_folio_roads(stage):
    till, number, due = table_with_a_drink(stage)
    kitchen_cancelled(stage, till, number)
    with stage.step("its own task on the task bar, while it is in front: the bars stay"):
        stage.click(task_of(stage, till, TABLE))
        worked_in_front(stage, till, TABLE)
    with stage.step("Tables in front, then the folio's task: the folio with its bars"):
        overview_in_front(stage, till)
        stage.click(task_of(stage, till, TABLE))
        worked_in_front(stage, till, TABLE)
    with stage.step("Tables in front, then Tab-Rm 2: the folio with its bars"):
        overview_in_front(stage, till)
        stage.press("Tab-Rm", within=till)
        dialog = stage.window(re.compile(r"Open [.]{3}.*"))
        wait_until("the dialog with the keyboard", lambda: dialog.getState().contains(stage.atspi.STATE_ACTIVE))
        stage.key("2", "Return")
        worked_in_front(stage, till, TABLE)
    with stage.step("a room folio beside it: Tab-Rm 107, Lars Hansen"):
        stage.press("Tab-Rm", within=till)
        dialog = stage.window(re.compile(r"Open [.]{3}.*"))
        wait_until("the dialog with the keyboard", lambda: dialog.getState().contains(stage.atspi.STATE_ACTIVE))
        # The third row is the room's.
        stage.key("Down", "Down", "1", "0", "7", "Return")
        found = stage.find(re.compile(r"Searchresults? for Reservations.*"), "table", within=till, showing=False)
        stage.click(stage.find("Hansen", "table cell", within=found))
        stage.key("Return")
        worked_in_front(stage, till, ROOM)
    with stage.step("the table's task again: the table's folio with its bars, both inside the screen"):
        stage.click(task_of(stage, till, TABLE))
        worked_in_front(stage, till, TABLE)
        for frame in stage.find_all(ROOM, "frame", within=till) + stage.find_all(TABLE, "frame", within=till):
            fits(stage, till, frame)
