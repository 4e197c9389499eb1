#pragma once
// Writing the files a build-time generator produces.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// Writes only when the text differs, so unchanged files keep their time stamps
// and what depends on them is not rebuilt. The text goes to a temporary file
// first, so an interrupted build never leaves half a file behind.
inline void WriteIfChanged(const std::filesystem::path& APath, const std::string& AText)
{
    {
        std::ifstream in(APath, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == AText)
                return;
        }
    }
    std::filesystem::create_directories(APath.parent_path());
    const std::filesystem::path tmp = APath.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << AText;
        out.close();
        if (!out)
            throw std::runtime_error(tmp.string() + ": cannot write");
    }
    std::filesystem::rename(tmp, APath);
}

// What a generator emits belongs to the project namespace like the hand-written
// code: everything after the leading includes of the text goes inside it.
inline std::string InVendrixNamespace(const std::string& ACode)
{
    // The leading comments and #pragma once stay first, then every include of the
    // text (some pieces bring their own further down), then the code.
    std::string head, includes, body;
    bool leading = true;
    for (std::size_t at = 0; at < ACode.size();) {
        std::size_t end = ACode.find('\n', at);
        end = end == std::string::npos ? ACode.size() : end + 1;
        const std::string line = ACode.substr(at, end - at);
        at = end;
        if (line.rfind("#include", 0) == 0) {
            includes += line;
            leading = false;
        } else if (leading && (line.rfind("//", 0) == 0 || line.rfind("#pragma", 0) == 0)) {
            head += line;
        } else if (!(body.empty() && line.find_first_not_of(" \n") == std::string::npos)) {
            body += line;
        }
    }
    while (!body.empty() && body.back() == '\n')
        body.pop_back();
    if (body.empty())
        return ACode;
    return head + includes + "\nnamespace vendrix {\n\n" + body + "\n\n} // namespace vendrix\n";
}
