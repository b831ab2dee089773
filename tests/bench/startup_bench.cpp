// Start-up time: from process start to the first presented frame. The game
// is run with --frames 1 in a scratch folder (windowed 1280x720, null audio),
// so each iteration is a whole start, first frame and exit.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

// The default is a relative path, so it resolves against the folder the benchmark was started in.
static std::string gameDir() {
    const char* dir = std::getenv("VELMORA_GAME_DIR");
    return dir ? dir : "build/game";
}

// Builds a folder under /tmp laid out as the game expects: symlinks to its resources beside a
// settings file of its own. An empty string tells the caller that a step failed.
static std::string makeWorkDir() {
    char dir[] = "/tmp/velmora-bench-XXXXXX";
    if (!mkdtemp(dir)) return "";
    std::string w = dir;
    std::string game = gameDir();
    char real[4096];
    // A symlink's relative target is looked up from the link's own folder, so the links need the
    // absolute path.
    if (!realpath(game.c_str(), real)) return "";
    std::string cmd = "mkdir -p " + w + "/res && ln -s " + std::string(real) + "/Res " + w + "/Res && ln -s " +
                      real + "/res/sound " + w + "/res/sound && ln -s " + real + "/res/map " + w +
                      "/res/map 2>/dev/null; printf 'english\\n1\\n1\\n0\\n0\\n50\\n' > " + w + "/res/settings.vhs";
    if (std::system(cmd.c_str()) != 0) return "";
    return w;
}

static void BM_StartupToFirstFrame(benchmark::State& state) {
    std::string work = makeWorkDir();
    char real[4096];
    // Resolved before the chdir below, because the default game path is relative.
    if (work.empty() || !realpath((gameDir() + "/velmora").c_str(), real)) {
        state.SkipWithError("no game build");
        return;
    }
    // The child receives this through environ.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (chdir(work.c_str()) != 0) {
        state.SkipWithError("no work dir");
        return;
    }
    for (auto _ : state) {
        pid_t pid;
        char* argv[] = {real, const_cast<char*>("--frames"), const_cast<char*>("1"), nullptr};
        if (posix_spawn(&pid, real, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("spawn failed");
            break;
        }
        int status = 0;
        // Waiting inside the loop puts the game's whole life in the measured time and reaps it
        // before the next start.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            break;
        }
    }
    std::system(("rm -rf " + work).c_str());
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
