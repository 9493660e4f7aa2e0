// wavforge OUTPUT.wav: synthesises the game's time-out bell. The same build always writes the
// same bytes, so the shipped sound never changes behind anyone's back.
#include "BellSynth.h"
#include "WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavforge OUTPUT.wav\n");
        return 2;
    }
    const std::filesystem::path target = argv[1];
    std::error_code ignored;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);

    // Write beside the target and rename, so an interrupted build never leaves half a file.
    std::filesystem::path partial = target;
    partial += ".part";
    const wavforge::BellRecipe recipe = wavforge::TimeOutBell();
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out ||
            !wavforge::WriteMonoPcm16(out, recipe.SampleRate, wavforge::RenderBell(recipe))) {
            std::fprintf(stderr, "wavforge: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "wavforge: cannot create %s: %s\n", target.c_str(),
                     error.message().c_str());
        std::filesystem::remove(partial, ignored);
        return 1;
    }
    return 0;
}
