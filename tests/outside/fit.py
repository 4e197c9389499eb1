"""Every window a cashier opens from the main window's menus and bars, on the
sample hotel at a till's 1024 x 768: the window and each of its enabled
controls stand inside the work area it opens in, a document window inside the
main window's document area (so beside the calendar column, never under it), a
window of its own inside the screen's work area. The windows and their roads
are the first table of docs/windows.md; each is opened by its road, checked
and closed again, one after the other, so that later ones open beside the
earlier ones' places as a person's do."""

import contextlib
import json
import os
import re
import subprocess
import sys

from bar import delete_line, log_in, sell
from gift import certificate_sold
from hotelday import card_terminal, kitchen_printer
from master import log_in_as_master, master_login_installed
from outside import Timeout, before_start, wait_until
from tables import TABLE, folio_number, in_front

HERE = os.path.dirname(os.path.abspath(__file__))
# The checkout: this folder is its tests/outside.
ROOT = os.path.dirname(os.path.dirname(HERE))
WINDOWS = os.path.join(ROOT, "docs", "windows.md")

# The folio's own windows are checked by the sale's cases.
LEFT_TO_OTHERS = {"TFolioSaleTableForm"}
# The guest count a table's folio asks before it opens: the folio stays open
# after the question, in the tables overview too.
LEAVES_A_FOLIO = {"TFolioPreDlg"}

# The controls a person reaches; a table's cells and a combo box's items are the
# table's and the box's.
CONTROL_ROLES = ("push button", "toggle button", "check box", "radio button", "table", "tree table",
                 "page tab", "text", "password text", "combo box", "spin button", "slider", "list",
                 "tree", "menu item", "scroll bar")
INSIDE_OF = ("table", "tree table", "combo box", "list", "tree", "menu bar", "menu", "page tab list")


def table(name):
    """The rows of the table of docs/windows.md under the heading name, each as
    its cells (a name in backticks without them)."""
    rows = []
    section = None
    with open(WINDOWS, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                section = line[3:].strip()
            elif section == name and line.startswith("| `"):
                rows.append([cell.strip().strip("`") for cell in line.strip().strip("|").split("|")])
    return rows


def steps_of(road):
    return [part.strip() for part in road.split("›")]


def plain(step):
    """The step without what its brackets say it needs."""
    return re.sub(r"\s+\(.*\)$", "", step)


def roads():
    """(class, [steps]) of the windows the main window's menus and bars open."""
    return [(cells[0], steps_of(cells[-1])) for cells in table("From the main window's menus and bars")]


def inside_roads():
    """(class, parent, [steps]) of the windows another window opens: the parent's
    road from the main window, then the steps inside the parent."""
    return [(cells[0], cells[1], steps_of(cells[-1])) for cells in table("Inside another window")]


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def contains(self, other, slack=1):
        return (other.x >= self.x - slack and other.y >= self.y - slack and other.right <= self.right + slack
                and other.bottom <= self.bottom + slack)

    def overlaps(self, other):
        return other.x < self.right and other.right > self.x and other.y < self.bottom and other.bottom > self.y

    def __str__(self):
        return f"{self.x},{self.y} {self.width}x{self.height}"


def extents(stage, acc):
    e = acc.queryComponent().getExtents(stage.atspi.DESKTOP_COORDS)
    return Rect(e.x, e.y, e.width, e.height)


def screen_work_area():
    """The screen less what the window manager keeps for its panels (_NET_WORKAREA)."""
    out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True, timeout=30).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.partition("=")[2])[:4]]
    return Rect(*numbers) if len(numbers) == 4 else Rect(0, 0, 1024, 768)


def calendar_column(stage, till):
    """The column the calendar's month table (named "Calendar") stands in, when
    the department shows it."""
    tables = stage.find_all("Calendar", "table", within=till)
    return extents(stage, tables[0]) if tables else None


def document_area(stage, till):
    """The main window's document area (its layered pane)."""
    panes = stage.find_all(role="layered pane", within=till)
    assert panes, "the main window shows no document area"
    return panes[0]


def document_windows(stage, till):
    """The document windows, the frames the document area holds; one reaching
    beyond the area counts too (the bridge does not call it showing)."""
    pane = document_area(stage, till)
    found = []
    for i in range(pane.childCount):
        acc = pane.getChildAtIndex(i)
        if acc is not None and acc.getRoleName() == "frame":
            rect = extents(stage, acc)
            if rect.width > 0 and rect.height > 0:
                found.append(acc)
    return found


def visible_area(stage, pane):
    """The document area less the scroll bars it shows."""
    rect = extents(stage, pane)
    for i in range(pane.childCount):
        child = pane.getChildAtIndex(i)
        if child is not None and child.getRoleName() == "scroll bar" and stage.showing(child):
            bar = extents(stage, child)
            if bar.width > bar.height:
                rect.height = min(rect.height, bar.y - rect.y)
            else:
                rect.width = min(rect.width, bar.x - rect.x)
    return rect


def scrolls(stage, acc, depth=2):
    """Whether the part scrolls its content itself: it shows a scroll bar of its own
    (a scroll area's bar stands in a container of its own)."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or not stage.showing(child):
            continue
        if child.getRoleName() == "scroll bar":
            return True
        if depth > 1 and child.getRoleName() == "filler" and child.childCount == 1 and scrolls(stage, child, 1):
            return True
    return False


def controls_outside(stage, window, area, calendar, label):
    """The enabled controls of the window that stand beyond the area or under the
    calendar column, each named with its place; a control inside a scrolled part
    of the window is held to that part's visible extents."""
    found = []

    def walk(acc, clip, path):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None or not stage.showing(child):
                continue
            role = child.getRoleName()
            name = child.name or ""
            place = f"{path}/{role} {name!r}" if name else f"{path}/{role}"
            rect = extents(stage, child)
            if rect.width <= 0 or rect.height <= 0:
                continue
            inner_clip = clip
            if role in ("scroll pane", "viewport") or scrolls(stage, child):
                # What the window scrolls itself is held to the part it shows.
                inner_clip = rect
                if not area.contains(rect):
                    found.append(f"{label}: {place} at {rect} beyond the area {area}")
                    continue
            if role in CONTROL_ROLES and stage.enabled(child):
                if clip is not None and not clip.overlaps(rect):
                    pass  # scrolled out of its part's view: the part's scroll bar reaches it
                elif not area.contains(rect):
                    found.append(f"{label}: {place} at {rect} beyond the area {area}")
                elif calendar is not None and calendar.overlaps(rect):
                    found.append(f"{label}: {place} at {rect} under the calendar column {calendar}")
            if role not in INSIDE_OF:
                walk(child, inner_clip, place)
    walk(window, None, label)
    return found


def settled(stage, window):
    """Waits until the window is laid out and placed: its extents stay the same
    between two reads."""
    last = [None]

    def probe():
        now = str(extents(stage, window))
        same = now == last[0]
        last[0] = now
        return same
    wait_until(f"{window.name!r} placed", probe)


def open_menus(stage):
    return stage.find_all(role="popup menu") + stage.find_all(role="menu")


