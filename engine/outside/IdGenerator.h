#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

namespace Outside {

/// How an id's 63 bits are split, and from when its time counts.
struct IdGeneratorOptions {
    /// Unix milliseconds (UTC) of time 0 of the ids: 2015-01-01 00:00:00.
    std::int64_t EpochUnixMs = 1420070400000;
    int TimestampBits = 41;
    int GeneratorIdBits = 10;
    int SequenceBits = 12;
};

/// Time-ordered 64-bit ids: milliseconds since the epoch, then the generator
/// id, then a sequence within the millisecond. Thread-safe; ids of one
/// generator strictly increase within a process, whatever the wall clock does
/// (its time comes from a steady clock set against the wall clock once).
class IdGenerator {
public:
    /// Throws std::invalid_argument for a generator id that does not fit or a
    /// split that is not 63 bits.
    explicit IdGenerator(int generatorId, IdGeneratorOptions options = {});

    std::int64_t CreateId();

    int GeneratorId() const { return _generatorId; }
    /// The parts of an id made by a generator with these options.
    std::int64_t TimestampOf(std::int64_t id) const;
    int GeneratorIdOf(std::int64_t id) const;
    int SequenceOf(std::int64_t id) const;
    /// Unix milliseconds (UTC) at which the id was made.
    std::int64_t UnixMsOf(std::int64_t id) const;

private:
    std::int64_t ElapsedMs() const;

    int _generatorId;
    IdGeneratorOptions _options;
    std::chrono::steady_clock::time_point _anchor;
    std::int64_t _anchorEpochMs;
    std::mutex _lock;
    std::int64_t _lastMs = -1;
    std::int64_t _sequence = 0;
};

}  // namespace Outside
