#include "shell/FormMainFront.h"

#include "core/Log.h"

TFormMainFront::TFormMainFront(QWidget* AOwner) : TFormOrvanta(AOwner) {}

TFormMainFront::~TFormMainFront()
{
    Log().Add(letInfo, QString::fromLatin1(metaObject()->className()) + QStringLiteral(".TFormMainFront.Destroy"));
}