def open_by_road(stage, till, steps):
    """Presses the road's steps: a top bar's or button bar's button, or a menu and
    its item. False when the sample's cashier has the entry greyed or hidden (the
    user's rights, the hotel's settings)."""
    first, rest = steps[0], steps[1:]
    # A road of one step is the main window's own: a button, or an entry of the
    # calendar's menu (its Add Note), which a right click on the calendar opens.
    if not rest:
        buttons = stage.find_all(first, "push button", within=till)
        if buttons:
            if not stage.enabled(buttons[0]):
                return False
            stage.press(first, within=till)
            return True
        calendars = stage.find_all("Calendar", "table", within=till)
        if not calendars:
            return False
        # The menu opens on the button's press and takes the keys that follow it;
        # the tree lists no popup outside a menu bar, so its entry is chosen by
        # its keys (its one entry is the first).
        assert first == "Add Note", f"{first!r} is not the calendar menu's entry"
        stage.click(calendars[0], button=3)
        stage.key("Down", "Return")
        return True
    if first in ("Top bar", "Button bar"):
        buttons = stage.find_all(rest[0], "push button", within=till)
        if not buttons or not stage.enabled(buttons[0]):
            return False
        stage.press(rest[0], within=till)
        return True
    return menu_entry(stage, till, first, rest[0])


def menu_entry(stage, within, menu, caption):
    """Opens the menu of the menu bar in within and chooses its entry; False (the
    menu closed again) when the menu has no such entry or has it greyed."""
    stage.press(menu, "menu item", within=within)
    item = wait_until(f"the menu {menu!r} open", lambda: next(iter(
        [i for i in stage.find_all(caption, "menu item") if i.parent is not None]), None) or
        (open_menus(stage) and "none"))
    if item == "none" or not stage.enabled(item):
        stage.key("Escape")
        wait_until(f"the menu {menu!r} closed", lambda: not open_menus(stage))
        return False
    stage.click(item)
    return True


def context_menu_item(stage, cell, name):
    """Chooses the item of the pop-up menu a right click on the cell opens. The
    bridge keeps pop-up menus out of the application's windows: a screen reader
    meets the menu by the focus it moves to an item, as here, the first item
    taken by the Down key; the item wanted is then clicked among its siblings.
    False when the menu has no such item (it is closed again)."""
    from gi.repository import GLib
    focused = []

    def heard(event):
        if event.detail1 and event.source is not None and event.source.getRoleName() == "menu item":
            focused.append(event.source)
    stage.atspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    try:
        stage.click(cell, button=3)

        def item():
            while GLib.MainContext.default().iteration(False):
                pass
            if not focused:
                stage.key("Down")
                return None
            menu = focused[-1].parent
            items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
            return next((i for i in items if i.name == name), None) or "none"
        found = wait_until(f"the menu item {name!r}", item)
        if found == "none":
            stage.key("Escape")
            return False
        stage.click(found)
        return True
    finally:
        stage.atspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")


def new_window(stage, till, before_docs, before_tops):
    """The window the road opened: a document window in the till or a window of its own."""
    def probe():
        for acc in document_windows(stage, till):
            if acc.name not in before_docs:
                return acc, True
        for acc in stage.windows():
            if stage.showing(acc) and (acc.getRoleName(), acc.name) not in before_tops:
                return acc, False
        return None
    return wait_until("the window the road opens", probe, 15)


def close_window(stage, till, window, is_document, before_docs, before_tops):
    """Closes it as a person does (its Close or Cancel, else its OK, else the close
    key), and any question the close asks with No."""
    key = (window.getRoleName(), window.name)
    title = window.name
    gone = (lambda: title not in {a.name for a in document_windows(stage, till)}) if is_document else \
        (lambda: key not in {(w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)})
    for attempt in range(4):
        if gone():
            break
        # A window without a Close or Cancel closes with its OK (the output rules' set-up).
        buttons = [b for pattern in (r"(?i)&?(Close|Cancel)", r"&?OK")
                   for b in stage.find_all(re.compile(pattern), "push button", within=window) if stage.enabled(b)]
        if attempt == 0 and buttons:
            stage.click(buttons[0])
        elif is_document:
            stage.key("ctrl+w")
        elif attempt <= 1:
            stage.key("Escape")
        else:
            stage.key("alt+F4")
        try:
            wait_until(f"{title!r} closed", lambda: gone() or question(stage, before_tops), 5)
        except Timeout:
            continue
        q = question(stage, before_tops)
        if q is not None:
            no = [b for b in stage.find_all(re.compile(r"&?No"), "push button", within=q)]
            stage.click(no[0]) if no else stage.key("Escape")
    wait_until(f"{title!r} closed", gone)
    # A question the close left after it goes too.
    if question(stage, before_tops) is not None:
        stage.key("Escape")


def question(stage, before_tops):
    for w in stage.windows():
        if stage.showing(w) and w.getRoleName() in ("alert", "dialog") and \
                (w.getRoleName(), w.name) not in before_tops:
            return w
    return None


# The main window's bars, named in a road before the control on them (the
# folio's action bar beside a sale among them).
BARS = ("Top bar", "Action bar", "Button bar")


def first_row(stage, parent):
    """The first row of the window's first list (a table, a tree whose group
    headings stand for their rows, or a list), as a function that picks it as a
    person does and gives its first cell that shows a text: with a click
    (button 1), or with the right click of its pop-up menu (button 3), which
    the caller makes on the cell given. A group heading on the way is opened
    first. None when no list shows a row."""
    for role, cell_role in (("table", "table cell"), ("tree table", "table cell"), ("tree", "table cell"),
                            ("list", "list item")):
        for view in stage.find_all(role=role, within=parent):
            cells = stage.find_all(role=cell_role, within=view)
            if not cells:
                continue
            if cell_role == "list item":
                return lambda button: stage.click(cells[0]) if button == 1 else cells[0]
            grid = view.queryTable()
            first = grid.getRowAtIndex(cells[0].getIndexInParent())

            def cell(row):
                # Read again each time: the list may make its rows anew on a click.
                shown = [grid.getAccessibleAt(row, column) for column in range(grid.nColumns)]
                shown = [acc for acc in shown if acc is not None and stage.showing(acc)]
                return next((acc for acc in shown if acc.name), None) or next(iter(shown), None)

            def choose(button, row=first):
                for _ in range(5):
                    states = grid.getAccessibleAt(row, 0).getState()
                    if not states.contains(stage.atspi.STATE_EXPANDABLE):
                        break
                    if not states.contains(stage.atspi.STATE_EXPANDED):
                        # A group heading: opened by a click (the tables
                        # overview's), else chosen by it and opened by its key.
                        def heading(state, row=row):
                            return grid.getAccessibleAt(row, 0).getState().contains(state)
                        chosen_before = heading(stage.atspi.STATE_SELECTED)
                        stage.click(wait_until("the group's heading", lambda: cell(row)))
                        # The press is answered when the group opens or its row
                        # is chosen (focused, had it been chosen before).
                        answered = stage.atspi.STATE_FOCUSED if chosen_before else stage.atspi.STATE_SELECTED
                        wait_until("the group's heading pressed", lambda: heading(stage.atspi.STATE_EXPANDED)
                                   or heading(answered))
                        if not heading(stage.atspi.STATE_EXPANDED):
                            stage.key("Right")
                            wait_until("the group open", lambda: heading(stage.atspi.STATE_EXPANDED))
                    row += 1
                at = wait_until("the list's first row", lambda: cell(row))
                if button == 1:
                    stage.click(at)
                    at = wait_until("the list's first row", lambda: cell(row))
                return at
            return choose
    return None


