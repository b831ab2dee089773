// velmora_levels OUTPUT_FOLDER SOURCE...: writes res/map/location_N.vmp for
// every level source named.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "layout.h"

namespace {

void writeRecord(std::FILE* f, const LevelRecord& o) {
    // the label repeats the picture name; the note line is blank and the four
    // spare values are 0
    std::fprintf(f, "%s\n%s\n\n%d\n%d\n%d\n%d\n0\n0\n0\n0\n", o.image.c_str(), o.image.c_str(), o.x, o.y, o.w, o.h);
}

// The output is opened only after the layout has succeeded, so a source with mistakes leaves an
// earlier level file untouched.
bool compile(const std::string& source, const std::string& outFolder) {
    size_t slash = source.find_last_of('/');
    std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
    std::ifstream in(source);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
        return false;
    }
    std::vector<LevelRecord> records;
    if (!layOutLevel(file, in, records)) return false;
    // The name is cut at its first dot: "maps/location_3.v2.txt" gives "location_3.vmp", so
    // sources that differ only after that dot overwrite each other.
    std::string out = outFolder + "/" + file.substr(0, file.find('.')) + ".vmp";
    // Binary mode keeps each line end a single "\n" on Windows too.
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
        return false;
    }
    std::fprintf(f, "%zu\n", records.size());
    for (const LevelRecord& o : records) writeRecord(f, o);
    // fclose flushes what is still buffered, so a full disk may show only here.
    bool written = std::fclose(f) == 0;
    if (!written) std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora_levels OUTPUT_FOLDER SOURCE...\n");
        return 2;
    }
    bool ok = true;
    // compile stands left of && so that it still runs once ok is false, and one run reports the
    // mistakes of every source.
    for (int i = 2; i < argc; ++i) ok = compile(argv[i], argv[1]) && ok;
    // The tally spans all sources compiled above, failed ones included, and leaves the exit status
    // alone.
    const auto& notDrawn = picturesNotDrawnYet();
    if (!notDrawn.empty()) {
        std::string names;
        for (const auto& n : notDrawn) names += " " + n.first;
        std::fprintf(stderr, "velmora_levels: %zu scenery pictures are not drawn yet and were left out:%s\n",
                     notDrawn.size(), names.c_str());
    }
    return ok ? 0 : 1;
}
