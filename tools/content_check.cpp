// content_check [DATA_DIR]: checks the content in DATA_DIR (the repository's data/ by
// default) against every rule the game relies on, and the pictures under DATA_DIR/art
// when that folder exists. Prints each violation and exits 1 when there is any.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/BuildPaths.hpp"
#include "core/data/Content.hpp"
#include "core/data/ContentCheck.hpp"
#include "core/data/ContentError.hpp"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: content_check [DATA_DIR]\n";
        return 2;
    }
    const std::filesystem::path dir = argc == 2 ? argv[1] : delve::build::SourceDataDir();
    delve::Content content;
    try {
        content = delve::LoadContent(dir);
    } catch (const delve::ContentError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::vector<std::string> problems = delve::CheckContent(content);
    const std::filesystem::path art = dir / "art";
    const bool hasArt = std::filesystem::is_directory(art);
    if (hasArt) {
        std::vector<std::string> artProblems = delve::CheckArt(content, art);
        problems.insert(problems.end(), artProblems.begin(), artProblems.end());
    }
    for (const std::string& p : problems)
        std::cout << p << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " problem(s) in " << dir.string() << "\n";
        return 1;
    }
    std::cout << "content in " << dir.string() << " is sound"
              << (hasArt ? ", pictures included" : " (no art folder, pictures not checked)")
              << "\n";
    return 0;
}
