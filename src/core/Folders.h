#pragma once
// Where the program keeps its own folders (logs, languages, sessions, the embedded
// database): one data folder per installation, chosen by the environment.

#include <QString>

namespace vendrix {

// The program's data folder: $ORVANTA_HOME when set, else the XDG data folder
// (~/.local/share/vendrix; without HOME the home of the user's account entry, and
// an error when there is none). No trailing separator; the folder may not exist yet.
QString VendrixDataFolder();

// A folder only this user may enter, for what lives as long as the user's login:
// $XDG_RUNTIME_DIR/vendrix, else a folder of our own in the temporary folder. A
// folder there that someone else owns or others may enter is not used (empty
// then, and logged). The folder itself may not exist yet.
QString VendrixRuntimeFolder();

// A folder only this user may enter, for files made to be shown, mailed or printed
// and then forgotten (a bill's PDF): APart inside the runtime folder, else inside
// the data folder when there is no runtime folder. Made (0700) when missing; empty,
// and logged, when the folder is a link, someone else's or open to others.
QString PrivateTemporaryFolder(const QString& APart);

// Writes AData as the file AFileName of a folder only this user may enter, through
// SaveAtomically's temporary file (0600, never through a link): an earlier file or
// link of that name is replaced only by the whole new file. False, with AError
// naming the file and the reason (in the user's language), when the folder is not
// private or a write, the flush or the rename failed; the name keeps what it held then.
bool WritePrivateFile(const QString& AFileName, const QByteArray& AData, QString& AError);

// The login session this process belongs to ($XDG_SESSION_ID, else the kernel's
// audit session), "0" when neither is known. Two logins of one user, as on a
// terminal server, are two sessions.
QString LoginSessionId();

// AText with every character other than ASCII letters, digits, "-", "_" and "."
// replaced by "_", and never starting with "."; fit for one part of a path.
QString SafeFileName(const QString& AText);
// Creates Path and every missing folder above it readable by their owner only
// (0700); folders that exist keep their modes. False when it could not.
bool MakePrivateFolder(const QString& APath);
// Creates an empty file readable by its owner only (0600) unless one exists, so a
// program that creates it later (an embedded database) keeps that mode. False when
// it could not.
bool MakePrivateFile(const QString& AFileName);

} // namespace vendrix
