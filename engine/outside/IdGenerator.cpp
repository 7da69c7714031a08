/*
 * Packs a millisecond time, a generator id and a per-millisecond counter into one positive 64-bit
 * number, and unpacks them again. The constructor checks the bit split and ties the steady clock
 * to the wall clock once; CreateId then works from elapsed time under a lock. Generators that run
 * side by side need different generator ids, since nothing else keeps their ids apart.
 */
#include "engine/outside/IdGenerator.h"

#include <stdexcept>
#include <string>
#include <thread>

namespace Outside {

IdGenerator::IdGenerator(int generatorId, IdGeneratorOptions options)
    : _generatorId(generatorId), _options(options), _anchor(std::chrono::steady_clock::now()) {
    // A sum of 63 leaves the sign bit clear, so ids stay positive and sort by time; the defaults
    // give 41 + 10 + 12.
    if (options.TimestampBits + options.GeneratorIdBits + options.SequenceBits != 63 || options.GeneratorIdBits < 0 ||
        options.SequenceBits < 1 || options.TimestampBits < 1)
        throw std::invalid_argument("IdGenerator: the three parts must be positive and add up to 63 bits");
    // With 10 bits, the ids 0 to 1023 fit.
    if (generatorId < 0 || generatorId >= (1 << options.GeneratorIdBits))
        throw std::invalid_argument("IdGenerator: generator id " + std::to_string(generatorId) + " does not fit in " +
                                    std::to_string(options.GeneratorIdBits) + " bits");
    const auto wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    _anchorEpochMs = wallMs - options.EpochUnixMs;
}

std::int64_t IdGenerator::ElapsedMs() const {
    return _anchorEpochMs +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _anchor).count();
}

std::int64_t IdGenerator::CreateId() {
    const std::int64_t maxSequence = (std::int64_t{1} << _options.SequenceBits) - 1;
    // Held through the wait for the next millisecond too, so no other thread can take a number
    // from the new one first.
    std::lock_guard lock(_lock);
    std::int64_t now = ElapsedMs();
    if (now == _lastMs) {
        if (_sequence == maxSequence) {
            // The millisecond is used up: wait for the next one rather than repeat.
            while ((now = ElapsedMs()) == _lastMs) std::this_thread::yield();
            _sequence = 0;
        } else {
            ++_sequence;
        }
    } else {
        _sequence = 0;
    }
    // Without this check, a time that needs more bits would be shifted into the sign bit.
    if (now >= (std::int64_t{1} << _options.TimestampBits))
        throw std::overflow_error("IdGenerator: the time part has run out of bits");
    _lastMs = now;
    // With the default split, time 1, generator 3 and sequence 5 give 4194304 + 12288 + 5 =
    // 4206597.
    return (now << (_options.GeneratorIdBits + _options.SequenceBits)) |
           (static_cast<std::int64_t>(_generatorId) << _options.SequenceBits) | _sequence;
}

std::int64_t IdGenerator::TimestampOf(std::int64_t id) const {
    return id >> (_options.GeneratorIdBits + _options.SequenceBits);
}

int IdGenerator::GeneratorIdOf(std::int64_t id) const {
    // Shifting drops the sequence and the mask drops the time: 4206597 >> 12 is 1027, and 1027 &
    // 1023 is 3.
    return static_cast<int>((id >> _options.SequenceBits) & ((std::int64_t{1} << _options.GeneratorIdBits) - 1));
}

int IdGenerator::SequenceOf(std::int64_t id) const {
    return static_cast<int>(id & ((std::int64_t{1} << _options.SequenceBits) - 1));
}

std::int64_t IdGenerator::UnixMsOf(std::int64_t id) const { return TimestampOf(id) + _options.EpochUnixMs; }

}  // namespace Outside
