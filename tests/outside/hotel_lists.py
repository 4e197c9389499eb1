"""The hotel's lists as a cashier at the sample hotel's bar reads them: the room
types, the to-do list of today and tomorrow, the hall meeting among the open
invoices, and a departing guest's room folio. What each window shows is checked
against what the store holds."""

import datetime
import re

from bar import log_in
from outside import wait_until


def headers_of(table):
    """A table control's column captions, in column order."""
    cells = table.queryTable()
    names = []
    for c in range(cells.nColumns):
        header = cells.getColumnHeader(c)
        names.append(header.name if header is not None else cells.getColumnDescription(c))
    return names


def table_rows(stage, table):
    """The rows of a table control as {column header: cell text}."""
    cells = table.queryTable()
    headers = headers_of(table)
    rows = []
    for r in range(cells.nRows):
        row = {}
        for c in range(cells.nColumns):
            cell = cells.getAccessibleAt(r, c)
            row[headers[c]] = stage.text_of(cell) if cell is not None else ""
        rows.append(row)
    return rows


def the_table(stage, window, header, caption=None):
    """The table of the window that has a column of that header (and, when a
    caption is given, a label of that text beside it)."""
    def probe():
        for table in stage.find_all(role="table", within=window):
            if header not in headers_of(table):
                continue
            if caption is None or stage.find_all(caption, "label", within=table.parent):
                return table
        return None
    return wait_until(f"a table with the column {header!r} in {window.name!r}", probe)


def calendar_day(stage, till, shown, day):
    """The main window's calendar cell of a day, counted in days from the one it
    shows selected (shown): its day cells run on from row to row."""
    def probe():
        for table in stage.find_all(role="table", within=till):
            try:
                cells = table.queryTable()
            except NotImplementedError:
                continue
            if cells.nColumns != 8 or cells.nRows < 7:
                continue
            if [getattr(cells.getAccessibleAt(0, c), "name", "") for c in range(1, 8)] != list("MTWTFSS"):
                continue
            days = [cells.getAccessibleAt(r, c) for r in range(1, cells.nRows) for c in range(1, 8)]
            selected = [i for i, cell in enumerate(days)
                        if cell.name == str(shown.day) and cell.getState().contains(stage.atspi.STATE_SELECTED)]
            if selected:
                target = selected[0] + (day - shown).days
                if 0 <= target < len(days) and days[target].name == str(day.day):
                    return days[target]
        return None
    return wait_until(f"the calendar's day {day}", probe)


def menu(stage, till, top, item):
    stage.press(top, "menu item", within=till)
    stage.press(item, "menu item")


def business_day(stage):
    return datetime.datetime.strptime(stage.store.value("SELECT SystemDate FROM System"), "%Y%m%d").date()


def room_types(stage, till):
    with stage.step("Hotel > Room types... lists each room type once with its own hotel"):
        menu(stage, till, "Hotel", "Room types...")
        picker = stage.find("Select room type", "frame", within=till)
        table = the_table(stage, picker, "Room type")
        # The store's room types with the name of their hotel's hotel customer.
        stored = sorted(
            (code, "" if pax is None else str(pax), hotel or "") for code, pax, hotel in stage.store.rows(
                "SELECT T.Type, T.MaxPax, (SELECT C.LastName FROM Customer C WHERE C.HotelNumber = T.HotelNumber"
                " AND C.CustomerTypeNumber = 7 AND COALESCE(C.MarkAsDeleted, 0) = 0) FROM RoomTypes T"
                " WHERE T.HotelNumber = (SELECT HotelNumber FROM Departments WHERE Name = 'Bar')"))
        assert len({code for code, _, _ in stored}) == len(stored) >= 4, stored
        shown = wait_until("the picker's rows", lambda: sorted(
            (row["Room type"], row["Max. pax"], row["Hotel"]) for row in table_rows(stage, table)) or None)
        assert shown == stored, f"the picker shows {shown}, the store holds {stored}"
        stage.press("Close", within=picker)
        wait_until("the picker closed", lambda: not stage.find_all("Select room type", "frame", within=till))


