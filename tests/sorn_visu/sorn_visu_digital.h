/*
 * The tables hold the addresses of the page's id variables, not the ids, so a reader dereferences
 * an entry when it needs the id and gets the value the variable has then. The tests pass all five
 * to the visibility helper, or walk them to collect the controls they compare.
 */
#pragma once
// The digital page's five controls of each of its eleven positions, by group, as the page's
// visibility helpers take them.
#include <qxm/sorn/panels/vdigital.h>

namespace sorntest {

// Index n is position n counted from 0 while the names count from 1: kDigitalOut[2] points to
// VDIGITAL_OUT3.
inline int *const kDigitalOut[] = {&sn::VDIGITAL_OUT1, &sn::VDIGITAL_OUT2,  &sn::VDIGITAL_OUT3, &sn::VDIGITAL_OUT4,
                                   &sn::VDIGITAL_OUT5, &sn::VDIGITAL_OUT6,  &sn::VDIGITAL_OUT7, &sn::VDIGITAL_OUT8,
                                   &sn::VDIGITAL_OUT9, &sn::VDIGITAL_OUT10, &sn::VDIGITAL_OUT11};
inline int *const kDigitalC[] = {&sn::VDIGITAL_C1, &sn::VDIGITAL_C2,  &sn::VDIGITAL_C3, &sn::VDIGITAL_C4,
                                 &sn::VDIGITAL_C5, &sn::VDIGITAL_C6,  &sn::VDIGITAL_C7, &sn::VDIGITAL_C8,
                                 &sn::VDIGITAL_C9, &sn::VDIGITAL_C10, &sn::VDIGITAL_C11};
inline int *const kDigitalDir[] = {&sn::VDIGITAL_DIR1, &sn::VDIGITAL_DIR2,  &sn::VDIGITAL_DIR3, &sn::VDIGITAL_DIR4,
                                   &sn::VDIGITAL_DIR5, &sn::VDIGITAL_DIR6,  &sn::VDIGITAL_DIR7, &sn::VDIGITAL_DIR8,
                                   &sn::VDIGITAL_DIR9, &sn::VDIGITAL_DIR10, &sn::VDIGITAL_DIR11};
inline int *const kDigitalCo[] = {&sn::VDIGITAL_CO1, &sn::VDIGITAL_CO2,  &sn::VDIGITAL_CO3, &sn::VDIGITAL_CO4,
                                  &sn::VDIGITAL_CO5, &sn::VDIGITAL_CO6,  &sn::VDIGITAL_CO7, &sn::VDIGITAL_CO8,
                                  &sn::VDIGITAL_CO9, &sn::VDIGITAL_CO10, &sn::VDIGITAL_CO11};
// All five tables have one type, so the compiler accepts them swapped in a call; each needs its
// eleven entries, as look() reads indices 0 to 10.
inline int *const kDigitalIo[] = {&sn::VDIGITAL_IO1, &sn::VDIGITAL_IO2,  &sn::VDIGITAL_IO3, &sn::VDIGITAL_IO4,
                                  &sn::VDIGITAL_IO5, &sn::VDIGITAL_IO6,  &sn::VDIGITAL_IO7, &sn::VDIGITAL_IO8,
                                  &sn::VDIGITAL_IO9, &sn::VDIGITAL_IO10, &sn::VDIGITAL_IO11};

} // namespace sorntest