def named_row(stage, parent, name):
    """The row of the window's list that shows the name in a cell (the hotel's own
    card among the customers used last), as first_row gives its first row; None
    when no list shows it."""
    for role in ("table", "tree table", "tree"):
        for view in stage.find_all(role=role, within=parent):
            cells = [c for c in stage.find_all(name, "table cell", within=view) if c.name == name]
            if not cells:
                # The name in a column the list keeps out of view (the tables
                # overview's table name): the row's first cell that shows.
                grid = view.queryTable()
                hidden = [grid.getRowAtIndex(c.getIndexInParent())
                          for c in stage.find_all(name, "table cell", within=view, showing=False) if c.name == name]
                shown = [grid.getAccessibleAt(row, column) for row in hidden[:1] for column in range(grid.nColumns)]
                cells = [c for c in shown if c is not None and stage.showing(c) and c.name][:1]
            if cells:
                def choose(button, at=cells[0]):
                    if button == 1:
                        stage.click(at)
                    return at
                return choose
    return None


def switch_on(stage, parent, caption):
    """Turns the window's switch of that caption on, unless it is on."""
    switches = [acc for role in ("check box", "toggle button")
                for acc in stage.find_all(caption, role, within=parent) if acc.name == caption]
    assert switches, f"no switch {caption!r} in {parent.name!r}"
    if not switches[0].getState().contains(stage.atspi.STATE_CHECKED):
        stage.click(switches[0])
        wait_until(f"{caption!r} switched on", lambda: switches[0].getState().contains(stage.atspi.STATE_CHECKED))


def choose_entry(stage, parent, item):
    """Chooses the window's choice of that caption (a radio button, a toggle
    button), unless it is chosen."""
    choices = [acc for role in ("radio button", "toggle button", "check box")
               for acc in stage.find_all(item, role, within=parent) if stage.enabled(acc)]
    assert choices, f"no choice {item!r} in {parent.name!r}"
    if not choices[0].getState().contains(stage.atspi.STATE_CHECKED):
        stage.click(choices[0])
        wait_until(f"{item!r} chosen", lambda: choices[0].getState().contains(stage.atspi.STATE_CHECKED))


def controls(stage, till, parent, caption):
    """The enabled controls of that caption in the window, else on the main
    window's columns beside it (where a check box stands for a bar's button). A
    bar's button may break its caption over lines."""
    caption = re.compile(r"\s+".join(re.escape(word) for word in caption.split()))
    for scope in (parent, till):
        for role in ("push button", "page tab", "toggle button", "check box", "menu item"):
            if (scope is till and role in ("page tab", "menu item")) or (scope is parent and role == "check box"):
                continue
            found = [acc for acc in stage.find_all(caption, role, within=scope) if stage.enabled(acc)]
            if found:
                return found
    return []


def menu_entries(stage, parent, caption):
    """The menus of the window's menu bar that hold an entry of that caption."""
    return [menu for bar in stage.find_all(role="menu bar", within=parent)
            for menu in [bar.getChildAtIndex(i) for i in range(bar.childCount)]
            if menu is not None and stage.find_all(caption, "menu item", within=menu, showing=False)]


def press_inside(stage, till, parent, step, chosen):
    """Presses the step's control in the parent window: a button, a page tab or a
    menu entry of that caption (an entry of the window's menu bar, or of the
    pop-up menu of the row chosen before, in chosen["row"]), after typing what
    the step says is typed (`Search (a name typed: "Hansen" in Last name)`; a
    field typed into is ended with Enter when it is the step's control) and
    turning on the switches it says are on (`Overnight switched on`), on the
    row the step names (`the row of Hotel`) in place of the list's first. A
    control of the main window's columns beside the window stands for it too."""
    typed = re.search(r'"([^"]+)" in ([^,)]+)[,)]', step)
    caption = plain(step)
    row, chosen["row"] = chosen.get("row"), None
    named = re.search(r"\(the row of ([^)]+)\)$", step) or re.search(r"the row of (.+?), then ", step)
    if row is not None and named:
        # The row the step names in place of the list's first.
        first, row = row, named_row(stage, parent, named.group(1))
        if row is None:
            # In a group still closed (the tables overview's): the first row's
            # group opened, its row left unchosen (a table's row opens its folio).
            first(3)
            with contextlib.suppress(Timeout):
                row = wait_until(f"the row of {named.group(1)}", lambda: named_row(stage, parent, named.group(1)), 5)
        if row is None:
            return False
    for switch in re.findall(r"[(,:]\s*([^(),:]+?) switched on", step):
        switch_on(stage, parent, switch)
    for item in re.findall(r'"([^"]+)" chosen', step):
        # A choice made first (the export type FTP).
        choose_entry(stage, parent, item)
    pressed_first = False
    sold = re.search(r"(\w[\w ]*?) sold in Sales and its line chosen", step)
    if sold:
        # A ware sold on the road's own sales folio and its line chosen (by a
        # master, who takes it back after the check: no folio is left open).
        sell_and_choose(stage, till, parent, sold.group(1), chosen)
    for button in re.findall(r'"([^"]+)" pressed(?! in the window it opens)', step):
        # A button pressed first (Insert makes a template open for writing, a
        # ware or a payment of the sale's panels its window); one that makes
        # the row a step before chooses was pressed there.
        if not ROW_MADE_BY.search(step):
            press_first(stage, till, parent, button)
            pressed_first = True
    if caption in BARS:
        # The bar stands beside the window: its control is the next step's, on
        # the row chosen before (the Rooms list's guest for the bar's PreCharge).
        if row is not None:
            row(1)
        return True
    if caption == "a row":
        # A later step's button that makes the row (the mapping's New) is
        # pressed first, and its row then shows.
        for later in chosen.get("ahead", []):
            # So is a later step's choice of what the list shows (All
            # certificates, where it opens on the expired ones).
            for item in re.findall(r'"([^"]+)" chosen', later):
                choose_entry(stage, parent, item)
            made = ROW_MADE_BY.search(later)
            if made:
                stage.press(made.group(1), within=parent)
                wait_until("the row made", lambda: first_row(stage, parent))
        chosen["row"] = first_row(stage, parent)
        return chosen["row"] is not None
    if "pop-up opened" in step:
        # The text's pop-up: a right click in the text opens it.
        texts = [acc for acc in stage.find_all(role="text", within=parent) if stage.enabled(acc)
                 and caption in (acc.name, acc.description)]
        if not texts:
            return False
        stage.click(texts[0], button=3)
        return True
    if typed:
        # The field by its caption, with or without the colon after it.
        text = typed.group(1)
        field = re.compile(r"\s*" + re.escape(typed.group(2).strip()) + r":?\s*")
        fields = stage.find_all(field, "text", within=parent)
        box = fields[0] if fields else stage.labelled(field, within=parent)
        stage.click(box)
        if re.fullmatch(field, caption) and not any(
                stage.find_all(caption, role, within=parent) for role in ("push button", "toggle button")):
            # The field is the control: typed key by key and ended with Enter.
            stage.key("ctrl+a")
            stage.type(text)
            stage.key("Return")
            return True
        try:
            stage.type(text, into=box)
        except NotImplementedError:
            # A pad's display takes the number key by key.
            stage.type(text)
    found = controls(stage, till, parent, caption)
    if pressed_first and not found and names_a_control(caption):
        # A panel named by no caption (the sale's wares, its payments): the
        # button of it the step pressed by its caption was its control.
        return after_press(stage, parent, step, chosen)
    if row is None and not found and names_a_control(caption) and not menu_entries(stage, parent, caption):
        # The list itself with no row chosen before it (the journal's, whose
        # row a step chose on another page): its first row opened by a double
        # click, as the journal opens a letter.
        first = first_row(stage, parent)
        if first is None:
            return False
        stage.click(first(3), double=True)
        return True
    if row is not None:
        if found or not names_a_control(caption):
            if not found and not menu_entries(stage, parent, caption):
                # An entry of the row's pop-up menu.
                return context_menu_item(stage, row(3), caption) and after_press(stage, parent, step, chosen)
            row(1)
        else:
            # The list itself (a grid named by no caption): its row opens with Return.
            row(1)
            stage.key("Return")
            return True
    if found and found[0].getRoleName() == "page tab":
        # A tab tells the bridge no place to click: its own action (Press), as
        # an assistive tool chooses it. Its page is a part of the window.
        found[0].queryAction().doAction(0)
        # The tab list is named by the page it shows.
        wait_until(f"the page {caption!r} shown", lambda: found[0].parent.name == caption)
        return "tab"
    if found:
        stage.click(found[0])
        return after_press(stage, parent, step, chosen)
    menus = menu_entries(stage, parent, caption)
    if menus:
        return menu_entry(stage, parent, menus[0].name, caption) and after_press(stage, parent, step, chosen)
    # An entry of the pop-up menu of the window's list (the directory's
    # columns), met on its first row.
    first = first_row(stage, parent)
    if first is not None:
        return context_menu_item(stage, first(3), caption) and after_press(stage, parent, step, chosen)
    return False


