#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

/// Building blocks for the sound effects: seeded noise, filters, envelopes and tones mixed into one buffer.
class Synth {
public:
    static constexpr int kRate = 44100; ///< sample rate in Hz

    /// Starts a silent buffer of the given length in seconds with a fixed noise seed.
    Synth(double seconds, std::uint32_t seed);

    /// A noise burst through a band-pass at freq (Hz) with quality q, attack and exponential decay in
    /// seconds.
    void NoiseBurst(double start, double freq, double q, double attack, double decay, double gain);
    /// Noise through a band-pass whose centre glides from f0 to f1 under a smooth rise-and-fall envelope;
    /// peakAt (0..1) places the loudest point within the duration.
    void Swoosh(double start, double duration, double f0, double f1, double q, double peakAt, double gain);
    /// A low sine thump whose pitch falls from f0 to f1, decaying in decay seconds.
    void Thump(double start, double f0, double f1, double decay, double gain);
    /// A bell-like chime: a few inharmonic partials, each decaying on its own.
    void Bell(double start, double freq, double decay, double gain);
    /// A plucked tone with a few harmonics, soft attack and decay.
    void Pluck(double start, double freq, double duration, double gain);
    /// A brass-like note: harmonics that brighten after the attack, held for duration seconds.
    void Brass(double start, double freq, double duration, double gain);
    /// A soft buzz: odd harmonics of freq, low-passed, with short ramps.
    void Buzz(double start, double freq, double duration, double gain);
    /// Adds a short, quiet room echo so tones do not sound dry.
    void Room(double amount);
    /// Fades in and out over the given times, then scales to the peak and loudness targets.
    std::vector<float> Finish(double fadeIn, double fadeOut, double rmsTarget);

private:
    double Noise();
    std::vector<double> buffer;
    std::uint32_t state;
};

} // namespace soundgen
