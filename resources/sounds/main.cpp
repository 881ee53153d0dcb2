// Synthesises the program's own sounds and writes them as WAV files (16-bit
// mono, 22050 Hz) with the Qt resource list that compiles them into the
// program under ":/sounds/". Made for the project, under its own licence.
//   usage: marzel-sounds OUTPUT_DIR
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "resources/sound_table.h"

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<double>;

// A tone with a quick attack and an exponential fall.
void addTone(Samples& out, double start, double length, double frequency, double loudness, double fall) {
    const auto first = std::size_t(start * RATE);
    const auto count = std::size_t(length * RATE);
    if (out.size() < first + count)
        out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / RATE;
        const double attack = std::min(1.0, t / 0.004);
        const double envelope = attack * std::exp(-t * fall);
        out[first + i] += loudness * envelope *
                          (std::sin(2 * PI * frequency * t) + 0.25 * std::sin(4 * PI * frequency * t));
    }
}

// A disc put down: a short knock of filtered noise over a low thump.
Samples discSound() {
    Samples out(std::size_t(0.09 * RATE), 0.0);
    std::uint32_t seed = 12345;
    double filtered = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
        filtered += 0.35 * (noise - filtered);
        const double t = double(i) / RATE;
        out[i] = 0.55 * filtered * std::exp(-t * 90.0);
    }
    addTone(out, 0.0, 0.09, 190.0, 0.5, 45.0);
    return out;
}

// A pass: two soft falling notes.
Samples passSound() {
    Samples out;
    addTone(out, 0.00, 0.22, 659.3, 0.35, 9.0);
    addTone(out, 0.16, 0.30, 493.9, 0.35, 7.0);
    return out;
}

// The end of the game: a rising chord broken into its notes.
Samples endSound() {
    Samples out;
    const double notes[] = {523.3, 659.3, 784.0, 1046.5};
    for (int i = 0; i < 4; ++i)
        addTone(out, 0.13 * i, i == 3 ? 0.8 : 0.4, notes[i], 0.28, i == 3 ? 3.5 : 6.0);
    return out;
}

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, std::uint16_t(v & 0xffff));
    put16(f, std::uint16_t(v >> 16));
}

bool writeWav(const std::string& path, const Samples& samples) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const auto bytes = std::uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, RATE);
    put32(f, RATE * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (double s : samples)
        put16(f, std::uint16_t(std::int16_t(std::lround(std::max(-1.0, std::min(1.0, s)) * 32000.0))));
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marzel-sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::function<Samples()> makers[SOUND_COUNT] = {discSound, passSound, endSound};
    std::string qrc = "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const std::string name = SOUND_FILES[i];
        if (!writeWav(dir + "/" + name, makers[i]())) {
            std::fprintf(stderr, "marzel-sounds: cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
        qrc += "    <file>" + name + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    std::ofstream list(dir + "/sounds.qrc", std::ios::trunc);
    list << qrc;
    return list ? 0 : 1;
}
