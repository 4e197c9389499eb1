"""The login dialog of the sample hotel as a cashier meets it."""

from collections import Counter


def departments_once_each(stage):
    with stage.step("the departments in the store"):
        stored = Counter(name for (name,) in stage.store.rows(
            "SELECT Name FROM Departments WHERE COALESCE(MarkAsDeleted, 0) = 0"))
        assert stored == Counter({"Bar": 1, "Reception": 1}), stored
    with stage.step("the login's department list"):
        login = stage.window("Login")
        combo = stage.labelled("Department:", within=login)
        listed = Counter(item.name for item in stage.find_all(role="list item", within=combo, showing=False))
        assert listed == stored, f"the department list holds {dict(listed)}, the store {dict(stored)}"
    with stage.step("the login's check list of departments"):
        # The quick switch's department buttons, one per department of the list.
        checks = Counter(box.name for box in stage.find_all(role="check box", within=login, showing=False)
                         if box.name in stored)
        assert checks == stored, f"the check list holds {dict(checks)}, the store {dict(stored)}"
