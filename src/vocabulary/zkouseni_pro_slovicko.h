// What a word reads of the running test when it records an answer: the memory model's increments and the
// way the question was asked. The running test answers it; the crossword passes its own values.
#pragma once

#include <cstdint>

class ZkouseniProSlovicko {
public:
    virtual ~ZkouseniProSlovicko() = default;

    virtual int32_t PrirustekSMT() const = 0;
    virtual int32_t PrirustekMTM() const = 0;
    virtual int32_t PrirustekLTM() const = 0;
    virtual int32_t MiraNahody() const = 0;
    virtual int32_t PotlacOpakovani() const = 0;
    // The engine's answer counter at this answer.
    virtual int32_t AktualniKolo() const = 0;
    // The id of this run of the program's tests, shared by all its answers.
    virtual int32_t IDZkouseni() const = 0;
    virtual bool ZvukNaZacatku() const = 0;
    virtual bool OcekavanaAnglicky() const = 0;
    // 0 typed answer, 1 recalled and self-assessed, 2 one of eight pictures.
    virtual int32_t ZpusobZkouseni() const = 0;
    virtual bool VysvetleniNaZacatku() const = 0;
    virtual bool ObrazekNaZacatku() const = 0;
    virtual bool ZobrazPrvni() const = 0;
};