def group_of(stage, ware):
    """The caption of the ware's group, as its button on the sale's panel shows."""
    return stage.store.value("SELECT g.Text FROM Ware w JOIN Waregroups g ON g.WareGroupNumber = w.WareGroupNumber"
                             f" WHERE w.WareName = '{ware}'")


def sell_and_choose(stage, till, folio, ware, chosen):
    """The ware sold on the sales folio's window and its line chosen; the line is
    taken back (Delete trans. with a reason) once the road's window is checked."""
    number = int(re.search(r"Folio : (\d+)", folio.name).group(1))
    sell(stage, till, number, group_of(stage, ware), ware, 0)
    stage.click(stage.find(ware, "table cell", within=folio))

    def take_back():
        with stage.step(f"the {ware} taken back: Delete trans., a reason and Save"):
            stage.click(stage.find(ware, "table cell", within=folio))
            delete_line(stage, till, number, "Wrong ware", "Taken back after the check")
    chosen.setdefault("afterwards", []).append(take_back)


def names_a_control(caption):
    """Whether the step's caption is a control's own name (a grid's, a panel's:
    one word in camel case or ending in a digit) rather than a caption it shows."""
    return " " not in caption and re.search(r"[a-z][A-Z]|\d$", caption) is not None


def press_first(stage, till, parent, caption):
    """Presses the button of that caption the step presses before its control:
    the window's, else one of the main window's columns beside it (a ware of
    the sale's panel, shown once its group is chosen as a cashier chooses it)."""
    group = group_of(stage, caption)
    if group and not controls(stage, till, parent, caption):
        stage.press(group, "check box", within=till)
    found = wait_until(f"the button {caption!r}", lambda: controls(stage, till, parent, caption) or None)
    stage.wait_released(found[0])
    stage.click(found[0])
    stage.wait_released(found[0])


# A step's control that works on a row which a button of the window makes ("a
# row of the mapping: "New" pressed").
ROW_MADE_BY = re.compile(r'\(a row of [^:()]+: "([^"]+)" pressed\)')


def after_press(stage, parent, step, chosen):
    """What the step says is done after its control: a text typed in a cell of
    the new line its control made ("999" typed in Grp of the new line and
    Enter), a name typed in the search its control opened and searched. True."""
    cell = re.search(r'"([^"]+)" typed in (.+?) of the new line and Enter', step)
    if cell:
        type_in_new_line(stage, parent, cell.group(2), cell.group(1))
    searched = re.search(r'"([^"]+)" typed in the search it opens and searched', step)
    if searched:
        search_on_the_way(stage, searched.group(1), chosen)
    pressed = re.search(r'"([^"]+)" pressed in the window it opens', step)
    if pressed:
        press_on_the_way(stage, pressed.group(1), chosen)
    return True


def type_in_new_line(stage, parent, heading, text):
    """Types the text in the cell under the heading on the last line of the
    window's list that has the heading (the line just made), as a person does:
    the cell double-clicked, the text typed, then Enter."""
    def cell():
        for view in stage.find_all(role="table", within=parent):
            grid = view.queryTable()
            columns = [c for c in range(grid.nColumns) if (grid.getColumnDescription(c) or
                       getattr(grid.getColumnHeader(c), "name", "")) == heading]
            if columns and grid.nRows > 0:
                return grid.getAccessibleAt(grid.nRows - 1, columns[0])
        return None
    at = wait_until(f"the new line's {heading!r}", cell)
    stage.click(at)
    stage.click(at, double=True)
    stage.type(text)
    stage.key("Return")


def search_on_the_way(stage, name, chosen):
    """The name typed in the search window the step opened, and searched (Enter);
    the search window stays open behind the result and is closed after the
    window the road leads to."""
    docs, tops, till = chosen["docs"], chosen["tops"], chosen["till"]
    search, is_document = new_window(stage, till, docs, tops)
    settled(stage, search)
    field = wait_until("the search's field", lambda: next(
        (acc for acc in stage.find_all(role="text", within=search) if stage.enabled(acc)), None))
    stage.click(field)
    stage.type(name)
    stage.key("Return")
    key = (search.getRoleName(), search.name)
    chosen.setdefault("through", []).append((key, is_document, set(docs), set(tops)))
    (docs.add(search.name) if is_document else tops.add(key))


