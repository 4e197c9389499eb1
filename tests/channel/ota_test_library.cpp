// The suite's OTA library as the tests play it: OTA objects by handle, each with
// its connection string and flags. Connecting opens a TCP connection to the host
// of the connection string ("<address>:<port>") and holds it until disconnected;
// a host nobody listens on, or no user name or password, leaves the object
// disconnected, as the library does. With $VENDRIX_OTA_TEST_JOURNAL naming a file,
// every connection string is appended to it as a line of UTF-8 (host, user and
// password separated by tabs), so that a test sees what the library was given.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

std::string Utf8(const char16_t* AText)
{
    std::string text;
    for (; AText && *AText; ++AText) {
        char32_t c = *AText;
        if (c >= 0xD800 && c < 0xDC00 && AText[1] >= 0xDC00 && AText[1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*++AText) - 0xDC00);
        if (c < 0x80) {
            text += char(c);
        } else if (c < 0x800) {
            text += char(0xC0 | (c >> 6));
            text += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += char(0xE0 | (c >> 12));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(0xF0 | (c >> 18));
            text += char(0x80 | ((c >> 12) & 0x3F));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        }
    }
    return text;
}

void Journal(const char16_t* AHostName, const char16_t* AUserName, const char16_t* APassword)
{
    const char* file = std::getenv("VENDRIX_OTA_TEST_JOURNAL");
    if (!file || !*file)
        return;
    if (FILE* out = std::fopen(file, "a")) {
        const std::string line = Utf8(AHostName) + '\t' + Utf8(AUserName) + '\t' + Utf8(APassword) + '\n';
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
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
    Journal(AHostName, AUserName, APassword);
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
