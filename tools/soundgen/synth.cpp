/*
 * Mixes short synthetic sounds into one mono buffer of doubles. Each generator converts its start
 * time to a sample index, computes an envelope and a wave per sample, and adds the result to what
 * is there, so layers overlap freely and stop at the buffer's end. The noise-based generators also
 * draw from one shared random state. Room then adds echoes of the whole mix, and Finish fades it,
 * sets its level and returns floats.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A band-pass biquad whose coefficients may change every sample.
struct BandPass {
    // The last two inputs and outputs are the filter's memory, so each noise stream needs its own
    // BandPass, run once per sample in order.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x, double freq, double q) {
        const double w = 2 * kPi * std::clamp(freq, 20.0, 20000.0) / Synth::kRate;
        // Bandwidth narrows as q grows. q must not be zero, as it divides here.
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

} // namespace

// The seed is spread over the bits by a large odd multiplier. Adding 1 gives seed 0 a state of 1,
// since a xorshift state of zero would stay zero for good.
Synth::Synth(double seconds, std::uint32_t seed)
    : buffer(static_cast<size_t>(seconds * kRate), 0.0), state(seed * 2654435761u + 1) {}

// Every call advances the shared state, so adding, removing or reordering noisy layers changes the
// noise of those that follow. The same seed and calls give the same sound.
double Synth::Noise() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits, 0 to 16777215, are divided by 8388608 and shifted down by 1, which gives
    // values from -1 up to just below 1.
    return (state & 0xffffff) / double(0x800000) - 1.0;
}

void Synth::NoiseBurst(double start, double freq, double q, double attack, double decay, double gain) {
    BandPass bp;
    const size_t s0 = static_cast<size_t>(start * kRate);
    // After seven decay times the envelope is at e^-7, below a thousandth, so stopping there is
    // not heard as a cut.
    const size_t n = static_cast<size_t>((attack + decay * 7) * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        buffer[s0 + i] += gain * env * bp.Run(Noise(), freq, q) * 3;
    }
}

void Synth::Swoosh(double start, double duration, double f0, double f1, double q, double peakAt,
                   double gain) {
    // Two filters share one noise input but keep separate memories; the second follows at 1.9
    // times the frequency and half the level to add brightness.
    BandPass bp, bp2;
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(duration * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double u = double(i) / n;
        const double env =
            u < peakAt ? std::sin(0.5 * kPi * u / peakAt) : std::cos(0.5 * kPi * (u - peakAt) / (1 - peakAt));
        // The glide is geometric, so it covers equal musical intervals in equal times: 350 to 3200
        // Hz passes about 1058 Hz halfway. Both frequencies must be above zero.
        const double f = f0 * std::pow(f1 / f0, u);
        const double x = Noise();
        buffer[s0 + i] += gain * env * env * (bp.Run(x, f, q) + 0.5 * bp2.Run(x, f * 1.9, q)) * 2.5;
    }
}

void Synth::Thump(double start, double f0, double f1, double decay, double gain) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(decay * 7 * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.5));
        // The frequency changes with every sample, so the phase is summed step by step. Using
        // sin(2 * pi * f * t) with a moving f would give the wrong pitch.
        phase += 2 * kPi * f / kRate;
        // The 2 ms ramp starts the wave from silence and avoids a click.
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        buffer[s0 + i] += gain * env * std::sin(phase);
    }
}

void Synth::Bell(double start, double freq, double decay, double gain) {
    // The upper ratios are not whole multiples of the base, which makes the tone metallic.
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double amps[] = {1.0, 0.45, 0.35, 0.18, 0.1};
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(decay * 6 * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 5; ++k) {
            // Higher partials die sooner: the fifth fades 4.6 times as fast as the first, so the
            // strike is bright and the tail nearly pure.
            v += amps[k] * std::exp(-t * (1 + k * 0.9) / decay) * std::sin(2 * kPi * freq * ratios[k] * t);
        }
        buffer[s0 + i] += gain * std::min(1.0, t / 0.003) * v;
    }
}

void Synth::Pluck(double start, double freq, double duration, double gain) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(duration * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 1; k <= 4; ++k) {
            v += std::exp(-t * k * 3.0) / k * std::sin(2 * kPi * freq * k * t);
        }
        // The last 50 ms fall linearly to zero, so a note that is still ringing ends without a
        // click.
        const double release = std::min(1.0, (duration - t) / 0.05);
        buffer[s0 + i] += gain * std::min(1.0, t / 0.004) * release * std::exp(-t * 2.2) * v;
    }
}

void Synth::Brass(double start, double freq, double duration, double gain) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(duration * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        // The harmonics above the first grow in over about 40 ms, so the tone opens up after the
        // attack.
        const double bright = 1 - std::exp(-t / 0.04);
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2);
        double v = 0;
        for (int k = 1; k <= 8; ++k) {
            // Each harmonic has 0.62 of the level of the one below; the eighth is at about 0.035.
            const double a = std::pow(0.62, k - 1) * (k == 1 ? 1 : bright);
            v += a * std::sin(2 * kPi * freq * vibrato * k * t);
        }
        // Attack and release multiply, so they may overlap: a 0.13 s note begins its 120 ms
        // release at 10 ms, while the 30 ms attack is still rising.
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (duration - t) / 0.12) *
                           (0.85 + 0.15 * std::exp(-t / 0.1));
        buffer[s0 + i] += gain * env * v;
    }
}

void Synth::Buzz(double start, double freq, double duration, double gain) {
    const size_t s0 = static_cast<size_t>(start * kRate);
    const size_t n = static_cast<size_t>(duration * kRate);
    for (size_t i = 0; i < n && s0 + i < buffer.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 1; k <= 9; k += 2) {
            // Odd harmonics alone, at 1, 1/9, 1/25 and so on, give the buzz a hollow sound.
            v += std::sin(2 * kPi * freq * k * t) / (k * k);
        }
        const double env = std::min(1.0, t / 0.012) * std::min(1.0, (duration - t) / 0.03);
        buffer[s0 + i] += gain * env * v;
    }
}

void Synth::Room(double amount) {
    const size_t delays[] = {1471, 2213, 3119, 4423};
    std::vector<double> wet(buffer.size(), 0.0);
    for (size_t d : delays) {
        std::vector<double> line(buffer.size(), 0.0);
        for (size_t i = d; i < buffer.size(); ++i) {
            // Each line feeds back on itself: a click returns after d samples at 1, after 2d at
            // 0.45 and after 3d at about 0.2. Starting at i = d keeps the index in range, and a
            // buffer no longer than d gets no echo from that line.
            line[i] = buffer[i - d] + 0.45 * line[i - d];
        }
        for (size_t i = 0; i < buffer.size(); ++i) {
            wet[i] += line[i] * 0.25;
        }
    }
    for (size_t i = 0; i < buffer.size(); ++i) {
        // The echoes are added only after all lines have read the dry buffer, so no line echoes
        // another. The buffer does not grow, so a recipe has to leave room for the tail.
        buffer[i] += amount * wet[i];
    }
}

// Works on the buffer in place, so a second call would fade it twice. The fades come before the
// measurements, so the level is set on what will be heard.
std::vector<float> Synth::Finish(double fadeIn, double fadeOut, double rmsTarget) {
    const size_t n = buffer.size();
    const size_t in = static_cast<size_t>(fadeIn * kRate), out = static_cast<size_t>(fadeOut * kRate);
    for (size_t i = 0; i < n; ++i) {
        double g = 1;
        if (i < in) {
            g *= double(i) / in;
        }
        // Ramps the last samples down, to 1/out at the very end. With a fade of zero samples the
        // condition is never true, so nothing is divided by zero.
        if (i + out > n) {
            g *= double(n - i) / out;
        }
        buffer[i] *= g;
    }
    double peak = 0;
    for (double v : buffer) {
        peak = std::max(peak, std::abs(v));
    }
    // Loudness is taken as the loudest 50 ms window, so short clicks and long chimes end up alike to the ear.
    const size_t window = kRate / 20;
    double loudest = 0, sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += buffer[i] * buffer[i];
        if (i >= window) {
            // Dropping the sample that leaves the window keeps a running sum of squares without
            // adding up the window again. Rounding can push the sum slightly below zero, hence the
            // max before the square root.
            sum -= buffer[i - window] * buffer[i - window];
        }
        loudest = std::max(loudest, std::sqrt(std::max(0.0, sum) / window));
    }
    const double peakTarget = std::pow(10.0, -3.0 / 20);
    double gain = peak > 0 ? peakTarget / peak : 1;
    if (loudest > 0) {
        // The smaller gain wins, so the peak limit of about 0.708 holds even if the loudness
        // target is missed. With a peak of 0.9 and a loudest window of 0.12, a target of 0.18 asks
        // for 1.5 but the peak allows only 0.787. A silent buffer keeps a gain of 1.
        gain = std::min(gain, rmsTarget / loudest);
    }
    std::vector<float> result(n);
    for (size_t i = 0; i < n; ++i) {
        result[i] = static_cast<float>(buffer[i] * gain);
    }
    return result;
}

} // namespace soundgen
