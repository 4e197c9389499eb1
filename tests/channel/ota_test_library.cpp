// The suite's OTA library as the tests play it: OTA objects by handle, each with
// its connection string and flags. Connecting opens a TCP connection to the host
// of the connection string ("<address>:<port>") and holds it until disconnected;
// a host nobody listens on, or no user name or password, leaves the object
// disconnected, as the library does.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace {

struct TObject {
    std::string Host;
    bool Credentials = false;
    bool MultiThreaded = false;
    int Socket = -1;
};

std::mutex lock;
std::map<uint32_t, TObject> objects;
uint32_t last = 0;

std::string Narrow(const char16_t* AText)
{
    std::string text;
    for (; AText && *AText; ++AText)
        text += char(*AText < 128 ? *AText : '?');
    return text;
}

int Connect(const std::string& AHost)
{
    const std::size_t colon = AHost.rfind(':');
    if (colon == std::string::npos)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(std::stoi(AHost.substr(colon + 1))));
    if (inet_pton(AF_INET, AHost.substr(0, colon).c_str(), &address.sin_addr) != 1)
        return -1;
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(s);
        return -1;
    }
    return s;
}

} // namespace

extern "C" {

uint32_t CreateOTA()
{
    std::lock_guard<std::mutex> guard(lock);
    objects[++last] = TObject();
    return last;
}

void DestroyOTA(uint32_t AHandle)
{
    std::lock_guard<std::mutex> guard(lock);
    auto it = objects.find(AHandle);
    if (it == objects.end())
        return;
    if (it->second.Socket >= 0)
        close(it->second.Socket);
    objects.erase(it);
}

void SetConnectionString(uint32_t AHandle, const char16_t* AHostName, const char16_t* AUserName,
                         const char16_t* APassword, const char16_t*)
{
    std::lock_guard<std::mutex> guard(lock);
    objects[AHandle].Host = Narrow(AHostName);
    objects[AHandle].Credentials = !Narrow(AUserName).empty() && !Narrow(APassword).empty();
}

void GetIsMultiThreaded(uint32_t AHandle, int16_t* AFlag)
{
    std::lock_guard<std::mutex> guard(lock);
    *AFlag = objects[AHandle].MultiThreaded ? -1 : 0;
}

void SetIsMultiThreaded(uint32_t AHandle, int16_t AFlag)
{
    std::lock_guard<std::mutex> guard(lock);
    objects[AHandle].MultiThreaded = AFlag != 0;
}

void GetConnected(uint32_t AHandle, int16_t* AFlag)
{
    std::lock_guard<std::mutex> guard(lock);
    *AFlag = objects[AHandle].Socket >= 0 ? -1 : 0;
}

void SetConnected(uint32_t AHandle, int16_t AFlag)
{
    std::lock_guard<std::mutex> guard(lock);
    TObject& object = objects[AHandle];
    if (object.Socket >= 0) {
        close(object.Socket);
        object.Socket = -1;
    }
    if (AFlag != 0 && object.Credentials)
        object.Socket = Connect(object.Host);
}
}
