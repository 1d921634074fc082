// Powers of ten for scaling, rounded to the nearest extended value.
#include "PowerOfTenTable.h"

const long double ExtendedPowersOfTen[10] = {
    0xBEBC200000000000p-37L,    // 10^8: exponent field 0x4019
    0x8E1BC9BF04000000p-10L,    // 10^16: exponent field 0x4034
    0x9DC5ADA82B70B59Ep+43L,    // 10^32: exponent field 0x4069
    0xC2781F49FFCFA6D5p+149L,   // 10^64: exponent field 0x40D3
    0x93BA47C980E98CE0p+362L,   // 10^128: exponent field 0x41A8
    0xAA7EEBFB9DF9DE8Ep+787L,   // 10^256: exponent field 0x4351
    0xE319A0AEA60E91C7p+1637L,  // 10^512: exponent field 0x46A3
    0xC976758681750C17p+3338L,  // 10^1024: exponent field 0x4D48
    0x9E8B3B5DC53D5DE5p+6740L,  // 10^2048: exponent field 0x5A92
    0xC46052028A20979Bp+13543L,  // 10^4096: exponent field 0x7525
};
