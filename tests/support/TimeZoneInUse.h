#pragma once
// The time zone TZ names while a guard lives, for the C library and Qt alike.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace vendrix {

class TTimeZoneInUse {
public:
    explicit TTimeZoneInUse(const char* AZone) : FHad(qEnvironmentVariableIsSet("TZ")), FPrevious(qgetenv("TZ"))
    {
        qputenv("TZ", AZone);
        tzset();
    }
    ~TTimeZoneInUse()
    {
        if (FHad)
            qputenv("TZ", FPrevious);
        else
            qunsetenv("TZ");
        tzset();
    }
    TTimeZoneInUse(const TTimeZoneInUse&) = delete;
    TTimeZoneInUse& operator=(const TTimeZoneInUse&) = delete;

private:
    bool FHad;
    QByteArray FPrevious;
};

} // namespace vendrix
