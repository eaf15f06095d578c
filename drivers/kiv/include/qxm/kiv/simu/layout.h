#pragma once
// The byte layout of the value simulation's page records. Each record is the 16-byte sample
// header of its visualisation page (never written by the simulation, so it stays zero) and
// then the page's register image; every offset below counts from the start of the image.
namespace qxm::kiv::simu {

inline constexpr int kHeaderBytes = 16;

// Record sizes (header included), one per visualisation page the simulation feeds.
inline constexpr int kMeasRecord = 196;    // page 1, measured values
inline constexpr int kMinMaxRecord = 360;  // page 2, min/max
inline constexpr int kHarmRecord = 620;    // page 3, harmonics
inline constexpr int kHarmMaxRecord = 648; // page 4, harmonic maxima
inline constexpr int kMetersRecord = 460;  // page 5, meters
inline constexpr int kAnalogRecord = 128;  // page 7, analog I/O
inline constexpr int kDigitalRecord = 192; // page 8, digital I/O

// Measured values: 44 f32 at register offsets 0-86 (byte = 2 × register offset).
namespace meas {
inline constexpr int U = 0, U1N = 2, U2N = 4, U3N = 6, U12 = 8, U23 = 10, U31 = 12, UNE = 14;
inline constexpr int I = 16, I1 = 18, I2 = 20, I3 = 22, IN = 24, IB = 26, IB1 = 28, IB2 = 30, IB3 = 32;
inline constexpr int P = 34, P1 = 36, P2 = 38, P3 = 40, Q = 42, Q1 = 44, Q2 = 46, Q3 = 48;
inline constexpr int S = 50, S1 = 52, S2 = 54, S3 = 56, F = 58, PF = 60, PF1 = 62, PF2 = 64, PF3 = 66;
inline constexpr int QF = 68, QF1 = 70, QF2 = 72, QF3 = 74, LF = 76, LF1 = 78, LF2 = 80, LF3 = 82;
inline constexpr int Umean = 84, Imean = 86;
inline constexpr int kLastRegister = 86;
} // namespace meas

// Min/max: 42 u32 stamps, then 42 f32 extremes in the same order; entry 41 (Fmin) is never
// maintained.
namespace minmax {
inline constexpr int kEntries = 42, kMaintained = 41;
inline constexpr int kStamps = 0, kValues = 168;
inline constexpr int kFirstUMin = 30, kFirstPfMin = 37;
} // namespace minmax

// Harmonics: the unbalance word, the distortion words of U1-U3 and I1-I3, then six channels of
// 49 harmonic words (U1, U2, U3, I1, I2, I3).
namespace harm {
inline constexpr int kChannels = 6, kWords = 49;
inline constexpr int kUnbalance = 0, kThd = 2, kFirstChannel = 14, kChannelBytes = 98;
} // namespace harm

// Harmonic maxima: the unbalance maximum's stamp and value, a 2-byte gap, then six channel
// blocks of a stamp, the distortion maximum and the 49 harmonic maxima.
namespace harmmax {
inline constexpr int kUnbalanceStamp = 0, kUnbalance = 4, kGap = 6, kFirstChannel = 8, kChannelBytes = 104;
inline constexpr int kChannelStamp = 0, kChannelThd = 4, kChannelWords = 6;
} // namespace harmmax

// Meters: six u32 meters per tariff (tariff word 0 first), the exponent word, the tariff copy,
// twelve u32 I/O counters per tariff, their twelve exponent words, and the twelve I/O names.
namespace meters {
inline constexpr int kEnergy = 6, kIo = 12;
inline constexpr int kHiEnergy = 0, kLoEnergy = 24, kExponent = 48, kTariff = 50;
inline constexpr int kHiIo = 52, kLoIo = 100, kIoExponents = 148, kIoEnd = 172;
inline constexpr int kNames = 196, kNameBytes = 20;
} // namespace meters

// Analog I/O: eight f32 inputs, eight f32 outputs (entry k: slot k / 2, channel k % 2).
namespace analog {
inline constexpr int kEntries = 8, kInputs = 0, kOutputs = 32;
} // namespace analog

// Digital I/O: twelve input bytes, fourteen output bytes, a copy of the meters image's I/O
// counters and exponents, twelve unit words.
namespace digital {
inline constexpr int kInputCount = 12, kOutputCount = 14;
inline constexpr int kInputs = 0, kOutputs = 12, kIoCopy = 28, kUnits = 148;
inline constexpr int kUnitWs = 72;
} // namespace digital

} // namespace qxm::kiv::simu