def todo_list(stage, till):
    today = business_day(stage)
    user = stage.store.value(f"SELECT UserIDNumber FROM Personel WHERE UserIDCode = '{stage.sample['user']}'")

    def stored(day):
        """The open follow-ups of the list's types (Reservation General, Shared,
        Private, Order) that the signed-in user has, due up to the end of the day."""
        end = (day + datetime.timedelta(days=1)).isoformat()
        return sorted(note for (note,) in stage.store.rows(
            "SELECT F.Note FROM FollowUp F INNER JOIN PersonalFollowUpXTab P ON P.FollowUpNumber = F.FollowUpNumber"
            f" WHERE P.UserIDNumber = {user} AND F.Type IN (1, 3, 4, 13) AND F.State IN (0, 1, 2)"
            f" AND F.Date < '{end}'"))

    def listed(window):
        table = the_table(stage, window, "Text", "Todo")
        return sorted(row["Text"] for row in table_rows(stage, table))

    with stage.step("Hotel > To-do list... up to today lists what the store has due by today"):
        menu(stage, till, "Hotel", "To-do list...")
        todo = stage.find(re.compile(r"Todo - \[Updated: .*\]"), "frame", within=till)
        # The sample's two follow-ups: the call to the company (a customer's, on
        # its customer card) today and the shared one tomorrow.
        notes = dict(stage.store.rows("SELECT Note, Type FROM FollowUp"))
        assert notes.get("Call Nordlys Consulting about the autumn conference") == "2", notes
        assert notes.get("Fresh flowers in the lobby before the guests arrive") == "3", notes
        assert stored(today) == [], stored(today)
        wait_until("the list of today", lambda: listed(todo) == stored(today))
    with stage.step("tomorrow in the calendar: the list up to tomorrow holds tomorrow's shared follow-up"):
        tomorrow = today + datetime.timedelta(days=1)
        stage.click(calendar_day(stage, till, today, tomorrow))
        expected = stored(tomorrow)
        assert expected == ["Fresh flowers in the lobby before the guests arrive"], expected
        wait_until("the list of tomorrow", lambda: listed(todo) == expected)
        table = the_table(stage, todo, "Text", "Todo")
        row = next(r for r in table_rows(stage, table) if r["Text"] == expected[0])
        assert row["Type"] == "Shared", row
        assert row["Priority"] == "1", row
        assert tomorrow.strftime("%-d") in row["Date"] and "10:00" in row["Date"], row
    with stage.step("today again in the calendar"):
        stage.click(calendar_day(stage, till, tomorrow, today))
        wait_until("the list of today again", lambda: listed(todo) == stored(today))


def hall_meeting(stage, till):
    today = business_day(stage)
    reference, hall, arrival, start = stage.store.rows(
        "SELECT L.ReferenceNumber, H.Number, L.ArrivalDate, L.ArrivalTime FROM ReservationConferenceLine L"
        " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " WHERE H.Name = 'Fjord' AND COALESCE(L.TableBooking, 0) = 0")[0]
    status = stage.store.value(f"SELECT Status FROM Reservations WHERE ReferenceNumber = {reference}"
                               " AND GuestNumber = 0")
    assert arrival == today.strftime("%Y%m%d") and start == "09:00", (arrival, start)
    assert status == "0", f"the meeting is confirmed, not in house: status {status}"
    with stage.step("Invoices with C: the confirmed hall meeting of today"):
        stage.press("Invoices", within=till)
        invoices = stage.find("Open invoices", "frame", within=till)
        field = next(acc for acc in stage.find_all(role="text", within=invoices) if stage.text_of(acc) == "I")
        stage.click(field)
        stage.key("End")
        stage.type("C")
        stage.key("Return")
        table = the_table(stage, invoices, "Type")
        row = wait_until("the hall row", lambda: next(
            (r for r in table_rows(stage, table) if r.get("Ref. No") == reference), None))
        assert row["Type"] == "H", row
        assert row["Hall"] == hall, row
        assert row["Last/Arr. Name"] == "Nordlys Consulting AS", row
        assert row["Status"] == "0", row
        assert row["Arrival (H)"] == row["Depart. (H)"] == today.isoformat(), row
    with stage.step("the meeting's row opens its hall folio"):
        index = next(r for r, data in enumerate(table_rows(stage, table)) if data.get("Ref. No") == reference)
        cell = table.queryTable().getAccessibleAt(index, headers_of(table).index("Last/Arr. Name"))
        stage.click(cell, double=True)
        stage.find(re.compile(rf"Nordlys Consulting AS Ref : {reference}/0.*"), "frame", within=till)


def departing_folio(stage, till):
    with stage.step("Rooms: Emma Nilsen's room folio is named by room 108"):
        room = stage.store.value(
            "SELECT R.Number FROM Rooms R INNER JOIN ReservationRoomline L ON L.RoomNumber = R.RoomNumber"
            " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = L.LINENUMBER"
            f" WHERE X.ReferenceNumber = {stage.sample['departing']}")
        key = stage.store.value(
            "SELECT L.RoomNumber FROM ReservationRoomline L INNER JOIN ReservationRoomLineXTab X"
            f" ON X.LINENUMBER = L.LINENUMBER WHERE X.ReferenceNumber = {stage.sample['departing']}")
        assert room == "108" and key != room, (room, key)
        stage.press("Rooms", within=till)
        cell = stage.find("Nilsen", "table cell", within=till)
        stage.click(cell, double=True)
        folio = stage.find(re.compile(rf"Emma Nilsen Ref : {stage.sample['departing']}/\d+ Room : 108(\s.*)?"),
                           "frame", within=till)
        stage.find("108", "label", within=folio)


def hotel_lists(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    room_types(stage, till)
    todo_list(stage, till)
    hall_meeting(stage, till)
    departing_folio(stage, till)
