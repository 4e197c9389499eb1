// includecheck: refuses an #include of an area that a library has not declared.
//
//   includecheck <src folder> <rules file> <library folder> <stamp file> <compiled source>...
//
// It reads every header and source under the library's folder (but the folders of
// other libraries, such as the area's ui/ or a library inside it), so a file no
// build line names is checked too, and fails on a .cpp there that is not among
// the library's compiled sources: a file the build leaves out is a file nobody
// notices is broken. A declared area that no file of a logic library includes is
// reported as a warning (a USES entry that only links).
//
// The rules file (written at configure time) has one line per library:
//   <folder> <flags> <declared folder>...
// where <folder> is the library's folder under src/ ("numbers", "numbers/ui",
// "recent"), <flags> is "-" or "composes-ui", and the declared folders are
// the libraries it may include. A line "shared-ui <folder>..." lists the UI
// libraries every UI library may build on.
//
// An #include "a/b/File.h" belongs to the library whose folder is the longest
// prefix of "a/b"; includes whose first part is no area (local or test headers)
// are not checked. A library may include its own folder, a UI library its own
// area too, and otherwise only what it declares; another area's ui/ only when it
// is a shared UI library or the including library composes the UI. Errors are
// printed as "file:line: error: ..." and the tool ends with 1; on success it
// touches the stamp file. It uses the standard library only.
// (The compiled sources are given as the build names them, absolute or relative
// to the working folder.)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Library {
    bool ComposesUi = false;
    std::set<std::string> Declared;
};

std::string Parent(const std::string& AFolder)
{
    const auto slash = AFolder.rfind('/');
    return slash == std::string::npos ? std::string() : AFolder.substr(0, slash);
}

bool IsUiFolder(const std::string& AFolder)
{
    return AFolder == "ui" || (AFolder.size() > 3 && AFolder.compare(AFolder.size() - 3, 3, "/ui") == 0);
}

// The area a folder belongs to: "numbers/ui" -> "numbers", "recent" -> itself.
std::string AreaOf(const std::string& AFolder)
{
    return IsUiFolder(AFolder) ? Parent(AFolder) : AFolder;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: includecheck <src folder> <rules file> <library folder> <stamp file> <source>...\n";
        return 2;
    }
    const fs::path srcRoot = argv[1];
    const std::string self = argv[3];
    const fs::path stamp = argv[4];

    std::map<std::string, Library> libraries;
    std::set<std::string> sharedUi;
    std::set<std::string> topAreas;
    {
        std::ifstream rules(argv[2]);
        if (!rules) {
            std::cerr << argv[2] << ": cannot read the area rules\n";
            return 2;
        }
        std::string line;
        while (std::getline(rules, line)) {
            std::istringstream words(line);
            std::string folder, flags, word;
            if (!(words >> folder))
                continue;
            if (folder == "shared-ui") {
                while (words >> word)
                    sharedUi.insert(word);
                continue;
            }
            words >> flags;
            Library& lib = libraries[folder];
            lib.ComposesUi = flags == "composes-ui";
            while (words >> word)
                lib.Declared.insert(word);
            topAreas.insert(folder.substr(0, folder.find('/')));
        }
    }
    const auto me = libraries.find(self);
    if (me == libraries.end()) {
        std::cerr << "includecheck: library folder '" << self << "' is not in the area rules\n";
        return 2;
    }

    // The files under the library's folder that belong to it: sub-folders that are
    // libraries of their own are theirs.
    std::set<fs::path> compiled;
    for (int i = 5; i < argc; ++i)
        compiled.insert(fs::weakly_canonical(fs::path(argv[i])));
    std::vector<fs::path> files;
    const fs::path root = srcRoot / self;
    std::error_code walkError;
    for (auto it = fs::recursive_directory_iterator(root, walkError); !walkError && it != fs::recursive_directory_iterator();
         it.increment(walkError)) {
        const fs::path relative = fs::relative(it->path(), srcRoot).generic_string();
        if (it->is_directory()) {
            if (libraries.count(relative.generic_string()))
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension == ".h" || extension == ".cpp")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    int errors = 0;
    std::set<std::string> used;
    for (const fs::path& file : files) {
        if (file.extension() == ".cpp" && !compiled.count(fs::weakly_canonical(file))) {
            std::cerr << file.string() << ":1: error: no library compiles this file ('" << self
                      << "' takes the folder's *.cpp and procedures/*.cpp; a file elsewhere under it is built by nobody)\n";
            ++errors;
        }
        std::ifstream in(file);
        if (!in) {
            std::cerr << file.string() << ": error: cannot read\n";
            ++errors;
            continue;
        }
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line[hash] != '#')
                continue;
            const auto word = line.find_first_not_of(" \t", hash + 1);
            if (word == std::string::npos || line.compare(word, 7, "include") != 0)
                continue;
            const auto open = line.find('"', word + 7);
            if (open == std::string::npos)
                continue; // <system> headers
            const auto close = line.find('"', open + 1);
            if (close == std::string::npos)
                continue;
            const std::string header = line.substr(open + 1, close - open - 1);
            const auto firstSlash = header.find('/');
            if (firstSlash == std::string::npos || !topAreas.count(header.substr(0, firstSlash)))
                continue;
            // The owning library: the longest declared folder that holds the header.
            std::string owner;
            for (std::string folder = Parent(header); !folder.empty(); folder = Parent(folder))
                if (libraries.count(folder)) {
                    owner = folder;
                    break;
                }
            if (owner.empty() || owner == self || owner == AreaOf(self))
                continue;
            used.insert(owner);
            const std::string where = file.string() + ":" + std::to_string(lineNumber) + ": error: ";
            const bool otherUi = IsUiFolder(owner) && AreaOf(owner) != AreaOf(self) && !sharedUi.count(owner);
            if (otherUi && !me->second.ComposesUi) {
                std::cerr << where << "'" << self << "' includes \"" << header << "\" of '" << owner
                          << "': an area never includes another area's ui/\n";
                ++errors;
            } else if (!me->second.Declared.count(owner)) {
                std::cerr << where << "'" << self << "' includes \"" << header << "\" of area '" << owner
                          << "', which it does not declare (add it to USES in src/" << AreaOf(self)
                          << "/CMakeLists.txt if its rank is lower)\n";
                ++errors;
            }
        }
    }
    // A ui/ library declares its area's uses and the whole shared UI base by rule,
    // and an area of only a ui/ folder (login) declares what its forms build on; only
    // a library's own USES line with files of its own says what it needs.
    if (!IsUiFolder(self) && !files.empty())
        for (const std::string& declared : me->second.Declared)
            if (!used.count(declared))
                std::cerr << (srcRoot / AreaOf(self) / "CMakeLists.txt").string() << ":1: warning: '" << self
                          << "' declares '" << declared << "' in USES but includes none of its headers\n";
    if (errors)
        return 1;
    std::ofstream(stamp) << "ok\n";
    return 0;
}
