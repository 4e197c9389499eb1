"""The maker's master login on the sample hotel, as an installation is given one:
the installation's key file names it and holds the Argon2id hash of its
password (libsodium's crypto_pwhash_str, which the program verifies with). The
password is made at random for each run and lives only in this run's memory;
it is typed through the accessibility tree into password fields, which show
it as dots, so no picture, tree or log of the run holds it."""

import ctypes
import ctypes.util
import os
import re
import secrets

from outside import wait_until

# The master's name is no secret: an installation's master is known by name,
# and only its password opens it.
MASTER_NAME = "MAKER"


def argon2id_hash(password):
    """The password's hash as libsodium stores it ("$argon2id$..."), at the
    interactive limits the program hashes its own passwords with."""
    sodium = ctypes.CDLL(ctypes.util.find_library("sodium") or "libsodium.so.23")
    if sodium.sodium_init() < 0:
        raise RuntimeError("libsodium could not start")
    for name, kind in (("crypto_pwhash_opslimit_interactive", ctypes.c_size_t),
                       ("crypto_pwhash_memlimit_interactive", ctypes.c_size_t),
                       ("crypto_pwhash_strbytes", ctypes.c_size_t)):
        getattr(sodium, name).restype = kind
    out = ctypes.create_string_buffer(sodium.crypto_pwhash_strbytes())
    typed = password.encode("utf-8")
    sodium.crypto_pwhash_str.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulonglong, ctypes.c_ulonglong,
                                         ctypes.c_size_t]
    if sodium.crypto_pwhash_str(out, typed, len(typed), sodium.crypto_pwhash_opslimit_interactive(),
                                sodium.crypto_pwhash_memlimit_interactive()) != 0:
        raise RuntimeError("libsodium could not hash the password")
    stored = out.value.decode("ascii")
    assert stored.startswith("$argon2id$"), "libsodium made no Argon2id hash"
    return stored


def master_login_installed(stage):
    """Before the program starts: the key file the database's creation made in
    the data folder (readable by its owner only) gets the master's two lines."""
    path = os.path.join(stage.folder, "keys", "cipher.ini")
    assert os.path.exists(path), f"the sample hotel left no key file {path}"
    stage.master_password = secrets.token_urlsafe(18)
    with open(path, "a", encoding="utf-8") as f:
        f.write(f"\nMasterLogin={MASTER_NAME}\nMasterPasswordHash={argon2id_hash(stage.master_password)}\n")
    os.chmod(path, 0o600)


def log_in_as_master(stage):
    """The master's name typed in the login's password field (the Bar's login
    takes a PIN there, and the master's name in its place asks for the master
    password), OK, the master password in its own dialog, OK; No to the cash
    change. The main window."""
    login = stage.window("Login")
    field = stage.find("Password:", "password text", within=login)
    stage.type(MASTER_NAME, into=field)
    wait_until("the master's name in the password field",
               lambda: field.queryText().characterCount == len(MASTER_NAME))
    stage.press(re.compile(r"&?OK"), within=login)
    ask = stage.window("Enter master password")
    stage.type(stage.master_password, into=stage.find(role="password text", within=ask))
    stage.press(re.compile(r"&?OK"), within=ask)
    # The Bar's till asks whoever logs in about the cash change, the master too.
    confirm = stage.window("Confirm")
    stage.find("Register cash change in your cashbox?", "label", within=confirm)
    stage.press("No", within=confirm)
    return stage.window("Folio")
