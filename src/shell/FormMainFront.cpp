#include "shell/FormMainFront.h"

#include "core/ClassNameKey.h"
#include "core/Log.h"

namespace vendrix {

TFormMainFront::TFormMainFront(QWidget* AOwner) : TFormOrvanta(AOwner) {}

TFormMainFront::~TFormMainFront()
{
    Log().Add(letInfo, ClassNameKey(metaObject()) + QStringLiteral(".TFormMainFront.Destroy"));
}

} // namespace vendrix
