#include "mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

[[noreturn]] void lameFailed(const char* what) {
    std::fprintf(stderr, "lame: %s failed\n", what);
    std::exit(1);
}

// lame_init fills shared tables on first use; keep set-up to one thread.
std::mutex setupLock;

}  // namespace

std::vector<unsigned char> encodeMp3(const Stereo& s, int vbrQuality) {
    lame_t lame;
    {
        std::lock_guard<std::mutex> guard(setupLock);
        lame = lame_init();
        if (!lame) lameFailed("lame_init");
        lame_set_in_samplerate(lame, RATE);
        lame_set_out_samplerate(lame, RATE);
        lame_set_num_channels(lame, 2);
        lame_set_mode(lame, JOINT_STEREO);
        // Variable bit rate: better sound per byte than a constant rate, and
        // faster to encode. libmpg123 still seeks it to the exact frame.
        lame_set_VBR(lame, vbr_mtrh);
        lame_set_VBR_quality(lame, (float)vbrQuality);
        lame_set_quality(lame, 2);
        lame_set_bWriteVbrTag(lame, 1);
        lame_set_write_id3tag_automatic(lame, 0);
        if (lame_init_params(lame) < 0) lameFailed("lame_init_params");
    }

    std::vector<unsigned char> out;
    const long chunk = 8192;
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    for (long at = 0; at < s.frames(); at += chunk) {
        int n = (int)std::min(chunk, s.frames() - at);
        int bytes = lame_encode_buffer_ieee_float(lame, &s.left[at], &s.right[at], n, buffer.data(), (int)buffer.size());
        if (bytes < 0) lameFailed("lame_encode_buffer_ieee_float");
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    }
    int bytes = lame_encode_flush(lame, buffer.data(), (int)buffer.size());
    if (bytes < 0) lameFailed("lame_encode_flush");
    out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);

    // LAME left an empty first frame for the tag; now that the lengths are
    // known it can be filled in.
    unsigned char tag[2880];
    size_t tagBytes = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagBytes == 0 || tagBytes > sizeof tag || tagBytes > out.size()) lameFailed("lame_get_lametag_frame");
    std::memcpy(out.data(), tag, tagBytes);
    lame_close(lame);
    return out;
}
