// The generated picture tree against the generator's manifest and against
// the names the game's code loads. VELMORA_GAME_DIR names the built game
// folder, VELMORA_SOURCE_DIR the source root.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "image.h"
#include "manifest.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The game's data tree is case-insensitive: each component of the path is
// matched whatever its case, as the game's resolver does.
bool resolve(const std::string& root, const std::string& relative, std::string& found) {
    std::string at = root;
    std::stringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        bool hit = false;
        for (const std::string& name : listDir(at))
            if (lower(name) == lower(part)) {
                at += "/" + name;
                hit = true;
                break;
            }
        if (!hit) return false;
    }
    found = at;
    return true;
}

// What the game's own code says about picture names. Many names are put
// together at run time (a folder, a stem, a number and ".png"), so besides
// whole paths the scan keeps the pieces: folder literals, numbered stems and
// the plain name lists that the start-up code walks.
struct SourceFile {
    std::set<std::string> folders;                     // "res/animation/boy/"
    std::set<std::string> words;                       // every literal without '/' or spaces
    std::vector<std::vector<std::string>> nameLists;   // { "stay", "walk", ... } made only of literals
};

struct Sources {
    std::set<std::string> paths;     // "res/interface/kursor.png"
    std::set<std::string> prefixes;  // "res/menu/window_" (a number follows)
    std::vector<SourceFile> files;
    bool namesPictures() const { return !paths.empty() || !prefixes.empty() || !folders().empty(); }
    std::set<std::string> folders() const {
        std::set<std::string> all;
        for (const SourceFile& f : files) all.insert(f.folders.begin(), f.folders.end());
        return all;
    }
};

bool wordLike(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
}

std::string stripPng(const std::string& s) { return endsWith(s, ".png") ? s.substr(0, s.size() - 4) : s; }

