"""The roads of docs/windows.md that a new cashier follows on the sample hotel:
the currency calculator from the top bar, the follow-up of invoices on account
from the Action menu, the owners' balance from Reports, the card management of
two guests chosen in the Rooms list (its menu's "Manage card(s)") and, from
there, one text message to both guests through the hotel's SMS gateway, which
the SMS gateway simulator plays here. What the gateway got (both numbers, the
text made for each guest) and what the store recorded as sent are checked
against the guests the case chose."""

import json
import os
import re
import sys

import fit
from bar import log_in, named_all
from outside import before_start, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SIM = os.path.join(os.path.dirname(HERE), "support", "sms_gateway_sim.py")
REPLIES = os.path.join(os.path.dirname(HERE), "messaging", "data", "sms", "gateway_replies.json")

# The gateway the hotel sends its text messages with; the simulator answers its
# requests on the path this gateway asks.
GATEWAY = "LINK Mobility Copycat API (DK)"
GATEWAY_PATH = "/linkdk/"
TEMPLATE = "Card codes"
TEXT = "Dear [GFN], your card is ready at the reception"
# A text the gateway answers only after the program gave up waiting (its first
# word picks that reply): whether it went is not known.
UNANSWERED = "Slow [GFN], the spa opens at 10"
# The two guests chosen in the Rooms list, by their last names.
CHOSEN = ("Hansen", "Nilsen")
RECEPTION, GROUP_SEND = 1, 35  # the module and its function: text messages to a group
READ_WRITE = 1
SENT, OUTCOME_UNKNOWN = 0, -5


def road(window):
    """The road docs/windows.md gives the window, as its steps (what a step
    needs, in brackets, left off)."""
    with open(fit.WINDOWS, encoding="utf-8") as f:
        for line in f:
            found = re.match(rf"^\| `{window}` \|.* \| ([^|]+) \|$", line.strip())
            if found:
                return [re.sub(r"\s+\(.*\)$", "", step.strip()) for step in found.group(1).split("›")]
    raise AssertionError(f"docs/windows.md names no road to {window}")


def hotel_setting(stage, key, value, customer):
    """A setting of the hotel as the hotel set-up stores it: the setting's row,
    and the value of the sample's hotel."""
    q = value.replace("'", "''")
    stage.store.execute("INSERT INTO HotelSetup (SearchKey, KeyValue)"
                        f" SELECT '{key}', '{q}' WHERE NOT EXISTS (SELECT 1 FROM HotelSetup WHERE SearchKey = '{key}')")
    stage.store.execute(f"UPDATE HotelSetup SET KeyValue = '{q}' WHERE SearchKey = '{key}'")
    stage.store.execute("DELETE FROM HotelSetupValueXTab WHERE CustomerNumber = "
                        f"{customer} AND HotelSetupNumber = (SELECT HotelSetUpNumber FROM HotelSetup"
                        f" WHERE SearchKey = '{key}')")
    stage.store.execute(f"INSERT INTO HotelSetupValue (KeyValue) VALUES ('{q}')")
    stage.store.execute("INSERT INTO HotelSetupValueXTab (CustomerNumber, FK_ValueNumber, HotelSetupNumber)"
                        f" SELECT {customer}, MAX(PK_ValueNumber), (SELECT HotelSetUpNumber FROM HotelSetup"
                        f" WHERE SearchKey = '{key}') FROM HotelSetupValue")


def blob(stage, text):
    data = text.encode("utf-8").hex()
    return f"X'{data}'" if stage.store.engine == "sqlite" else f"decode('{data}', 'hex')"


