#pragma once
// Secrets the program has to send on as they were typed (a channel account's
// password), kept sealed at rest: libsodium's secretbox (XSalsa20 with Poly1305)
// with a random nonce for every sealing, so the same text sealed twice is stored
// differently, under a key derived for the secret's purpose from the current key
// of the installation's key file (TCipherKeys). A sealed text cannot be changed
// unnoticed: opening it checks its tag. Any Unicode text is taken (as UTF-8).
//
// The stored form is "$sb1$" followed by the base64 of the nonce and the box; the
// version in the prefix names the algorithm and the key's derivation, so that a
// later form can be told apart and read beside this one.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vendrix {

// The sealed form of APlain for APurpose (a fixed text naming what is sealed:
// another purpose's key does not open it). An empty text stays empty.
QString SealText(const QString& APlain, const char* APurpose);
// The text AStored was sealed from; nothing when it is not a sealed text, its
// tag does not match (damaged, or sealed under another key file or purpose).
std::optional<QString> OpenSealedText(const QString& AStored, const char* APurpose);
// Whether AStored has the sealed form's prefix.
bool IsSealedText(const QString& AStored);
// The length of the sealed form of APlain, to check it against a column.
qsizetype SealedTextLength(const QString& APlain);

} // namespace vendrix