def press_on_the_way(stage, caption, chosen):
    """The button pressed in the window the step opened (New in the contact
    person search, which leaves it for the new contact person's card, over which
    the card's link to the firm opens); the windows on the way, should they stay
    open, are closed after the window the road leads to."""
    docs, tops, till = chosen["docs"], chosen["tops"], chosen["till"]

    def on_the_way(window, is_document):
        key = (window.getRoleName(), window.name)
        chosen.setdefault("through", []).append((key, is_document, set(docs), set(tops)))
        (docs.add(window.name) if is_document else tops.add(key))
    window, is_document = new_window(stage, till, docs, tops)
    settled(stage, window)
    on_the_way(window, is_document)
    stage.press(caption, within=window)
    # The window the button opens is on the way when another opens over it.
    opened, is_document = new_window(stage, till, docs, tops)
    with contextlib.suppress(Timeout):
        passed = tops | {(opened.getRoleName(), opened.name)}
        wait_until("a window over it", lambda: next((w for w in stage.windows() if stage.showing(w) and (
            w.getRoleName(), w.name) not in passed), None), 5)
        on_the_way(opened, is_document)


def check_windows(stage, till, wanted=None, before=None, more=(), inside=()):
    """Opens each window of the roads (those named in wanted, when given, and the
    roads of more, (class, [steps]) each) by its road, checks it and closes it
    again; before maps a window to what its road needs done first (a sale on a
    folio for the kitchen). The windows named in inside are opened from the
    window their road goes through, which is opened by its own road first and
    closed after them. The problems found, the windows checked and those the user
    could not open."""
    screen = screen_work_area()
    problems = []
    checked = []
    unreachable = []
    main_roads = dict(roads())
    inside_of = {name: (parent, steps) for name, parent, steps in inside_roads()}

    def stages(name):
        """The window's road from the main window, and the steps in each window on
        the way (the first a window of the main window's roads); None when its road
        goes through no such window."""
        parent, steps = inside_of[name]
        if parent in main_roads:
            first, before = main_roads[parent], []
        elif parent in inside_of and stages(parent):
            first, before = stages(parent)
        else:
            return None
        walked = first + [step for walk in before for step in walk]
        # The window's own road may choose another row on the way (the row of
        # the hotel's own card): its own steps are walked.
        assert [plain(step) for step in steps[:len(walked)]] == [plain(step) for step in walked], \
            f"{name}'s road does not start with {parent}'s"
        at, own = len(first), []
        for walk in before:
            own.append(steps[at:at + len(walk)])
            at += len(walk)
        return first, own + [steps[len(walked):]]
    listed = [(name, steps, []) for name, steps in roads() if name not in LEFT_TO_OTHERS
              and (wanted is None or name in wanted)] + [(name, steps, []) for name, steps in more]
    listed += [(name, *stages(name)) for name in sorted(inside) if stages(name)]
    # A window whose road needs something done first comes last, so that what was
    # done stands behind no other window; so does one whose road leaves a table's
    # folio open behind it.
    listed.sort(key=lambda road: road[0] in (before or {}) or road[0] in LEAVES_A_FOLIO)
    for name, steps, inner in listed:
        # A road's step says in brackets what it needs besides its control.
        steps = [plain(step) for step in steps]
        road = " › ".join(steps + [plain(step) for walk in inner for step in walk])
        if before and name in before:
            before[name](stage, till)
        with stage.step(f"{name} by {road}"):
            calendar = calendar_column(stage, till)
            before_docs = {a.name for a in document_windows(stage, till)}
            before_tops = {(w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)}
            if not open_by_road(stage, till, steps):
                unreachable.append(f"{name} ({road})")
                continue
            # The windows the road goes through, each with what stood before it,
            # closed after the window (the innermost first).
            through = []
            # What a step made that is undone after the window's check.
            afterwards = []
            window, is_document, own = None, False, True
            try:
                window, is_document = new_window(stage, till, before_docs, before_tops)
            except Timeout:
                problems.append(f"{name} (by {road}): the road opened no window")
            for walk in inner:
                if window is None:
                    break
                settled(stage, window)
                if own:
                    through.append(((window.getRoleName(), window.name), is_document, before_docs, before_tops))
                before_docs = {a.name for a in document_windows(stage, till)}
                before_tops = {(w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)}
                calendar = calendar_column(stage, till)
                pressed = True
                chosen = {"docs": before_docs, "tops": before_tops, "till": till}
                for at, step in enumerate(walk):
                    chosen["ahead"] = walk[at + 1:]
                    pressed = press_inside(stage, till, window, step, chosen)
                    if not pressed:
                        problems.append(f"{name} (by {road}): no {step!r} in {window.name!r}")
                        window = None
                        break
                through += chosen.get("through", [])
                afterwards += chosen.get("afterwards", [])
                if window is None:
                    break
                # A page tab's page is a part of the window it stands in.
                own = pressed != "tab"
                if own:
                    try:
                        window, is_document = new_window(stage, till, before_docs, before_tops)
                    except Timeout:
                        problems.append(f"{name} (by {road}): the road opened no window")
                        window = None
            if window is not None:
                check_one(stage, till, name, road, window, is_document, screen, calendar, before_docs,
                          before_tops, problems, checked, unreachable, close=own)
            for undo in afterwards:
                undo()
            for key, was_document, docs, tops in reversed(through):
                # A window may have gone with its road's next step (the customer
                # search gives way to its results).
                still = [w for w in (document_windows(stage, till) if was_document else
                                     [w for w in stage.windows() if stage.showing(w)])
                         if (w.getRoleName(), w.name) == key]
                if still:
                    close_window(stage, till, still[0], was_document, docs, tops)
    return problems, checked, unreachable


def check_one(stage, till, name, road, window, is_document, screen, calendar, before_docs, before_tops,
              problems, checked, unreachable, close=True):
    """Checks the window the road opened and closes it unless told (a question
    before it answered Yes, a refusal by the user's rights counted as not open to
    her)."""
    if window.getRoleName() == "alert":
        asked = (window.getRoleName(), window.name)
        yes = [b for b in stage.find_all(re.compile(r"&?Yes"), "push button", within=window)]
        if not yes:
            # A refusal (the user's rights): its OK, and the window is not open to her.
            unreachable.append(f"{name} ({road})")
            stage.press(re.compile(r"&?OK"), within=window)
            wait_until("the refusal closed", lambda: asked not in {
                (w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)})
            return
        # A question before the window (the cash change's): Yes leads on.
        stage.click(yes[0])
        wait_until("the question answered", lambda: asked not in {
            (w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)})
        window, is_document = new_window(stage, till, before_docs, before_tops)
    settled(stage, window)
    label = f"{name} ({window.name!r}, by {road})"
    area = visible_area(stage, document_area(stage, till)) if is_document else screen
    rect = extents(stage, window)
    if not area.contains(rect):
        problems.append(f"{label}: the window at {rect} beyond the area {area}")
    elif is_document and calendar is not None and calendar.overlaps(rect):
        problems.append(f"{label}: the window at {rect} under the calendar column {calendar}")
    problems.extend(controls_outside(stage, window, area, calendar if is_document else None, label))
    checked.append(name)
    print(f"  {label}: {rect}, {'in the document area' if is_document else 'a window of its own'}")
    if close:
        close_window(stage, till, window, is_document, before_docs, before_tops)


