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
inline void WriteIfChanged(const std::filesystem::path& path, const std::string& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text)
                return;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            throw std::runtime_error(tmp.string() + ": cannot write");
    }
    std::filesystem::rename(tmp, path);
}