Sources scanSources(const std::string& root) {
    Sources src;
    const char* folders[] = {"app", "render", "ui", "world", "player", "enemies", "effects", "story", "rpg"};
    const std::regex literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    // a brace list holding nothing but string literals
    const std::regex list("\\{\\s*(\"[^\"\\n]*\"\\s*(,\\s*\"[^\"\\n]*\"\\s*)+),?\\s*\\}");
    std::vector<std::string> pending;
    for (const char* f : folders) pending.push_back(root + "/" + f);
    while (!pending.empty()) {
        std::string dir = pending.back();
        pending.pop_back();
        for (const std::string& name : listDir(dir)) {
            std::string path = dir + "/" + name;
            if (DIR* d = opendir(path.c_str())) {
                closedir(d);
                pending.push_back(path);
                continue;
            }
            if (!endsWith(name, ".cpp") && !endsWith(name, ".h")) continue;
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            std::string code = text.str();
            SourceFile file;
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                std::string s = lower((*it)[1].str());
                if (startsWith(s, "res/sound/") || startsWith(s, "res/map/")) continue;
                if (s.find('*') != std::string::npos) continue;  // a folder listing's pattern
                if (startsWith(s, "res/")) {
                    if (endsWith(s, ".png")) src.paths.insert(s);
                    else if (endsWith(s, "/")) file.folders.insert(s);
                    else if (s.find('.') == std::string::npos) src.prefixes.insert(s);
                } else if (wordLike(s)) {
                    file.words.insert(s);
                }
            }
            for (std::sregex_iterator it(code.begin(), code.end(), list), end; it != end; ++it) {
                std::vector<std::string> names;
                std::string body = (*it)[1].str();
                for (std::sregex_iterator l(body.begin(), body.end(), literal), e; l != e; ++l) names.push_back(lower((*l)[1].str()));
                file.nameLists.push_back(names);
            }
            if (!file.folders.empty()) src.files.push_back(file);
        }
    }
    return src;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool isNumberedFrom(const std::string& path, const std::string& prefix) {
    if (!startsWith(path, prefix) || !endsWith(path, ".png")) return false;
    std::string middle = path.substr(prefix.size(), path.size() - prefix.size() - 4);
    return !middle.empty() && std::all_of(middle.begin(), middle.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Does one source file put this path together from its pieces: one of its
// folders, then one of its words, optionally a number, then ".png"?
bool fileBuilds(const SourceFile& f, const std::string& path) {
    if (!f.folders.count(folderOf(path))) return false;
    std::string name = nameOf(path);
    for (const std::string& w : f.words)
        if (stripPng(w) + ".png" == name || isNumberedFrom(name, stripPng(w))) return true;
    return false;
}

std::set<std::string> manifestPaths() {
    std::set<std::string> all;
    for (const AssetEntry& e : allAssets()) all.insert(lower(e.path));
    return all;
}

const std::string GAME_DIR = envOr("VELMORA_GAME_DIR", "build/game");
const std::string SOURCE_DIR = envOr("VELMORA_SOURCE_DIR", ".");

TEST(Assets, EveryManifestPictureIsWrittenWithItsSheetSize) {
    std::vector<AssetEntry> all = allAssets();
    ASSERT_FALSE(all.empty());
    for (const AssetEntry& e : all) {
        SCOPED_TRACE(e.path);
        EXPECT_GT(e.cols, 0);
        EXPECT_GT(e.rows, 0);
        std::string file;
        if (!resolve(GAME_DIR, e.path, file)) {
            ADD_FAILURE() << "missing under " << GAME_DIR;
            continue;
        }
        Image img;
        if (!readPng(file, img)) {
            ADD_FAILURE() << "does not decode as PNG";
            continue;
        }
        EXPECT_EQ(img.width % e.cols, 0) << "width " << img.width << " for " << e.cols << " frames";
        EXPECT_EQ(img.height % e.rows, 0) << "height " << img.height << " for " << e.rows << " strips";
        EXPECT_EQ(img.width, e.cols * e.cellW);
        EXPECT_EQ(img.height, e.rows * e.cellH);
    }
}

// Two makers writing one file would leave whichever ran last; the data tree
// is case-insensitive, so names that differ only in case are the same file.
TEST(Assets, ManifestNamesEachFileOnce) {
    std::set<std::string> files;
    for (const AssetEntry& e : allAssets()) EXPECT_TRUE(files.insert(lower(e.path)).second) << "listed twice: " << e.path;
}

// A name list whose entries mostly resolve to pictures is a list of
// pictures; its other entries are reported, as are whole paths and numbered
// stems without a picture.
TEST(Assets, EveryPictureTheCodeNamesIsInTheManifest) {
    Sources src = scanSources(SOURCE_DIR);
    if (!src.namesPictures()) GTEST_SKIP() << "no picture names in the game's code yet";
    std::set<std::string> manifest = manifestPaths();
    std::vector<std::string> missing;
    for (const std::string& p : src.paths)
        if (!manifest.count(p)) missing.push_back(p);
    for (const std::string& prefix : src.prefixes)
        if (std::none_of(manifest.begin(), manifest.end(), [&](const std::string& m) { return isNumberedFrom(m, prefix); }))
            missing.push_back(prefix + "N.png");
    for (const SourceFile& f : src.files)
        for (const std::vector<std::string>& names : f.nameLists) {
            auto found = [&](const std::string& n) {
                for (const std::string& folder : f.folders)
                    if (manifest.count(folder + stripPng(n) + ".png")) return true;
                return false;
            };
            size_t hits = std::count_if(names.begin(), names.end(), found);
            if (hits * 2 < names.size()) continue;  // not a list of pictures
            for (const std::string& n : names)
                if (!found(n)) {
                    std::string where;
                    for (const std::string& folder : f.folders) where += (where.empty() ? "" : " or ") + folder;
                    missing.push_back(stripPng(n) + ".png in " + where);
                }
        }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    std::string report;
    for (const std::string& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "the game loads pictures nobody draws:" << report;
}

// Tiles are the exception: the map loader takes every picture of the
// textures folder, whatever its name.
TEST(Assets, ManifestDrawsNothingTheGameDoesNotLoad) {
    Sources src = scanSources(SOURCE_DIR);
    if (!src.namesPictures()) GTEST_SKIP() << "no picture names in the game's code yet";
    std::vector<std::string> unused;
    for (const AssetEntry& e : allAssets()) {
        std::string p = lower(e.path);
        if (startsWith(p, "res/textures/")) continue;
        bool named = src.paths.count(p) > 0;
        for (const std::string& prefix : src.prefixes) named = named || isNumberedFrom(p, prefix);
        for (const SourceFile& f : src.files) named = named || fileBuilds(f, p);
        if (!named) unused.push_back(e.path);
    }
    std::string report;
    for (const std::string& u : unused) report += "\n  " + u;
    EXPECT_TRUE(unused.empty()) << "drawn but never loaded by the game:" << report;
}

}  // namespace