def report(stage, problems, checked, unreachable, whose):
    with stage.step("every window and its controls inside the area it opens in"):
        with open(os.path.join(stage.artifacts, "fit.txt"), "w") as f:
            f.write("checked: " + ", ".join(checked) + f"\nnot open to {whose}: " + ", ".join(unreachable)
                    + "\n" + "\n".join(problems) + "\n")
        assert not problems, "\n".join(problems)


def a_report_beside_the_calendar(stage, till):
    """The settlement report open: the calendar column, and its menu with Add Note,
    stands beside a report's window (the Bar's sale shows none)."""
    with stage.step("Reports › Settlement..., the calendar column beside it"):
        assert open_by_road(stage, till, ["Reports", "Settlement..."]), "the cashier has no settlement report"
        wait_until("the calendar column shown", lambda: calendar_column(stage, till))


# The windows that another window opens, whose roads the cashier finishes on the
# sample hotel by the buttons, tabs and rows of the windows on the way (and a
# text typed): the customer card of the customer search's first row and what its
# header and pages open, what the pop-up menus of the Rooms list's and the tables
# overview's first rows open, and the category set-up's group opened from its
# list, among them.
INSIDE = {"TCustomerSearchResultForm", "TCustomerTypeSelectForm", "TKunde", "TReportAutomationSetupFrm",
          "TResSelectStatusForm", "TReservationList", "TformSearchResultInvoice", "TfrmCategoryMaintenance",
          "TfrmSalesNote", "TfrmTableChair", "TCustomerEventsForm", "TFrmPictureImport", "TLoadPictureFrm",
          "TResStatusFilterSelectForm", "TSearchForLinksForm", "TfrmAttachments", "TfrmAvailableCustomerRooms",
          "TfrmConsents", "TfrmCustomerAllotments", "TfrmCustomerRooms", "TfrmPreferences", "TfrmCardManage",
          "TCardManageSMSTemplateDialog", "TSwipeCardManagerForm", "TSwipeCardLocateForm", "TNewTableBookForm",
          "TFormNotes", "TfrmMailAddresses", "TCustomerInstructorHallsForm", "TfrmCategoryLinks"}
# The windows of a sale, which the road opens on a new sales folio of its own
# (Sales) and leaves empty: the folio is closed again with the window.
SALE = {"TfTransPcs", "TFormWareXP", "TPostProductForm", "TformSelectProduct"}


def open_folios(stage):
    return {number for (number,) in stage.store.rows("SELECT FolioNumber FROM Folios WHERE OpenFolio <> 0")}


def left_open(stage, before):
    """The folios the walk opened and left open (its sales folios are closed
    with their windows)."""
    with stage.step("the walk's sales folios closed again"):
        left = sorted(open_folios(stage) - before, key=int)
        return [f"folio {number} left open by the walk" for number in left]