def gateway_and_owners(stage):
    """Before the program starts, as the hotel's administrator sets it up: the
    SMS gateway simulator on a port of its own, the hotel's gateway pointed at
    it (plain HTTP on this machine, allowed by the hotel's setting), the room
    owners' folios kept (the owners' balance lists them), a text template of the
    card management's kind, and the cashier's right to text a group of guests."""
    stage.sms = os.path.join(stage.artifacts, "sms")
    os.makedirs(stage.sms, exist_ok=True)
    ports = json.loads(stage.start_process("sms-gateway", [sys.executable, SIM, "--dir", stage.sms,
                                                           "--fixtures", REPLIES], keep_input=True))
    customer, hotel = stage.store.rows(
        "SELECT FkCustomerHotel, HOTELNUMBER FROM ReservationMain WHERE FkCustomerHotel > 0")[0]
    for key, value in (("Interface_ShortMessageServices_ProviderName", GATEWAY),
                       ("Interface_ShortMessageServices_RemoteHost", f"http://127.0.0.1:{ports['plain']}"),
                       ("Interface_ShortMessageServices_SSL", "0"),
                       ("Interface_ShortMessageServices_AllowPlainHTTP", "1"),
                       ("Interface_ShortMessageServices_UserName", "frontdesk"),
                       ("Interface_ShortMessageServices_Identification", "Hotel"),
                       ("OwnerFolioUpdateEnabled", "1")):
        hotel_setting(stage, key, value, customer)
    stage.store.execute("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber,"
                        f" FK_KeySystemID, Blob) VALUES ('{TEMPLATE}', 5, 9, 0, 1, {hotel}, -1, {blob(stage, TEXT)})")
    user = stage.store.value(f"SELECT UserIDNumber FROM Personel WHERE UserIDCode = '{stage.sample['user']}'")
    stage.store.execute(f"DELETE FROM PersonelAccess WHERE UserIdNumber = {user} AND AreaNumber = {RECEPTION}"
                        f" AND AreaFunctionNumber = {GROUP_SEND}")
    stage.store.execute("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                        f" VALUES ({user}, {RECEPTION}, {GROUP_SEND}, {READ_WRITE})")


def requests(stage):
    """What the gateway got, oldest first."""
    try:
        with open(os.path.join(stage.sms, "requests.jsonl"), encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]
    except FileNotFoundError:
        return []


def opened_by_its_road(stage, till, window, caption):
    """The window opened by the road docs/windows.md gives it, its caption
    checked and every control named; closed again."""
    steps = road(window)
    with stage.step(f"{window} by {' › '.join(steps)}"):
        before_docs = {a.name for a in fit.document_windows(stage, till)}
        before_tops = {(w.getRoleName(), w.name) for w in stage.windows() if stage.showing(w)}
        assert fit.open_by_road(stage, till, steps), f"{' › '.join(steps)} is not offered"
        opened, is_document = fit.new_window(stage, till, before_docs, before_tops)
        assert opened.name == caption, opened.name
        named_all(stage, opened)
        fit.close_window(stage, till, opened, is_document, before_docs, before_tops)


def guests(stage):
    """The chosen guests in house: (reference, guest, first name, mobile) by last name."""
    found = {}
    for last in CHOSEN:
        rows = stage.store.rows(
            "SELECT R.ReferenceNumber, R.GuestNumber, A.FIRSTNAME, A.Cell FROM Reservations R"
            " JOIN ReservationAddressXTab X ON X.GUESTNUMBER = R.GuestNumber"
            " AND X.REFERENCENUMBER = R.ReferenceNumber JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
            f" WHERE A.LASTNAME = '{last}'")
        assert rows, f"no guest {last}"
        found[last] = rows[0]
    return found


@before_start(gateway_and_owners)
def roads(stage):
    with stage.step("PIN login to Bar, No to the cash change"):
        till = log_in(stage)
    opened_by_its_road(stage, till, "TFormExchangeConverter", "Exchange Converter")
    opened_by_its_road(stage, till, "TDebtorAccounting", "Account Receivable")
    opened_by_its_road(stage, till, "TOwnerBalanceReportForm", "Owner Balance")
    chosen = guests(stage)
    steps = road("TfrmCardManage")
    assert steps == ["Top bar", "Rooms", "a row", "Manage card(s)"], steps
    with stage.step("Rooms, two guests chosen, Manage card(s) from the list's menu"):
        stage.press("Rooms", within=till)
        rooms = stage.find(re.compile(r"ROOMS \| .*"), "frame", within=till)
        # The list opens on today's departures; All shows every guest in house.
        stage.press("All", "check box", within=rooms)
        first, second = (stage.find(last, "table cell", within=rooms) for last in CHOSEN)
        stage.click(first)
        stage.xdotool("keydown", "ctrl")
        try:
            stage.click(second)
        finally:
            stage.xdotool("keyup", "ctrl")
        assert fit.context_menu_item(stage, second, "Manage card(s)"), "the list's menu has no Manage card(s)"
        asked = stage.window(rooms.name, role="alert")
        stage.find("Are you sure you wish to manage cards for all selected reservations?", "label", within=asked)
        stage.press("Yes", within=asked)
        cards = wait_until("the window Manage Cards", lambda: next(iter(
            stage.find_all("Manage Cards", "frame", within=till) + [w for w in stage.windows()
                                                                    if w.name == "Manage Cards" and stage.showing(w)]),
            None))
        named_all(stage, cards)
        for reference, *_ in chosen.values():
            stage.find(reference, "table cell", within=cards)
    steps = road("TCardManageSMSTemplateDialog")
    assert steps[-1] == "Send as text message", steps
    with stage.step("Send as text message: the card management's templates, the text for the first guest"):
        stage.press("Send as text message", within=cards)
        dialog = stage.window("SMS Templates")
        named_all(stage, dialog)
        stage.click(stage.find(TEMPLATE, "table cell", within=dialog))
        first_name = chosen[CHOSEN[0]][2]
        stage.shows_text(dialog, re.escape(TEXT.replace("[GFN]", first_name)))
    with stage.step("Send Text Message to both, Yes: the send state says all went"):
        stage.press("Send Text Message", within=dialog)
        confirm = stage.window("SMS Templates", role="alert")
        stage.find("Are you sure you want to send 2 SMS's?", "label", within=confirm)
        stage.press("Yes", within=confirm)
        state = stage.window("SMS Send state")
        stage.find("All of your SMS's has been sent.", "label", within=state)
    with stage.step("the gateway got one request per guest: the number and the text made for each"):
        got = wait_until("two requests at the gateway", lambda: (lambda r: r if len(r) >= 2 else None)(requests(stage)))
        assert len(got) == 2, got
        sent = sorted((dict(r["params"])["to"], dict(r["params"])["message"]) for r in got)
        assert all(r["path"] == GATEWAY_PATH for r in got), got
        wanted = sorted((re.sub(r"\D", "", mobile), TEXT.replace("[GFN]", first))
                        for _, _, first, mobile in chosen.values())
        assert sent == wanted, (sent, wanted)
    with stage.step("the store: one message sent to each guest"):
        for reference, _, first, _ in chosen.values():
            logged(stage, reference, TEXT.replace("[GFN]", first), SENT)
    with stage.step("Close; a text the gateway does not answer in time: the send state says it is not known"):
        stage.press("Close", within=state)
        stage.no_window("SMS Send state")
        stage.type(UNANSWERED, into=stage.find("Text", "text", within=dialog))
        stage.shows_text(dialog, re.escape(UNANSWERED.replace("[GFN]", first_name)))
        stage.press("Send Text Message", within=dialog)
        confirm = stage.window("SMS Templates", role="alert")
        stage.press("Yes", within=confirm)
        state = stage.window("SMS Send state", seconds=60)
        stage.find("Whether all of your SMS's were sent is not known: the gateway did not answer for some of them.",
                   "label", within=state)
    with stage.step("the gateway got both; the store holds them as not known, neither sent nor failed"):
        wait_until("four requests at the gateway", lambda: len(requests(stage)) >= 4)
        late = sorted(dict(r["params"])["message"] for r in requests(stage)[2:])
        assert late == sorted(UNANSWERED.replace("[GFN]", first) for _, _, first, _ in chosen.values()), late
        for reference, _, first, _ in chosen.values():
            logged(stage, reference, UNANSWERED.replace("[GFN]", first), OUTCOME_UNKNOWN)


def logged(stage, reference, text, state):
    """The SMS log holds the one message of that text to the reservation, in that state."""
    stage.wait_row(f"the message {text!r} logged in the state {state}",
                   f"SELECT State FROM SMSLog WHERE FK_ReferenceNumber = {reference} AND Text = '{text}'",
                   lambda rows: [s for (s,) in rows] == [str(state)])
