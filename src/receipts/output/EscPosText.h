#pragma once
// The bytes of a receipt printer's job. The texts of a bill (ware, hotel and
// payment texts, numbers) come from people and other programs; on a receipt
// printer any byte below 0x20 starts a command (ESC p opens the drawer, GS V cuts
// the paper). So every text is mapped to printable characters of the printer's
// code page before it joins the job, and only the job's own frame is commands.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vendrix {

// AText in code page 1252 with nothing but printable characters: a tab is a blank;
// any other control character (below 0x20, DEL, U+0080-U+009F), a character the
// code page lacks and a surrogate (a pair as one) print as "?". One byte per
// character, so a laid-out line keeps its width.
QByteArray EscPosText(const QString& AText);

// The job: initialise, code page 1252, the drawer kick (pin 2) when asked, each
// line mapped by EscPosText and ended by a line feed, then feed and cut.
QByteArray EscPosJob(const QStringList& ALines, bool ADrawerKick);
// The frame of every job, for the checks that no text added to it.
QByteArray EscPosJobStart(bool ADrawerKick);
QByteArray EscPosJobEnd();

} // namespace vendrix