def windows_fit(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    folios = open_folios(stage)
    problems, checked, unreachable = check_windows(
        stage, till, before={"TFormCalenderNoteNew": a_report_beside_the_calendar}, inside=INSIDE | SALE)
    report(stage, problems + left_open(stage, folios), checked, unreachable, "the cashier")


# The windows the sample's cashier cannot open: the set-up (the hotel set-up
# right), and what waits for a setting, the hotel's data or a sale.
NEED_MORE = {"TAcccountsReceivableReportForm", "TChannelRestrictionForm", "TDebtorAccounting",
             "TDepartmentSetupForm", "TFormExchangeConverter", "TGiftCertificateTypeFormUnit",
             "TKitchenForm", "TOutputRuleClientForm", "TOwnerBalanceReportForm", "TTellerReport",
             "TTurnoverPerTimeIntervalFrm"}
# What the tables overview's row menu offers with the hotel's table booking; a
# room's folio opened by its number at Tab-Rm (the room entry of guests) and its
# early check-out; the sales channel card of the hotel's own customer (the
# channels' licence) and its pages; the hotel card's EAN accounts; the Rooms
# list's pre-charge, the table set-up's open tables and the overnight products
# found by the product search.
NEED_MORE_INSIDE = {"TFormCopyTables", "TMDIfolio", "TfrmCheckOut", "TCustomerOTADialog", "TOTATypeMappingForm",
                    "TOTARequestorLookupListDialog", "TOTARequestorLookupEditDialog", "TfrmEANs",
                    "TfrmCheckOutDBX", "TfrmOpenTC", "TformSearchResultProduct"}


def setting(stage, key, value):
    """A hotel setting as the set-up stores it: one row of its search key."""
    stage.store.execute(f"DELETE FROM HotelSetup WHERE SearchKey = '{key}'")
    stage.store.execute("INSERT INTO HotelSetup (HotelSetUpNumber, SearchKey, KeyValue)"
                        f" SELECT MAX(HotelSetUpNumber) + 1, '{key}', '{value}' FROM HotelSetup")


def rights_and_settings(stage):
    """Before the program starts, as the administrator sets the hotel up for its
    head cashier: the cashier gets the hotel set-up right; the hotel turns on the
    accounts receivable, the owners' folios, the exchange button, the table
    booking, the card terminal's interface (vendrix-devicesim plays the terminal),
    the sales channels' licence and the room entry of guests at Tab-Rm (a room's
    number opens its guest's folio), and gets the time intervals its turnover is
    counted in."""
    card_terminal(stage)
    user = stage.store.value(f"SELECT UserIDNumber FROM Personel WHERE UserIDCode = '{stage.sample['user']}'")
    stage.store.execute(f"UPDATE PersonelAccess SET Access = 1 WHERE UserIdNumber = {user}"
                        " AND AreaNumber = 10 AND AreaFunctionNumber = 4")
    for key in ("EnableAccountsReceivable", "OwnerFolioUpdateEnabled", "ShowExchangeBtnInTopbar",
                "TableBookingEnabled", "OTAEnabled"):
        setting(stage, key, "1")
    setting(stage, "TableRoomEntryField", "2")
    for sort, (start, end) in enumerate((("06:00:00", "11:00:00"), ("11:00:00", "17:00:00"),
                                         ("17:00:00", "23:59:00"))):
        stage.store.execute(f"INSERT INTO TimeInterval (FromTime, ToTime, SortNumber) VALUES ('{start}', '{end}', {sort})")


def a_coffee_on_table_2(stage, till):
    """Table 2's folio opened at Tab-Rm ("2" in its Table and Enter) with a
    coffee on it: a folio that sends to the kitchen."""
    with stage.step("Tab-Rm › 2 in Table and Enter, a coffee on its folio"):
        stage.press("Tab-Rm", within=till)
        dialog = stage.window(re.compile(r"Open [.]{3}.*"))
        wait_until("the dialog with the keyboard", lambda: dialog.getState().contains(stage.atspi.STATE_ACTIVE))
        assert press_inside(stage, till, dialog, 'Enter ("2" in Table)', {}), "Tab-Rm has no Table"
        number = folio_number(in_front(stage, till, TABLE))
        sell(stage, till, number, "Hot drinks", "Coffee", 0)
        wait_until("the kitchen's button enabled", lambda: next(
            (b for b in stage.find_all("Kitchen", "push button", within=till) if stage.enabled(b)), None))


@before_start(rights_and_settings)
def windows_fit_with_rights(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    problems, checked, unreachable = check_windows(stage, till, NEED_MORE, {"TKitchenForm": a_coffee_on_table_2},
                                                   inside=NEED_MORE_INSIDE)
    problems += [f"{road}: not open with the hotel set-up right and the settings" for road in unreachable]
    report(stage, problems, checked, unreachable, "the head cashier")


# The windows only the maker's master login opens: the number series from the
# Setup menu, and the error log and the log file from the Service menu the main
# window shows the master alone.
AS_MASTER = {"TIdentitySetupForm"}
# The receipts of a sale's folio, from the folio window's menu (an empty sales
# folio of its own, closed again), and the hotels a chosen line of a sale moves
# to (a coffee sold on that folio and taken back after the check).
AS_MASTER_INSIDE = {"TformBill", "TformSelectHotel"}
MASTER_SERVICE = [("TfrmErrorLogView", ["Service", "Error log"]), ("TOrvantaLog", ["Service", "Log file"])]


@before_start(master_login_installed)
def windows_fit_as_master(stage):
    with stage.step("the master login at the Bar's login"):
        till = log_in_as_master(stage)
    folios = open_folios(stage)
    problems, checked, unreachable = check_windows(stage, till, AS_MASTER, more=MASTER_SERVICE, inside=AS_MASTER_INSIDE)
    problems += [f"{road}: not open to the master login" for road in unreachable]
    report(stage, problems + left_open(stage, folios), checked, unreachable, "the master login")


# The windows whose roads need a record, a device or a setting the hotel's
# administrator gives before the till starts: the Roger key list on the
# workstation's key encoder, the customer card's bonus points (the bonus
# system), its order book help (a cashier with a preferred language), the choice
# of place for a zip code of two places, the digital reports' FTP settings, and
# what a text message template written at the card management opens; and what
# a table booking's arrangement edited at the till opens for a new line, and the
# reservation found for a free table's line; the Roger key batch of a guest in
# room, the choice between two digital reports of the settlement, the guest
# count a table's folio asks, the in-house plan of a room of two guests, the
# sales channel mapping's account and department pickers, a firm's new contact
# person's link and a journal's letter written as rich text.
WITH_RECORDS_INSIDE = {"TRogerKeyFrm", "TFormSetInitBonusPoints", "TRichEditViewForm", "TZipCodeListForm",
                       "TReportAutomationSetupFTPFrm", "TTagInsidePopupWindow", "TSMSTemplateSendStateDialog",
                       "TFormSelectWaregr", "TformSelectWare", "TFormPluSearch", "TformSearchResultReservation",
                       "TRogerKeyBatchFrm", "TReportAutomationSelectFrm", "TFolioPreDlg", "TFormRoomInhouseXP",
                       "TAccountSelectForm", "TDepartmentListForm", "TFormCustomerLink", "TfrmRichEditLetters"}
ENGLISH = 9
RICH_TEXT_LETTERS = "2"
SETTLEMENT_REPORT = 51
ADDRESS_GAP = 100000
RECEPTION, GROUP_SEND, READ_WRITE = 1, 35, 1


def records_and_devices(stage):
    """Before the program starts, as the administrator sets the hotel up: what
    rights_and_settings gives, and the Roger key system on a key encoder that
    vendrix-devicesim plays (named beside the card terminal in the workstation's
    devices), the bonus system, English as the cashier's preferred language,
    Norway with its zip code 4070 of Randaberg and of Bru and on the customers'
    cards, and the cashier's right to text groups of guests (she writes the
    templates), editing a table booking's arrangement at the till, the bar
    asking a table's guest count (none on the tables booked at the till), the
    digital reports with two of the settlement, the rich-text letters as the
    document handling, and a second guest in room 108."""
    rights_and_settings(stage)
    setting(stage, "EditArrInVendrixEnabled", "1")
    state = os.path.join(stage.artifacts, "key-encoder.json")
    with open(state, "w", encoding="utf-8") as f:
        f.write('{"keyEncoder": {}}\n')
    address = stage.start_process("key-encoder", [os.environ["VENDRIX_OUTSIDE_DEVICESIM"], "--state", state,
                                                  "--tcp"])
    assert re.fullmatch(r"tcp://127\.0\.0\.1:\d+", address), address
    # The card terminal's [Devices] section is the file's last.
    stage.settings_file([f"KeyEncoder=simulator {address}"])
    setting(stage, "KeySystem", "1")
    setting(stage, "BonusSystemEnabled", "1")
    user = stage.store.value(f"SELECT UserIDNumber FROM Personel WHERE UserIDCode = '{stage.sample['user']}'")
    stage.store.execute(f"UPDATE Personel SET LanguageIDPrefered = {ENGLISH} WHERE UserIDNumber = {user}")
    stage.store.execute("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                        " SELECT 'NO', 'Norway', GroupNumber, 0 FROM CountryGroups WHERE GroupCode = 'EU'")
    norway = "(SELECT CountryNumber FROM Countries WHERE CountryCode = 'NO')"
    stage.store.execute(f"INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('4070', 'Randaberg',"
                        f" {norway}), ('4070', 'Bru', {norway})")
    stage.store.execute(f"UPDATE Customer SET CountryNumber = {norway}")
    stage.store.execute(f"DELETE FROM PersonelAccess WHERE UserIdNumber = {user} AND AreaNumber = {RECEPTION}"
                        f" AND AreaFunctionNumber = {GROUP_SEND}")
    stage.store.execute("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                        f" VALUES ({user}, {RECEPTION}, {GROUP_SEND}, {READ_WRITE})")
    # The bar asks a table's guest count as its folio opens, and the tables
    # booked at the till start with none.
    stage.store.execute("UPDATE Departments SET EnterGuestCountAtCheckin = 1"
                        f" WHERE Name = '{stage.sample['department']}'")
    setting(stage, "TableBookingDefaultAdultsNumber", "0")
    # The digital reports, two of the settlement the report's button chooses between.
    setting(stage, "ReportAutomationEnable", "1")
    stage.store.execute("INSERT INTO ReportAutomation (Name, BasedOnReport, FK_DSLUserIdNumber, ExportType,"
                        " ScheduleType, FK_RecurringPatternId, DateType, Active, AllowOverwriteExisting) VALUES"
                        f" ('Settlement, daily', {SETTLEMENT_REPORT}, {user}, 0, 0, 0, 0, 1, 0),"
                        f" ('Settlement, monthly', {SETTLEMENT_REPORT}, {user}, 0, 0, 0, 0, 1, 0)")
    # The letters of the customers' journals written as rich text.
    setting(stage, "DocumentHandling", RICH_TEXT_LETTERS)
    a_second_guest_in_108(stage)


def a_second_guest_in_108(stage):
    """Jonas Nilsen, the second guest of Emma Nilsen's stay in double room 108, as
    the reception writes him on her reservation: his guest row, his room line's
    link and his address."""
    stay = stage.sample["departing"]
    stage.store.execute("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                        " DepartureDate, DepartureTime, Adults, Children1, Children2, CREDITMAX) SELECT"
                        " ReferenceNumber, 1, Status, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, 1, 0,"
                        f" 0, 0 FROM Reservations WHERE ReferenceNumber = {stay} AND GuestNumber = 0")
    stage.store.execute("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) SELECT"
                        f" LINENUMBER, ReferenceNumber, 1 FROM ReservationRoomLineXTab WHERE ReferenceNumber = {stay}"
                        " AND GuestNumber = 0")
    # The addresses' series is audited and left as it is: his address takes a
    # number far past the series' next, which the case never reaches.
    address = int(stage.store.value("SELECT MAX(IdentityField) FROM IdentityFields"
                                    " WHERE DBTableName = 'RESERVATIONADDRESSIDENTITY'") or 0) + ADDRESS_GAP
    stage.store.execute("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME,"
                        f" AddressAnonymized, CountryNumber) VALUES ({address}, 1, 'Jonas', 'Nilsen', 0, 0)")
    stage.store.execute("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                        f" REFERENCENUMBER) VALUES ({address}, 1, 1, {stay})")


@before_start(records_and_devices)
def windows_fit_with_records(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    problems, checked, unreachable = check_windows(stage, till, set(), inside=WITH_RECORDS_INSIDE)
    problems += [f"{road}: not open with the records and devices" for road in unreachable]
    report(stage, problems, checked, unreachable, "the head cashier")


# The windows whose roads need an outside service or a ware the hotel's
# administrator gives before the till starts, or a sale made first at the till:
# the kitchen order's preview on the bar's kitchen printer that shows it on the
# till's screen, a room's meter reading for its power ware, a ticket ware's card
# (the card service on a local server), a gift certificate's prolongation and
# a redeem payment, the telephone directory's answer to the customer search and
# its columns, and a journal's letter in the sample's own letter editor with its
# Find and Hyperlink.
WITH_SERVICES_INSIDE = {"TKitchenPreviewForm", "TFormPowerMeter", "TNTreeCardIssueForm",
                        "TProlongGiftCertificateForm", "TGiftCertificateRedeemForm", "TFormEniroSearchResult",
                        "TColumnCustomizeForm", "TLetterEditorForm", "TLetterFindDialog", "TLetterHyperlinkDialog"}
POWER, TICKET = 1, 20
TICKET_ARTICLE = "4711"
SIM = os.path.join(os.path.dirname(HERE), "support", "sms_gateway_sim.py")
# The directory's search, and its answer to whatever is asked: one person.
DIRECTORY_SEARCH = "/tk/search.php"
ANNE_HANSEN = ("<search><result><hit><listing><duplicates><duplicate><listing><virkkode>P</virkkode><fornavn>Anne"
               "</fornavn><etternavn>Hansen</etternavn><veinavn>Havnegade</veinavn><husnr>4</husnr><postnr>5000"
               "</postnr><poststed>Odense C</poststed><tlfnr>66 11 22 33</tlfnr></listing></duplicate></duplicates>"
               "</listing></hit></result></search>")


def local_http_server(stage, name, answers):
    """An HTTP server of the case's own on this machine (the test servers' SMS
    gateway, which answers each path from its fixtures and writes down what it
    was asked in the case's folder name): its plain address."""
    served = os.path.join(stage.artifacts, name)
    os.makedirs(served, exist_ok=True)
    fixtures = os.path.join(served, "answers.json")
    with open(fixtures, "w", encoding="utf-8") as f:
        json.dump(answers, f)
    ports = json.loads(stage.start_process(name, [sys.executable, SIM, "--dir", served, "--fixtures", fixtures],
                                           keep_input=True))
    return f"http://127.0.0.1:{ports['plain']}"


def services_and_wares(stage):
    """Before the program starts, as the administrator sets the hotel up: what
    rights_and_settings gives, the bar's kitchen printer that shows the order
    on the till, a power ware whose meters are read by hand at the till, and a
    ticket ware "Climbing wall" loaded on a card of the card service, whose
    address is a local HTTP server the case starts (no card is issued, so it
    is asked nothing), and the Danish telephone directory on a local server
    that lists Anne Hansen."""
    rights_and_settings(stage)
    kitchen_printer(stage)
    stage.store.execute("INSERT INTO Ware (WareGroupNumber, WareName, Payment, SortNumber, Arrangement, Type, Price,"
                        f" ResultAccountNumber, Color) SELECT WareGroupNumber, 'Power', Payment, SortNumber + 2000,"
                        f" Arrangement, {POWER}, 2.5, ResultAccountNumber, Color FROM Ware WHERE WareName = 'Coffee'")
    stage.store.execute("INSERT INTO Ware (WareGroupNumber, WareName, Payment, SortNumber, Arrangement, Type,"
                        " BarcodeNumber, Price, ResultAccountNumber, Color) SELECT WareGroupNumber, 'Climbing wall',"
                        f" Payment, SortNumber + 1000, Arrangement, {TICKET}, '{TICKET_ARTICLE}', Price,"
                        " ResultAccountNumber, Color FROM Ware WHERE WareName = 'Coffee'")
    stage.store.execute("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber) SELECT"
                        " (SELECT WareNumber FROM Ware WHERE WareName = 'Climbing wall'), FK_Department, Type,"
                        " SortNumber + 1000 FROM WareDepartmentsXtab WHERE WareNumber = (SELECT WareNumber FROM"
                        " Ware WHERE WareName = 'Coffee')")
    setting(stage, "NTreeHTTPAddress", local_http_server(stage, "card-service", {}))
    # A Danish hotel looks its guests up in the Danish directory.
    stage.store.execute("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                        " SELECT 'DK', 'Denmark', GroupNumber, 0 FROM CountryGroups WHERE GroupCode = 'EU'")
    setting(stage, "CountryCode", stage.store.value("SELECT CountryNumber FROM Countries WHERE CountryCode = 'DK'"))
    setting(stage, "EniroDenmark", "1")
    setting(stage, "EniroSearch_BaseURL", local_http_server(
        stage, "directory", {DIRECTORY_SEARCH: {"ok": {"status": 200, "body": ANNE_HANSEN}}}))


@before_start(services_and_wares)
def windows_fit_with_services(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    # The certificate the list's Prolong works on, sold as a cashier sells it.
    certificate_sold(stage, till, 30000)
    problems, checked, unreachable = check_windows(
        stage, till, set(), before={"TKitchenPreviewForm": a_coffee_on_table_2}, inside=WITH_SERVICES_INSIDE)
    problems += [f"{road}: not open with the services and wares" for road in unreachable]
    report(stage, problems, checked, unreachable, "the head cashier")
