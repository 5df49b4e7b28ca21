/*
 * Turns a sound's name into finished samples by running a small recipe for it. Each recipe opens a
 * Synth with a length in seconds and a seed of its own, mixes layers into it at chosen start
 * times, and may add Room echoes. Finish comes last, because it fades and scales the complete mix
 * to a level based on kLoudness. Layers that run past the chosen length are cut there, so length
 * and fade-out have to be tuned together.
 */
#include "sound_library.h"

#include "synth.h"

#include <cmath>

namespace soundgen {

namespace {

// Loudest 50 ms window of every sound, as a fraction of full scale (about -15 dBFS).
constexpr double kLoudness = 0.18;

// Equal temperament: 12 semitones double the frequency. Note(3) is 440 * 2^0.25, about 523 Hz, and
// negative numbers go below A4, so Note(-2) is about 392 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// One card leaving the stock: a short bright flick with a soft tap.
void Flick(Synth& s, double t, double pitch, double gain) {
    // The sweep climbs one octave in 70 ms, and the tap at 55 ms lands before it has ended, so the
    // two are heard as one movement. Pitch scales both parts alike.
    s.Swoosh(t, 0.07, 2600 * pitch, 5200 * pitch, 1.2, 0.3, gain);
    s.NoiseBurst(t + 0.055, 1800 * pitch, 0.9, 0.001, 0.012, gain * 0.6);
}

// A bright click and a duller one 4 ms later form the contact, and the falling thump beneath them
// gives the card weight.
std::vector<float> PlaceCard() {
    Synth s(0.2, 11);
    s.NoiseBurst(0.0, 2300, 0.8, 0.0015, 0.018, 0.9);
    s.NoiseBurst(0.004, 700, 0.7, 0.002, 0.03, 0.5);
    s.Thump(0.0, 190, 110, 0.035, 0.55);
    return s.Finish(0.001, 0.03, kLoudness);
}

std::vector<float> DrawOne() {
    Synth s(0.18, 12);
    Flick(s, 0.0, 1.0, 0.9);
    // By its decay this thump would last until 0.06 + 7 * 0.025 = 0.235 s. The buffer ends at 0.18
    // s, and the fade-out hides the cut.
    s.Thump(0.06, 170, 120, 0.025, 0.25);
    return s.Finish(0.002, 0.03, kLoudness);
}

std::vector<float> DrawThree() {
    Synth s(0.3, 13);
    // The flicks start 55 ms apart but sweep for 70 ms, so they overlap. Small changes in pitch
    // and gain keep them from sounding like one sample repeated.
    Flick(s, 0.0, 1.0, 0.8);
    Flick(s, 0.055, 0.94, 0.85);
    Flick(s, 0.11, 1.06, 0.9);
    s.Thump(0.17, 170, 120, 0.025, 0.25);
    return s.Finish(0.002, 0.04, kLoudness);
}

std::vector<float> Error() {
    Synth s(0.36, 14);
    // The first buzz ends at 0.11 s and the lower one starts at 0.16 s, which leaves 50 ms of
    // silence between two separate tones.
    s.Buzz(0.0, 155, 0.11, 0.7);
    s.Buzz(0.16, 130, 0.14, 0.7);
    // Low tones sound quieter than the clicks at the same level, so the buzz is allowed a little more.
    return s.Finish(0.004, 0.04, kLoudness * 1.25);
}

std::vector<float> SlideIn() {
    Synth s(0.34, 15);
    s.Swoosh(0.0, 0.32, 350, 3200, 0.9, 0.7, 1.0);
    return s.Finish(0.004, 0.03, kLoudness * 0.85);
}

std::vector<float> SlideOut() {
    Synth s(0.34, 16);
    // Mirrors SlideIn in time: the end frequencies are swapped and the peak moves from 0.7 to 0.3.
    // Change both recipes together to keep them a pair.
    s.Swoosh(0.0, 0.32, 3200, 350, 0.9, 0.3, 1.0);
    return s.Finish(0.004, 0.03, kLoudness * 0.85);
}

std::vector<float> NewDeal() {
    Synth s(1.0, 17);
    // A riffle: flicks that come closer together and then settle with a tap.
    double t = 0.0;
    for (int i = 0; i < 18; ++i) {
        // (i * 7) % 5 runs through 0, 2, 4, 1, 3, so the pitch steps through 0.9, 1.0, 1.1, 0.95,
        // 1.05 and neighbouring flicks differ.
        const double pitch = 0.9 + 0.2 * ((i * 7) % 5) / 4.0;
        s.Swoosh(t, 0.05, 2200 * pitch, 4200 * pitch, 1.1, 0.25, 0.55);
        s.NoiseBurst(t + 0.035, 1500 * pitch, 0.9, 0.001, 0.008, 0.35);
        // The gap shrinks from 62 ms to about 25 ms at i = 17, which puts the final tap near 0.81
        // s of the 1.0 s buffer. From i = 29 on the step would be negative and t would run
        // backwards.
        t += 0.062 - i * 0.0022;
    }
    s.NoiseBurst(t + 0.03, 900, 0.7, 0.002, 0.03, 0.7);
    s.Thump(t + 0.03, 170, 100, 0.04, 0.5);
    return s.Finish(0.003, 0.05, kLoudness);
}

std::vector<float> Undo() {
    Synth s(0.3, 18);
    // The falling sweep swells until 0.18 s, so its loudest point leads straight into the thump at
    // 0.19 s.
    s.Swoosh(0.0, 0.2, 3000, 900, 1.0, 0.9, 0.8);
    s.Thump(0.19, 620, 300, 0.03, 0.5);
    return s.Finish(0.004, 0.04, kLoudness * 0.9);
}

std::vector<float> Chime() {
    Synth s(0.9, 19);
    s.Bell(0.0, Note(19), 0.18, 0.5);  // E6
    s.Bell(0.07, Note(26), 0.16, 0.4); // B6
    // Room echoes what is already in the buffer, so it has to follow the notes and precede Finish.
    s.Room(0.25);
    return s.Finish(0.002, 0.15, kLoudness * 0.85);
}

std::vector<float> Victory() {
    Synth s(2.1, 20);
    const int arpeggio[] = {3, 7, 10, 15, 19, 22}; // C5 E5 G5 C6 E6 G6
    for (int i = 0; i < 6; ++i) {
        s.Pluck(i * 0.11, Note(arpeggio[i]), 0.9, 0.32);
    }
    for (int n : {3, 7, 10, 15}) {
        // The chord enters 0.17 s after the last arpeggio note and ends at 2.02 s, just inside the
        // 2.1 s buffer.
        s.Pluck(0.72, Note(n), 1.3, 0.22);
    }
    s.Bell(0.72, Note(27), 0.35, 0.18); // C7 sparkle on the final chord
    s.Room(0.3);
    return s.Finish(0.003, 0.3, kLoudness);
}

std::vector<float> NewRecord() {
    Synth s(1.3, 21);
    const int rise[] = {10, 12, 14, 17, 19, 22, 24, 26, 29}; // G5 pentatonic run upwards
    for (int i = 0; i < 9; ++i) {
        // Each bell rings longer and louder than the one before: decay grows from 0.12 to 0.24 and
        // gain from 0.22 to 0.38, building up to the last bell at 0.58 s.
        s.Bell(i * 0.06, Note(rise[i]), 0.12 + i * 0.015, 0.22 + i * 0.02);
    }
    s.Bell(0.58, Note(31), 0.3, 0.35);
    s.Room(0.3);
    return s.Finish(0.002, 0.25, kLoudness);
}

std::vector<float> Achievement() {
    Synth s(1.6, 22);
    // The repeated notes last 0.13 s and start 0.14 s apart, so a 10 ms gap separates them.
    s.Brass(0.0, Note(-2), 0.13, 0.3);  // G4
    s.Brass(0.14, Note(-2), 0.13, 0.3); // G4
    s.Brass(0.28, Note(-2), 0.13, 0.3); // G4
    s.Brass(0.42, Note(3), 0.9, 0.28);  // C5, held
    s.Brass(0.42, Note(7), 0.9, 0.2);   // E5
    s.Brass(0.42, Note(10), 0.9, 0.18); // G5
    s.Room(0.25);
    return s.Finish(0.003, 0.2, kLoudness);
}

} // namespace

// Every name here needs a branch with the same spelling in Make; otherwise Make returns no samples
// for it. The list is built on the first call, and the reference stays valid afterwards.
const std::vector<std::string>& SoundLibrary::Names() {
    static const std::vector<std::string> names = {"Achievement",
                                                   "card_error-wav",
                                                   "cardbacksite-wav",
                                                   "draw_card1-wav",
                                                   "draw_card3-wav",
                                                   "main_menu_slide_in-wav",
                                                   "main_menu_slide_out-wav",
                                                   "new_deal-wav",
                                                   "new_record",
                                                   "place_card-wav",
                                                   "undo",
                                                   "victory-wav"};
    return names;
}

std::vector<float> SoundLibrary::Make(const std::string& name) {
    if (name == "Achievement") {
        return Achievement();
    }
    if (name == "card_error-wav") {
        return Error();
    }
    if (name == "cardbacksite-wav") {
        return Chime();
    }
    if (name == "draw_card1-wav") {
        return DrawOne();
    }
    if (name == "draw_card3-wav") {
        return DrawThree();
    }
    if (name == "main_menu_slide_in-wav") {
        return SlideIn();
    }
    if (name == "main_menu_slide_out-wav") {
        return SlideOut();
    }
    if (name == "new_deal-wav") {
        return NewDeal();
    }
    if (name == "new_record") {
        return NewRecord();
    }
    if (name == "place_card-wav") {
        return PlaceCard();
    }
    if (name == "undo") {
        return Undo();
    }
    if (name == "victory-wav") {
        return Victory();
    }
    return {};
}

} // namespace soundgen
