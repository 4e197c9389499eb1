"""The driver's own promise: a step that fails says so with a picture of the
screen and the tree of the active window, both named in its message."""

import os
import re

from outside import StepFailed


def failed_step_leaves_picture_and_tree(stage):
    with stage.step("the login dialog"):
        login = stage.window("Login")
        stage.find("Password:", "password text", within=login)
    try:
        with stage.step("a window of a caption the program never shows"):
            stage.window("No such caption", seconds=2)
    except StepFailed as failure:
        message = str(failure)
    else:
        raise AssertionError("a wait for a caption the program never shows passed")
    stage.failures -= 1  # made to fail
    with stage.step("the failure names its picture and tree"):
        assert "No such caption" in message, message
        picture = re.search(r"screenshot: (\S+\.png)", message)
        tree = re.search(r"tree: (\S+\.tree\.txt)", message)
        assert picture and tree, message
        for path in (picture.group(1), tree.group(1)):
            assert os.path.isfile(path) and path.startswith(stage.artifacts), path
        with open(picture.group(1), "rb") as f:
            header = f.read(24)
        # A PNG of the whole screen: its width and height stand in its header.
        assert header[:8] == b"\x89PNG\r\n\x1a\n", header
        size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
        assert size == (1024, 768), size
        with open(tree.group(1)) as f:
            text = f.read()
        # The active window's tree: the login with its password field.
        assert "filler 'Login'" in text and "ACTIVE" in text, text[:500]
        assert "password text 'Password:'" in text, text[:2000]
