/* Helpers compiled as C for the header test. */
#ifndef ORUX_DSP_TEST_HEADER_FROM_C_H
#define ORUX_DSP_TEST_HEADER_FROM_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

size_t sfHeaderSizeInC(void);
size_t sfHeaderEndOffsetInC(void);
int gridFromC(void);

#ifdef __cplusplus
}
#endif

#endif
